#pragma once
// One promoted app of the publisher, as the downloaded list gives it.

#include <string>

#include "platform/core/type_registry.h"

namespace wl {

class App {
 public:
  int id = 0;
  /// Shown under the icon; plain text (markup and control characters are removed on reading).
  std::string name;
  /// The app's store package name ("com.brindlecove.orcsmash").
  std::string package;
  /// Web address of its icon image.
  std::string icon;
  /// Kept from the list; the order shown does not follow it.
  int priority = 0;

  App() = default;
  App(int id, std::string name, std::string package, std::string icon, int priority)
      : id(id), name(std::move(name)), package(std::move(package)), icon(std::move(icon)),
        priority(priority) {}

  int Id() const { return id; }
  void SetId(int value) { id = value; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Package() const { return package; }
  void SetPackage(std::string value) { package = std::move(value); }
  const std::string& Icon() const { return icon; }
  void SetIcon(std::string value) { icon = std::move(value); }
  int Priority() const { return priority; }
  void SetPriority(int value) { priority = value; }

  bool operator==(const App&) const = default;

  static void Describe(TypeBuilder<App>& t) {
    t.Field("id", &App::id)
        .Field("name", &App::name)
        .Field("package", &App::package)
        .Field("icon", &App::icon)
        .Field("priority", &App::priority);
  }
};

}  // namespace wl

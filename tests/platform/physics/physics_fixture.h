#pragma once
// Shared by the physics tests: an engine with a 0.02 s fixed step, and a probe component
// that logs its trigger reports (and, when asked, its FixedUpdate calls) as
// "<object>.<Call>(<other object>)" and can act inside them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_world.h"

namespace wl::physics_test {

inline std::vector<std::string>* g_log = nullptr;

class PhysicsProbe : public Component {
 public:
  bool logFixedUpdate = false;
  /// Called after logging, inside the callback: "FixedUpdate", "Enter", "Stay", "Exit".
  std::function<void(std::string_view call, Collider2D* other)> on;

 protected:
  void FixedUpdate() override {
    if (logFixedUpdate) Note("FixedUpdate", nullptr);
    else if (on) on("FixedUpdate", nullptr);
  }
  void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }

 private:
  void Note(std::string_view call, Collider2D* other) {
    if (g_log) {
      std::string line = name() + "." + std::string(call);
      if (other) line += "(" + other->name() + ")";
      g_log->push_back(line);
    }
    if (on) on(call, other);
  }
};

struct PhysicsTest : ::testing::Test {
  std::vector<std::string> log;
  Engine engine;
  PhysicsWorld* physics = nullptr;

  PhysicsTest() {
    g_log = &log;
    engine.clock().fixedDeltaTime = 0.02f;
    physics = engine.GetSystem<PhysicsWorld>();
  }
  ~PhysicsTest() override { g_log = nullptr; }

  GameObject* Circle(const char* name, Vector2 at, float radius = 0.5f, int layer = 0) {
    GameObject* go = engine.world().CreateObject(name);
    go->layer = layer;
    go->transform()->SetPosition(at);
    go->AddComponent<CircleCollider2D>()->radius = radius;
    go->AddComponent<PhysicsProbe>();
    return go;
  }
  GameObject* Box(const char* name, Vector2 at, Vector2 size, float degrees = 0, int layer = 0) {
    GameObject* go = engine.world().CreateObject(name);
    go->layer = layer;
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(degrees);
    go->AddComponent<BoxCollider2D>()->size = size;
    go->AddComponent<PhysicsProbe>();
    return go;
  }
  static PhysicsProbe* Probe(GameObject* go) { return go->GetComponent<PhysicsProbe>(); }
  static Collider2D* Col(GameObject* go) { return go->GetComponent<Collider2D>(); }
  static void MoveTo(GameObject* go, Vector2 at) { go->transform()->SetPosition(at); }

  /// Runs frames of exactly one fixed step each.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Frame(0.02f);
  }
  /// The log so far, emptied.
  std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(log);
    log.clear();
    return out;
  }
};

using Lines = std::vector<std::string>;

}  // namespace wl::physics_test

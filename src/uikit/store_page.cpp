/*
 * Asks the replaceable link function for an address at each call; an unset function or an empty
 * answer opens nothing.
 */
#include "uikit/store_page.h"

#include "platform/app/application.h"

namespace wl {

std::function<std::string()> StorePage::link = [] { return std::string(kPublisherPage); };

void StorePage::Open() {
  std::string url = link ? link() : std::string();
  if (!url.empty()) Application::OpenURL(url);
}

}  // namespace wl

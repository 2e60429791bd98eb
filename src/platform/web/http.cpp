#include "platform/web/http.h"

#include <utility>
#include <vector>

namespace wl {

namespace {
struct State {
  std::unique_ptr<HttpService> service;
  // Services shut down by a callback while Poll was running on them; freed after Poll.
  std::vector<std::unique_ptr<HttpService>> retired;
  int polling = 0;
};
State& Current() {
  static State state;
  return state;
}
}  // namespace

HttpService& Http::Service() {
  auto& s = Current();
  if (!s.service) s.service = std::make_unique<HttpService>();
  return *s.service;
}

HttpRequestId Http::Get(std::string url, double timeoutSeconds, HttpTextCallback callback) {
  return Service().Get(std::move(url), timeoutSeconds, std::move(callback));
}

HttpRequestId Http::GetImage(std::string url, double timeoutSeconds,
                             HttpImageCallback callback) {
  return Service().GetImage(std::move(url), timeoutSeconds, std::move(callback));
}

bool Http::Cancel(HttpRequestId id) {
  auto& s = Current();
  return s.service && s.service->Cancel(id);
}

int Http::Poll() {
  auto& s = Current();
  if (!s.service) return 0;
  HttpService* service = s.service.get();
  ++s.polling;
  const int delivered = service->Poll();
  if (--s.polling == 0) s.retired.clear();
  return delivered;
}

void Http::Install(std::unique_ptr<HttpService> service) {
  Shutdown();
  Current().service = std::move(service);
}

void Http::Shutdown() {
  auto& s = Current();
  if (!s.service) return;
  // Shut down before releasing, so nothing that runs while the callbacks are destroyed
  // finds a half-destroyed service.
  s.service->Shutdown();
  if (s.polling > 0) s.retired.push_back(std::move(s.service));
  else s.service.reset();
}

}  // namespace wl

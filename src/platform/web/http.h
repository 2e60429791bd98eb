#pragma once
// The engine-wide web service. Game code calls Http::Get; the frame loop calls Http::Poll
// once per frame, and Http::Shutdown when the application ends.

#include <memory>
#include <string>

#include "platform/web/http_service.h"

namespace wl {

/// Static front of one HttpService. The service is created on first use (libcurl) unless
/// one was installed. Main thread only, like HttpService.
class Http {
 public:
  /// HttpService::Get on the current service.
  static HttpRequestId Get(std::string url, double timeoutSeconds, HttpTextCallback callback);
  /// HttpService::GetImage on the current service.
  static HttpRequestId GetImage(std::string url, double timeoutSeconds,
                                HttpImageCallback callback);
  static bool Cancel(HttpRequestId id);
  /// Delivers finished requests; does nothing (and creates nothing) when no service exists.
  static int Poll();

  /// Replaces the current service; the old one is shut down first, so none of its callbacks
  /// runs afterwards. Tests install one over a FakeTransport.
  static void Install(std::unique_ptr<HttpService> service);
  /// Shuts the current service down and forgets it: no callback runs afterwards and its
  /// worker thread is joined. A later Get starts a new service. May be called from a
  /// callback (the service is freed when Poll returns).
  static void Shutdown();
  /// The current service, created if there is none.
  static HttpService& Service();
};

}  // namespace wl

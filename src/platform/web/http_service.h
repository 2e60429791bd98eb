#pragma once
// HTTP GET of text documents and images off the main thread, with results delivered on the
// main thread when the frame loop calls Poll.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/web/http_response.h"
#include "platform/web/http_transport.h"

namespace wl {

using HttpTextCallback = std::function<void(const HttpResponse&)>;
using HttpImageCallback = std::function<void(const HttpImageResponse&)>;

/// Issues web requests and hands their results to callbacks.
///
/// Every call is made from the main thread. A callback runs only inside Poll, never inside
/// Get or GetImage (even for a request refused at once), and at most once. A callback may
/// issue new requests (delivered from the next Poll on) and cancel others (at once, even a
/// result already waiting in the same Poll). A callback that refers to an object must be
/// cancelled when that object goes away.
class HttpService {
 public:
  /// A time-out this long is used when a caller passes none (<= 0 or not a number), so that
  /// no request can wait forever.
  static constexpr double kDefaultTimeoutSeconds = 30.0;

  /// Uses the libcurl transport (one worker thread, started here).
  HttpService();
  /// Uses `transport`, for example a FakeTransport in tests. Must not be null.
  explicit HttpService(std::unique_ptr<HttpTransport> transport);
  /// Shuts down: pending callbacks are dropped, the worker thread is joined.
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  /// GETs a text document. `timeoutSeconds` bounds the whole transfer, connecting and
  /// redirects included. Only http:// and https:// URLs are fetched (scheme in any case);
  /// any other URL fails with ConnectionError without touching the network. Up to
  /// kMaxRedirects redirects are followed, each address checked like the first: one that
  /// may not be fetched fails the request with ConnectionError. After Shutdown returns 0 and the
  /// callback is never called. `callback` may be empty (fire and forget).
  HttpRequestId Get(std::string url, double timeoutSeconds, HttpTextCallback callback);
  /// GETs an image: as Get, and a body that is not a PNG, JPEG, GIF, BMP, WebP or SVG file
  /// fails with DataError.
  HttpRequestId GetImage(std::string url, double timeoutSeconds, HttpImageCallback callback);

  /// Drops a request: its callback will not be called. Returns false when `id` names no
  /// pending request (finished and delivered, cancelled already, or never issued).
  bool Cancel(HttpRequestId id);
  /// Delivers every result that arrived since the last call, in arrival order. Call once
  /// per frame. Returns how many callbacks ran.
  int Poll();
  /// Requests issued whose callbacks have not run yet.
  std::size_t PendingCount() const { return pending_.size(); }

  /// Off line, only addresses of this machine (localhost, 127.x.x.x, [::1]) are fetched;
  /// every other request fails with ConnectionError without touching the network. The
  /// libcurl service starts off line when the environment variable WARDLINE_OFFLINE is set
  /// (not empty, not "0"): the tests set it, so no test reaches out to the real servers.
  void SetLocalOnly(bool localOnly) { localOnly_ = localOnly; }
  bool IsLocalOnly() const { return localOnly_; }

  /// Stops all transfers, drops every pending callback and joins the worker. Idempotent.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }

 private:
  using Callback = std::variant<HttpTextCallback, HttpImageCallback>;
  HttpRequestId Issue(std::string url, double timeoutSeconds, Callback callback);

  /// Redirects followed for one request before it fails as a ProtocolError.
  static constexpr int kMaxRedirects = 5;

  struct Pending {
    std::string url;
    Callback callback;
    std::chrono::steady_clock::time_point deadline;
    int redirects = 0;
  };
  std::string RefusalOf(const std::string& url) const;
  bool FollowRedirect(const HttpTransfer& t, Pending& p);
  std::unique_ptr<HttpTransport> transport_;
  std::unordered_map<HttpRequestId, Pending> pending_;
  // Results decided on the main thread (refused URLs), delivered at the next Poll.
  std::vector<HttpTransfer> refused_;
  HttpRequestId nextId_ = 1;
  bool shutDown_ = false;
  bool localOnly_ = false;
};

}  // namespace wl

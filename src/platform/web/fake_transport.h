#pragma once
// A transport that answers from a table instead of the network, for tests of code that
// makes web requests. Everything happens on the calling thread.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/web/http_transport.h"

namespace wl {

class FakeTransport final : public HttpTransport {
 public:
  struct Reply {
    /// Success means "an HTTP answer arrived"; a status >= 400 makes it a ProtocolError.
    HttpResult result = HttpResult::Success;
    long statusCode = 200;
    std::string body;
    /// Used when result is not Success.
    std::string error;
  };

  /// Answers every later request for exactly `url` with `reply`.
  void SetReply(const std::string& url, Reply reply);
  /// Answers `url` with a 200 and `body`.
  void SetBody(const std::string& url, std::string body);
  /// Answers `url` with a 302 pointing to `location`.
  void SetRedirect(const std::string& url, std::string location);
  /// Requests for `url` never finish, like a server that never answers (until cancelled).
  void SetHang(const std::string& url);
  /// While held, finished requests wait; Release lets them be taken at the next Poll.
  void Hold() { held_ = true; }
  void Release() { held_ = false; }

  struct Request {
    std::string url;
    double timeoutSeconds = 0;
  };
  /// Every request started, in order (refused URLs never reach a transport).
  const std::vector<Request>& requested() const { return requested_; }
  /// Requests started and not finished or cancelled: hanging ones and held ones.
  std::size_t RunningCount() const { return hanging_.size() + waiting_.size(); }

  void Start(HttpRequestId id, const std::string& url, double timeoutSeconds) override;
  void Cancel(HttpRequestId id) override;
  std::vector<HttpTransfer> TakeFinished() override;
  void Shutdown() override;

 private:
  std::map<std::string, Reply> replies_;
  std::map<std::string, std::string> redirects_;
  std::set<std::string> hangs_;
  std::vector<Request> requested_;
  std::vector<HttpTransfer> waiting_;
  std::set<HttpRequestId> hanging_;
  bool held_ = false;
  bool shutDown_ = false;
};

}  // namespace wl

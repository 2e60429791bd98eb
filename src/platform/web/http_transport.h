#pragma once
// The back end that moves bytes for HttpService. The service keeps the callbacks and the
// rules (which URLs, what counts as an error); a transport only runs transfers.

#include <string>
#include <vector>

#include "platform/web/http_response.h"

namespace wl {

/// One finished transfer as a transport reports it.
struct HttpTransfer {
  HttpRequestId id = 0;
  /// Success when an HTTP answer arrived in full, whatever its status; ConnectionError or
  /// DataError (body too large) otherwise.
  HttpResult result = HttpResult::ConnectionError;
  long statusCode = 0;
  /// Why the transfer failed; empty when result is Success.
  std::string error;
  std::string body;
  /// For a redirect (status 3xx with a Location), the absolute address it points to.
  /// Transports never follow redirects themselves: the service does, after checking the
  /// address of every hop as it checks the first.
  std::string redirect;
};

/// Runs transfers. Start, Cancel, TakeFinished and Shutdown are called from the main thread
/// only; a transport may run the transfers on threads of its own.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  /// Begins a GET of `url` (already checked to be http or https). The whole transfer,
  /// connecting included, must end within `timeoutSeconds` (> 0).
  virtual void Start(HttpRequestId id, const std::string& url, double timeoutSeconds) = 0;
  /// Stops a transfer if it still runs; it may still be reported, and is then ignored.
  virtual void Cancel(HttpRequestId id) = 0;
  /// The transfers finished since the last call, in the order they finished.
  virtual std::vector<HttpTransfer> TakeFinished() = 0;
  /// Stops every transfer and any thread of the transport; nothing is reported afterwards.
  /// Idempotent; the destructor calls it.
  virtual void Shutdown() = 0;
};

}  // namespace wl

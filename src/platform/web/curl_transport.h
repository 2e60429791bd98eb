#pragma once
// The libcurl transport: one worker thread drives every transfer through a multi handle, so
// a slow server never holds up the others.

#include <cstddef>
#include <memory>

#include "platform/web/http_transport.h"

namespace wl {

class CurlTransport final : public HttpTransport {
 public:
  /// Bodies larger than this end the transfer with DataError (icons and lists are small).
  static constexpr std::size_t kMaxBodyBytes = 16u << 20;

  /// Starts the worker thread.
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(HttpRequestId id, const std::string& url, double timeoutSeconds) override;
  void Cancel(HttpRequestId id) override;
  std::vector<HttpTransfer> TakeFinished() override;
  void Shutdown() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl

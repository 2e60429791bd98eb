#pragma once
// What a web request delivers to its callback.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

/// Names one request of an HttpService. 0 never names a request.
using HttpRequestId = std::uint64_t;

/// How a request ended.
enum class HttpResult {
  /// An HTTP answer with a status below 400 arrived in full (and, for an image, it is one).
  Success,
  /// No HTTP answer: refused, unknown host, time-out, TLS failure, a URL that is not
  /// http(s), or the service was shut down before the request could start.
  ConnectionError,
  /// The server answered with status 400 or above; the body of that answer is kept.
  ProtocolError,
  /// An answer arrived but cannot be used: larger than the service accepts, or, for an
  /// image request, a body that is not an image of a known kind.
  DataError,
};

/// "Success", "ConnectionError", "ProtocolError" or "DataError".
std::string_view ToString(HttpResult result);

/// The outcome of a text request.
struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  /// The last HTTP status received (after redirects); 0 when no answer arrived.
  long statusCode = 0;
  /// A short text for the log; empty on success.
  std::string error;
  /// The URL as requested.
  std::string url;
  /// The body as received, unchanged (documents are expected in UTF-8). May be empty.
  std::string text;

  bool Ok() const { return result == HttpResult::Success; }
};

/// The outcome of an image request. The bytes are the encoded file as served; turning them
/// into a texture is the render layer's job.
struct HttpImageResponse {
  HttpResult result = HttpResult::ConnectionError;
  long statusCode = 0;
  std::string error;
  std::string url;
  /// The encoded image on success; the raw body otherwise (may be empty).
  std::vector<std::uint8_t> bytes;
  /// "png", "jpeg", "gif", "bmp", "webp" or "svg" on success; empty otherwise.
  std::string format;
  /// Size in pixels read from the image header; 0 for "svg" (drawn at any size) and on failure.
  int width = 0;
  int height = 0;

  bool Ok() const { return result == HttpResult::Success; }
};

}  // namespace wl

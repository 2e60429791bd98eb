/*
 * Issues web requests, checks their addresses and runs the callbacks from Poll. Get and GetImage
 * share Issue, which records a Pending entry under a new id and either starts the transport or
 * queues a refusal in refused_. Poll joins those refusals with the transport's finished transfers,
 * follows redirects under the same id and delivers the rest. An id no longer in pending_ counts as
 * cancelled, so its late transfer is skipped. After Shutdown, new requests get id 0.
 */
#include "platform/web/http_service.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/web/curl_transport.h"
#include "platform/web/image_header.h"

namespace wl {

std::string_view ToString(HttpResult result) {
  switch (result) {
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataError: return "DataError";
  }
  return "Unknown";
}

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Returns why `url` may not be fetched at all, or empty when it may.
std::string SchemeRefusalOf(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else return "only http and https addresses can be fetched: \"" + std::string(url) + "\"";
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
    return "address has no host: \"" + std::string(url) + "\"";
  return {};
}

// Whether the address's host is this machine (loopback by name or number).
bool IsLoopback(std::string_view url) {
  // Expects an address that SchemeRefusalOf has accepted, so that "://" is there to be found.
  std::string_view rest = url.substr(url.find("://") + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);
  // A bracketed IPv6 host is cut after its "]", because its own colons would otherwise be taken
  // for the port separator: "[::1]:80" gives "[::1]", and "LOCALHOST:8080" gives "localhost" after
  // folding.
  std::string host(authority.substr(0, authority.front() == '[' ? authority.find(']') + 1
                                                                 : authority.find(':')));
  for (char& c : host)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

// Fills the fields every response kind shares from a finished transfer.
template <typename Response>
void Describe(const HttpTransfer& t, const std::string& url, Response& r) {
  r.url = url;
  r.statusCode = t.statusCode;
  r.result = t.result;
  r.error = t.error;
  // The transport reports an answered 404 as Success, and it becomes a ProtocolError here. A 304,
  // or another 3xx without a redirect address, stays a Success.
  if (r.result == HttpResult::Success && t.statusCode >= 400) {
    r.result = HttpResult::ProtocolError;
    r.error = "HTTP status " + std::to_string(t.statusCode);
  }
}

}  // namespace

HttpService::HttpService() : HttpService(std::make_unique<CurlTransport>()) {
  const char* offline = std::getenv("WARDLINE_OFFLINE");
  // Any non-empty value except "0" turns this on, so "no" does too.
  localOnly_ = offline && *offline && std::string_view(offline) != "0";
}

HttpService::HttpService(std::unique_ptr<HttpTransport> transport)
    : transport_(std::move(transport)) {}

HttpService::~HttpService() { Shutdown(); }

HttpRequestId HttpService::Get(std::string url, double timeoutSeconds,
                               HttpTextCallback callback) {
  return Issue(std::move(url), timeoutSeconds, Callback(std::move(callback)));
}

HttpRequestId HttpService::GetImage(std::string url, double timeoutSeconds,
                                    HttpImageCallback callback) {
  return Issue(std::move(url), timeoutSeconds, Callback(std::move(callback)));
}

HttpRequestId HttpService::Issue(std::string url, double timeoutSeconds, Callback callback) {
  if (shutDown_) return 0;
  const HttpRequestId id = nextId_++;
  // Written as a negation so that NaN, which fails every comparison, also gets the default, along
  // with zero, negative and infinite values.
  if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
    timeoutSeconds = kDefaultTimeoutSeconds;
  std::string refusal = RefusalOf(url);
  if (!refusal.empty()) {
    HttpTransfer t;
    t.id = id;
    t.result = HttpResult::ConnectionError;
    t.error = std::move(refusal);
    // Queued rather than reported at once, so a callback does not run inside the call that issued
    // the request.
    refused_.push_back(std::move(t));
  } else {
    transport_->Start(id, url, timeoutSeconds);
  }
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeoutSeconds));
  // The URL is moved last, as the check and the transport read it above. The deadline covers the
  // whole chain of redirects, not each hop.
  pending_.emplace(id, Pending{std::move(url), std::move(callback), deadline, 0});
  return id;
}

std::string HttpService::RefusalOf(const std::string& url) const {
  std::string refusal = SchemeRefusalOf(url);
  if (refusal.empty() && localOnly_ && !IsLoopback(url))
    refusal = "offline: only this machine's addresses are fetched: \"" + url + "\"";
  return refusal;
}

// True means the transfer has been dealt with, by a new hop or a queued failure, and the Pending
// entry must stay for the later result. False leaves it to Poll to deliver.
bool HttpService::FollowRedirect(const HttpTransfer& t, Pending& p) {
  if (t.result != HttpResult::Success || t.statusCode < 300 || t.statusCode >= 400 ||
      t.redirect.empty())
    return false;
  HttpTransfer failed;
  failed.id = t.id;
  // Checked before counting: were the limit 5, the fifth redirect would be followed and the sixth
  // would fail.
  if (p.redirects >= kMaxRedirects) {
    failed.result = HttpResult::ProtocolError;
    failed.statusCode = t.statusCode;
    failed.error = "more than " + std::to_string(kMaxRedirects) + " redirects";
  } else if (std::string refusal = RefusalOf(t.redirect); !refusal.empty()) {
    failed.result = HttpResult::ConnectionError;
    failed.error = "redirect refused: " + refusal;
  } else {
    ++p.redirects;
    // The next hop gets only the time that remains: a 10 s request redirected after 4 s has 6 s
    // left. An expired deadline still passes 0.001, so the transport does not receive zero or a
    // negative time.
    const double left = std::chrono::duration<double>(p.deadline - std::chrono::steady_clock::now()).count();
    transport_->Start(t.id, t.redirect, std::max(left, 0.001));
    return true;
  }
  // Reported at the next Poll, like a refusal at the start.
  refused_.push_back(std::move(failed));
  return true;
}

bool HttpService::Cancel(HttpRequestId id) {
  // Erasing the entry destroys the callback without running it, and Poll skips the transfer if it
  // had already finished.
  if (pending_.erase(id) == 0) return false;
  if (!shutDown_) transport_->Cancel(id);
  return true;
}

int HttpService::Poll() {
  if (shutDown_) return 0;
  // Taken out before any callback runs, so a request refused during this Poll waits for the next
  // one and does not grow the list being walked.
  std::vector<HttpTransfer> done = std::move(refused_);
  refused_.clear();
  for (HttpTransfer& t : transport_->TakeFinished()) done.push_back(std::move(t));

  int delivered = 0;
  for (HttpTransfer& t : done) {
    // Looked up one at a time: an earlier callback may have cancelled this one, or shut
    // the service down.
    auto it = pending_.find(t.id);
    if (it == pending_.end()) continue;
    if (FollowRedirect(t, it->second)) continue;
    // Moved out and erased before the call, so the callback may issue or cancel requests or shut
    // the service down without destroying itself while it runs.
    Pending p = std::move(it->second);
    pending_.erase(it);

    if (auto* text = std::get_if<HttpTextCallback>(&p.callback)) {
      HttpResponse r;
      Describe(t, p.url, r);
      r.text = std::move(t.body);
      if (*text) (*text)(r);
    } else {
      auto& image = std::get<HttpImageCallback>(p.callback);
      HttpImageResponse r;
      Describe(t, p.url, r);
      r.bytes.assign(t.body.begin(), t.body.end());
      ImageHeader header;
      // Only a successful answer is read as an image; the body of an error page keeps its bytes
      // and its ProtocolError.
      if (r.result == HttpResult::Success) {
        if (ImageHeader::Read(r.bytes.data(), r.bytes.size(), header)) {
          r.format = header.format;
          r.width = header.width;
          r.height = header.height;
        } else {
          r.result = HttpResult::DataError;
          r.error = "not an image (" + std::to_string(r.bytes.size()) + " bytes)";
        }
      }
      if (image) image(r);
    }
    // An empty callback still counts as delivered; followed redirects and cancelled requests do
    // not.
    ++delivered;
  }
  return delivered;
}

void HttpService::Shutdown() {
  if (shutDown_) return;
  // Set first, so that if destroying a callback leads back into Get or Poll, the call returns at
  // once.
  shutDown_ = true;
  pending_.clear();
  refused_.clear();
  transport_->Shutdown();
}

}  // namespace wl

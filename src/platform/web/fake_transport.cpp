/*
 * Answers requests from tables filled in beforehand. Start looks the URL up and either parks the
 * id in hanging_ or puts a finished answer in waiting_, which TakeFinished hands over unless held.
 * A URL has either a reply or a hang, whichever was set last. The answer is copied when Start
 * runs, so later changes to the tables do not affect it.
 */
#include "platform/web/fake_transport.h"

#include <algorithm>
#include <utility>

namespace wl {

void FakeTransport::SetReply(const std::string& url, Reply reply) {
  hangs_.erase(url);
  redirects_.erase(url);
  replies_[url] = std::move(reply);
}

void FakeTransport::SetBody(const std::string& url, std::string body) {
  Reply r;
  r.body = std::move(body);
  SetReply(url, std::move(r));
}

void FakeTransport::SetRedirect(const std::string& url, std::string location) {
  SetReply(url, {HttpResult::Success, 302, "", ""});
  // Has to follow SetReply, which erases the redirect stored for this URL.
  redirects_[url] = std::move(location);
}

void FakeTransport::SetHang(const std::string& url) {
  replies_.erase(url);
  hangs_.insert(url);
}

void FakeTransport::Start(HttpRequestId id, const std::string& url, double timeoutSeconds) {
  if (shutDown_) return;
  requested_.push_back({url, timeoutSeconds});
  if (hangs_.contains(url)) {
    hanging_.insert(id);
    return;
  }
  HttpTransfer t;
  t.id = id;
  auto it = replies_.find(url);
  if (it == replies_.end()) {
    t.result = HttpResult::ConnectionError;
    t.error = "no reply set for " + url;
  } else {
    t.result = it->second.result;
    // A Reply's status defaults to 200, so it is forced to 0 when no HTTP answer is meant to have
    // arrived.
    t.statusCode = it->second.result == HttpResult::ConnectionError ? 0 : it->second.statusCode;
    t.body = it->second.body;
    if (auto r = redirects_.find(url); r != redirects_.end()) t.redirect = r->second;
    if (t.result != HttpResult::Success) t.error = it->second.error;
  }
  waiting_.push_back(std::move(t));
}

void FakeTransport::Cancel(HttpRequestId id) {
  hanging_.erase(id);
  std::erase_if(waiting_, [id](const HttpTransfer& t) { return t.id == id; });
}

std::vector<HttpTransfer> FakeTransport::TakeFinished() {
  if (held_) return {};
  return std::exchange(waiting_, {});
}

void FakeTransport::Shutdown() {
  shutDown_ = true;
  waiting_.clear();
  hanging_.clear();
}

}  // namespace wl

/*
 * Runs HTTP transfers on a worker thread and exchanges requests and results with the caller
 * through lists guarded by one mutex. Start and Cancel append to incoming and cancels and wake the
 * worker; Run swaps both lists out, begins or drops transfers, lets curl progress and gives each
 * ended one to Complete, which queues the outcome through Finish for TakeFinished. The easy
 * handles and the active map are used by the worker alone and need no lock. Shutdown must join the
 * worker before the multi handle is freed.
 */
#include "platform/web/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace wl {

namespace {

void GlobalInit() {
  // curl_global_init is not safe to race with anything else curl does; do it once, before
  // the first worker exists.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Job {
  HttpRequestId id;
  std::string url;
  double timeoutSeconds;
};

// One running transfer; owned by the worker thread.
struct Active {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  std::string body;
  // Lets Complete tell a body refused by WriteBody from other write errors.
  bool tooLarge = false;
  // Starts zeroed, so an empty text means curl left no detail. Curl keeps its address, so it has
  // to live as long as the handle.
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Counts bytes after decoding, so a compressed answer that unpacks past the limit is stopped as
// well. The limit is 16 << 20 = 16777216: a body of 16777000 bytes still takes a chunk of 216 but
// not one of 217.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* a = static_cast<Active*>(user);
  const std::size_t n = size * count;
  if (a->body.size() + n > CurlTransport::kMaxBodyBytes) {
    a->tooLarge = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR
  }
  a->body.append(data, n);
  return n;
}

}  // namespace

struct CurlTransport::Impl {
  std::mutex mutex;
  // Guarded by mutex.
  std::vector<Job> incoming;
  std::vector<HttpRequestId> cancels;
  std::vector<HttpTransfer> finished;
  bool stop = false;

  CURLM* multi = nullptr;
  std::thread worker;
  // Read and written outside the mutex, so calls to Shutdown must not overlap.
  bool joined = false;

  // Worker thread only.
  std::unordered_map<HttpRequestId, std::unique_ptr<Active>> active;

  void Wake() {
    // Curl allows this call from another thread. Without it a new job could wait out the 1000 ms
    // of the poll in Run.
    if (multi != nullptr) curl_multi_wakeup(multi);
  }

  void Begin(Job& job) {
    auto a = std::make_unique<Active>();
    a->id = job.id;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
      Finish(job.id, HttpResult::ConnectionError, 0, "could not create a transfer", {});
      return;
    }
    a->easy = easy;
    // Rounded to milliseconds and raised to at least 1, because curl takes a total timeout of 0 as
    // no limit: 2.5 s gives 2500, while 0.0004 s rounds to 0 and becomes 1.
    const long timeoutMs =
        std::max(1L, static_cast<long>(std::lround(job.timeoutSeconds * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed by the service, which checks each address first.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Wardline");
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(CurlTransport::kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    // Curl keeps this raw pointer. It stays good when the unique_ptr moves into active, since the
    // object itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, a.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, a->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, a.get());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      // The handle has not reached active yet, so Drop would not find it and it has to be freed
      // here.
      curl_easy_cleanup(easy);
      Finish(job.id, HttpResult::ConnectionError, 0, "could not start the transfer", {});
      return;
    }
    active.emplace(job.id, std::move(a));
  }

  // An id that is not active is ignored, as when a cancel arrives after the transfer ended. The
  // handle is detached and freed before the erase because curl holds pointers into the Active.
  void Drop(HttpRequestId id) {
    auto it = active.find(id);
    if (it == active.end()) return;
    curl_multi_remove_handle(multi, it->second->easy);
    curl_easy_cleanup(it->second->easy);
    active.erase(it);
  }

  void Finish(HttpRequestId id, HttpResult result, long status, std::string error,
              std::string body, std::string redirect = {}) {
    HttpTransfer t;
    t.id = id;
    t.result = result;
    t.statusCode = status;
    t.error = std::move(error);
    t.body = std::move(body);
    t.redirect = std::move(redirect);
    // The mutex is not recursive, so callers must not hold it. A result that arrives after stop is
    // discarded, since Shutdown has already emptied the list.
    std::lock_guard lock(mutex);
    if (!stop) finished.push_back(std::move(t));
  }

  void Complete(CURL* easy, CURLcode code) {
    Active* a = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &a);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK) {
      char* location = nullptr;
      // The string belongs to the easy handle, so it is copied for Finish before Drop frees that
      // handle.
      if (status >= 300 && status < 400) curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
      Finish(a->id, HttpResult::Success, status, {}, std::move(a->body), location ? location : "");
    } else if (a->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      Finish(a->id, HttpResult::DataError, status,
             "response larger than " + std::to_string(CurlTransport::kMaxBodyBytes) + " bytes",
             {});
    } else {
      std::string error = a->errorBuffer[0] != 0 ? a->errorBuffer : curl_easy_strerror(code);
      Finish(a->id, HttpResult::ConnectionError, status, std::move(error), {});
    }
    // Has to come last, as it destroys what a points to. Drop takes the id by value, so its copy
    // outlives the erase.
    Drop(a->id);
  }

  void Run() {
    for (;;) {
      std::vector<Job> jobs;
      std::vector<HttpRequestId> drops;
      {
        std::lock_guard lock(mutex);
        // Transfers still running at this point are dropped after the loop without a result.
        if (stop) break;
        jobs.swap(incoming);
        drops.swap(cancels);
      }
      // Jobs first: a request cancelled right after it was issued is then dropped here too.
      for (Job& job : jobs) Begin(job);
      for (HttpRequestId id : drops) Drop(id);

      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        // Complete frees the easy handle, and msg must not be read after that.
        if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
      }
      // Sleeps until a socket is ready, curl's own timer is due, or Wake is called.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    while (!active.empty()) Drop(active.begin()->first);
  }
};

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->multi = curl_multi_init();
  // Without a multi handle every request fails at its Start; there is nothing to run.
  if (impl_->multi != nullptr)
    impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

CurlTransport::~CurlTransport() {
  Shutdown();
  // Must follow Shutdown, which joins the worker that uses this handle.
  if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

void CurlTransport::Start(HttpRequestId id, const std::string& url, double timeoutSeconds) {
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stop) return;
    if (impl_->multi == nullptr) {
      HttpTransfer t;
      t.id = id;
      t.error = "web transfers are unavailable";
      impl_->finished.push_back(std::move(t));
      return;
    }
    impl_->incoming.push_back({id, url, timeoutSeconds});
  }
  // Called after the lock is released, so the worker does not wake only to wait for the mutex.
  impl_->Wake();
}

void CurlTransport::Cancel(HttpRequestId id) {
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stop) return;
    // Takes effect when the worker next runs its loop. A result already in finished stays there
    // and can still be taken, so the caller has to ignore ids it has cancelled.
    impl_->cancels.push_back(id);
  }
  impl_->Wake();
}

std::vector<HttpTransfer> CurlTransport::TakeFinished() {
  std::vector<HttpTransfer> out;
  std::lock_guard lock(impl_->mutex);
  out.swap(impl_->finished);
  return out;
}

void CurlTransport::Shutdown() {
  if (impl_->joined) return;
  {
    std::lock_guard lock(impl_->mutex);
    // Set under the same lock that empties the lists, so no later Start, Cancel or Finish can
    // refill them.
    impl_->stop = true;
    impl_->incoming.clear();
    impl_->cancels.clear();
    impl_->finished.clear();
  }
  impl_->Wake();
  if (impl_->worker.joinable()) impl_->worker.join();
  impl_->joined = true;
}

}  // namespace wl

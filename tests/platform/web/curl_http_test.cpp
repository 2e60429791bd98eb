// The real libcurl transport against a server on 127.0.0.1 that the test starts itself.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/web/http_service.h"
#include "platform/web/local_http_server.h"

namespace wl {

namespace {

using Clock = std::chrono::steady_clock;

// The length is passed explicitly because the data contains zero bytes, at which a string built
// from the pointer alone would end.
const std::string kPng = [] {
  const unsigned char bytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9D,
      0x74, 0x66, 0x1A, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x38,
      0xA1, 0xA1, 0xF1, 0x1F, 0x86, 0x19, 0x90, 0x39, 0x00, 0xA1, 0x2D, 0x0C, 0x8B, 0x3F, 0x86,
      0xCA, 0xB6, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}();
const std::string kList = R"({"appsads": [{"id": "3", "name1": "Ström \u00e9"}]})";

// Starts a fresh server and service for each test. Requests go out through http, and their
// callbacks run on the test's thread when PollUntil polls.
struct CurlHttpTest : ::testing::Test {
  // The last argument of setenv is 1 so that a NO_PROXY already in the environment is replaced.
  void SetUp() override {
    // A proxy from the environment would swallow requests to the local server.
    setenv("NO_PROXY", "127.0.0.1", 1);
    server.Set("/list.json", {200, "application/json", kList, {}, false});
    server.Set("/icon.png", {200, "image/png", kPng, {}, false});
    server.Set("/page.html", {200, "text/html", "<html><body>hello</body></html>", {}, false});
    server.Set("/broken", {500, "text/plain", "it broke", {}, false});
    // The target is a bare path, so the client has to resolve it against the address it asked.
    server.Set("/old", {302, "text/plain", "", {"Location: /list.json"}, false});
    // The final flag makes the server keep the connection open without answering, which gives the
    // time-out, cancel and shutdown tests a transfer that stays in flight.
    server.Set("/hang", {200, "text/plain", "", {}, true});
  }

  // Polls like a frame loop until `done` holds; false when it never does (a safety net
  // against hanging, not a speed check).
  template <typename Done>
  bool PollUntil(Done done, double seconds = 10) {
    // A steady clock keeps the limit right even if the system time is changed during the run.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the deadline, so a result delivered by the last Poll still
    // counts.
    while (!done()) {
      if (Clock::now() > end) return false;
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Turns the callback interface into a blocking call by polling until the answer is stored. A
  // failed wait is reported with EXPECT, as ASSERT cannot be used in a function that returns a
  // value, and the default response then makes the caller's own checks fail.
  HttpResponse GetText(const std::string& url, double timeout = 5) {
    std::optional<HttpResponse> got;
    http.Get(url, timeout, [&](const HttpResponse& r) { got = r; });
    EXPECT_TRUE(PollUntil([&] { return got.has_value(); })) << url;
    return got.value_or(HttpResponse{});
  }

  // Works like GetText, but the response carries raw bytes, format and size in place of text.
  HttpImageResponse GetImage(const std::string& url, double timeout = 5) {
    std::optional<HttpImageResponse> got;
    http.GetImage(url, timeout, [&](const HttpImageResponse& r) { got = r; });
    EXPECT_TRUE(PollUntil([&] { return got.has_value(); })) << url;
    return got.value_or(HttpImageResponse{});
  }

  // Declared before http and therefore destroyed after it: transfers are ended while the server
  // they talk to still exists.
  test::LocalHttpServer server;
  HttpService http;
};

}  // namespace

TEST_F(CurlHttpTest, TextDocumentArrivesWhole) {
  const HttpResponse r = GetText(server.Url("/list.json"));
  EXPECT_EQ(r.result, HttpResult::Success);
  EXPECT_EQ(r.statusCode, 200);
  EXPECT_EQ(r.text, kList);
  EXPECT_EQ(r.error, "");
  // The response names the address that was asked for, which lets a caller match answers to
  // requests.
  EXPECT_EQ(r.url, server.Url("/list.json"));
}

TEST_F(CurlHttpTest, ImageArrivesAsRawBytesWithItsSize) {
  const HttpImageResponse r = GetImage(server.Url("/icon.png"));
  // ASSERT stops here with the error text, since the fields below mean nothing without a
  // successful answer.
  ASSERT_EQ(r.result, HttpResult::Success) << r.error;
  EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), kPng);
  EXPECT_EQ(r.format, "png");
  EXPECT_EQ(r.width, 3);
  EXPECT_EQ(r.height, 2);
}

TEST_F(CurlHttpTest, RedirectsAreFollowed) {
  const HttpResponse r = GetText(server.Url("/old"));
  EXPECT_EQ(r.result, HttpResult::Success);
  // The status is that of the final page, not the 302 of the first answer.
  EXPECT_EQ(r.statusCode, 200);
  EXPECT_EQ(r.text, kList);
}

TEST_F(CurlHttpTest, SchemeIsReadInAnyCase) {
  std::string url = server.Url("/list.json");
  url.replace(0, 4, "HTTP");
  EXPECT_EQ(GetText(url).result, HttpResult::Success);
}

TEST_F(CurlHttpTest, FailuresHaveTheirKindStatusAndText) {
  // Nothing listens on this port, so the connection is refused at once and does not have to time
  // out.
  const std::string closed =
      "http://127.0.0.1:" + std::to_string(test::LocalHttpServer::ClosedPort()) + "/list.json";
  // One row per failure. The errorPart is looked for inside the message, because the exact wording
  // may come from the library.
  struct Case {
    const char* name;
    std::string url;
    double timeout;
    HttpResult result;
    long status;
    std::string errorPart;
    std::string body;
  };
  // An answer with a bad status is a ProtocolError that keeps its status and body. Where no HTTP
  // answer was received, the result is a ConnectionError with status 0. The fragment "onnect"
  // matches both "Connect" and "connect".
  const Case cases[] = {
      {"missing page", server.Url("/nothing-here"), 5, HttpResult::ProtocolError, 404, "404",
       "no such page"},
      {"server error", server.Url("/broken"), 5, HttpResult::ProtocolError, 500, "500",
       "it broke"},
      {"refused connection", closed, 5, HttpResult::ConnectionError, 0, "onnect", ""},
      {"server that never answers", server.Url("/hang"), 0.3, HttpResult::ConnectionError, 0,
       "timed out", ""},
      // Either the resolver says no or the time-out ends it: both are connection errors.
      {"unknown host", "http://no-such-host.invalid/list.json", 2, HttpResult::ConnectionError,
       0, "", ""},
      {"ftp", "ftp://127.0.0.1/list.json", 5, HttpResult::ConnectionError, 0,
       "only http and https", ""},
      {"file", "file:///etc/passwd", 5, HttpResult::ConnectionError, 0, "only http and https",
       ""},
      {"no scheme", "127.0.0.1/list.json", 5, HttpResult::ConnectionError, 0,
       "only http and https", ""},
      {"empty", "", 5, HttpResult::ConnectionError, 0, "only http and https", ""},
      {"no host", "https:///list.json", 5, HttpResult::ConnectionError, 0, "no host", ""},
  };
  for (const Case& c : cases) {
    const HttpResponse r = GetText(c.url, c.timeout);
    EXPECT_EQ(r.result, c.result) << c.name << ": " << r.error;
    EXPECT_EQ(r.statusCode, c.status) << c.name;
    EXPECT_NE(r.error, "") << c.name;
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.name << ": " << r.error;
    EXPECT_EQ(r.text, c.body) << c.name;
    // The address comes back unchanged even when it was refused before any transfer.
    EXPECT_EQ(r.url, c.url) << c.name;
  }
  // Refused addresses never reach the server.
  for (const std::string& path : server.Requested()) EXPECT_NE(path, "/etc/passwd");
}

// The kinds are decided in order: first the connection, then the status, and the bytes are
// examined only after a good status. So a page with status 200 becomes a DataError.
TEST_F(CurlHttpTest, ImageFailuresKeepTheirOwnKind) {
  const HttpImageResponse page = GetImage(server.Url("/page.html"));
  EXPECT_EQ(page.result, HttpResult::DataError);
  EXPECT_EQ(page.statusCode, 200);
  EXPECT_NE(page.error.find("not an image"), std::string::npos) << page.error;
  EXPECT_EQ(page.format, "");

  // A 404 is a protocol error even though its page is no image either.
  const HttpImageResponse missing = GetImage(server.Url("/nothing-here"));
  EXPECT_EQ(missing.result, HttpResult::ProtocolError);
  EXPECT_EQ(missing.statusCode, 404);
}

TEST_F(CurlHttpTest, ResultsWaitForPollAndArriveOnTheCallingThread) {
  std::optional<std::thread::id> calledOn;
  // The callback records the thread it runs on, which tells apart a result not yet delivered from
  // one delivered on the worker.
  http.Get(server.Url("/list.json"), 5, [&](const HttpResponse&) {
    calledOn = std::this_thread::get_id();
  });
  // Give the worker ample time to finish; without Poll nothing may be delivered.
  const auto end = Clock::now() + std::chrono::seconds(10);
  // Waits on the server's own log and not with PollUntil, which would call Poll and spoil the
  // check.
  while (server.Requested().empty() && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // The log shows that the request arrived, not that the answer was read, so the worker gets a
  // little longer.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(calledOn.has_value());

  // ASSERT guards the dereference of calledOn on the next line.
  ASSERT_TRUE(PollUntil([&] { return calledOn.has_value(); }));
  EXPECT_EQ(*calledOn, std::this_thread::get_id());
}

TEST_F(CurlHttpTest, SlowServerDoesNotHoldUpOtherRequests) {
  bool hangAnswered = false;
  // The limit of 30 seconds is longer than the waits in this test, so the request cannot end by
  // its own time-out while the other one is being fetched.
  const HttpRequestId hang =
      http.Get(server.Url("/hang"), 30, [&](const HttpResponse&) { hangAnswered = true; });
  // The hanging request is issued first, so its connection is accepted and held first.
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (server.Requested().empty() && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));

  // GetText polls the shared service, so an answer to the hanging request would also be delivered
  // here and set the flag.
  EXPECT_EQ(GetText(server.Url("/list.json")).result, HttpResult::Success);
  EXPECT_FALSE(hangAnswered);
  // Cancel returns true because the request is still pending. With the other one already answered,
  // nothing is left.
  EXPECT_TRUE(http.Cancel(hang));
  EXPECT_EQ(http.PendingCount(), 0u);
}

TEST_F(CurlHttpTest, ShutdownWithTransfersInFlightDropsTheirCallbacks) {
  int called = 0;
  // Three hanging transfers plus one that can finish, so shutdown meets both waiting and possibly
  // completed requests.
  for (int i = 0; i < 3; ++i)
    http.Get(server.Url("/hang"), 30, [&](const HttpResponse&) { ++called; });
  http.Get(server.Url("/list.json"), 30, [&](const HttpResponse&) { ++called; });
  const auto end = Clock::now() + std::chrono::seconds(10);
  // Two requests seen by the server are enough to prove that at least one hanging transfer is
  // really under way.
  while (server.Requested().size() < 2 && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));

  http.Shutdown();  // joins the worker although three transfers still wait for answers
  EXPECT_TRUE(http.IsShutDown());
  EXPECT_EQ(http.PendingCount(), 0u);
  EXPECT_EQ(http.Poll(), 0);
  // After shutdown Get returns the id 0 and drops the callback at once, so the following Poll has
  // nothing to deliver.
  EXPECT_EQ(http.Get(server.Url("/list.json"), 5, [&](const HttpResponse&) { ++called; }), 0u);
  EXPECT_EQ(http.Poll(), 0);
  EXPECT_EQ(called, 0);
}

// Uses no fixture, because the test has to decide itself when the service is destroyed.
TEST(CurlHttpLifetime, ServiceThatNeverPolledShutsDownCleanly) {
  // Destroying a service right after issuing requests must neither hang nor leak
  // (the sanitizer build checks the leak).
  auto http = std::make_unique<HttpService>();
  // The failing connection may produce a result before the reset. Since Poll is never called, the
  // callback must not run even then.
  http->Get("http://127.0.0.1:" + std::to_string(test::LocalHttpServer::ClosedPort()) + "/", 5,
            [](const HttpResponse&) { ADD_FAILURE() << "callback after shutdown"; });
  http.reset();
}

}  // namespace wl

// The service's rules over a fake transport: when callbacks run, cancelling, shutting down.

#include "platform/web/http_service.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/fake_transport.h"
#include "platform/web/http.h"

namespace wl {

namespace {

// Puts a FakeTransport under a real HttpService, so answers need no network and tests decide the
// moment of delivery by calling Poll. Three addresses have a body ready, and callbacks log to
// `order`.
struct HttpServiceTest : ::testing::Test {
  HttpServiceTest() {
    auto owned = std::make_unique<FakeTransport>();
    // The raw pointer is taken before ownership moves into the service. It is valid for as long as
    // http lives, also after Shutdown.
    fake = owned.get();
    http = std::make_unique<HttpService>(std::move(owned));
    fake->SetBody("http://a/", "A");
    fake->SetBody("http://b/", "B");
    fake->SetBody("http://c/", "C");
  }

  // Issues a text request that appends "<name>:<body>" to `order`.
  HttpRequestId Fetch(const std::string& url) {
    return http->Get(url, 5, [this, url](const HttpResponse& r) {
      order.push_back(url + "=" + r.text);
    });
  }

  FakeTransport* fake = nullptr;
  std::unique_ptr<HttpService> http;
  std::vector<std::string> order;
};

}  // namespace

TEST_F(HttpServiceTest, CallbacksRunOnlyInsidePollInArrivalOrderOnce) {
  Fetch("http://b/");
  Fetch("http://a/");
  Fetch("ftp://refused/");
  EXPECT_TRUE(order.empty());  // not even the refused one runs inside Get
  // A refused request also counts as pending until its callback has been run.
  EXPECT_EQ(http->PendingCount(), 3u);

  // Poll returns the number of callbacks it ran.
  EXPECT_EQ(http->Poll(), 3);
  // Refusals are decided before the transport's results of the same frame.
  EXPECT_EQ(order, (std::vector<std::string>{"ftp://refused/=", "http://b/=B", "http://a/=A"}));
  EXPECT_EQ(http->Poll(), 0);
  EXPECT_EQ(order.size(), 3u);
  EXPECT_EQ(http->PendingCount(), 0u);
}

TEST_F(HttpServiceTest, RefusedUrlsNeverReachTheTransport) {
  // The last address has an allowed scheme but no host, so checking the scheme alone would let it
  // through.
  for (const char* url : {"ftp://x/", "file:///tmp/a", "javascript:alert(1)", "", "http://"})
    Fetch(url);
  http->Poll();
  EXPECT_TRUE(fake->requested().empty());
  // A refusal is still reported to the caller: one callback per address.
  EXPECT_EQ(order.size(), 5u);
}

TEST_F(HttpServiceTest, MissingTimeOutFallsBackToTheDefaultInsteadOfNone) {
  // NaN needs its own care, since every ordered comparison with it is false and a plain "not above
  // zero" test can miss it. The requests carry an empty callback, which is allowed.
  for (double timeout : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
    http->Get("http://a/", timeout, {});
  http->Get("http://a/", 0.25, {});
  // The requests are already listed although Poll was never called: Get hands them to the
  // transport straight away. ASSERT also protects the indexing below.
  ASSERT_EQ(fake->requested().size(), 5u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(fake->requested()[i].timeoutSeconds, HttpService::kDefaultTimeoutSeconds) << i;
  EXPECT_EQ(fake->requested()[4].timeoutSeconds, 0.25);
}

TEST_F(HttpServiceTest, CancelledRequestNeverCallsBack) {
  const HttpRequestId a = Fetch("http://a/");
  // A refusal waits inside the service, not in the transport, so cancelling has to cover both
  // places.
  const HttpRequestId refused = Fetch("ftp://x/");
  Fetch("http://b/");
  EXPECT_TRUE(http->Cancel(a));
  EXPECT_TRUE(http->Cancel(refused));
  // The first Cancel removed the request, so its id is unknown from then on.
  EXPECT_FALSE(http->Cancel(a));
  http->Poll();
  EXPECT_EQ(order, (std::vector<std::string>{"http://b/=B"}));
  // 0 is the id Get returns when it takes no request, so it never names a pending one.
  EXPECT_FALSE(http->Cancel(0));
  EXPECT_FALSE(http->Cancel(12345));
}

TEST_F(HttpServiceTest, CallbackMayCancelALaterResultOfTheSamePoll) {
  HttpRequestId b = 0;
  // Captures b by reference, because its id is known only after this call. The callback first runs
  // inside Poll, when b has been assigned.
  http->Get("http://a/", 5, [&](const HttpResponse&) {
    order.push_back("a");
    EXPECT_TRUE(http->Cancel(b));
  });
  b = Fetch("http://b/");
  Fetch("http://c/");
  // The answer for b was ready for this Poll, yet it is skipped and not counted: 2 callbacks out
  // of 3 requests.
  EXPECT_EQ(http->Poll(), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "http://c/=C"}));
}

TEST_F(HttpServiceTest, RequestIssuedFromACallbackIsDeliveredAtTheNextPoll) {
  http->Get("http://a/", 5, [&](const HttpResponse&) {
    order.push_back("a");
    Fetch("http://b/");
    Fetch("gopher://x/");
  });
  // Neither new request is delivered here, not even the refused one that needs no transport.
  // Otherwise a callback that always asks again could keep a single Poll running forever.
  EXPECT_EQ(http->Poll(), 1);
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
  EXPECT_EQ(http->Poll(), 2);
  // The refusal comes first although it was issued second.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "gopher://x/=", "http://b/=B"}));
}

TEST_F(HttpServiceTest, ProtocolAndDataErrorsAreDecidedByTheServiceForBothKinds) {
  // The fake reports Success with status 404: for a transport, any complete answer is a success.
  // Turning the status into an error is the service's work.
  fake->SetReply("http://missing/", {HttpResult::Success, 404, "gone", ""});
  fake->SetReply("http://down/", {HttpResult::ConnectionError, 0, "", "Could not resolve host"});
  fake->SetBody("http://page/", "<html></html>");

  std::vector<HttpResponse> texts;
  std::vector<HttpImageResponse> images;
  // Every address is asked for as text and as image, so index 0 is the missing page, 1 the dead
  // host and 2 the HTML page in both lists.
  for (const char* url : {"http://missing/", "http://down/", "http://page/"}) {
    http->Get(url, 5, [&](const HttpResponse& r) { texts.push_back(r); });
    http->GetImage(url, 5, [&](const HttpImageResponse& r) { images.push_back(r); });
  }
  http->Poll();
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_EQ(images.size(), 3u);

  EXPECT_EQ(texts[0].result, HttpResult::ProtocolError);
  EXPECT_EQ(texts[0].error, "HTTP status 404");
  EXPECT_EQ(texts[0].text, "gone");
  EXPECT_EQ(images[0].result, HttpResult::ProtocolError);
  // The body of an error page is kept for image requests too.
  EXPECT_EQ(std::string(images[0].bytes.begin(), images[0].bytes.end()), "gone");

  EXPECT_EQ(texts[1].result, HttpResult::ConnectionError);
  EXPECT_EQ(texts[1].error, "Could not resolve host");
  EXPECT_EQ(images[1].result, HttpResult::ConnectionError);

  EXPECT_EQ(texts[2].result, HttpResult::Success);  // any body is a fine text
  EXPECT_EQ(images[2].result, HttpResult::DataError);
  // The size in the message is the length of the body: 6 characters for the opening tag and 7 for
  // the closing one.
  EXPECT_EQ(images[2].error, "not an image (13 bytes)");
}

TEST_F(HttpServiceTest, ShutdownDropsEverythingAndRefusesNewRequests) {
  // Held answers are released only after the shutdown, so the Poll that follows would deliver them
  // if the service had kept anything.
  fake->Hold();
  Fetch("http://a/");
  Fetch("ftp://refused/");
  fake->SetHang("http://slow/");
  Fetch("http://slow/");
  // Has to drop three kinds of request at once: a held one, a refused one and one that never ends.
  http->Shutdown();
  fake->Release();
  EXPECT_EQ(http->Poll(), 0);
  EXPECT_EQ(Fetch("http://b/"), 0u);
  EXPECT_EQ(http->Poll(), 0);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(fake->RunningCount(), 0u);
  http->Shutdown();  // twice is fine
}

// Shutdown empties the service while Poll is still working through its results. Poll must notice
// this after the callback returns and still count that callback.
TEST_F(HttpServiceTest, ShutdownFromACallbackStopsTheRestOfThatPoll) {
  http->Get("http://a/", 5, [&](const HttpResponse&) {
    order.push_back("a");
    http->Shutdown();
  });
  Fetch("http://b/");
  EXPECT_EQ(http->Poll(), 1);
  EXPECT_EQ(order, (std::vector<std::string>{"a"}));
}

TEST(HttpFacade, DeliversThroughTheInstalledServiceAndForgetsItAtShutdown) {
  auto owned = std::make_unique<FakeTransport>();
  // Install takes ownership of the service and its transport, so the fake is set up through this
  // pointer beforehand.
  FakeTransport* fake = owned.get();
  fake->SetBody("http://list/", "[]");
  Http::Install(std::make_unique<HttpService>(std::move(owned)));

  std::vector<std::string> got;
  Http::Get("http://list/", 5, [&](const HttpResponse& r) { got.push_back(r.text); });
  const HttpRequestId dropped =
      Http::Get("http://list/", 5, [&](const HttpResponse&) { got.push_back("dropped"); });
  EXPECT_TRUE(Http::Cancel(dropped));
  // The cancelled request is not counted, so one of the two is left.
  EXPECT_EQ(Http::Poll(), 1);
  EXPECT_EQ(got, (std::vector<std::string>{"[]"}));

  // A callback may end the whole service (quitting from a web result, say).
  Http::Get("http://list/", 5, [&](const HttpResponse&) {
    got.push_back("first");
    Http::Shutdown();
  });
  Http::Get("http://list/", 5, [&](const HttpResponse&) { got.push_back("second"); });
  // The second answer is dropped because the service ended during the first callback.
  EXPECT_EQ(Http::Poll(), 1);
  EXPECT_EQ(got.back(), "first");
  EXPECT_EQ(Http::Poll(), 0);  // no service now, and none is created by polling
  // Without a service there is nothing to cancel, and a second Shutdown is harmless as well.
  EXPECT_FALSE(Http::Cancel(1));
  Http::Shutdown();
}

TEST(HttpServiceOffline, OnlyThisMachinesAddressesAreFetched) {
  auto owned = std::make_unique<FakeTransport>();
  FakeTransport* fake = owned.get();
  HttpService http(std::move(owned));
  http.SetLocalOnly(true);
  // These check how the host is cut out of the address: a port, upper case, IPv6 brackets and a
  // user name before the @ must not hide a local host.
  const std::vector<std::string> local = {"http://127.0.0.1:8080/list", "https://LOCALHOST/a",
                                          "http://[::1]:9/x", "http://user@localhost/y"};
  const std::vector<std::string> remote = {"https://example.com/", "http://localhost.example.com/",
                                           "http://127.0.0.1@example.com/", "http://[::2]/"};
  int refused = 0;
  for (const std::string& url : local) http.Get(url, 5, {});
  for (const std::string& url : remote)
    http.Get(url, 5, [&refused](const HttpResponse& r) {
      if (r.result == HttpResult::ConnectionError) ++refused;
    });
  http.Poll();
  // Equals the number of remote addresses, so every one was refused with a ConnectionError.
  EXPECT_EQ(refused, 4);
  ASSERT_EQ(fake->requested().size(), local.size());
  // The transport gets the addresses in the order they were issued and exactly as written, upper
  // case included.
  for (size_t i = 0; i < local.size(); ++i) EXPECT_EQ(fake->requested()[i].url, local[i]);
}

}  // namespace wl

namespace wl {

TEST_F(HttpServiceTest, RedirectsAreFollowedWithEachAddressChecked) {
  http->SetLocalOnly(true);
  // The fake answers each address with a single hop and the service makes the next request itself,
  // which is what lets it check every target first.
  auto redirect = [&](const std::string& from, const std::string& to) { fake->SetRedirect(from, to); };
  fake->SetBody("http://127.0.0.1/list", "the list");
  redirect("http://127.0.0.1/old", "http://localhost/older");
  redirect("http://localhost/older", "http://127.0.0.1/list");
  redirect("http://127.0.0.1/away", "https://example.com/list");
  redirect("http://127.0.0.1/file", "file:///etc/passwd");
  // An address that points to itself would never end without the limit on redirects.
  redirect("http://127.0.0.1/loop", "http://127.0.0.1/loop");
  // For a success, text is looked for in the body, otherwise in the error message.
  struct Case {
    const char* url;
    HttpResult result;
    const char* text;
  };
  const Case cases[] = {
      {"http://127.0.0.1/old", HttpResult::Success, "the list"},
      {"http://127.0.0.1/away", HttpResult::ConnectionError, "redirect refused: offline"},
      {"http://127.0.0.1/file", HttpResult::ConnectionError, "redirect refused: only http and https"},
      {"http://127.0.0.1/loop", HttpResult::ProtocolError, "more than 5 redirects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::optional<HttpResponse> got;
    http->Get(c.url, 5, [&](const HttpResponse& r) { got = r; });
    // A hop may need a Poll of its own. The longest case fetches the first address and follows 5
    // redirects, so 10 rounds are enough and a lost answer cannot hang the test.
    for (int i = 0; i < 10 && !got; ++i) http->Poll();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, c.result);
    // The caller sees the address it asked for, not the one where the redirects ended.
    EXPECT_EQ(got->url, c.url);
    const std::string& seen = c.result == HttpResult::Success ? got->text : got->error;
    EXPECT_NE(seen.find(c.text), std::string::npos) << seen;
  }
  for (const FakeTransport::Request& r : fake->requested())
    EXPECT_EQ(r.url.find("example.com"), std::string::npos) << "never fetched off line";
}

}  // namespace wl

/*
 * Drives the HTTP client against small servers on this machine. A test starts a transfer with a
 * completion, turns the shared HttpTransfers loop, and looks at the reply the completion was given
 * and at the requests the server recorded. Exchange and Fetch wrap those steps for the tests that
 * need only one reply; the others hold their transfers themselves to control timing and lifetime.
 * A transfer has to be kept alive until its completion has run, since destroying it silences it.
 */
#include "net/http/URL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/CannedServer.h"
#include "net/TlsServer.h"
#include "net/TransferWait.h"
#include "framework/commanders/EventRecord.h"
#include "net/http/HttpTransfers.h"

namespace {

using Reply = CannedServer::Reply;

// Sends the request the maker starts and waits for its reply.
HttpReply Exchange(const std::function<std::unique_ptr<HttpTransfer>(HttpTransfer::Completion)>& start,
                   double seconds = 10) {
  // Declared before the transfer and so destroyed after it: the completion writes here by
  // reference and must not outlive it. If the time runs out, the failure is noted and an empty
  // reply is returned.
  std::optional<HttpReply> reply;
  const std::unique_ptr<HttpTransfer> transfer = start([&](const HttpReply& r) { reply = r; });
  EXPECT_TRUE(WaitForTransfers([&] { return reply.has_value(); }, seconds));
  return reply.value_or(HttpReply());
}

HttpReply Fetch(const std::string& address, HttpTransfer::Limits limits = {}) {
  return Exchange([&](HttpTransfer::Completion done) {
    HttpTransfer::Request request;
    request.address = address;
    request.limits = limits;
    return std::make_unique<HttpTransfer>(request, std::move(done));
  });
}

TEST(URL, BuildsItsAddressFromTheBaseAndThePairsAsGiven) {
  URL bare("https://example.org/api");
  EXPECT_EQ(bare.URLWithQuery(), "https://example.org/api");
  URL query("https://example.org/index");
  query.Add("length", 100L);
  query.Add("mark", "m1");
  query.Add("q", "a b&c");
  query.Add("n", -7L);
  // The first pair follows a question mark and the others an ampersand. Nothing is escaped, so the
  // space and the & inside "a b&c" stand as they are, and a caller has to escape its values
  // beforehand.
  EXPECT_EQ(query.URLWithQuery(), "https://example.org/index?length=100&mark=m1&q=a b&c&n=-7");
}

TEST(URL, SendsAGetWithItsQueryAndAnswersTheBody) {
  CannedServer server(CannedServer::Answer("the body"));
  URL url(server.Endpoint("/index"));
  url.Add("mark", "m1");
  const HttpReply reply = Exchange([&](HttpTransfer::Completion done) { return url.Get(done); });
  EXPECT_TRUE(reply.Succeeded());
  EXPECT_EQ(reply.body, "the body");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].path, "/index?mark=m1");
  EXPECT_EQ(server.Requests()[0].Header("User-Agent"), "Lorrimond");
}

TEST(URL, PostsTheBodyWithEachDoubledBackslashHalved) {
  CannedServer server(CannedServer::Answer("posted"));
  URL url(server.Endpoint("/login"));
  const HttpReply reply = Exchange(
      [&](HttpTransfer::Completion done) { return url.Post("a\\\\b \"q\" $x `y` \\n", done); });
  EXPECT_EQ(reply.body, "posted");
  // In the literals two backslashes stand for one, so the body had two before b and keeps one,
  // while the single one before n stays. Quotes, dollar sign and backquotes pass through
  // unchanged.
  EXPECT_EQ(server.Bodies().at(0), "a\\b \"q\" $x `y` \\n");
  EXPECT_TRUE(server.Requests()[0].head.rfind("POST ", 0) == 0);
}

TEST(URL, PostAndGetHeadersAnswersTheStatusLineAndHeadersBeforeTheBody) {
  CannedServer server(CannedServer::Answer("created", 201));
  const HttpReply reply = Exchange([&](HttpTransfer::Completion done) {
    // The URL is a temporary, gone before the reply arrives, so the transfer it starts must not
    // depend on it.
    return URL(server.Endpoint("/create")).PostAndGetHeaders("", done);
  });
  // The status line comes first in the body, and the empty line that ends the headers stands right
  // before the text.
  EXPECT_EQ(reply.body.rfind("HTTP/1.0 201 Canned\r\n", 0), 0u) << reply.body;
  EXPECT_NE(reply.body.find("\r\n\r\ncreated"), std::string::npos);
  EXPECT_EQ(server.Bodies().at(0), "");
}

TEST(URL, GetNewAsksForTheBaseAddressAlone) {
  CannedServer server(CannedServer::Answer("geo"));
  URL url(server.Endpoint("/geo"));
  // If the pair were used, the path checked below would carry "?q=ignored".
  url.Add("q", "ignored");
  const HttpReply reply =
      Exchange([&](HttpTransfer::Completion done) { return url.GetNew(10, done); });
  EXPECT_EQ(reply.body, "geo");
  EXPECT_EQ(server.Requests().at(0).path, "/geo");
}

TEST(HttpTransfer, AnswersAnErrorStatusWithItsBodyAsNoSuccess) {
  CannedServer server(CannedServer::Answer("not here", 404));
  const HttpReply reply = Fetch(server.Endpoint("/missing"));
  // A reply is completed when the server's answer came in whole; success asks for a good status as
  // well.
  EXPECT_TRUE(reply.completed);
  EXPECT_FALSE(reply.Succeeded());
  EXPECT_EQ(reply.status, 404);
}

TEST(HttpTransfer, CutsOffASilentServer) {
  CannedServer server(Reply{Reply::kSilent, 0, ""});
  HttpTransfer::Limits limits;
  // One second ends the transfer well before Exchange gives up after ten, so the error is the
  // transfer's own.
  limits.stallSeconds = 1;
  const HttpReply reply = Fetch(server.Endpoint("/"), limits);
  EXPECT_FALSE(reply.completed);
  EXPECT_EQ(reply.error, "The server did not answer in time.");
}

TEST(HttpTransfer, CutsOffABodyBeyondItsCap) {
  HttpTransfer::Limits limits;
  limits.maxBodyBytes = 64 * 1024;
  CannedServer endless(Reply{Reply::kEndless, 200, std::string(4096, 'x')});
  const HttpReply forever = Fetch(endless.Endpoint("/"), limits);
  EXPECT_FALSE(forever.completed);
  // The message counts whole megabytes, so a cap of 64 KB reads as 0.
  EXPECT_EQ(forever.error, "The page is larger than 0 MB.");
  limits.maxBodyBytes = 1 << 20;
  // A body of 3 MB against a cap of 1 MB: this one has an end, unlike the one above, but is
  // refused just the same.
  CannedServer huge(CannedServer::Answer(std::string(3 << 20, 'y')));
  const HttpReply declared = Fetch(huge.Endpoint("/"), limits);
  EXPECT_FALSE(declared.completed);
  EXPECT_EQ(declared.error, "The page is larger than 1 MB.");
}

// Pages that came in while the program was busy elsewhere reach their
// completions a few at a time, so that no single pass holds the event loop.
TEST(HttpTransfers, ManyTransfersEndingAtOnceAreDeliveredAFewPerPass) {
  CannedServer server(CannedServer::Answer("page"));
  constexpr int kTransfers = 8;
  constexpr auto kSlowCompletion = std::chrono::milliseconds(6);
  // The test rests on this: one completion uses up a pass's whole budget, so a second in the same
  // pass would mean the budget is ignored.
  static_assert(kSlowCompletion > HttpTransfers::kCompletionBudget);
  int delivered = 0;
  std::vector<std::unique_ptr<HttpTransfer>> transfers;
  for (int i = 0; i < kTransfers; ++i) {
    HttpTransfer::Request request;
    request.address = server.Endpoint("/" + std::to_string(i));
    transfers.push_back(std::make_unique<HttpTransfer>(request, [&](const HttpReply& reply) {
      EXPECT_TRUE(reply.Succeeded());
      ++delivered;
      std::this_thread::sleep_for(kSlowCompletion);
    }));
  }
  int most = 0;
  // At 25 ms a pass, 400 passes give the transfers at least ten seconds before the test gives up.
  for (int pass = 0; pass < 400 && delivered < kTransfers; ++pass) {
    const int before = delivered;
    HttpTransfers::Current().Run(0);
    most = std::max(most, delivered - before);
    // The pause lets several pages come in between passes, so that there is a backlog to share
    // out.
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  EXPECT_EQ(delivered, kTransfers);
  // No pass delivered two, though each had the chance.
  EXPECT_EQ(most, 1);
}

// An idle pass waits on the network for a little while, so that a chain of
// short exchanges (each starting the next, as mail's do) does not wait a frame
// per step; a silent server holds the pass only for its budget: the pass ends
// with the transfer still under way.
TEST(HttpTransfers, AnIdlePassMovesAChainOfShortExchangesOnAndWaitsNoLongerThanItsBudget) {
  CannedServer server(CannedServer::Answer("step"));
  constexpr int kSteps = 6;
  int done = 0;
  std::unique_ptr<HttpTransfer> current;
  // Each completion starts the next exchange by calling this again, which replaces current and so
  // destroys the transfer whose completion is running. The paths run from "/0" to "/5".
  std::function<void()> next = [&] {
    HttpTransfer::Request request;
    request.address = server.Endpoint("/" + std::to_string(done));
    current = std::make_unique<HttpTransfer>(request, [&](const HttpReply&) {
      if (++done < kSteps) next();
    });
  };
  next();
  int passes = 0;
  while (done < kSteps && passes < 100) {
    HttpTransfers::Current().SpendTime(EventRecord{});
    ++passes;
  }
  EXPECT_EQ(done, kSteps);
  // Six steps in fewer than six passes means that at least one pass carried the chain on by more
  // than one.
  EXPECT_LT(passes, kSteps);

  CannedServer silent(Reply{Reply::kSilent, 0, ""});
  HttpTransfer::Request request;
  request.address = silent.Endpoint("/");
  bool answered = false;
  HttpTransfer waiting(request, [&](const HttpReply&) { answered = true; });
  const auto start = std::chrono::steady_clock::now();
  HttpTransfers::Current().SpendTime(EventRecord{});
  // A pass that waited for the silent server would end with its transfer,
  // after the 10 s it may stall; one within its budget leaves it under way.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(answered);
}

TEST(HttpTransfer, FollowsRedirectionsUpToItsLimit) {
  CannedServer server([](const CannedServer::Request& request) {
    // Two addresses redirect, one to a page and one to itself for ever; every other path is the
    // page.
    if (request.path == "/moved") return Reply{Reply::kAnswer, 301, "", "Location: /page\r\n"};
    if (request.path == "/loop") return Reply{Reply::kAnswer, 302, "", "Location: /loop\r\n"};
    return CannedServer::Answer("arrived");
  });
  const HttpReply moved = Fetch(server.Endpoint("/moved"));
  EXPECT_EQ(moved.body, "arrived");
  // The server gave only a path to go to, but the reply names the full address it ended at.
  EXPECT_EQ(moved.finalAddress, server.Endpoint("/page"));
  const HttpReply loop = Fetch(server.Endpoint("/loop"));
  EXPECT_FALSE(loop.completed);
  EXPECT_EQ(loop.error, "The server redirected too many times.");
}

TEST(HttpTransfer, SpeaksNoOtherProtocolAndTakesAnAddressWithoutSchemeAsHttps) {
  EXPECT_EQ(HttpTransfer::WithScheme("example.org/feed"), "https://example.org/feed");
  EXPECT_EQ(Fetch("file:///etc/passwd").error,
            "The address, or a redirection, leads to a protocol that is not allowed.");
  // Here the forbidden address comes from an allowed server's redirection, which must be refused
  // as well as one asked for directly.
  CannedServer server([](const CannedServer::Request&) {
    return Reply{Reply::kAnswer, 302, "", "Location: file:///etc/passwd\r\n"};
  });
  EXPECT_FALSE(Fetch(server.Endpoint("/")).completed);
}

TEST(HttpTransfer, RefusesAServerWhoseCertificateNoAuthorityVouchesFor) {
  TlsServer server;
  // Without its certificate or process the server could not be reached, and the fetch would fail
  // for a reason that proves nothing.
  ASSERT_TRUE(server.Started());
  const HttpReply reply = Fetch(server.Address());
  EXPECT_FALSE(reply.completed);
  EXPECT_EQ(reply.error, "The server's certificate could not be trusted.");
}

TEST(HttpTransfer, DestroyedOrCancelledHearsNothing) {
  CannedServer server(Reply{Reply::kSilent, 0, ""});
  bool heard = false;
  HttpTransfer::Request request;
  request.address = server.Endpoint("/");
  auto cancelled = std::make_unique<HttpTransfer>(request, [&](const HttpReply&) { heard = true; });
  auto destroyed = std::make_unique<HttpTransfer>(request, [&](const HttpReply&) { heard = true; });
  // Both requests get under way first, so that what is ended below is a running transfer.
  HttpTransfers::Current().Run(50);
  // The two ways to end a transfer: this one is stopped and its object stays, the other goes
  // altogether. Neither may stay in the shared count.
  cancelled->Cancel();
  destroyed.reset();
  EXPECT_FALSE(cancelled->IsRunning());
  EXPECT_EQ(HttpTransfers::Current().Count(), 0u);
  // A second run gives a late completion its chance to be heard.
  HttpTransfers::Current().Run(50);
  EXPECT_FALSE(heard);
}

TEST(HttpTransfer, ACompletionMayDestroyItsOwnTransfer) {
  CannedServer server(CannedServer::Answer("done"));
  HttpTransfer::Request request;
  request.address = server.Endpoint("/");
  // Declared ahead of the transfer so that the completion can reach it by reference and let go of
  // it.
  std::unique_ptr<HttpTransfer> transfer;
  std::string body;
  transfer = std::make_unique<HttpTransfer>(request, [&](const HttpReply& reply) {
    // Copied before the reset, since the reply may go with the transfer.
    body = reply.body;
    transfer.reset();
  });
  // The empty pointer is the sign that the completion ran to its end.
  EXPECT_TRUE(WaitForTransfers([&] { return transfer == nullptr; }));
  EXPECT_EQ(body, "done");
}

}  // namespace

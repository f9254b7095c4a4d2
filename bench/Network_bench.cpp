// How the network services leave the event loop free. Feeds: 200 notes that
// follow feeds on a server on this computer are fetched at once, and each
// pass of the transfers that the application's idle time runs is timed; the
// longest pass is set against one frame (1/60 s, goal: never longer).
// Mail: 1,000 messages collected over TLS from Debian's POP3 server on this
// computer into notes (goal: under 5 s), with the longest pass as well. The
// passes come as the application's idle timer gives them: one a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DocumentBench.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LApplication.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "net/CannedServer.h"
#include "net/DovecotServer.h"
#include "net/fetch/Fetcher.h"
#include "net/http/HttpTransfers.h"
#include "net/mail/Mailer.h"

namespace {

constexpr int kFeedNotes = 200;
constexpr int kItemsPerFeed = 30;
constexpr int kMessages = 1'000;
constexpr auto kFrame = std::chrono::milliseconds(LApplication::kIdleIntervalMilliseconds);
constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr double kPatienceSeconds = 60;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

std::string Feed(const std::string& path) {
  std::string feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>Feed " +
                     path + "</title><link>https://example.org" + path +
                     "</link><description>News of the day</description>";
  for (int item = 0; item < kItemsPerFeed; ++item) {
    feed += "<item><title>Item " + std::to_string(item) + " &amp; more</title><link>https://example.org" + path +
            "/" + std::to_string(item) +
            "</link><description>&lt;p&gt;A paragraph of news with some words in it, about the garden, "
            "the weather and the town.&lt;/p&gt;</description><pubDate>Tue, 03 Nov 2026 09:12:40 GMT</pubDate>"
            "</item>";
  }
  return feed + "</channel></rss>";
}

// The program's own model; the platform comes before it.
struct Document {
  struct PlatformFirst {
    PlatformFirst() { SetUpDocumentBench(); }
  } platform;
  FakeDocumentServices services;
  Tovra model{&services};
};

// Moves the transfers on as idle time does, one timed pass a frame, the rest
// of the frame left to the rest of the program; the longest pass.
template <typename Done>
double RunIdlePasses(Done done, benchmark::State& state) {
  double longest = 0;
  const auto end = Clock::now() + std::chrono::duration<double>(kPatienceSeconds);
  while (!done()) {
    if (Clock::now() > end) {
      state.SkipWithError("the transfers never finished");
      break;
    }
    const auto start = Clock::now();
    HttpTransfers::Current().SpendTime(EventRecord{});
    longest = std::max(longest, Milliseconds(Clock::now() - start));
    std::this_thread::sleep_until(start + kFrame);
  }
  return longest;
}

void BM_FeedNotesFetched(benchmark::State& state) {
  CannedServer server([](const CannedServer::Request& request) { return CannedServer::Answer(Feed(request.path)); });
  Document document;
  std::vector<Node*> notes;
  for (int i = 0; i < kFeedNotes; ++i) {
    Node* note = document.model.MakeNode("Feed " + std::to_string(i), document.model.Root(),
                                         notes.empty() ? nullptr : notes.back(), 0, 0);
    note->Set("URL", server.Endpoint("/feed/" + std::to_string(i)));
    notes.push_back(note);
  }
  double longest = 0;
  for (auto _ : state) {
    Fetcher fetcher(&document.model);
    for (Node* note : notes) fetcher.Fetch(note);
    longest = std::max(longest, RunIdlePasses([&] { return fetcher.UnderWay() == 0; }, state));
    if (!fetcher.LastError().empty()) state.SkipWithError(fetcher.LastError().c_str());
  }
  state.counters["longest_pass_ms"] = longest;
  state.counters["frame_ms"] = kFrameMilliseconds;
  state.counters["filled"] = double(std::count_if(notes.begin(), notes.end(),
                                                  [](Node* note) { return !note->GetText().empty(); }));
}
BENCHMARK(BM_FeedNotesFetched)->Unit(benchmark::kMillisecond)->Iterations(5);

std::vector<DovecotServer::Message> Messages() {
  std::vector<DovecotServer::Message> messages;
  for (int i = 0; i < kMessages; ++i) {
    const std::string number = std::to_string(i);
    std::string text = "From: Sender " + number + " <sender" + number +
                       "@example.org>\nSubject: =?UTF-8?Q?Message_" + number +
                       "_=C3=BCber_den_Garten?=\nMIME-Version: 1.0\n"
                       "Content-Type: multipart/alternative; boundary=b\n\n--b\n"
                       "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: quoted-printable\n\n";
    for (int line = 0; line < 30; ++line) text += "A line of the message about the garden, the weather and s=C3=BC=\nd.\n";
    text += "\n--b\nContent-Type: text/html\n\n<p>The same in HTML.</p>\n--b--\n";
    messages.push_back({"m" + number, text});
  }
  return messages;
}

void BM_MessagesCollected(benchmark::State& state) {
  double longest = 0;
  std::size_t filed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DovecotServer server(Messages(), "ann", "bench password");
    if (!server.Started()) {
      state.SkipWithError("dovecot did not start");
      break;
    }
    setenv("SSL_CERT_FILE", server.Certificate().c_str(), 1);
    auto document = std::make_unique<Document>();
    Mailer mailer(&document->model, {server.Host(), "ann", "bench password"});
    state.ResumeTiming();
    mailer.Fetch();
    longest = std::max(longest, RunIdlePasses([&] { return !mailer.IsBusy(); }, state));
    state.PauseTiming();
    if (!mailer.LastError().empty()) state.SkipWithError(mailer.LastError().c_str());
    const Node* box = document->model.Root()->FindChildNamed("Mail");
    filed = 0;
    for (const Node* note = box != nullptr ? box->Son() : nullptr; note != nullptr; note = note->Brother()) ++filed;
    state.ResumeTiming();
  }
  state.counters["longest_pass_ms"] = longest;
  state.counters["messages"] = double(filed);
}
BENCHMARK(BM_MessagesCollected)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

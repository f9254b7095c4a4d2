// Measures from outside how long a Qt program's main thread goes without
// answering, and when the program comes to rest. Every interval it sends the
// program's top-level window an EWMH _NET_WM_PING; Qt's xcb plugin answers it
// from the main thread's event processing, back to the root window, so the
// round trip of each ping bounds the main-thread call it waited behind. The
// pings carry a mark of ours: a window manager's own pings, and their answers,
// are not counted. Beside that it samples the process's processor time from
// /proc/PID/stat: the program is at rest from the moment after which every
// sliding window of --rest-window seconds used under --rest-percent of a core.
// Beside each figure stands the machine's load (/proc/loadavg) at its moment.
//
//   main-thread-ping --pid PID [--window ID] [options]
//     --interval MS        between pings (200)
//     --stall MS           a stall is a ping answered later than this (100)
//     --duration S         stop after this many seconds (600)
//     --hold S             stop once at rest this long (30; 0: run the duration)
//     --rest-percent P     at rest: under P % of a core (5)
//     --rest-window S      over every sliding window of S seconds (5)
//     --log FILE           each ping: sent and answered, in seconds from the start
//     --once               one ping only: print how long it waited for its answer
//                          ("answered after S s") and end
//
// Without --window it pings the viewable window of the process that takes
// _NET_WM_PING (by _NET_WM_PID). Times are from the start of the tool. Build:
//   c++ -O2 -std=c++20 tools/main-thread-ping.cpp -lxcb -o main-thread-ping
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// data32[3] of our pings; data32[4] holds the ping's number.
constexpr uint32_t kMark = 0x4c6d5047;

struct Options {
  int pid = 0;
  xcb_window_t window = 0;
  double interval = 0.2;
  double stall = 0.1;
  double duration = 600;
  double hold = 30;
  double restPercent = 5;
  double restWindow = 5;
  std::string log;
  bool once = false;
};

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr, "main-thread-ping: %s\nusage: main-thread-ping --pid PID [--window ID] [--interval MS] "
                       "[--stall MS] [--duration S] [--hold S] [--rest-percent P] [--rest-window S] [--log FILE] "
                       "[--once]\n",
               why);
  std::exit(2);
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--once") {
      options.once = true;
      continue;
    }
    if (i + 1 >= argc) Usage(("no value for " + name).c_str());
    const char* value = argv[++i];
    if (name == "--pid") options.pid = std::atoi(value);
    else if (name == "--window") options.window = uint32_t(std::strtoul(value, nullptr, 0));
    else if (name == "--interval") options.interval = std::atof(value) / 1000;
    else if (name == "--stall") options.stall = std::atof(value) / 1000;
    else if (name == "--duration") options.duration = std::atof(value);
    else if (name == "--hold") options.hold = std::atof(value);
    else if (name == "--rest-percent") options.restPercent = std::atof(value);
    else if (name == "--rest-window") options.restWindow = std::atof(value);
    else if (name == "--log") options.log = value;
    else Usage(("unknown option " + name).c_str());
  }
  if (options.pid <= 0) Usage("--pid is needed");
  if (options.interval <= 0 || options.restWindow <= 0) Usage("intervals must be positive");
  return options;
}

// The first three fields of /proc/loadavg.
std::string MachineLoad() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// The machine's load sampled over the run.
class LoadLog {
 public:
  void Add(double at) { samples_.emplace_back(at, MachineLoad()); }
  // The last sample taken at or before the moment.
  std::string At(double at) const {
    std::string load = samples_.empty() ? MachineLoad() : samples_.front().second;
    for (const auto& [when, sample] : samples_) {
      if (when <= at) load = sample;
    }
    return "(load " + load + ")";
  }

 private:
  std::vector<std::pair<double, std::string>> samples_;
};

// The process's user and system time in seconds; none once it has gone.
std::optional<double> ProcessorSeconds(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(in, text)) return std::nullopt;
  // The command name may hold spaces: fields count from after its ')'.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int number = 3; fields >> field && number <= 15; ++number) {
    if (number >= 14) ticks += std::stod(field);
  }
  return ticks / double(sysconf(_SC_CLK_TCK));
}

class Connection {
 public:
  Connection() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) {
      std::fprintf(stderr, "main-thread-ping: cannot open the display\n");
      std::exit(1);
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    protocols_ = Atom("WM_PROTOCOLS");
    ping_ = Atom("_NET_WM_PING");
    pidAtom_ = Atom("_NET_WM_PID");
    // Qt sends its answers to the root for structure notification and
    // substructure redirection: only the window manager may take the second,
    // anyone the first; other programs' answers name the same mask.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
  }
  ~Connection() { xcb_disconnect(c_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int Descriptor() const { return xcb_get_file_descriptor(c_); }

  void SendPing(xcb_window_t window, uint32_t number) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols_;
    event.data.data32[0] = ping_;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = window;
    event.data.data32[3] = kMark;
    event.data.data32[4] = number;
    xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c_);
  }

  // The numbers of our pings answered since the last call; false once the
  // connection is lost.
  bool TakeAnswers(std::vector<uint32_t>& numbers) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->window == root_ && message->type == protocols_ && message->format == 32 &&
            message->data.data32[0] == ping_ && message->data.data32[3] == kMark) {
          numbers.push_back(message->data.data32[4]);
        }
      }
      std::free(event);
    }
    return xcb_connection_has_error(c_) == 0;
  }

  // The viewable window of the process that takes pings, or 0.
  xcb_window_t FindWindow(int pid) { return Search(root_, uint32_t(pid)); }

  bool Viewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr);
    const bool viewable = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  std::vector<uint32_t> Cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, window, property, type, 0, 64), nullptr);
    std::vector<uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
      const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
  }

  bool TakesPings(xcb_window_t window, uint32_t pid) {
    const std::vector<uint32_t> owner = Cardinals(window, pidAtom_, XCB_ATOM_CARDINAL);
    if (owner.empty() || owner[0] != pid || !Viewable(window)) return false;
    const std::vector<uint32_t> protocols = Cardinals(window, protocols_, XCB_ATOM_ATOM);
    return std::find(protocols.begin(), protocols.end(), ping_) != protocols.end();
  }

  xcb_window_t Search(xcb_window_t parent, uint32_t pid) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, parent), nullptr);
    if (tree == nullptr) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    xcb_window_t found = 0;
    for (int i = 0, n = xcb_query_tree_children_length(tree); i < n && found == 0; ++i) {
      found = TakesPings(children[i], pid) ? children[i] : Search(children[i], pid);
    }
    std::free(tree);
    return found;
  }

  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
  xcb_atom_t protocols_ = 0, ping_ = 0, pidAtom_ = 0;
};

struct Ping {
  double sent = 0;
  double answered = -1;  // none yet
};

// A stretch in which the main thread answered no ping for longer than the
// threshold: from the first late ping's sending to the last answer.
struct Stall {
  double start = 0;
  double end = 0;
  double Length() const { return end - start; }
};

// Late pings whose waits overlap are one stall.
std::vector<Stall> Stalls(const std::vector<Ping>& pings, double threshold, double now) {
  std::vector<Stall> stalls;
  for (const Ping& ping : pings) {
    const double answered = ping.answered < 0 ? now : ping.answered;
    if (answered - ping.sent <= threshold) continue;
    if (!stalls.empty() && ping.sent < stalls.back().end) {
      stalls.back().end = std::max(stalls.back().end, answered);
    } else {
      stalls.push_back({ping.sent, answered});
    }
  }
  return stalls;
}

// Processor time samples and the rest they show.
class RestWatch {
 public:
  RestWatch(double percent, double window) : limit_(percent / 100), window_(window) {}

  void Add(double at, double processor) { samples_.push_back({at, processor}); }

  // The earliest time from which every sliding window up to now stayed under
  // the limit, and the processor share of the last window; none while the
  // last window is busy or not yet whole.
  std::optional<double> RestingSince() const {
    if (samples_.empty() || samples_.back().at - samples_.front().at < window_) return std::nullopt;
    std::optional<double> since;
    std::size_t first = 0;
    for (std::size_t last = 0; last < samples_.size(); ++last) {
      while (first < last && samples_[last].at - samples_[first + 1].at >= window_) ++first;
      if (samples_[last].at - samples_[first].at < window_) continue;
      const double share = (samples_[last].processor - samples_[first].processor) /
                           (samples_[last].at - samples_[first].at);
      if (share >= limit_) {
        since.reset();
      } else if (!since) {
        since = samples_[first].at;
      }
    }
    return since;
  }

  // The share of a core used over the last window.
  double LastShare() const {
    if (samples_.size() < 2) return 0;
    std::size_t first = samples_.size() - 1;
    while (first > 0 && samples_.back().at - samples_[first].at < window_) --first;
    const double span = samples_.back().at - samples_[first].at;
    return span > 0 ? (samples_.back().processor - samples_[first].processor) / span : 0;
  }

 private:
  struct Sample {
    double at;
    double processor;
  };
  double limit_;
  double window_;
  std::vector<Sample> samples_;
};

void Report(const Options& options, const std::vector<Ping>& pings, const RestWatch& rest,
            const LoadLog& load, double now, bool gone) {
  double longest = 0, longestAt = 0, first = -1;
  int answered = 0;
  for (const Ping& ping : pings) {
    const double answeredAt = ping.answered < 0 ? now : ping.answered;
    if (answeredAt - ping.sent > longest) {
      longest = answeredAt - ping.sent;
      longestAt = answeredAt;
    }
    if (ping.answered >= 0) {
      ++answered;
      if (first < 0) first = ping.answered;
    }
  }
  const std::vector<Stall> stalls = Stalls(pings, options.stall, now);
  std::printf("pings: %zu sent, %d answered over %.1f s%s %s\n", pings.size(), answered, now,
              gone ? " (the program has gone)" : "", load.At(now).c_str());
  std::printf("first answer: %.3f s %s\n", first, load.At(first).c_str());
  std::printf("longest ping: %.3f s, answered at %.1f s %s\n", longest, longestAt, load.At(longestAt).c_str());
  double longestStall = 0;
  for (const Stall& stall : stalls) longestStall = std::max(longestStall, stall.Length());
  std::printf("longest stall: %.3f s\n", longestStall);
  const double bounds[] = {options.stall, 0.25, 0.5, 1, 2, 4, 8};
  std::map<double, int> histogram;
  for (const Stall& stall : stalls) {
    double bucket = bounds[0];
    for (double bound : bounds) {
      if (stall.Length() > bound) bucket = bound;
    }
    ++histogram[bucket];
  }
  int over250 = 0;
  for (const Stall& stall : stalls) over250 += stall.Length() > 0.25 ? 1 : 0;
  std::printf("stalls over %.0f ms: %zu; over 250 ms: %d %s\n", options.stall * 1000, stalls.size(), over250,
              load.At(now).c_str());
  for (const auto& [bound, count] : histogram) std::printf("  over %6.3f s: %d\n", bound, count);
  std::printf("stall list (start s, length s):");
  for (const Stall& stall : stalls) std::printf(" %.1f:%.2f", stall.start, stall.Length());
  std::printf("\n");
  if (const std::optional<double> since = rest.RestingSince()) {
    std::printf("at rest since: %.1f s (under %.0f%% of a core over every %.0f s) %s\n", *since,
                options.restPercent, options.restWindow, load.At(*since).c_str());
  } else {
    std::printf("at rest since: not within %.1f s (%.1f%% of a core over the last %.0f s) %s\n", now,
                100 * rest.LastShare(), options.restWindow, load.At(now).c_str());
  }
}

void WriteLog(const std::string& file, const std::vector<Ping>& pings) {
  if (file.empty()) return;
  std::ofstream out(file);
  out << "# ping sent answered wait (s from the start; -1: unanswered)\n";
  for (std::size_t i = 0; i < pings.size(); ++i) {
    const Ping& ping = pings[i];
    out << i << ' ' << ping.sent << ' ' << ping.answered << ' '
        << (ping.answered < 0 ? -1 : ping.answered - ping.sent) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  Connection x;
  const Clock::time_point start = Clock::now();
  const auto elapsed = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  xcb_window_t window = options.window != 0 ? options.window : x.FindWindow(options.pid);
  std::vector<Ping> pings;
  RestWatch rest(options.restPercent, options.restWindow);
  LoadLog load;
  double nextPing = 0;
  bool gone = false;
  std::vector<uint32_t> numbers;
  while (elapsed() < options.duration) {
    const double now = elapsed();
    if (now >= nextPing && !(options.once && !pings.empty())) {
      const std::optional<double> processor = ProcessorSeconds(options.pid);
      if (!processor) {
        gone = true;
        break;
      }
      rest.Add(now, *processor);
      load.Add(now);
      if (window == 0 || !x.Viewable(window)) window = x.FindWindow(options.pid);
      if (window != 0) {
        x.SendPing(window, uint32_t(pings.size()));
        pings.push_back({now, -1});
      }
      nextPing += options.interval;
      const std::optional<double> since = rest.RestingSince();
      if (options.hold > 0 && since && now - *since >= options.hold + options.restWindow) break;
    }
    pollfd descriptor{x.Descriptor(), POLLIN, 0};
    poll(&descriptor, 1, std::max(1, int((nextPing - elapsed()) * 1000)));
    numbers.clear();
    if (!x.TakeAnswers(numbers)) {
      std::fprintf(stderr, "main-thread-ping: the display connection was lost\n");
      break;
    }
    const double answered = elapsed();
    for (uint32_t number : numbers) {
      if (number < pings.size() && pings[number].answered < 0) pings[number].answered = answered;
    }
    if (options.once && !pings.empty() && pings[0].answered >= 0) {
      std::printf("answered after %.3f s %s\n", pings[0].answered - pings[0].sent, MachineLoad().c_str());
      return 0;
    }
  }
  const double now = elapsed();
  WriteLog(options.log, pings);
  Report(options, pings, rest, load, now, gone);
  return 0;
}

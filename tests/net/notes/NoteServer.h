// A note-syncing service on 127.0.0.1 for the tests and benchmarks: an account
// of plain-text notes with tags, answering the login, the index pages, and the
// fetch, update, creation and deletion of single notes as the program's client
// asks for them, over CannedServer. Its notes are the test's to set and read.
// A test may cut the exchange off at the n-th request (the connection closes
// before the request has any effect) or answer requests its own way.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/text/Base64.h"
#include "net/CannedServer.h"
#include "net/json/JsonParser.h"

// Keeps one list of notes that two sides change: the test through the public methods, the client
// through requests that CannedServer hands to Serve. Serve numbers a request, then tries the
// cut-off, the override, the login, the token and the path in that order, and the chosen handler
// edits the list and answers. One mutex guards the notes, the token and the override, so an
// override must not call a method that locks it again. The counters are atomic and are read
// without it.
class NoteServer {
 public:
  struct Note {
    std::string key;
    std::string content;
    std::vector<std::string> tags;
    // Bump raises both counters together, so a note changed twice stands at syncnum 3 and version
    // 3.
    int syncnum = 1;
    int version = 1;
    double modifydate = 0;
    // A deletion only sets this flag: the note stays in the list and the index, where the client
    // can learn of it.
    bool deleted = false;
  };
  using Reply = CannedServer::Reply;
  using Request = CannedServer::Request;
  // Answers a request its own way, or leaves it to the service.
  using Override = std::function<std::optional<Reply>(const Request&, int number)>;

  // The default password holds an ampersand, a space and a letter outside ASCII, so a login that
  // leaves them unescaped is refused.
  NoteServer(std::string email = "ann@example.com", std::string password = "p&ss wörd")
      : email_(std::move(email)), password_(std::move(password)),
        server_([this](const Request& request) { return Serve(request); }) {}

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }
  const std::string& Email() const { return email_; }
  const std::string& Password() const { return password_; }

  // A note as another device would add or change it.
  std::string Add(const std::string& content, std::vector<std::string> tags = {}) {
    std::lock_guard<std::mutex> lock(mutex_);
    Note note;
    // Create draws on the same counter, so keys never collide; the first note is note1, the second
    // note2, whichever side adds it.
    note.key = "note" + std::to_string(++made_);
    note.content = content;
    note.tags = std::move(tags);
    note.modifydate = Now();
    notes_.push_back(note);
    return note.key;
  }
  void Change(const std::string& key, const std::string& content) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An unknown key is passed over in silence, here and in Retag and Trash.
    if (Note* note = Find(key)) {
      note->content = content;
      Bump(*note);
    }
  }
  void Retag(const std::string& key, std::vector<std::string> tags) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Note* note = Find(key)) {
      note->tags = std::move(tags);
      Bump(*note);
    }
  }
  void Trash(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Note* note = Find(key)) {
      note->deleted = true;
      Bump(*note);
    }
  }
  std::vector<Note> Notes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return notes_;
  }
  std::optional<Note> NoteWith(const std::string& content) const {
    // Takes no lock itself, since Notes locks the mutex and one thread cannot lock it twice.
    // Deleted notes are searched too, and the earliest match wins.
    for (const Note& note : Notes()) {
      if (note.content == content) return note;
    }
    return std::nullopt;
  }
  // Requests that changed a note (updates, creations, deletions).
  int Writes() const { return writes_; }
  int Logins() const { return logins_; }
  int RequestCount() const { return requests_; }
  std::vector<Request> Requests() const { return server_.Requests(); }

  // The n-th request from now on (1 the next) finds the connection closed; 0: none.
  void CutOffAt(int n) {
    // Turns the relative count into a request number: after 7 requests, n = 2 stores 9. Zero can
    // mean none because Serve numbers from 1.
    cutOff_ = n == 0 ? 0 : requests_ + n;
  }
  void Answer(Override override) {
    std::lock_guard<std::mutex> lock(mutex_);
    override_ = std::move(override);
  }

  // Text as a JSON string.
  static std::string Json(const std::string& text) {
    std::string json = "\"";
    // Read as unsigned, the bytes of UTF-8 letters are 0x80 and up and pass through unchanged; as
    // negative chars they would fall into the escape branch.
    for (unsigned char c : text) {
      if (c == '"' || c == '\\') {
        json += '\\';
        json += char(c);
      } else if (c == '\n') {
        json += "\\n";
      } else if (c < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        json += escape;
      } else {
        json += char(c);
      }
    }
    return json + "\"";
  }

 private:
  static double Now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
  }
  void Bump(Note& note) {
    ++note.syncnum;
    ++note.version;
    note.modifydate = Now();
  }
  // The caller holds the mutex. The pointer is good only until a note is added, which may move the
  // whole list.
  Note* Find(const std::string& key) {
    for (Note& note : notes_) {
      if (note.key == key) return &note;
    }
    return nullptr;
  }

  static std::string Decoded(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // An escape needs two more characters: "%40" becomes "@", while a lone "%4" at the end is
      // copied as it stands.
      if (text[i] == '%' && i + 2 < text.size()) {
        decoded += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        decoded += text[i];
      }
    }
    return decoded;
  }
  static std::map<std::string, std::string> Pairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    std::istringstream in(text);
    std::string pair;
    while (std::getline(in, pair, '&')) {
      const std::size_t equals = pair.find('=');
      // The text is split before the values are decoded, so an escaped ampersand inside a value
      // does not end it. A repeated name keeps its last value, and a piece without an equals sign
      // is dropped.
      if (equals != std::string::npos) pairs[pair.substr(0, equals)] = Decoded(pair.substr(equals + 1));
    }
    return pairs;
  }

  // The index leaves the content out, so the client has to fetch a note to get its text.
  std::string Entry(const Note& note, bool content) const {
    std::string tags = "[";
    for (std::size_t i = 0; i < note.tags.size(); ++i) tags += (i ? "," : "") + Json(note.tags[i]);
    char date[32];
    std::snprintf(date, sizeof date, "%.6f", note.modifydate);
    std::string entry = "{\"key\":" + Json(note.key) + ",\"deleted\":" + (note.deleted ? "1" : "0") +
                        ",\"modifydate\":\"" + date + "\",\"syncnum\":" + std::to_string(note.syncnum) +
                        ",\"version\":" + std::to_string(note.version) + ",\"tags\":" + tags + "]";
    if (content) entry += ",\"content\":" + Json(note.content);
    return entry + "}";
  }

  Reply Serve(const Request& request) {
    const int number = ++requests_;
    // The request is counted but goes no further, so neither an override nor a handler sees it.
    if (number == cutOff_) return Reply{Reply::kHangUp};
    std::lock_guard<std::mutex> lock(mutex_);
    if (override_) {
      if (std::optional<Reply> reply = override_(request, number)) return *reply;
    }
    const std::size_t question = request.path.find('?');
    const std::string path = request.path.substr(0, question);
    const auto query = Pairs(question == std::string::npos ? "" : request.path.substr(question + 1));
    if (path == "/api/login") return Login(request.body);
    // The empty token is refused as well, so nothing passes before the first login.
    if (query.count("auth") == 0 || query.at("auth") != token_ || token_.empty() ||
        query.count("email") == 0 || query.at("email") != email_) {
      return CannedServer::Answer("", 401);
    }
    if (path == "/api2/index") return Index(query);
    if (path == "/api/delete") return Delete(query.count("key") ? query.at("key") : "");
    const std::string data = "/api2/data";
    if (path == data) return Create(request.body);
    // With the slash in the prefix, "/api2/data/note1" gives the key note1, and a longer word such
    // as "/api2/database" is not found.
    if (path.rfind(data + "/", 0) != 0) return CannedServer::Answer("", 404);
    const std::string key = Decoded(path.substr(data.size() + 1));
    Note* note = Find(key);
    if (note == nullptr) return CannedServer::Answer("", 404);
    // Reading and updating share one path; only the method at the start of the head tells them
    // apart.
    if (request.head.rfind("POST", 0) == 0) return Update(*note, request.body);
    return CannedServer::Answer(Entry(*note, true));
  }

  Reply Login(const std::string& body) {
    const Base64::Block bytes = Base64::DecodeToHandle(body);
    const auto pairs = Pairs(std::string(bytes.begin(), bytes.end()));
    if (pairs.count("email") == 0 || pairs.at("email") != email_ || pairs.count("password") == 0 ||
        pairs.at("password") != password_) {
      return CannedServer::Answer("", 401);
    }
    // A new login replaces the token, so the one before it stops working. Its number lets a test
    // see which login a request used.
    token_ = "token" + std::to_string(++logins_);
    return CannedServer::Answer(token_);
  }

  Reply Index(const std::map<std::string, std::string>& query) {
    // The mark is simply the position to start from, and a page holds 100 entries unless the query
    // says otherwise.
    const std::size_t length = query.count("length") ? std::stoul(query.at("length")) : 100;
    const std::size_t start = query.count("mark") ? std::stoul(query.at("mark")) : 0;
    std::string data;
    for (std::size_t i = start; i < notes_.size() && i < start + length; ++i) {
      data += (i > start ? "," : "") + Entry(notes_[i], false);
    }
    std::string page = "{\"count\":" + std::to_string(notes_.size()) + ",\"data\":[" + data + "]";
    // A mark is sent only while notes remain: 230 notes give the marks "100" and "200", and the
    // third page has none, which ends the reading.
    if (start + length < notes_.size()) page += ",\"mark\":\"" + std::to_string(start + length) + "\"";
    return CannedServer::Answer(page + "}");
  }

  static JsonToken Body(const std::string& body) {
    std::istringstream in(body);
    JsonParser parser(in);
    return parser.Token();
  }
  static std::vector<std::string> Tags(const JsonToken& body) {
    std::vector<std::string> tags;
    const JsonToken list = body.Get("tags");
    for (std::size_t i = 0; i < list.Length(); ++i) tags.push_back(list[int(i)].Value());
    return tags;
  }

  Reply Update(Note& note, const std::string& text) {
    const JsonToken body = Body(text);
    if (!body.IsObject()) return CannedServer::Answer("", 400);
    // An update replaces both the text and the tags, and does not compare the version the client
    // sends.
    note.content = body.Get("content").Value();
    note.tags = Tags(body);
    Bump(note);
    ++writes_;
    return CannedServer::Answer(Entry(note, true));
  }

  Reply Create(const std::string& text) {
    const JsonToken body = Body(text);
    if (!body.IsObject()) return CannedServer::Answer("", 400);
    Note note;
    note.key = "note" + std::to_string(++made_);
    note.content = body.Get("content").Value();
    note.tags = Tags(body);
    note.modifydate = Now();
    notes_.push_back(note);
    ++writes_;
    return CannedServer::Answer(Entry(note, true));
  }

  Reply Delete(const std::string& key) {
    Note* note = Find(key);
    if (note == nullptr) return CannedServer::Answer("", 404);
    // Deleting a note twice succeeds again and raises its counters again, since Find also returns
    // deleted notes.
    note->deleted = true;
    Bump(*note);
    ++writes_;
    return CannedServer::Answer("");
  }

  std::string email_;
  std::string password_;
  mutable std::mutex mutex_;
  std::vector<Note> notes_;
  std::string token_;
  int made_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<int> cutOff_{0};
  std::atomic<int> writes_{0};
  std::atomic<int> logins_{0};
  Override override_;
  // Declared last so that it is destroyed first: its handler uses all the members above, which
  // must outlive it.
  CannedServer server_;
};

// The note service's client against a service on a local port: the token kept
// for its hour, the index read page by page through the tag filter, the
// bodies it writes, and its index entries.
#include "net/notes/SimpleNote.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "net/TransferWait.h"
#include "net/http/URL.h"
#include "net/json/JsonParser.h"
#include "net/notes/NoteServer.h"

namespace {

// A client whose clock the test moves.
class ClockedNote : public SimpleNote {
 public:
  using SimpleNote::SimpleNote;
  // Starts at an arbitrary fixed second; a test adds to it to let the token grow old without
  // waiting.
  std::int64_t now = 1000000;

 protected:
  std::int64_t Now() const override { return now; }
};

// Runs one request to its end; the error it ended with.
std::string Wait(SimpleNote& client, const std::function<void(SimpleNote::Finished)>& request) {
  bool done = false;
  std::string failure;
  // The callback writes to this function's locals, so the wait below must see it run before they
  // go out of scope.
  request([&](const std::string& error) {
    failure = error;
    done = true;
  });
  // An empty result means success, so a hang is reported here and not left to look like one.
  EXPECT_TRUE(WaitForTransfers([&] { return done; })) << "the request hangs";
  return failure;
}

std::string Index(SimpleNote& client, const std::string& tags) {
  return Wait(client, [&](SimpleNote::Finished done) { client.GetIndex(SetList(tags, ';'), done); });
}

TEST(SimpleNote, OneLoginServesAnHourThenTheClientLogsInAgain) {
  NoteServer server;
  ClockedNote client({server.Address(), server.Email(), server.Password()});
  EXPECT_FALSE(client.TokenIsCached());
  EXPECT_EQ(Index(client, ""), "");
  // Ten seconds later the token still holds, so this second index costs no login.
  client.now += 10;
  EXPECT_EQ(Index(client, ""), "");
  EXPECT_EQ(server.Logins(), 1);
  // The token is now kTokenSeconds plus 10 seconds old, past its term, and the next request has to
  // fetch another.
  client.now += SimpleNote::kTokenSeconds;
  EXPECT_FALSE(client.TokenIsCached());
  EXPECT_EQ(Index(client, ""), "");
  EXPECT_EQ(server.Logins(), 2);
}

TEST(SimpleNote, AFailedLoginIsNotKeptAndTheNextRequestTriesAgain) {
  NoteServer server;
  ClockedNote wrong({server.Address(), server.Email(), "not the password"});
  EXPECT_EQ(Index(wrong, ""), "The note service answered with the error 401.");
  EXPECT_FALSE(wrong.TokenIsCached());
  EXPECT_EQ(Index(wrong, ""), "The note service answered with the error 401.");
  // One request for each try: the refused login ends it, and the index is not asked for without a
  // token.
  EXPECT_EQ(server.RequestCount(), 2);
}

TEST(SimpleNote, TheIndexIsReadPageByPageThroughTheTagFilter) {
  NoteServer server;
  // The remainders share out the 230 notes as 77 tagged work, 77 tagged home and 76 without a tag.
  // Note i gets the key note(i + 1), since the service counts from 1.
  for (int i = 0; i < 230; ++i) {
    server.Add("note " + std::to_string(i), i % 3 == 0   ? std::vector<std::string>{"work"}
                                            : i % 3 == 1 ? std::vector<std::string>{"home"}
                                                         : std::vector<std::string>{});
  }
  SimpleNote client({server.Address(), server.Email(), server.Password()});
  EXPECT_EQ(Index(client, ""), "");
  EXPECT_EQ(client.GetCount(), 230);
  std::vector<std::string> pages;
  for (const NoteServer::Request& request : server.Requests()) {
    // Collected before the filtered readings below, so only the first reading's pages are counted.
    if (request.path.rfind("/api2/index", 0) == 0) pages.push_back(request.path);
  }
  // The service gives 100 entries a page, so 230 notes take pages of 100, 100 and 30.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].find("mark="), std::string::npos);
  EXPECT_NE(pages[1].find("length=100&auth=token1&email=ann%40example.com&mark=100"), std::string::npos)
      << pages[1];
  EXPECT_EQ(Index(client, "work;home"), "");
  // The tags are alternatives: 77 work and 77 home notes make 154, and the 76 untagged ones are
  // left out.
  EXPECT_EQ(client.GetCount(), 154);
  EXPECT_EQ(Index(client, "work"), "");
  EXPECT_EQ(client.GetCount(), 77);
  EXPECT_EQ(client.Index().Key(0), "note1");
  // The key note4 is i = 3, tagged work; note2 is i = 1, tagged home, which this filter drops.
  EXPECT_TRUE(client.IndexLists("note4"));
  EXPECT_FALSE(client.IndexLists("note2"));
}

TEST(SimpleNote, EntriesReadTheirFlagsCountersAndTimes) {
  SimplenoteIndex index;
  // The entries mix the forms a value may take: deleted as a boolean or a number, counters as
  // numbers or text, and fields left out altogether.
  const std::string mark = index.Parse(
      "{\"data\":[{\"key\":\"a\",\"deleted\":true,\"syncnum\":5,\"version\":2.9,"
      "\"modifydate\":\"1700000000.75\",\"tags\":[\"x\",\"y\"]},"
      "{\"key\":\"b\",\"deleted\":1,\"syncnum\":\"7\",\"version\":1e300},"
      "{\"key\":\"c\",\"deleted\":false},{\"key\":\"d\",\"deleted\":0},{\"key\":\"e\"}],"
      "\"mark\":\"m2\"}",
      SetList());
  EXPECT_EQ(index.PageError(), "");
  EXPECT_EQ(mark, "m2");
  ASSERT_EQ(index.GetCount(), 5);
  EXPECT_TRUE(index.Deleted(0));
  EXPECT_TRUE(index.Deleted(1));
  EXPECT_FALSE(index.Deleted(2));
  EXPECT_FALSE(index.Deleted(3));
  EXPECT_FALSE(index.Deleted(4)) << "an entry that does not say is not deleted";
  EXPECT_EQ(index.Syncnum(0), 5);
  // A fraction is cut off, not rounded: 2.9 reads as 2.
  EXPECT_EQ(index.VersionNumber(0), 2);
  EXPECT_EQ(index.Syncnum(1), 7);
  // A number too large for the counter, 1e300, is held at the largest 32-bit value.
  EXPECT_EQ(index.VersionNumber(1), 2147483647);
  EXPECT_EQ(index.Tags(0), "x;y");
  EXPECT_EQ(index.Modified(0), STime::FromUnixEpoch(1700000000));
  EXPECT_TRUE(index.Modified(2).IsNever());
}

// What the service's JSON reader makes of a body the client sends.
JsonToken Sent(const std::string& body) {
  // The body goes through SentBody before it is parsed, because the text the client builds is not
  // yet the JSON that the service reads.
  std::istringstream in(URL::SentBody(body));
  JsonParser parser(in);
  return parser.Token();
}

TEST(SimpleNote, BodiesAreExactAndEveryTextArrivesWhole) {
  // The break comes out as two backslashes and an n. Parsed as it stands that would be a backslash
  // and a letter, so only the form after SentBody gives a line break.
  EXPECT_EQ(SimpleNote::Quoted("one\rtwo"), "\"one\\\\ntwo\"");
  // The spaces around the commas are part of the expected text, so a change of layout fails here
  // even if the JSON means the same.
  EXPECT_EQ(SimpleNote::UpdateBody("x", 3, "[\"a\"]"), "{\"content\":\"x\" , \"version\":3 , \"tags\":[\"a\"]}");
  EXPECT_EQ(SimpleNote::CreationBody("x", "[]"), "{\"content\":\"x\" , \"tags\":[] }");
  const std::string texts[] = {
      "plain", "two\nlines", "tab\there", "quote \" slash / back \\ end", "\\\\double\\\\",
      "ends with a backslash\\", "\x01\x1f control", "caf\xC3\xA9 \xE2\x9C\x93",
  };
  for (const std::string& text : texts) {
    // The tags hold a backslash and quotes too, so their escaping is tried along with that of each
    // text.
    const JsonToken body = Sent(SimpleNote::CreationBody(text, SetList("w\\x;\"q\"", ';').ToJson()));
    ASSERT_TRUE(body.IsObject()) << text << ": " << body.Value();
    EXPECT_EQ(body.Get("content").Value(), text);
    EXPECT_EQ(body.Get("tags").AsSet(), "w\\x;\"q\"");
  }
}

TEST(SimpleNote, TheLoginTextEscapesTheAccountAndTravelsAsBase64) {
  const std::string body = SimpleNote::LoginBody("a+b@example.com", "p&ss=w");
  const Base64::Block decoded = Base64::DecodeToHandle(body);
  // Escaped, the ampersand and the equals sign inside the password cannot be taken for the ones
  // that separate the fields.
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "email=a%2Bb%40example.com&password=p%26ss%3Dw");
  // The body ends in a carriage return, and the decoding above still gives the exact text.
  EXPECT_EQ(body.back(), '\r');
}

}  // namespace

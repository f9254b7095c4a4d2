// Update pings: the parameters each form sends, and the code and text each kind
// of answer leaves, from success to silence.
#include "net/xmlrpc/Ping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CannedServer.h"
#include "net/xmlrpc/XmlRpc.h"

namespace {

std::string Reply(const std::string& inside) {
  return "<?xml version=\"1.0\"?><methodResponse>" + inside + "</methodResponse>";
}

// Both arguments are inserted as they are, so markup characters must come escaped. The message has
// no type tag, which XML-RPC reads as a string.
std::string Answer(const std::string& flerror, const std::string& message) {
  return Reply(
      "<params><param><value><struct>"
      "<member><name>flerror</name><value><boolean>" +
      flerror +
      "</boolean></value></member>"
      "<member><name>message</name><value>" +
      message +
      "</value></member>"
      "</struct></value></param></params>");
}

// The limits are process-wide; the constructor keeps the former ones and the destructor puts them
// back, so the short waits needed for the silent server do not reach other tests.
class PingTest : public ::testing::Test {
 protected:
  PingTest() : previous_(XmlRpc::SetLimits({120, 10})) {}
  ~PingTest() override { XmlRpc::SetLimits(previous_); }

 private:
  XmlRpc::Limits previous_;
};

// An empty extra is left out, not sent as an empty parameter. In the last ping the first extra is
// empty and "tags" therefore moves up to become the third parameter.
TEST_F(PingTest, SendsNameAddressAndOnlyTheExtrasGiven) {
  CannedServer server(CannedServer::Answer(Answer("0", "ok")));
  // Left open on purpose: the expected bodies append the extras, if there are any, and then close
  // the params element.
  const std::string kTwo =
      "<params><param><value><string>My &amp; blog</string></value></param>"
      "<param><value><string>https://blog.example.org/</string></value></param>";
  Ping(server.Endpoint(), "weblogUpdates.ping", "My & blog", "https://blog.example.org/").Run();
  Ping(server.Endpoint(), "weblogUpdates.extendedPing", "My & blog", "https://blog.example.org/",
       "https://blog.example.org/", "")
      .Run();
  Ping(server.Endpoint(), "weblogUpdates.extendedPing", "My & blog", "https://blog.example.org/",
       "", "tags")
      .Run();
  const std::vector<std::string> bodies = server.Bodies();
  // Stops the test if a ping is missing, since the indexing below relies on three bodies in the
  // order of the runs.
  ASSERT_EQ(bodies.size(), 3u);
  const std::string start = "<?xml version=\"1.0\"?><methodCall><methodName>";
  EXPECT_EQ(bodies[0], start + "weblogUpdates.ping</methodName>" + kTwo + "</params></methodCall>");
  EXPECT_EQ(bodies[1], start + "weblogUpdates.extendedPing</methodName>" + kTwo +
                           "<param><value><string>https://blog.example.org/</string></value>"
                           "</param></params></methodCall>");
  EXPECT_EQ(bodies[2], start + "weblogUpdates.extendedPing</methodName>" + kTwo +
                           "<param><value><string>tags</string></value></param></params>"
                           "</methodCall>");
}

// A struct answer gives its flerror as code and its message as text, a fault gives its own code
// and string, and a bare scalar counts as success with its text. Where no usable XML arrives, be
// it broken markup, an empty body or silence, the result is -1 and "is busy."
TEST_F(PingTest, AnswersBecomeCodeAndText) {
  struct Case {
    const char* what;
    CannedServer::Reply reply;
    int code;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"success", CannedServer::Answer(Answer("0", "Thanks for the ping.")), 0,
       "Thanks for the ping."},
      {"flerror true", CannedServer::Answer(Answer("1", "Not a weblog.")), 1, "Not a weblog."},
      {"fault",
       CannedServer::Answer(
           Reply("<fault><value><struct><member><name>faultCode</name><value><int>4</int></value>"
                 "</member><member><name>faultString</name><value>Slow down</value></member>"
                 "</struct></value></fault>")),
       4, "Slow down"},
      {"scalar answer",
       CannedServer::Answer(Reply("<params><param><value>fine</value></param></params>")), 0,
       "fine"},
      {"not xml", CannedServer::Answer("<html>busy</html", 503), -1, "is busy."},
      {"server error without body", CannedServer::Answer("", 500), -1, "is busy."},
      {"silence", {CannedServer::Reply::kSilent, 0, ""}, -1, "is busy."},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    // A fresh server and ping for each row keep the code and text of one answer from carrying over
    // into the next.
    CannedServer server(row.reply);
    Ping ping(server.Endpoint(), "weblogUpdates.ping", "Blog", "https://blog.example.org/");
    ping.Run();
    EXPECT_EQ(ping.ResultCode(), row.code);
    EXPECT_EQ(ping.ResultString(), row.text);
    // Status stays 0 even for faults and silence, so the outcome of a ping has to be read from the
    // result code and text.
    EXPECT_EQ(ping.Status(), 0);
  }
}

}  // namespace

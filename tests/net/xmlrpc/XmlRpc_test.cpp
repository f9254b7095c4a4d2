// The XML-RPC call: the request text it writes for each kind of parameter, and
// what it makes of every kind of reply from a server on this machine — values,
// structs, arrays, faults, text that is not XML, errors, silence and refusal.
#include "net/xmlrpc/XmlRpc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/CannedServer.h"
#include "net/xmlrpc/XmlRpcThread.h"

namespace {

// BuildRequest puts this in front of the call; RequestParameters returns the params element
// without it.
const std::string kDeclaration = "<?xml version=\"1.0\"?>";

// The inside is pasted in unescaped, so a test can hand in broken or unexpected markup on purpose.
std::string Reply(const std::string& inside) {
  return "<?xml version=\"1.0\"?><methodResponse>" + inside + "</methodResponse>";
}

std::string ValueReply(const std::string& value) {
  return Reply("<params><param><value>" + value + "</value></param></params>");
}

// The code is sent as an int and the text as a string, yet both come back from GetFault as text: 4
// is read as "4".
std::string FaultReply(int code, const std::string& text) {
  return Reply(
      "<fault><value><struct>"
      "<member><name>faultCode</name><value><int>" +
      std::to_string(code) +
      "</int></value></member>"
      "<member><name>faultString</name><value><string>" +
      text +
      "</string></value></member>"
      "</struct></value></fault>");
}

// One row serves two checks: params is what RequestParameters must return, and also the part of
// BuildRequest between the method name and the closing tag.
struct RequestCase {
  const char* what;
  std::function<void(XmlRpc&)> fill;
  std::string params;
};

// No row calls Start, so only text is built and nothing is sent to the endpoint named below.
TEST(XmlRpcRequest, WritesEachParameterInItsTypeElement) {
  const std::vector<RequestCase> cases = {
      {"no parameters", [](XmlRpc&) {}, "<params></params>"},
      {"string and int",
       [](XmlRpc& call) {
         call.AddParameter("a");
         call.AddInt(3);
       },
       "<params><param><value><string>a</string></value></param>"
       "<param><value><int>3</int></value></param></params>"},
      {"booleans",
       [](XmlRpc& call) {
         call.AddBoolean(true);
         call.AddBoolean(false);
       },
       "<params><param><value><boolean>1</boolean></value></param>"
       "<param><value><boolean>0</boolean></value></param></params>"},
      {"negative int", [](XmlRpc& call) { call.AddInt(-5); },
       "<params><param><value><int>-5</int></value></param></params>"},
      {"doubles",
       [](XmlRpc& call) {
         call.AddDouble(0.5);
         // Doubles are written with six significant digits, so 1234567.0 goes out as 1.23457e+06
         // and its last digit is lost.
         call.AddDouble(1234567.0);
       },
       "<params><param><value><double>0.5</double></value></param>"
       "<param><value><double>1.23457e+06</double></value></param></params>"},
      {"markup in a string is escaped",
       [](XmlRpc& call) { call.AddParameter("Q&A <b> 'x' \"y\""); },
       "<params><param><value><string>Q&amp;A &lt;b&gt; &apos;x&apos; \"y\"</string></value>"
       "</param></params>"},
      {"markup in a named type is escaped",
       [](XmlRpc& call) { call.AddParameter("base64", "</base64><i>"); },
       "<params><param><value><base64>&lt;/base64&gt;&lt;i&gt;</base64></value></param></params>"},
      {"struct members pass as written",
       [](XmlRpc& call) {
         // Unlike the text of AddParameter, this goes in unescaped, so the caller must pass
         // complete, well-formed member elements.
         call.AddStruct("<member><name>n</name><value><int>1</int></value></member>");
       },
       "<params><param><value><struct><member><name>n</name><value><int>1</int></value>"
       "</member></struct></value></param></params>"},
  };
  for (const RequestCase& row : cases) {
    SCOPED_TRACE(row.what);
    XmlRpc call("http://127.0.0.1:9/RPC2");
    call.Use("m");
    row.fill(call);
    EXPECT_EQ(call.RequestParameters(), row.params);
    EXPECT_EQ(call.BuildRequest(), kDeclaration + "<methodCall><methodName>m</methodName>" +
                                       row.params + "</methodCall>");
  }
}

TEST(XmlRpcRequest, EndpointWithoutSchemeIsTakenAsHttps) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"blog.example.org/RPC2", "https://blog.example.org/RPC2"},
      {"http://blog.example.org/RPC2", "http://blog.example.org/RPC2"},
      {"https://blog.example.org", "https://blog.example.org"},
  };
  for (const auto& [endpoint, url] : cases) EXPECT_EQ(XmlRpcThread::FixURL(endpoint), url);
}

// The limits are static and shared by all calls, so the fixture sets them for each test and puts
// the earlier ones back afterwards, even when a test has set its own in between. The first number
// bounds the wait in WaitForCompletion, the second the time given to the network.
class XmlRpcCall : public ::testing::Test {
 protected:
  XmlRpcCall() : previous_(XmlRpc::SetLimits({600, 10})) {}
  ~XmlRpcCall() override { XmlRpc::SetLimits(previous_); }

  // Runs method "m" with one string parameter against the endpoint.
  static void Run(XmlRpc& call) {
    // The method must be named before Start, since a call without one is not sent.
    call.Use("m");
    call.AddParameter("x");
    call.Start();
    call.WaitForCompletion();
  }

 private:
  XmlRpc::Limits previous_;
};

// The body is compared with a BuildRequest made after the call has ended, so building the text
// must be repeatable and completion must leave the method and parameters in place.
TEST_F(XmlRpcCall, PostsTheRequestWithItsHeadersToThePathAndQuery) {
  CannedServer server(CannedServer::Answer(ValueReply("ok")));
  XmlRpc call(server.Endpoint("/cgi/rpc?user=1"));
  Run(call);
  // This has to be an ASSERT: front() on an empty list is undefined.
  ASSERT_EQ(server.Requests().size(), 1u);
  const CannedServer::Request request = server.Requests().front();
  EXPECT_EQ(request.head.substr(0, 4), "POST");
  EXPECT_EQ(request.path, "/cgi/rpc?user=1");
  EXPECT_EQ(request.Header("Content-Type"), "text/xml");
  EXPECT_EQ(request.Header("User-Agent"), "Lorrimond");
  EXPECT_EQ(request.Header("Host"), "127.0.0.1:" + std::to_string(server.Port()));
  EXPECT_EQ(request.body, call.BuildRequest());
}

TEST_F(XmlRpcCall, EmptyEndpointPathIsPostedAtTheRoot) {
  CannedServer server(CannedServer::Answer(ValueReply("ok")));
  XmlRpc call(server.Endpoint(""));
  Run(call);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests().front().path, "/");
}

// Each kind of value has its own way out: plain text through Result, members through GetResult by
// name, array items through GetArrayResults. For a struct or an array Result stays empty.
TEST_F(XmlRpcCall, ReadsValuesStructsAndArrays) {
  struct Case {
    const char* what;
    std::string value;
    std::string result;
    std::vector<std::pair<std::string, std::string>> members;
    std::vector<std::string> array;
  };
  const std::vector<Case> cases = {
      {"untyped value", "42", "42", {}, {}},
      {"typed value",
       "<string>Thanks for the ping &amp; more</string>",
       "Thanks for the ping & more",
       {},
       {}},
      {"struct",
       "<struct><member><name>flerror</name><value><boolean>0</boolean></value></member>"
       "<member><name>message</name><value>fine</value></member>"
       "<member><name>message</name><value><string>finer</string></value></member></struct>",
       "",
       {{"flerror", "0"}, {"message", "finer"}},
       {}},
      {"array",
       "<array><data><value><int>1</int></value><value>two</value></data></array>",
       "",
       {},
       {"1", "two"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    CannedServer server(CannedServer::Answer(ValueReply(row.value)));
    XmlRpc call(server.Endpoint());
    Run(call);
    EXPECT_TRUE(call.IsDone());
    EXPECT_FALSE(call.IsFaulted());
    EXPECT_EQ(call.Result(), row.result);
    EXPECT_EQ(call.GetArrayResults(), row.array);
    // Without members GetResult ignores the name and returns the whole result, so "anything" gives
    // "42" for the first row; with members an unknown name gives "".
    if (row.members.empty()) {
      EXPECT_EQ(call.GetResult("anything"), row.result);
    } else {
      for (const auto& [name, text] : row.members) EXPECT_EQ(call.GetResult(name), text);
      EXPECT_EQ(call.GetResult("missing"), "");
    }
    EXPECT_NE(call.GetResponse(), nullptr);
  }
}

// A fault counts as a completed call, so IsDone alone does not mean success. Its members are
// reached through GetFault only; GetResult does not find them.
TEST_F(XmlRpcCall, FaultIsDoneAndFaultedWithItsMembers) {
  CannedServer server(CannedServer::Answer(FaultReply(4, "Too many pings")));
  XmlRpc call(server.Endpoint());
  Run(call);
  EXPECT_TRUE(call.IsDone());
  EXPECT_TRUE(call.IsFaulted());
  EXPECT_EQ(call.GetFault("faultString"), "Too many pings");
  EXPECT_EQ(call.GetFault("faultCode"), "4");
  EXPECT_EQ(call.GetResult("faultString"), "");
}

// The body decides more than the HTTP status does. A document element with no child, or an empty
// body, ends as kFailed; text that does not parse, or parses to something other than a known
// reply, ends as kBad. The truncated row keeps 60 characters: 21 of declaration, 16 of
// methodResponse, 22 of opening tags and the "<" of the closing tag.
TEST_F(XmlRpcCall, UnusableRepliesEndAsFailedOrBad) {
  struct Case {
    const char* what;
    CannedServer::Reply reply;
    int status;
  };
  const std::vector<Case> cases = {
      {"html error page", CannedServer::Answer("<html><body>Not here</body></html>", 404),
       XmlRpc::kBad},
      {"not xml at all", CannedServer::Answer("Internal error <<<", 500), XmlRpc::kBad},
      {"truncated xml", CannedServer::Answer(Reply("<params><param><value>").substr(0, 60)),
       XmlRpc::kBad},
      {"document element without child", CannedServer::Answer(Reply("")), XmlRpc::kFailed},
      {"unknown first child", CannedServer::Answer(Reply("<answer/>")), XmlRpc::kBad},
      {"server error without body", CannedServer::Answer("", 500), XmlRpc::kFailed},
      {"connection closed without reply",
       {CannedServer::Reply::kHangUp, 0, ""},
       XmlRpc::kNetworkProblem},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    CannedServer server(row.reply);
    XmlRpc call(server.Endpoint());
    Run(call);
    EXPECT_EQ(call.Status(), row.status);
    EXPECT_FALSE(call.IsFaulted());
    EXPECT_EQ(call.GetResult("message"), "");
  }
}

// The same status 500 that fails with an empty body is done here, because the body holds a
// readable fault.
TEST_F(XmlRpcCall, ServerErrorWithFaultBodyIsReadAsFault) {
  CannedServer server(CannedServer::Answer(FaultReply(7, "broken"), 500));
  XmlRpc call(server.Endpoint());
  Run(call);
  EXPECT_TRUE(call.IsDone());
  EXPECT_EQ(call.GetFault("faultString"), "broken");
}

// The wait of 30 runs out before the network limit of 10 does, so the waiting side gives up first.
// IsFailed is true for kAbandoned too, not only for kFailed.
TEST_F(XmlRpcCall, SilentServerIsAbandonedWhenTheWaitRunsOut) {
  XmlRpc::SetLimits({30, 10});
  CannedServer server(CannedServer::Reply{CannedServer::Reply::kSilent, 0, ""});
  XmlRpc call(server.Endpoint());
  Run(call);
  EXPECT_EQ(call.Status(), XmlRpc::kAbandoned);
  EXPECT_TRUE(call.IsFailed());
}

// Here the limits are the other way round: the network gives up while the wait still has time
// left, and the status is kFailed, not kAbandoned.
TEST_F(XmlRpcCall, SilentServerTimesOutOnTheNetwork) {
  XmlRpc::SetLimits({600, 1});
  CannedServer server(CannedServer::Reply{CannedServer::Reply::kSilent, 0, ""});
  XmlRpc call(server.Endpoint());
  Run(call);
  EXPECT_EQ(call.Status(), XmlRpc::kFailed);
}

TEST_F(XmlRpcCall, RefusedConnectionFails) {
  int port = 0;
  {
    // The server lives only in this block. Its port was free to bind a moment ago and is closed
    // again afterwards, so the connection below finds no listener there.
    CannedServer gone(CannedServer::Answer(""));
    port = gone.Port();
  }
  XmlRpc call("http://127.0.0.1:" + std::to_string(port) + "/RPC2");
  Run(call);
  EXPECT_EQ(call.Status(), XmlRpc::kFailed);
}

// The server speaks plain HTTP, so the TLS handshake cannot succeed. The empty request list shows
// that the call did not fall back to sending its text in the clear.
TEST_F(XmlRpcCall, EndpointWithoutSchemeSpeaksTlsAndNeverPlainText) {
  CannedServer server(CannedServer::Answer(ValueReply("ok")));
  XmlRpc call("127.0.0.1:" + std::to_string(server.Port()) + "/RPC2");
  Run(call);
  EXPECT_EQ(call.Status(), XmlRpc::kFailed);
  EXPECT_EQ(call.Result(), "");
  EXPECT_TRUE(server.Requests().empty());
}

// Start leaves a call without a method at kNotStarted, and WaitForCompletion then returns without
// sending it.
TEST_F(XmlRpcCall, WithoutMethodNothingIsSent) {
  CannedServer server(CannedServer::Answer(ValueReply("ok")));
  XmlRpc call(server.Endpoint());
  call.AddParameter("x");
  call.Start();
  call.WaitForCompletion();
  EXPECT_EQ(call.Status(), XmlRpc::kNotStarted);
  EXPECT_TRUE(server.Requests().empty());
}

// With a method set, WaitForCompletion does the start itself, so Start is needed only when the
// caller has something to do meanwhile.
TEST_F(XmlRpcCall, WaitingStartsACallNotStartedYet) {
  CannedServer server(CannedServer::Answer(ValueReply("ok")));
  XmlRpc call(server.Endpoint());
  call.Use("m");
  call.WaitForCompletion();
  EXPECT_EQ(call.Result(), "ok");
}

TEST_F(XmlRpcCall, DestroyingARunningCallAbandonsIt) {
  CannedServer server(CannedServer::Reply{CannedServer::Reply::kSilent, 0, ""});
  // Held by pointer so that it can be destroyed at a chosen moment, while the silent server still
  // keeps it busy. The server is declared first and so outlives the call.
  auto call = std::make_unique<XmlRpc>(server.Endpoint());
  call->Use("m");
  call->Start();
  EXPECT_TRUE(call->IsBusy());
  // Nothing is left to ask for a status: the test passes when the destructor returns although no
  // reply has come.
  call.reset();
}

}  // namespace

// The weblog clients against a canned server: which client each kind makes, the
// requests of every operation, the post struct, new ids and faults, and recent
// posts read through both interfaces.
#include "net/xmlrpc/Blogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/ProgressPlacard.h"
#include "foundation/core/Failure.h"
#include "net/CannedServer.h"
#include "net/xmlrpc/MovableType.h"
#include "net/xmlrpc/WeblogReplies.h"
#include "net/xmlrpc/XmlRpc.h"
#include "prefs/desktop/Config.h"
#include "support/FailureCode.h"

namespace {

using namespace weblog_replies;

// The expected request bodies open with this text and go on with the method name, so each
// comparison covers the whole request from its first character to its closing tag.
const std::string kCall = "<?xml version=\"1.0\"?><methodCall><methodName>";

std::string Param(const std::string& type, const std::string& value) {
  return "<param><value><" + type + ">" + value + "</" + type + "></value></param>";
}

// The blogger.* calls carry the application key as their first parameter, while the metaWeblog.*
// ones do without it. Taking it from Blogger::appKey keeps the expected bodies in step with the
// client.
std::string Key() {
  return Param("string", Blogger::appKey);
}

// Records the placard titles of a run.
class RecordingPlacard : public ProgressPlacard {
 public:
  // Only a reference is kept, so the vector must outlive every placard made for it. The fixture
  // owns that vector, and its titles outlast the placards because they stay there when a placard
  // is destroyed.
  explicit RecordingPlacard(std::vector<std::string>& titles) : titles_(titles) {}
  void SetTitle(const std::string& title) override { titles_.push_back(title); }
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}

 private:
  std::vector<std::string>& titles_;
};

class WeblogClient : public ::testing::Test {
 protected:
  // Each initializer swaps in a test setting and keeps the former one for the destructor. The
  // placard maker captures this fixture, so it may stay installed only as long as the fixture
  // lives. With a null configuration source the clients use their built-in post count.
  WeblogClient()
      : limits_(XmlRpc::SetLimits({600, 10})),
        placard_(ProgressPlacard::Install(
            [this] { return std::make_unique<RecordingPlacard>(titles); })),
        config_(Config::InstallSource(nullptr)) {}
  // All three settings are process-wide, so they go back here. A maker left behind would write
  // titles into a destroyed fixture during a later test.
  ~WeblogClient() override {
    XmlRpc::SetLimits(limits_);
    ProgressPlacard::Install(std::move(placard_));
    Config::InstallSource(config_);
  }

  std::vector<std::string> titles;

 private:
  XmlRpc::Limits limits_;
  ProgressPlacard::Maker placard_;
  Config::Source config_;
};

// Kinds on both sides of 2 are tried, with 7 well beyond it, so that a test by range instead of by
// equality would show up. The dynamic cast reveals the concrete class behind the Blogger pointer.
TEST_F(WeblogClient, OnlyKindTwoSpeaksMetaWeblog) {
  for (int kind : {0, 1, 2, 3, 7}) {
    SCOPED_TRACE(kind);
    const std::unique_ptr<Blogger> client = Blogger::CreateWeblog(kind, "h", "u", "p");
    EXPECT_EQ(dynamic_cast<MovableType*>(client.get()) != nullptr, kind == 2);
  }
}

// Only the request matters here, so every server answers with a fault. That also ends the
// metaWeblog recent posts run after its list request, since no post ids arrive to ask for, and
// exactly one body remains to compare.
TEST_F(WeblogClient, EachOperationSendsItsMethodAndParameters) {
  struct Case {
    const char* what;
    int kind;
    std::function<void(Blogger&)> run;
    // Holds the part of the body that differs, from the method name to the last parameter; the
    // loop adds the common opening and the closing tags.
    std::string body;
  };
  WeblogPost post;
  // The less-than sign shows that content is escaped on its way into the request: "a < b" must
  // arrive as "a &lt; b".
  post.text = "a < b";
  // The password given to the clients is "s&cret", so credentials must be escaped just as content
  // is.
  const std::string user = Param("string", "ann") + Param("string", "s&amp;cret");
  // A kind 1 client reduces a WeblogPost to its text, sent as one string parameter. Plain string
  // content goes out as blogger.newPost even from a kind 2 client. The final flag becomes boolean
  // 1 or 0, and the count of 20 applies because the fixture installed no configuration source.
  const std::vector<Case> cases = {
      {"user info", 1, [](Blogger& c) { c.FetchUserInfo(); },
       "blogger.getUserInfo</methodName><params>" + Key() + user},
      {"blogs", 1,
       [](Blogger& c) {
         std::vector<WeblogInfo> b;
         c.GetUsersBlogs(b);
       },
       "blogger.getUsersBlogs</methodName><params>" + Key() + user},
      {"new post", 1, [post](Blogger& c) { c.NewPost("3", post, true); },
       "blogger.newPost</methodName><params>" + Key() + Param("string", "3") + user +
           Param("string", "a &lt; b") + Param("boolean", "1")},
      {"edit post", 1, [post](Blogger& c) { c.EditPost("57", post, false); },
       "blogger.editPost</methodName><params>" + Key() + Param("string", "57") + user +
           Param("string", "a &lt; b") + Param("boolean", "0")},
      {"delete post", 1, [](Blogger& c) { c.DeletePost("57", true); },
       "blogger.deletePost</methodName><params>" + Key() + Param("string", "57") + user +
           Param("boolean", "1")},
      {"recent posts", 1,
       [](Blogger& c) {
         std::vector<WeblogPost> p;
         c.GetRecentPosts("3", p);
       },
       "blogger.getRecentPosts</methodName><params>" + Key() + Param("string", "3") + user +
           Param("int", "20")},
      {"metaWeblog plain content", 2, [](Blogger& c) { c.NewPost("3", "hi", true); },
       "blogger.newPost</methodName><params>" + Key() + Param("string", "3") + user +
           Param("string", "hi") + Param("boolean", "1")},
      {"metaWeblog recent titles", 2,
       [](Blogger& c) {
         std::vector<WeblogPost> p;
         c.GetRecentPosts("3", p);
       },
       "metaWeblog.getRecentPostTitles</methodName><params>" + Param("string", "3") + user +
           Param("int", "20")},
      {"metaWeblog post", 2,
       [](Blogger& c) {
         WeblogPost p;
         // The cast is valid only because this row has kind 2, for which CreateWeblog makes a
         // MovableType. With another kind in the row it would be undefined behaviour.
         static_cast<MovableType&>(c).GetPost("9", p);
       },
       "metaWeblog.getPost</methodName><params>" + Param("string", "9") + user},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    CannedServer server(CannedServer::Answer(Fault(1, "no")));
    // The temporary client lives until the end of the full expression, so the reference handed to
    // the row's function stays valid for the whole call.
    row.run(*Blogger::CreateWeblog(row.kind, server.Endpoint(), "ann", "s&cret"));
    // Must be an assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_EQ(server.Bodies().size(), 1u);
    EXPECT_EQ(server.Bodies().front(), kCall + row.body + "</params></methodCall>");
  }
}

TEST_F(WeblogClient, RecentPostCountComesFromTheConfiguration) {
  // The configuration is a static local, so the returned pointer stays valid after the call and
  // the lambda needs no capture. The fixture's destructor replaces this source, which keeps the
  // limit of 5 out of other tests.
  Config::InstallSource([]() -> const Config* {
    static Config config;
    config.recentPostLimit = 5;
    return &config;
  });
  CannedServer server(CannedServer::Answer(Fault(1, "no")));
  std::vector<WeblogPost> posts;
  Blogger(server.Endpoint(), "ann", "pw").GetRecentPosts("3", posts);
  ASSERT_EQ(server.Bodies().size(), 1u);
  EXPECT_NE(server.Bodies().front().find(Param("int", "5")), std::string::npos);
}

// Fields left unset are still sent: pings as 0, and the longer text, excerpt and keywords as empty
// strings. The comparison is on one string, so a change of member order fails as well.
TEST_F(WeblogClient, PostStructHoldsNineEscapedMembersInOrder) {
  WeblogPost post;
  post.title = "Q&A";
  post.text = "<p>a < b</p>";
  post.dateCreated = "2008-03-01T14:05:09+01:00";
  post.allowComments = 1;
  post.convertBreaks = "markdown";
  // Values go in as given, so callers must pass them already escaped, as with "Q&amp;A" for the
  // title "Q&A".
  const auto member = [](const std::string& name, const std::string& type,
                         const std::string& value) {
    return "<member><name>" + name + "</name><value><" + type + ">" + value + "</" + type +
           "></value></member>";
  };
  const std::string members =
      member("title", "string", "Q&amp;A") +
      member("description", "string", "&lt;p&gt;a &lt; b&lt;/p&gt;") +
      member("dateCreated", "dateTime.iso8601", "2008-03-01T14:05:09+01:00") +
      member("mt_allow_comments", "int", "1") + member("mt_allow_pings", "int", "0") +
      member("mt_convert_breaks", "string", "markdown") + member("mt_text_more", "string", "") +
      member("mt_excerpt", "string", "") + member("mt_keywords", "string", "");
  EXPECT_EQ(MovableType::AddWeblogPostStruct(post), members);

  // One answer serves both calls. NewPost takes the string 57 as the new id, whereas EditPost
  // needs only a reply that is not a failure and returns true for it.
  CannedServer server(CannedServer::Answer(ValueResponse("<string>57</string>")));
  MovableType client(server.Endpoint(), "ann", "pw");
  EXPECT_EQ(client.NewPost("3", post, true), "57");
  EXPECT_EQ(client.EditPost("57", post, true), true);
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 2u);
  const std::string user = Param("string", "ann") + Param("string", "pw");
  // The first parameter is the weblog id for a new post and the post id for an edit. The members
  // string checked above is reused, which ties the static builder to what is really sent.
  EXPECT_EQ(bodies[0], kCall + "metaWeblog.newPost</methodName><params>" + Param("string", "3") +
                           user + Param("struct", members) + Param("boolean", "1") +
                           "</params></methodCall>");
  EXPECT_EQ(bodies[1], kCall + "metaWeblog.editPost</methodName><params>" + Param("string", "57") +
                           user + Param("struct", members) + Param("boolean", "1") +
                           "</params></methodCall>");
}

// Every kind of failure looks the same to the caller: an empty id from NewPost and false from
// EditPost. Only a fault reply leaves a text to read; a bad reply or silence leaves the fault
// string empty.
TEST_F(WeblogClient, FailuresGiveNoIdAndKeepTheFault) {
  struct Case {
    const char* what;
    CannedServer::Reply reply;
    std::string fault;
  };
  const std::vector<Case> cases = {
      {"fault", CannedServer::Answer(Fault(801, "Login denied")), "Login denied"},
      {"bad reply", CannedServer::Answer("<html><body>oops</body></html>", 500), ""},
      {"silence", {CannedServer::Reply::kSilent, 0, ""}, ""},
  };
  // Replaces the fixture's {600, 10} before the loop, because a silent server never replies and
  // both calls of that row can end only by giving up. The destructor still restores the limits
  // from before the fixture.
  XmlRpc::SetLimits({60, 10});
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    CannedServer server(row.reply);
    Blogger client(server.Endpoint(), "ann", "pw");
    EXPECT_EQ(client.NewPost("3", "text", true), "");
    EXPECT_FALSE(client.EditPost("57", "text", true));
    EXPECT_EQ(client.GetFault("faultString"), row.fault);
  }
}

TEST_F(WeblogClient, UserInfoAndBlogsAreRead) {
  // Tells the two calls apart by method name; whatever is not blogger.getUserInfo gets the list of
  // blogs. The second blog has no url, which must read as empty and not take over the first one's
  // address.
  CannedServer server([](const CannedServer::Request& request) {
    if (MethodOf(request.body) == "blogger.getUserInfo") {
      return CannedServer::Answer(ValueResponse(Struct({{"nickname", "ann"}, {"email", "a@b"}})));
    }
    return CannedServer::Answer(
        ValueResponse(Array({{{"blogName", "Mine"}, {"url", "https://m/"}, {"blogid", "3"}},
                             {{"blogName", "Other"}, {"blogid", "4"}}})));
  });
  Blogger client(server.Endpoint(), "ann", "pw");
  ASSERT_TRUE(client.FetchUserInfo());
  // The result is looked up in the reply the client kept from FetchUserInfo, so it is read before
  // the next request is sent.
  EXPECT_EQ(client.GetResult("email"), "a@b");
  std::vector<WeblogInfo> blogs;
  ASSERT_TRUE(client.GetUsersBlogs(blogs));
  ASSERT_EQ(blogs.size(), 2u);
  EXPECT_EQ(blogs[0].ToString(), "Mine [https://m/] id:3");
  EXPECT_EQ(blogs[1].ToString(), "Other [] id:4");
}

// The escaped content comes back decoded, as "First <post>". A title in the reply is not taken
// over, and members absent from the second entry leave empty places, giving "(:12:)Second".
TEST_F(WeblogClient, BloggerRecentPostsReadContentAndIds) {
  CannedServer server(
      CannedServer::Answer(ValueResponse(Array({{{"content", "First &lt;post&gt;"},
                                                 {"userid", "ann"},
                                                 {"postid", "11"},
                                                 {"dateCreated", "20080301T14:05:09"},
                                                 {"title", "ignored"}},
                                                {{"content", "Second"}, {"postid", "12"}}}))));
  std::vector<WeblogPost> posts;
  ASSERT_TRUE(Blogger(server.Endpoint(), "ann", "pw").GetRecentPosts("3", posts));
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].ToString(), "(ann:11:20080301T14:05:09)First <post>");
  EXPECT_EQ(posts[0].title, "");
  EXPECT_EQ(posts[1].ToString(), "(:12:)Second");
}

// The list reply supplies only ids and titles; each post is then fetched on its own with its id.
// Post 2 answers with a fault and is dropped, while the loop goes on to post 3 and the whole call
// still succeeds.
TEST_F(WeblogClient, MetaWeblogReadsEachPostAndLeavesOutThoseThatFail) {
  CannedServer server([](const CannedServer::Request& request) {
    if (MethodOf(request.body) == "metaWeblog.getRecentPostTitles") {
      return CannedServer::Answer(ValueResponse(Array({{{"title", "One"}, {"postid", "1"}},
                                                       {{"title", "Two"}, {"postid", "2"}},
                                                       {{"title", "Three"}, {"postid", "3"}}})));
    }
    // Parameter 0 of metaWeblog.getPost is the post id, from which the reply is built. The number
    // fields arrive as strings, and "junk" for pings must read as 0.
    const std::string id = StringParameter(request.body, 0);
    if (id == "2") return CannedServer::Answer(Fault(404, "gone"));
    return CannedServer::Answer(ValueResponse(Struct({{"postid", id},
                                                      {"title", "Title " + id},
                                                      {"description", "Body " + id},
                                                      {"link", "https://m/" + id},
                                                      {"mt_allow_comments", "1"},
                                                      {"mt_allow_pings", "junk"},
                                                      {"mt_keywords", "k" + id}})));
  });
  std::vector<WeblogPost> posts;
  ASSERT_TRUE(MovableType(server.Endpoint(), "ann", "pw").GetRecentPosts("3", posts));
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].postID, "1");
  EXPECT_EQ(posts[0].title, "Title 1");
  EXPECT_EQ(posts[0].text, "Body 1");
  EXPECT_EQ(posts[0].link, "https://m/1");
  EXPECT_EQ(posts[0].allowComments, 1);
  EXPECT_EQ(posts[0].allowPings, 0);
  EXPECT_EQ(posts[0].keywords, "k1");
  EXPECT_EQ(posts[1].postID, "3");
  // One request for the list and three for the posts, the failed one included.
  EXPECT_EQ(server.Bodies().size(), 4u);
  // The placard shows titles from the list, "One" and not "Title 1", and names each post whether
  // or not its fetch succeeds, so "Two" appears too.
  EXPECT_EQ(titles, (std::vector<std::string>{"Contacting server...", "One", "Two", "Three"}));
}

// These replies are well-formed XML but lack a level the reader descends through. Unlike a fault
// or silence, which give a plain failure result, this raises a failure with the code kNilPointer,
// which CodeOf catches and returns.
TEST_F(WeblogClient, ReplyWithoutTheExpectedNestingIsRefused) {
  struct Case {
    const char* what;
    int kind;
    std::string reply;
  };
  const std::vector<Case> cases = {
      {"blogger scalar", 1, ValueResponse("<string>nothing</string>")},
      {"blogger struct without array", 1, ValueResponse(Struct({{"a", "b"}}))},
      {"blogger entry without struct", 1,
       ValueResponse("<array><data><value>x</value></data></array>")},
      {"metaWeblog no params", 2, Response("<params></params>")},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    CannedServer server(CannedServer::Answer(row.reply));
    std::vector<WeblogPost> posts;
    const std::unique_ptr<Blogger> client =
        Blogger::CreateWeblog(row.kind, server.Endpoint(), "ann", "pw");
    EXPECT_EQ(CodeOf([&] { client->GetRecentPosts("3", posts); }), kNilPointer);
  }
}

TEST(WeblogNumbers, ReadAndWriteDecimal) {
  EXPECT_EQ(tostring(-12), "-12");
  // Reading skips leading blanks and stops at the first character that is no digit, so " 42abc"
  // gives 42. Text without a leading number gives 0, just as empty text does.
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0}, {"7", 7}, {" 42abc", 42}, {"-3", -3}, {"abc", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(toint(text), number) << text;
}

}  // namespace

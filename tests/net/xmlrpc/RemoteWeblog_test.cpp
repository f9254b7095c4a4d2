// The document's weblog: posting notes (new posts keep their ids, posted notes
// edit theirs), whether a document can post, and recent posts stored back into
// the notes that hold them or into new notes beside the posted ones.
#include "net/xmlrpc/RemoteWeblog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/ProgressPlacard.h"
#include "export/ExportDocument.h"
#include "foundation/core/Failure.h"
#include "model/document/SelectionPolicy.h"
#include "model/seams/WeblogServices.h"
#include "net/CannedServer.h"
#include "net/xmlrpc/WeblogPost.h"
#include "net/xmlrpc/WeblogReplies.h"
#include "net/xmlrpc/XmlRpc.h"
#include "support/FailureCode.h"
#include "support/ReadDocument.h"

namespace {

using namespace weblog_replies;
using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using export_document::Text;

// Lets posting and fetching run without a visible progress display. The titles are of no interest
// here, so nothing is recorded.
class QuietPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};

// Older is the one note with a post id, which makes Journal the home for new posts. Newest is the
// last child there, and its position and width decide where an added note lands. Draft switches
// HTML markup off and Q&A leaves it at its default, so the two send their text differently.
const std::string kPosts = Document(
    Item("Journal",
         Item("Older", {},
              Attribute("WeblogPostID", "11") + Attribute("Xpos", "2") + Attribute("Ypos", "3") +
                  Attribute("Width", "4")) +
             Item("Newest", {},
                  Attribute("Xpos", "10") + Attribute("Ypos", "7") + Attribute("Width", "5"))) +
    Item("Draft", Text("a &lt; b &amp; c"),
         Attribute("Created", "2024-01-01T00:00:00Z") + Attribute("mt_keywords", "k1, k2") +
             Attribute("mt_allow_comments", "1") + Attribute("HTMLMarkupText", "false")) +
    Item("Q&amp;A", Text("x &amp; y")));

class WeblogDocument : public ::testing::Test {
 protected:
  // Installing null first takes the former services out, so that the destructor can return them.
  // Only then does RemoteWeblog register itself; in the other order the saved pointer would be
  // RemoteWeblog's own.
  WeblogDocument()
      : limits_(XmlRpc::SetLimits({600, 10})),
        placard_(ProgressPlacard::Install([] { return std::make_unique<QuietPlacard>(); })),
        services_(WeblogServices::Install(nullptr)) {
    RemoteWeblog::Install();
  }
  // The placard maker and the services are moved back because the fixture owned them for the
  // length of the test.
  ~WeblogDocument() override {
    XmlRpc::SetLimits(limits_);
    ProgressPlacard::Install(std::move(placard_));
    WeblogServices::Install(std::move(services_));
  }

  // The account of the document, at the server.
  void Account(ReadDocument& document, const CannedServer& server, const char* kind) {
    // The endpoint belongs to one CannedServer, so the account has to be set before anything is
    // posted or fetched. The kind is kept as text: "1" leads to blogger.* calls and "2" to
    // metaWeblog.* ones.
    auto& values = document.services.prefs.values;
    values["WeblogServer"] = server.Endpoint();
    values["WeblogUser"] = "ann";
    values["WeblogPassword"] = "pw";
    values["WeblogID"] = "3";
    values["WeblogKind"] = kind;
  }

 private:
  XmlRpc::Limits limits_;
  ProgressPlacard::Maker placard_;
  std::unique_ptr<WeblogServices> services_;
};

// The user name alone decides: a server without a user is not enough, and a user with an empty
// server is. The model's own query must agree, as it is answered through the installed services.
TEST_F(WeblogDocument, CanPostOnlyWithAUser) {
  ReadDocument document(kPosts);
  auto& values = document.services.prefs.values;
  values["WeblogServer"] = "https://blog.example.org/rpc";
  EXPECT_FALSE(RemoteWeblog::CanPost(&document.model));
  EXPECT_FALSE(document.model.CanPostToWeblog());
  values["WeblogServer"] = "";
  values["WeblogUser"] = "ann";
  EXPECT_TRUE(RemoteWeblog::CanPost(&document.model));
  EXPECT_TRUE(document.model.CanPostToWeblog());
  EXPECT_EQ(CodeOf([] { RemoteWeblog::CanPost(nullptr); }), kAssertionFailed);
  // The cast picks the overload that takes a node, since a bare nullptr does not name one.
  EXPECT_EQ(CodeOf([] { RemoteWeblog::PostToWeblog(static_cast<Node*>(nullptr)); }),
            kAssertionFailed);
}

TEST_F(WeblogDocument, NewPostKeepsItsIdAndIsEditedNextTime) {
  // A new post is answered with the id 57 and any other method with true, so the two posts below
  // take different paths through one server.
  CannedServer server([](const CannedServer::Request& request) {
    return CannedServer::Answer(MethodOf(request.body) == "metaWeblog.newPost"
                                    ? ValueResponse("<string>57</string>")
                                    : ValueResponse("<boolean>1</boolean>"));
  });
  ReadDocument document(kPosts);
  Account(document, server, "2");
  Node& draft = document.Note("Draft");
  RemoteWeblog::PostToWeblog(&draft);
  EXPECT_EQ(draft.GetString("WeblogPostID"), "57");
  // The id stored by the first post turns this one into an edit, whose first parameter is the post
  // id 57 where the new post had the weblog id 3.
  RemoteWeblog::PostToWeblog(&draft);
  const std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(MethodOf(bodies[0]), "metaWeblog.newPost");
  EXPECT_EQ(StringParameter(bodies[0], 0), "3");
  EXPECT_EQ(MethodOf(bodies[1]), "metaWeblog.editPost");
  EXPECT_EQ(StringParameter(bodies[1], 0), "57");
  for (const std::string& body : bodies) {
    // Draft has HTML markup off, so its text "a < b & c" is escaped just once, for the request.
    EXPECT_NE(body.find("<name>description</name><value><string>a &lt; b &amp; c</string>"),
              std::string::npos);
    EXPECT_NE(body.find("<name>mt_keywords</name><value><string>k1, k2</string>"),
              std::string::npos);
    // The expected date comes from the note's own export, so the check does not depend on how that
    // format writes the date.
    EXPECT_NE(body.find("<name>dateCreated</name><value><dateTime.iso8601>" +
                        draft.GetExportString("Created", "=") + "</dateTime.iso8601>"),
              std::string::npos);
  }
}

// After a fault the id stays empty, which matters because an id is what makes the next attempt an
// edit instead of a new post.
TEST_F(WeblogDocument, FailedNewPostLeavesNoId) {
  CannedServer server(CannedServer::Answer(Fault(801, "denied")));
  ReadDocument document(kPosts);
  Account(document, server, "1");
  Node& draft = document.Note("Draft");
  RemoteWeblog::PostToWeblog(&draft);
  EXPECT_EQ(draft.GetString("WeblogPostID"), "");
  ASSERT_EQ(server.Bodies().size(), 1u);
  EXPECT_EQ(MethodOf(server.Bodies().front()), "blogger.newPost");
}

TEST_F(WeblogDocument, PostsTheSelectionInOrderWithNamesEscaped) {
  CannedServer server(CannedServer::Answer(ValueResponse("<string>60</string>")));
  ReadDocument document(kPosts);
  Account(document, server, "2");
  SelectionPolicy* selection = document.model.Selection();
  selection->SetSelection(&document.Note("Q&A"), false);
  // The second argument adds to the selection instead of replacing it, so both notes are posted.
  selection->SetSelection(&document.Note("Draft"), true);
  document.model.PostToWeblog();
  std::vector<std::string> bodies = server.Bodies();
  ASSERT_EQ(bodies.size(), 2u);
  std::vector<std::string> titles;
  for (const std::string& body : bodies) {
    // The 33 is the length of the tags searched for, which puts the position at the first
    // character of the title.
    const std::size_t at = body.find("<name>title</name><value><string>") + 33;
    titles.push_back(body.substr(at, body.find('<', at) - at));
  }
  std::vector<std::string> expected;
  // The expected order is taken from the selection itself, not from the order in which the notes
  // were selected above.
  for (Node* note : selection->GetSelectedCells()) {
    expected.push_back(note->Name() == "Q&A" ? "Q&amp;A" : note->Name());
  }
  EXPECT_EQ(titles, expected);
  // A note whose text is HTML markup sends its HTML, escaped for the request.
  const std::string& markedUp = bodies[expected.front() == "Q&amp;A" ? 0 : 1];
  // Two steps of escaping add up: the text "x & y" is "x &amp; y" as HTML, and the request turns
  // that into "x &amp;amp; y".
  EXPECT_NE(markedUp.find("<name>description</name><value><string>x &amp;amp; y"),
            std::string::npos)
      << markedUp;
}

TEST_F(WeblogDocument, WithoutWeblogIdNoServerIsAsked) {
  CannedServer server(CannedServer::Answer(ValueResponse(Array({}))));
  ReadDocument document(kPosts);
  Account(document, server, "2");
  // The rest of the account stays complete, so the missing weblog id is the only thing that can
  // hold the request back.
  document.services.prefs.values["WeblogID"] = "";
  document.model.GetRecentPosts();
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WeblogDocument, RecentPostsUpdateTheirNotesAndJoinThePostedOnes) {
  // The three entries cover an id some note already holds, an id no note holds, and no id at all.
  // None has a title, so the notes are named after their content.
  CannedServer server(CannedServer::Answer(
      ValueResponse(Array({{{"postid", "11"}, {"content", "Changed text"}, {"userid", "ann"}},
                           {{"postid", "12"}, {"content", "Brand new post"}},
                           {{"content", "no id, ignored"}}}))));
  ReadDocument document(kPosts);
  Account(document, server, "1");
  Node& older = document.Note("Older");
  // Set beforehand so that the check below can see the update switch it off.
  older.SetBoolean("HTMLMarkupText", true);
  document.model.GetRecentPosts();

  EXPECT_EQ(older.GetText(), "Changed text");
  EXPECT_EQ(older.Name(), "Changed text");
  EXPECT_FALSE(older.GetBoolean("HTMLMarkupText"));

  Node& journal = document.Note("Journal");
  Node* added = journal.YoungestSon();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetString("WeblogPostID"), "12");
  EXPECT_EQ(added->GetText(), "Brand new post");
  EXPECT_EQ(added->Name(), "Brand new post");
  double x = 0;
  double y = 0;
  added->GetPosition(x, y);
  // The new note goes to the right of Newest, the last child until then: 10 plus its width 5 gives
  // 15, at the same height 7.
  EXPECT_DOUBLE_EQ(x, 15);
  EXPECT_DOUBLE_EQ(y, 7);
  // Two children and the added one; the entry without an id creates no note.
  EXPECT_EQ(journal.ChildCount(), 3);
}

// Stores a post directly, without a server or account. As no note has a post id, there is no
// posted note to join and the new one goes under the root, next to Lone.
TEST_F(WeblogDocument, StoredPostTakesItsFieldsAndGoesToTheRootWithoutPostedNotes) {
  ReadDocument document(Document(Item("Lone", Text("x"))));
  WeblogPost post;
  post.postID = "70";
  post.title = "Posted title";
  post.text = "Body";
  post.link = "https://blog.example.org/70";
  // Comments and pings get different values, so that a mix-up of the two fields would show.
  post.allowComments = 1;
  post.allowPings = 0;
  post.convertBreaks = "markdown";
  post.keywords = "k";
  RemoteWeblog::UpdateWeblogPost(&document.model, post);
  Node* added = document.Root().YoungestSon();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Name(), "Posted title");
  EXPECT_EQ(added->GetText(), "Body");
  EXPECT_EQ(added->GetString("WeblogPostID"), "70");
  EXPECT_EQ(added->GetString("URL"), "https://blog.example.org/70");
  EXPECT_EQ(added->GetLong("mt_allow_comments"), 1);
  EXPECT_EQ(added->GetLong("mt_allow_pings"), 0);
  EXPECT_EQ(added->GetString("mt_convert_breaks"), "markdown");
  EXPECT_EQ(added->GetString("mt_keywords"), "k");
  EXPECT_EQ(document.Root().ChildCount(), 2);

  // Without an id a post cannot be matched to a note later, and storing it changes nothing: the
  // root keeps its two children.
  post.postID.clear();
  RemoteWeblog::UpdateWeblogPost(&document.model, post);
  EXPECT_EQ(document.Root().ChildCount(), 2);
}

}  // namespace

/*
 * Moves posts between notes and a weblog server, using the note attribute WeblogPostID as the link
 * between the two. Sending builds a WeblogPost from a note, makes a Blogger client from the
 * document's preferences, and edits or creates a post depending on that id. Reading fetches the
 * recent posts and stores them one at a time, searching the document again for each. Install
 * routes the model's weblog commands to the same static methods.
 */
#include "net/xmlrpc/RemoteWeblog.h"

#include <memory>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/WeblogServices.h"
#include "net/xmlrpc/Blogger.h"
#include "net/xmlrpc/WeblogPost.h"

namespace {

// Made anew for each note sent and each reading, so a changed preference counts from the next call
// on.
std::unique_ptr<Blogger> ClientFor(const DocumentPrefs& prefs) {
  return Blogger::CreateWeblog(int(prefs.GetLong("WeblogKind")), prefs.GetString("WeblogServer"),
                               prefs.GetString("WeblogUser"), prefs.GetString("WeblogPassword"));
}

// The model's weblog commands, answered by RemoteWeblog.
class RemoteWeblogServices : public WeblogServices {
 public:
  bool CanPost(const Hypertext* document) override { return RemoteWeblog::CanPost(document); }
  void PostToWeblog(Hypertext* document) override { RemoteWeblog::PostToWeblog(document); }
  void GetRecentPosts(Hypertext* document) override { RemoteWeblog::GetRecentPosts(document); }
};

// Where a post's note is: the note holding its id, and the container for a
// new one, the parent of the first posted note met in document order.
struct PostPlace {
  Node* note = nullptr;
  Node* container = nullptr;
};

PostPlace FindPost(const Hypertext* document, const std::string& postID) {
  PostPlace place;
  for (Node* note = document->Root(); note != nullptr; note = note->Next()) {
    // Aliases and adornments can neither match a post nor choose the container.
    if (note->IsAlias() || note->IsAdornment()) continue;
    const std::string id = note->GetString("WeblogPostID");
    if (id.empty()) continue;
    // Set before the id is compared, so a match on the very first posted note still yields a
    // container, and a search without a match yields one too if the document holds any posted
    // note.
    if (place.container == nullptr) place.container = note->Father();
    if (id == postID) {
      place.note = note;
      break;
    }
  }
  return place;
}

// A new note for the post, to the right of the container's youngest child.
Node* NewPostNote(Hypertext* document, Node* container, const std::string& title) {
  Node* youngest = container->YoungestSon();
  double x = 0;
  double y = 0;
  // With the youngest child at (10, 3) and 4 wide, the new note goes to (14, 3); in an empty
  // container it goes to (0, 0).
  if (youngest != nullptr) {
    youngest->GetPosition(x, y);
    x += youngest->GetWidth();
  }
  return document->MakeNode(title, container, youngest, x, y);
}

}  // namespace

bool RemoteWeblog::CanPost(const Hypertext* document) {
  ThrowIfNot(document != nullptr, "no document to post from");
  // Only the user name is looked at; the server, password and weblog id are not checked here.
  return !document->GetPreferences().GetString("WeblogUser").empty();
}

void RemoteWeblog::PostToWeblog(Node* note) {
  ThrowIfNot(note != nullptr, "no note to post");
  const WeblogPost post(note);
  const std::string postID = note->GetString("WeblogPostID");
  const DocumentPrefs& prefs = ThrowIfNil(note->GetHypertext())->GetPreferences();
  const std::unique_ptr<Blogger> client = ClientFor(prefs);
  if (!postID.empty()) {
    // An edit leaves the note as it is, since it already holds the id.
    client->EditPost(postID, post, true);
    return;
  }
  note->Set("WeblogPostID", client->NewPost(prefs.GetString("WeblogID"), post, true));
}

void RemoteWeblog::PostToWeblog(Hypertext* document) {
  ThrowIfNot(document != nullptr, "no document to post from");
  SelectionPolicy* selection = document->Selection();
  if (selection == nullptr) return;
  for (Node* note : selection->GetSelectedCells()) PostToWeblog(note);
}

void RemoteWeblog::GetRecentPosts(Hypertext* document) {
  ThrowIfNot(document != nullptr, "no document to read into");
  const DocumentPrefs& prefs = document->GetPreferences();
  const std::string blogID = prefs.GetString("WeblogID");
  if (blogID.empty()) return;
  std::vector<WeblogPost> posts;
  // A failed fetch returns before any note is touched.
  if (!ClientFor(prefs)->GetRecentPosts(blogID, posts)) return;
  for (const WeblogPost& post : posts) UpdateWeblogPost(document, post);
}

void RemoteWeblog::UpdateWeblogPost(Hypertext* document, const WeblogPost& post) {
  if (post.postID.empty()) return;
  // Because a note made for one post gets its id below, the search for the next post already sees
  // it, and new notes line up in the same container.
  PostPlace place = FindPost(document, post.postID);
  if (place.container == nullptr) place.container = document->Root();
  if (place.container == nullptr) return;
  Node* note = place.note;
  if (note == nullptr) note = NewPostNote(document, place.container, post.title);
  if (note == nullptr) return;
  // The text goes in before the name, because an untitled post takes its name from that text.
  // Whatever the note held before is replaced.
  note->SetText(post.text);
  if (!post.title.empty()) {
    note->SetName(post.title);
  } else {
    note->SetNameFromText();
  }
  note->Set("WeblogPostID", post.postID);
  note->Set("URL", post.link);
  note->SetLong("mt_allow_comments", post.allowComments);
  note->SetLong("mt_allow_pings", post.allowPings);
  note->Set("mt_convert_breaks", post.convertBreaks);
  note->Set("mt_keywords", post.keywords);
  // Makes PostText send the stored text unchanged if the note is posted again, instead of running
  // it through HTMLMarkup.
  note->SetBoolean("HTMLMarkupText", false);
}

void RemoteWeblog::Install() {
  WeblogServices::Install(std::make_unique<RemoteWeblogServices>());
}

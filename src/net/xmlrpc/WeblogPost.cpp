/*
 * Takes a snapshot of a note's attributes, so later changes to the note do not reach the post. The
 * post id and link stay empty: a sender passes the id separately.
 */
#include "net/xmlrpc/WeblogPost.h"

#include "export/html/HTMLMarkup.h"
#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {

std::string PostText(const Node* note) {
  if (!note->GetBoolean("HTMLMarkupText")) return note->GetText();
  return HTMLMarkup(note, note, nullptr, 0).ToString();
}

}  // namespace

WeblogPost::WeblogPost(const Node* note) {
  ThrowIfNot(note != nullptr, "no note to post");
  const Hypertext* document = note->GetHypertext();
  // A note outside any document gives an empty user id.
  userID = document != nullptr ? document->GetPreferences().GetString("WeblogUser") : "";
  dateCreated = note->GetExportString("Created", "=");
  title = note->Name();
  allowComments = note->GetLong("mt_allow_comments");
  allowPings = note->GetLong("mt_allow_pings");
  convertBreaks = note->GetString("mt_convert_breaks");
  keywords = note->GetString("mt_keywords");
  // PostText picks plain or marked-up text by the note's own flag.
  text = PostText(note);
}

std::string WeblogPost::ToString() const {
  return "(" + userID + ":" + postID + ":" + dateCreated + ")" + text;
}

// Which link a reader follows from a note, and where the special keywords of the
// earlier product's documents send a reader who arrives at a note.
#include <cstdlib>

#include "model/attributes/AttributeName.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkBrowser.h"
#include "model/links/LinkBundle.h"
#include "model/links/LinkManager.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {

// How often ">random" draws again before it settles for a read child.
constexpr int kRandomDraws = 10;

// Keyword definitions are filed under cleaned names: a document's ">next" is
// the attribute "_next", which a look-up of ">next" itself never finds.
bool HasSpecialKeyword(const Node* note, const char* name) {
  return note->HasKeyword(name) || note->HasKeyword(AttributeName::Clean(name));
}

// Each child about equally often; null for a note without children.
Node* RandomChildOf(const Node* note) {
  const int count = note->ChildCount();
  if (count == 0) return nullptr;
  double x = count * double(std::rand()) / 2147483647.0;
  Node* child = note->Son();
  while (x > 1.0 && child != nullptr && child->Brother() != nullptr) {
    child = child->Brother();
    x -= 1.0;
  }
  return child;
}

}  // namespace

Link* Hypertext::ChoosePlainLink(const Node* note, const std::string& context) {
  if (note == nullptr || Links() == nullptr) return nullptr;
  for (Link* link : Links()->ListLinksFrom(note, false)) {
    if (!link->IsHidden() && !link->IsTextLink() && link->GuardSatisfied(context)) return link;
  }
  return nullptr;
}

Link* Hypertext::ChooseTextLink(const Node* note, std::int64_t offset, bool ask) {
  if (note == nullptr || Links() == nullptr) return nullptr;
  LinkBundle anchored;
  Link* last = nullptr;
  for (Link* link : Links()->ListLinksFrom(note, false).OmitHidden()) {
    if (link->IsTextLinkFor(offset) && link->GuardSatisfied(std::string())) {
      anchored.push_back(link);
      last = link;
    }
  }
  if (anchored.size() <= 1 || !ask) return last;
  return LinkBrowser().Pick(anchored);
}

Link* Hypertext::ChooseDefaultLink(const Node* note) {
  if (note == nullptr) return nullptr;
  if (GetPreferences().GetBoolean("OrrinDefaultBug")) {
    if (Link* link = ChooseTextLink(note, 0, true)) return link;
  }
  return ChoosePlainLink(note, std::string());
}

Node* Hypertext::InterpretSpecialKeywords(Node* note) {
  if (note == nullptr) return nullptr;
  if (HasSpecialKeyword(note, "¥") || HasSpecialKeyword(note, ">reset")) GetHistory().Reset();
  if (HasSpecialKeyword(note, ">random")) {
    Node* drawn = nullptr;
    for (int draw = 0; draw < kRandomDraws; ++draw) {
      drawn = RandomChildOf(note);
      if (drawn == nullptr || !RecentlyRead(drawn)) break;
    }
    return drawn;
  }
  if (HasSpecialKeyword(note, ">next")) {
    for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      if (!RecentlyRead(child)) return child;
    }
  }
  return note;
}

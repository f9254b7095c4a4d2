/*
 * Reads a parsed outline in two passes. The first walks the body's outlines to gather attribute
 * names, so that the attributes can be created before any note needs them. The second makes a note
 * for each element, sets its values and lays out the levels that have children. Finish drives both
 * passes inside one change batch. The set of gathered names links them: it decides which
 * attributes are created and later which ones are copied to the notes.
 */
#include "document/import/OPMLReader.h"

#include <array>
#include <sstream>
#include <string_view>
#include <vector>

#include "actions/edits/notes/NodeCleanupAction.h"
#include "document/import/ImportText.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/text/EntityParser.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

// The outline attributes read by name, which never become user attributes.
constexpr std::array<std::string_view, 7> kReadByName = {"URL",    "_note",  "_status", "htmlUrl",
                                                        "text",   "url",    "xmlUrl"};
// The link attributes, the first present one giving the note's "URL".
constexpr std::array<const char*, 4> kLinks = {"URL", "url", "htmlUrl", "xmlUrl"};
constexpr double kSpacing = 0.5;
// A feed list's feed address: kept as an attribute of its own when another
// link gives the note its "URL".
constexpr const char* kFeed = "xmlUrl";

bool IsReadByName(std::string_view name) {
  for (const std::string_view fixed : kReadByName) {
    if (fixed == name) return true;
  }
  return false;
}

// Tells whether the feed address needs an attribute of its own. An element with htmlUrl and xmlUrl
// answers true; one with xmlUrl alone answers false, because there the feed itself becomes the
// "URL".
bool FeedBesideLink(const XMLItem& item) {
  if (!item.Has(kFeed)) return false;
  for (const char* link : kLinks) {
    if (std::string_view(link) != kFeed && item.Has(link)) return true;
  }
  return false;
}

}  // namespace

OPMLReader::OPMLReader(Node* parent) : parent_(parent) {}

bool OPMLReader::Finish() {
  const XMLItem* root = Root();
  const XMLItem* body = root != nullptr ? root->First("body") : nullptr;
  // A missing root leaves body null as well, so this one check covers both and root can be used
  // freely below. The parent check must also come before the batches, which use the parent.
  Require(body, "the outline has no body");
  Require(parent_, "there is no note to read it into");
  StChanges batch(parent_);
  const Props::Batch declarations(*parent_->GetHypertext()->Attributes());
  // All names must be known before MakeUserAttributes runs, and that must run before DoBody, since
  // notes only take values for attributes they have.
  for (const XMLItem* child : body->Children()) {
    if (child->Is("outline")) Prescan(child);
  }
  MakeUserAttributes();
  for (const XMLItem* child : root->Children()) {
    if (child->Is("head")) {
      DoHead(child);
    } else if (child->Is("body")) {
      DoBody(child);
    }
  }
  if (sawURL_) SetKeyAttributes("URL;");
  return true;
}

void OPMLReader::DoHead(const XMLItem* head) {
  for (const XMLItem* child : head->Children()) {
    if (child->Is("expansionState")) expansionState_ = child->Text();
  }
}

void OPMLReader::DoBody(const XMLItem* body) {
  Node* after = nullptr;
  for (const XMLItem* child : body->Children()) {
    // Each outline is given the note made before it, which keeps the siblings in the order of the
    // file.
    if (child->Is("outline")) after = DoOutline(child, parent_, after);
  }
  NodeCleanupAction::CleanUpNow(parent_, kSpacing);
}

Node* OPMLReader::DoOutline(const XMLItem* item, Node* parent, Node* after) {
  Node* top = MakeNote(item, parent, after);
  const auto make = [this](const XMLItem* child, Node* in, Node* last) {
    return MakeNote(child, in, last);
  };
  // The last function lays out a note's children; a note without any is passed over.
  WalkOutline(item, top, make, [](Node* note) {
    if (note->Son() != nullptr) NodeCleanupAction::CleanUpNow(note, kSpacing);
  });
  return top;
}

// The note's word profile is made once, from all its values: remade for each
// attribute set, an outline of many attributes took minutes.
Node* OPMLReader::MakeNote(const XMLItem* item, Node* parent, Node* after) {
  Node* note = PlaceNewNote(parent, after, "no parent for the outline");
  note->SuspendIndexing();
  try {
    // Indexing must be resumed on both ways out, so a failure while setting values resumes it
    // before going on to the caller.
    SetValues(note, item);
  } catch (...) {
    note->ResumeIndexing();
    throw;
  }
  note->ResumeIndexing();
  return note;
}

void OPMLReader::SetValues(Node* note, const XMLItem* item) {
  const std::string& text = item->Get("text");
  const std::string name = MakeName(text);
  note->SetName(name);
  // The note's text has three sources in falling priority: the description, then "_note", then the
  // whole "text" if the name was cut from it. With "Plan&#10;Buy milk" alone, the name is "Plan"
  // and the text holds both lines. An uncut name is not repeated as text.
  if (item->Has("description")) {
    SetText(note, MakeText(item->Get("description")));
  } else if (item->Has("_note")) {
    SetText(note, MakeText(item->Get("_note")));
  } else if (name != text) {
    SetText(note, MakeText(text));
  }
  bool linked = false;
  for (const char* link : kLinks) {
    if (item->Has(link)) {
      SetURL(note, item->Get(link));
      linked = true;
      break;
    }
  }
  // The status counts only for an element without a link, and any value that is not empty checks
  // the note.
  if (!linked && !item->Get("_status").empty()) note->SetBoolean("Checked", true);
  ImportUserAttributes(note, item);
}

std::string OPMLReader::MakeName(const std::string& text) const {
  // Without the mark, find gives npos and substr returns the whole text.
  return text.substr(0, text.find("&#10;"));
}

std::string OPMLReader::MakeText(const std::string& text) const {
  std::istringstream in(text);
  return EntityParser(in).Token();
}

void OPMLReader::SetURL(Node* note, const std::string& url) {
  note->Set("URL", url);
  sawURL_ = true;
}

void OPMLReader::SetText(Node* note, const std::string& text) {
  note->SetText(ImportText::WithLineBreaks(text, '\r'));
}

void OPMLReader::Prescan(const XMLItem* item) {
  // A stack of pending elements replaces recursion, so deep nesting does not use up the call
  // stack. The order of visits does not matter, because the names go into a set.
  std::vector<const XMLItem*> pending{item};
  while (!pending.empty()) {
    const XMLItem* each = pending.back();
    pending.pop_back();
    for (const auto& [name, value] : each->Attributes()) {
      if (!IsReadByName(name)) userAttributes_.insert(name);
    }
    // The loop above leaves out xmlUrl as a name read by name, so it has to be added here when it
    // stands beside another link.
    if (FeedBesideLink(*each)) userAttributes_.insert(kFeed);
    for (const XMLItem* child : each->Children()) pending.push_back(child);
  }
}

void OPMLReader::MakeUserAttributes() {
  std::string names;
  // The set gives the names sorted and without duplicates, so "b", "a", "b" ends as "a;b".
  for (const std::string& name : userAttributes_) {
    if (!parent_->HasAttribute(name)) MakeUserAttribute(name);
    if (!names.empty()) names += ';';
    names += name;
  }
  SetKeyAttributes(names);
}

void OPMLReader::MakeUserAttribute(const std::string& name) {
  CreateUserAttribute(parent_, name);
}

// Attributes the document keeps for itself (identities, dates it stamps)
// are not the outline's to set.
void OPMLReader::ImportUserAttributes(Node* note, const XMLItem* item) {
  for (const auto& [name, value] : item->Attributes()) {
    // The test is on names gathered from the whole outline, not from this element. Once one
    // element has a feed beside another link, xmlUrl is also set on notes whose only link it is.
    if (!userAttributes_.contains(name)) continue;
    const Attribute* attribute = note->GetAttribute(name);
    if (attribute != nullptr && attribute->IsValid() && attribute->IsEditable()) {
      note->Set(name, value);
    }
  }
}

void OPMLReader::SetKeyAttributes(const std::string& names) {
  Attribute* keys = parent_->GetAttribute("KeyAttributes");
  if (keys != nullptr && keys->IsValid()) keys->SetDefault(names);
}

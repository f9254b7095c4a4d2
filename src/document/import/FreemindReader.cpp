/*
 * Turns a parsed FreeMind map into notes below a given parent. The tree is walked first, making a
 * note for each node and applying fonts, texts and attributes to it, while arrows and node IDs are
 * only collected. Containers are tidied as they close, then the parent itself, and last the
 * collected arrows become links.
 */
#include "document/import/FreemindReader.h"

#include <algorithm>
#include <cmath>

#include "actions/edits/notes/NodeCleanupAction.h"
#include "document/import/HTMLText.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

namespace {
constexpr double kSpacing = 0.5;
// The note's line break, as every importer writes it.
constexpr char kLineBreak = '\r';
// The type of the links arrows become.
constexpr const char* kArrowLinkType = "*untitled";
// Smaller label sizes are read as this one.
constexpr int kSmallestLabelSize = 9;
// Bounds the font percentage on both sides, well within what a 32-bit long holds.
constexpr double kLargest = 1e6;
}  // namespace

FreemindReader::FreemindReader(Node* parent) : parent_(parent) {}

bool FreemindReader::Finish() {
  const XMLItem* root = Root();
  // No root means nothing was read, and the parent is left untouched.
  if (root == nullptr) return false;
  Require(parent_, "there is no note to read it into");
  StChanges batch(parent_);
  const Props::Batch declarations(*parent_->GetHypertext()->Attributes());
  DoMap(root);
  return true;
}

void FreemindReader::DoMap(const XMLItem* root) {
  const XMLItem* node = Require(root->First("node"), "the map has no node");
  DoOutline(node, parent_, nullptr);
  NodeCleanupAction::CleanUpNow(parent_, kSpacing);
  // Has to follow the whole outline, as an arrow may point to a node that comes later in the map.
  MakeArrows();
}

Node* FreemindReader::DoOutline(const XMLItem* item, Node* parent, Node* after) {
  ThrowIfNil(item, "no node");
  Node* top = MakeNote(item, parent, after);
  const auto make = [this](const XMLItem* child, Node* in, Node* last) -> Node* {
    // Only a node child yields a note; the others add to the note they stand in and return null.
    if (child->Is("node")) return MakeNote(child, in, last);
    if (child->Is("font")) {
      DoFont(child, in);
    } else {
      DoDetail(child, in);
    }
    return nullptr;
  };
  WalkOutline(item, top, make, [this](Node* note) { Close(note); });
  return top;
}

Node* FreemindReader::MakeNote(const XMLItem* item, Node* parent, Node* after) {
  Node* note = PlaceNewNote(parent, after, "no parent for the node");
  const std::string& text = item->Get("TEXT");
  // Markup in the name is reduced to plain text, with spaces where the note's text would get line
  // breaks.
  note->SetName(MakeName(HTMLText::IsMarkup(text) ? HTMLText::Plain(text, ' ') : text));
  if (const std::string& link = item->Get("LINK"); link.starts_with('#')) {
    // A link such as "#ID_5" points inside the map, so "ID_5" is kept for matching against the
    // IDs; other links become the note's URL.
    arrows_.emplace_back(note, link.substr(1));
  } else if (!link.empty()) {
    note->Set("URL", link);
  }
  // When two nodes share an ID, the first keeps it and arrows lead there.
  if (const std::string& id = item->Get("ID"); !id.empty()) notesByID_.emplace(id, note);
  if (const std::string& color = item->Get("BACKGROUND_COLOR"); !color.empty()) {
    note->SetColor(color);
  }
  if (const std::string& color = item->Get("COLOR"); !color.empty()) note->Set("NameColor", color);
  return note;
}

void FreemindReader::Close(Node* note) {
  // A note without children keeps its size; only containers are tidied and resized.
  if (note->Son() == nullptr) return;
  NodeCleanupAction::CleanUpNow(note, kSpacing);
  note->SetDouble("Width", kContainerSize);
  note->SetDouble("Height", kContainerSize);
}

// Maps name the font by NAME; FONT is read too. Without a size the note keeps
// its own text sizes.
void FreemindReader::DoFont(const XMLItem* item, Node* note) {
  // A NAME that is present but empty still wins over FONT, and then no font is set.
  const std::string& font = item->Has("NAME") ? item->Get("NAME") : item->Get("FONT");
  if (!font.empty()) note->Set("NameFont", font);
  if (!item->Get("BOLD").empty()) note->SetBoolean("NameBold", true);
  if (!item->Has("SIZE")) return;
  // The size becomes a percentage of the map's label size: 18 against a label size of 12 gives
  // 150.
  const double size = item->GetDouble("SIZE") * 100.0 / LabelSize();
  // A size past any font's is kept within range of the number it becomes.
  const long percent = std::isfinite(size) ? std::lround(std::clamp(size, -kLargest, kLargest)) : 0;
  note->SetLong("MapTextSize", percent);
  note->SetLong("OutlineTextSize", percent);
}

int FreemindReader::LabelSize() const {
  const auto* prefs = dynamic_cast<const Prefs*>(parent_->GetPreferences());
  const int size = (prefs != nullptr ? *prefs : Prefs::Get()).GetMapLabelSize();
  // Sizes of 8 and below, zero included, count as 9, so the division in DoFont can't be by zero.
  return size <= 8 ? kSmallestLabelSize : size;
}

void FreemindReader::DoDetail(const XMLItem* item, Node* note) {
  if (item->Is("richcontent")) {
    const std::string& type = item->Get("TYPE");
    if (type == "NODE") {
      // Replaces the name MakeNote took from TEXT, as this child is handled after its note was
      // made.
      note->SetName(MakeName(HTMLText::Plain(*item, ' ')));
    } else if (type == "NOTE") {
      note->SetText(HTMLText::Plain(*item, kLineBreak));
    }
  } else if (item->Is("attribute")) {
    SetUserAttribute(note, item->Get("NAME"), item->Get("VALUE"));
  } else if (item->Is("arrowlink")) {
    arrows_.emplace_back(note, item->Get("DESTINATION"));
  }
}

// An arrow to a node the map does not hold is left out.
void FreemindReader::MakeArrows() {
  for (const auto& [source, destination] : arrows_) {
    const auto found = notesByID_.find(destination);
    // An arrow from a note to itself is dropped too. An empty destination finds nothing, because
    // MakeNote records no empty IDs.
    if (found == notesByID_.end() || found->second == source) continue;
    Hypertext* document = source->GetHypertext();
    LinkRecord record;
    record.source = source;
    record.dest = found->second;
    record.name = kArrowLinkType;
    document->Links()->Add(document->CreateLink(record));
  }
  // Emptied so that another call wouldn't make the same links twice.
  arrows_.clear();
}

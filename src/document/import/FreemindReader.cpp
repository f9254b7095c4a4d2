#include "document/import/FreemindReader.h"

#include <algorithm>
#include <cmath>

#include "actions/NodeCleanupAction.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/notes/Node.h"
#include "prefs/Prefs.h"

namespace {
constexpr double kSpacing = 0.5;
// Smaller label sizes are read as this one.
constexpr int kSmallestLabelSize = 9;
constexpr double kLargest = 1e6;
}  // namespace

FreemindReader::FreemindReader(Node* parent) : parent_(parent) {}

bool FreemindReader::Finish() {
  const XMLItem* root = Root();
  if (root == nullptr) return false;
  Require(parent_, "there is no note to read it into");
  StChanges batch(parent_);
  DoMap(root);
  return true;
}

void FreemindReader::DoMap(const XMLItem* root) {
  const XMLItem* node = Require(root->First("node"), "the map has no node");
  DoOutline(node, parent_, nullptr);
  NodeCleanupAction::CleanUpNow(parent_, kSpacing);
}

Node* FreemindReader::DoOutline(const XMLItem* item, Node* parent, Node* after) {
  ThrowIfNil(item, "no node");
  Node* top = MakeNote(item, parent, after);
  const auto make = [this](const XMLItem* child, Node* in, Node* last) -> Node* {
    if (child->Is("font")) DoFont(child, in);
    return child->Is("node") ? MakeNote(child, in, last) : nullptr;
  };
  WalkOutline(item, top, make, [this](Node* note) { Close(note); });
  return top;
}

Node* FreemindReader::MakeNote(const XMLItem* item, Node* parent, Node* after) {
  Node* note = PlaceNewNote(parent, after, "no parent for the node");
  note->SetName(MakeName(item->Get("TEXT")));
  if (const std::string& color = item->Get("BACKGROUND_COLOR"); !color.empty()) {
    note->SetColor(color);
  }
  if (const std::string& color = item->Get("COLOR"); !color.empty()) note->Set("NameColor", color);
  return note;
}

void FreemindReader::Close(Node* note) {
  if (note->Son() == nullptr) return;
  NodeCleanupAction::CleanUpNow(note, kSpacing);
  note->SetDouble("Width", kContainerSize);
  note->SetDouble("Height", kContainerSize);
}

// A size that is absent or no number reads as 0: the text sizes become 0.
void FreemindReader::DoFont(const XMLItem* item, Node* note) {
  if (const std::string& font = item->Get("FONT"); !font.empty()) note->Set("NameFont", font);
  if (!item->Get("BOLD").empty()) note->SetBoolean("NameBold", true);
  const double size = item->GetDouble("SIZE") * 100.0 / LabelSize();
  // A size past any font's is kept within range of the number it becomes.
  const long percent = std::isfinite(size) ? std::lround(std::clamp(size, -kLargest, kLargest)) : 0;
  note->SetLong("MapTextSize", percent);
  note->SetLong("OutlineTextSize", percent);
}

int FreemindReader::LabelSize() const {
  const auto* prefs = dynamic_cast<const Prefs*>(parent_->GetPreferences());
  const int size = (prefs != nullptr ? *prefs : Prefs::Get()).GetMapLabelSize();
  return size <= 8 ? kSmallestLabelSize : size;
}

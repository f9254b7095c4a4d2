#include "document/import/FreemindReader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actions/NodeCleanupAction.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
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

// Walks the nodes without recursion, so that deep nesting cannot exhaust the
// stack; each note is laid out once, when its last child is made.
Node* FreemindReader::DoOutline(const XMLItem* item, Node* parent, Node* after) {
  ThrowIfNil(item, "no node");
  Node* top = MakeNote(item, parent, after);
  struct Level {
    const XMLItem* next;
    Node* note;
    Node* last;
  };
  std::vector<Level> levels{{item->Son(), top, nullptr}};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == nullptr) {
      Close(level.note);
      levels.pop_back();
      continue;
    }
    const XMLItem* child = level.next;
    level.next = child->Brother();
    if (child->Is("font")) {
      DoFont(child, level.note);
    } else if (child->Is("node")) {
      level.last = MakeNote(child, level.note, level.last);
      levels.push_back({child->Son(), level.last, nullptr});
    }
  }
  return top;
}

Node* FreemindReader::MakeNote(const XMLItem* item, Node* parent, Node* after) {
  ThrowIfNil(parent, "no parent for the node");
  Hypertext* model = ThrowIfNil(parent->GetHypertext(), "the parent has no document");
  std::unique_ptr<Node> made = model->MakeNode();
  Node* note = ThrowIfNil(made.get(), "no note made");
  note->DoMoveToInternal(parent, after, 0, 0);
  made.release();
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

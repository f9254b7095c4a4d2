// The map pane's attribute columns and its type-to-select.
#include <algorithm>
#include <cctype>

#include "foundation/drawing/SFont.h"
#include "foundation/text/UnicodeString.h"
#include "map/ColumnLayout.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/Matcher.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "views/map/MapPane.h"

namespace {

// A column is at least this wide, at most kWidest; cells keep kCellRoom
// around their text and the name column kNameRoom more for its widgets.
constexpr int kNarrowest = 50;
// The walk over the notes in ChooseColumnWidth ends as soon as the width reaches this, so a large
// map need not be measured to its end.
constexpr int kWidest = 500;
// For text 120 wide, an attribute cell asks for 128, while a name cell asks for 120 + 75 + 8 =
// 203, since it gets both allowances.
constexpr int kCellRoom = 8;
constexpr int kNameRoom = 75;

}  // namespace

// Replaces the whole column setup. An empty spec also turns the columns off, and the layout must
// be rebuilt before Layout runs.
void MapPane::Columns(const std::string& spec) {
  columnString_ = spec;
  columnLayout_ = std::make_unique<ColumnLayout>(spec, FrameSize());
  showingColumns_ = !spec.empty();
  Layout(false);
}

// Hiding builds a layout from an empty spec but leaves columnString_ alone, so showing the columns
// again can restore them from it.
void MapPane::ShowColumns(bool show) {
  if (show == showingColumns_) return;
  showingColumns_ = show;
  columnLayout_ = std::make_unique<ColumnLayout>(show ? columnString_ : std::string(), FrameSize());
  Layout(false);
}

// The new column shows the first of the user's attributes, or the word count.
void MapPane::AddColumn(int index) {
  std::string attribute = "WordCount";
  const Hypertext* model = GetHypertext();
  if (model != nullptr && model->Attributes() != nullptr) {
    const Attribute* user = model->Attributes()->GetAttribute("User");
    if (user != nullptr && user->IsValid() && user->Son() != nullptr) {
      attribute = user->Son()->Name();
    }
  }
  // The spec is read back from the layout after the change, so columnString_ holds the new column
  // when ShowColumns next rebuilds from it.
  columnLayout_->AddColumn(attribute, index);
  columnString_ = columnLayout_->ColumnString();
  Layout(false);
}

void MapPane::DeleteColumn(int index) {
  columnLayout_->DeleteColumn(index);
  columnString_ = columnLayout_->ColumnString();
  Layout(false);
}

std::string MapPane::ColumnString() {
  // Returning early while hidden also protects columnString_: reading the empty layout back would
  // overwrite the spec kept for showing the columns again.
  if (!showingColumns_ || columnLayout_ == nullptr) return {};
  columnString_ = columnLayout_->ColumnString();
  return columnString_;
}

// Doesn't update columnString_; ColumnString rereads it from the layout when asked.
void MapPane::ColumnsChanged() {
  Layout(false);
  Refresh();
}

int MapPane::ChooseColumnWidth(const std::string& attribute) {
  const Node* viewed = GetParent();
  SFont font = ColumnFont(viewed);
  font.Use();
  // The heading sets the starting width, without cell room: a heading 30 wide starts at 50, one 60
  // wide at 60.
  int width = std::max(kNarrowest, font.NeededWidth(UnicodeString(attribute, true)));
  if (viewed == nullptr) return width;
  // Covers descendants at every depth, not just children, but not the viewed note itself. It stops
  // at the first note outside, so it relies on Next() finishing the subtree before leaving it.
  for (const Node* note = viewed->Next(); note != nullptr && note->IsDescendedFrom(viewed);
       note = note->Next()) {
    // From a start of 60, notes 90 and 120 wide raise the width to 98 and then 128; one 495 wide
    // makes 503, which returns 500.
    width = std::max(width, ChooseColumnWidth(attribute, note, font) + kCellRoom);
    if (width >= kWidest) return kWidest;
  }
  return width;
}

// The name column (no attribute) shows the display name, measured worked out.
int MapPane::ChooseColumnWidth(const std::string& attribute, const Node* note, SFont& font) const {
  if (note == nullptr) return 0;
  const std::string text = attribute.empty() ? ShownNames::AtOnce(*note) : note->GetString(attribute);
  const int width = font.NeededWidth(UnicodeString(text, true));
  return attribute.empty() ? width + kNameRoom : width;
}

// The policy picks the font, then the note's laid-out text size replaces its size, so measuring
// matches the map. Without layout info or a policy, SFont(0) stands in.
SFont MapPane::ColumnFont(const Node* note) const {
  const LayoutInfo* info = FindInfoFor(note);
  if (info == nullptr || drawingPolicy_ == nullptr) return SFont(0);
  SFont font = drawingPolicy_->ChooseFont(note);
  font.Size(info->textSize);
  return font;
}

// Type-to-select.

Node* MapPane::TypeaheadChoice(const std::string& typed) const {
  const Node* viewed = GetParent();
  if (viewed == nullptr) return nullptr;
  Matcher matcher;
  // Only direct children are candidates; deeper notes can't be chosen by typing.
  for (Node* child = viewed->Son(); child != nullptr; child = child->Brother()) matcher.Add(child);
  std::string lowered = typed;
  // Lowers byte by byte. The unsigned char parameter matters, because std::tolower is undefined
  // for negative values other than EOF, which a plain char can hold.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return matcher.Choice(lowered);
}

bool MapPane::SelectByTypeahead(const std::string& typed) {
  Node* choice = TypeaheadChoice(typed);
  // With no match the selection stays as it was, and false tells the caller that the typing
  // selected nothing.
  if (choice == nullptr) return false;
  Select(choice, true, false);
  return true;
}

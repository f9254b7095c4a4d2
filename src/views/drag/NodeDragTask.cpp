/*
 * Fills a drag with its flavours and gives it a picture. AddFlavors puts in the in-process tokens,
 * then the XML clipping for small drags, then text and the clipping file name. MakeDragRegion
 * places the note's image, or an outline, at the frame GlobalFrame works out; that frame depends
 * on SetGrabbedAt having been called beforehand.
 */
#include "views/drag/NodeDragTask.h"

#include <QImage>
#include <sstream>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/text/UTF8.h"
#include "model/content/Content.h"
#include "model/document/ClipWriter.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/notes/OutlineOrderComparator.h"
#include "views/drag/Drag.h"

namespace {

// A clipping file name is one length byte and at most 255 bytes.
constexpr std::size_t kLongestFileName = 255;

}  // namespace

NodeDragTask::NodeDragTask(const EventRecord& event, Node* node, const SRect& rect,
                           const QImage* image, const NodeVector& alsoDragged)
    : LDragTask(event), rect_(rect), node_(node), alsoDragged_(alsoDragged), image_(image) {
  // Keeps the dragged note out of the others, so that joining the two lists below does not hold it
  // twice.
  alsoDragged_.Remove(node);
}

// The dragged note itself is not counted: with 3 descendants, plus one other note with 2, the
// count is 3 + (2 + 1) = 6.
int NodeDragTask::CountWithDescendants() const {
  int count = node_ != nullptr ? node_->Descendants() : 0;
  for (const Node* note : alsoDragged_) count += note->Descendants() + 1;
  return count;
}

void NodeDragTask::AddFlavors(QMimeData& drag) {
  // The cast passes the address of the NoteDragSender base, which in a class with two bases need
  // not be the address of the task.
  AddObjectFlavor(drag, Drag::kNoteDragFlavor, static_cast<NoteDragSender*>(this));
  AddObjectFlavor(drag, Drag::kSenderNoteFlavor, node_);
  ClipWriter* writer = ClipWriter::Installed();
  if (writer != nullptr && node_ != nullptr && CountWithDescendants() <= kMostClippedNotes) {
    NodeVector notes = alsoDragged_;
    notes.push_back(node_);
    std::ostringstream clip;
    writer->ToClip(clip, notes);
    AddFlavor(drag, Drag::kNotesXMLFlavor, clip.str());
  }
  AddTextFlavor(drag);
  const std::string name = filePrefix_ + (node_ != nullptr ? node_->GetString("Name") : "");
  // The cut is a view into `name`, which must outlive it. At most 255 bytes remain, so the length
  // fits the single leading byte.
  const std::string_view cut = UTF8::CutToBytes(name, kLongestFileName);
  AddFlavor(drag, Drag::kClippingFileFlavor, char(cut.size()) + std::string(cut));
}

void NodeDragTask::AddTextFlavor(QMimeData& drag) {
  if (alsoDragged_.empty()) AddSimpleTextFlavor(drag);
  std::vector<Node*> notes(alsoDragged_.begin(), alsoDragged_.end());
  if (node_ != nullptr) notes.push_back(node_);
  if (Hypertext* document = node_ != nullptr ? node_->GetHypertext() : nullptr) {
    // The sort below goes by outline order, so the document brings that order up to date first.
    document->UpdateOutlineOrder();
  }
  OutlineOrderComparator().Sort(notes);
  std::string names;
  for (const Node* note : notes) names += note->GetString("Name") + "\n";
  // The first data of a flavour stands: a single note keeps its text as TEXT.
  AddFlavor(drag, "utf8", names);
  AddFlavor(drag, Drag::kTextFlavor, names);
}

void NodeDragTask::AddSimpleTextFlavor(QMimeData& drag) {
  // Reached only with no other notes dragged, so a missing note here leaves nothing to describe
  // and the drag fails.
  ThrowIfNil(node_, "a note drag without its note");
  const std::string text = node_->GetText();
  if (text.empty()) {
    AddFlavor(drag, Drag::kTextFlavor, node_->GetString("Name"));
    return;
  }
  AddFlavor(drag, Drag::kTextFlavor, text);
  // Styles belong to the note's text, so the name standing in for an empty text goes without them.
  const Bytes styles = node_->GetContent().MakeStyleHandle();
  if (!styles.empty()) AddFlavor(drag, Drag::kStyleFlavor, std::string(styles.begin(), styles.end()));
}

void NodeDragTask::SetGrabbedAt(const SPoint& local) {
  // Both points are in the pane's coordinates: a grab at (110, 56) in a note whose corner is (100,
  // 50) gives (10, 6).
  grabOffset_ = local - rect_.TopLeft();
  grabbed_ = true;
}

// The press's place on the screen, less the grab, is exact whatever the
// pane's place in its window and its scroll position.
SRect NodeDragTask::GlobalFrame() const {
  if (!grabbed_) return Global(rect_);
  SRect frame = rect_;
  // Moves the corner to the event's place less the grab: (500, 300) less (10, 6) puts it at (490,
  // 294), with the size unchanged.
  frame.Offset(Event().where - grabOffset_ - rect_.TopLeft());
  return frame;
}

void NodeDragTask::MakeDragRegion() {
  const SRect global = GlobalFrame();
  if (image_ == nullptr || image_->isNull()) {
    SRect outline = global;
    outline.Inflate(1, 1);
    AddRectDragItem(outline);
    return;
  }
  const std::uint32_t level = rect_.Width() <= kNarrowImage ? kDarkerTranslucency : kDarkTranslucency;
  SetDragImage(*image_, global.TopLeft(), level);
}

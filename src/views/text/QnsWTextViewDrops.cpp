// The note text pane's drops: each item is first offered to the pane as a
// drop target of its own (a URL becomes the note's key attribute); a drag
// none of whose items the pane took is the engine's drop of text.
#include <QMimeData>
#include <memory>

#include "actions/edits/attributes/ChangeAttributeAction.h"
#include "foundation/text/ArgList.h"
#include "foundation/text/Parser.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragReference.h"
#include "views/map/DropEdit.h"
#include "views/text/QnsWTextView.h"

namespace {

// Where the drag is, in the pane's local coordinates.
SPoint LocalPoint(const QnsWTextView& pane, const DragReference& drag) {
  SPoint point = drag.where;
  pane.GlobalToPortPoint(point);
  pane.PortToLocalPoint(point);
  return point;
}

// Whether the pane takes every item of the drag as a drop of its own kind.
bool TakesEveryItem(const DragReference& drag, QnsWTextView& pane) {
  return Drag::TakesEveryItem(
      drag, [&](std::uint32_t item) { return Drag::IsItemAcceptable(drag, item, &pane); });
}

// Offers each item to the pane; whether it took any.
bool TakesAnyItem(const DragReference& drag, QnsWTextView& pane) {
  const SPoint where = LocalPoint(pane, drag);
  const SRect bounds(where, where);
  return Drag::TakesAnyItem(
      drag, [&](std::uint32_t item) { return Drag::ReceiveItem(drag, item, bounds, &pane); });
}

}  // namespace

bool QnsWTextView::DragIsAcceptable(const DragReference& drag) {
  if (!TakesDrags() || drag.data == nullptr) return false;
  return TakesEveryItem(drag, *this) || CSpellCheckingWaste::DragIsAcceptable(drag);
}

bool QnsWTextView::DoDragReceive(const DragReference& drag) {
  if (!TakesDrags() || drag.data == nullptr) return false;
  if (!TakesAnyItem(drag, *this)) return CSpellCheckingWaste::DoDragReceive(drag);
  // The engine showed where text would go; nothing went there.
  LeaveDropArea(drag);
  return true;
}

bool QnsWTextView::IsAcceptable(URLDrag*) {
  return true;
}

bool QnsWTextView::Accept(URLDrag* drag, std::uint32_t, const SRect&) {
  // Text read as a URL may bring the blanks around it along.
  const std::string url = Parser::Trim(drag->GetURLData());
  if (url.empty() || Viewing() == nullptr) return false;
  AcceptURL(url);
  return true;
}

bool QnsWTextView::Accept(AttributeDrag* drag, std::uint32_t dragAttributes,
                          const SRect& itemBounds) {
  Recipient* table = Viewer().GetAttributeListTable();
  return table != nullptr && table->Accept(drag, dragAttributes, itemBounds);
}

bool QnsWTextView::IsAcceptable(AttributeTableDrag* drag) {
  Recipient* table = Viewer().GetAttributeListTable();
  return table == nullptr || table->IsAcceptable(drag);
}

bool QnsWTextView::Accept(AttributeTableDrag* drag, std::uint32_t dragAttributes,
                          const SRect& itemBounds) {
  Recipient* table = Viewer().GetAttributeListTable();
  return table != nullptr && table->Accept(drag, dragAttributes, itemBounds);
}

// The address and the key attribute that shows it are one undoable edit.
void QnsWTextView::AcceptURL(const std::string& url) {
  Node* note = Viewing();
  if (note == nullptr) return;
  {
    const StDropEdit edit(Viewer().GetDocument(), note);
    Viewer().PostAction(std::make_unique<ChangeAttributeAction>(note, "URL", url));
    // The model stores a set's text as it is given: the whole set is written,
    // with "URL" added once.
    ArgList keys(note->GetString("KeyAttributes"), ';');
    if (!keys.Has("URL")) {
      keys.push_back("URL");
      Viewer().PostAction(std::make_unique<ChangeAttributeAction>(note, "KeyAttributes", keys.ToString(";")));
    }
  }
  Viewer().LayoutTable(note);
  Viewer().KeyAttributesChanged();
}

/*
 * Builds a drag that carries an attribute's name in two flavours, whole and length-prefixed, with
 * the drawn name as its image. The name is copied at construction, so the task keeps no pointer to
 * the attribute.
 */
#include "textwindow/AttributeTableDragTask.h"

#include <QImage>

#include "foundation/text/UTF8.h"
#include "framework/panes/Offscreen.h"
#include "model/attributes/Attribute.h"
#include "platform/Port.h"
#include "views/drag/Drag.h"

namespace {

constexpr int kNameTextSize = 10;

// One length byte, then at most 255 bytes of the name, cut between characters.
std::string LengthPrefixed(const std::string& name) {
  // The length has to fit in one byte, hence 255. "Name" becomes a byte of 4 and its four bytes;
  // an empty name becomes a single zero byte.
  const std::string_view cut = UTF8::CutToBytes(name, 255);
  return std::string(1, char(cut.size())) + std::string(cut);
}

}  // namespace

AttributeTableDragTask::AttributeTableDragTask(const EventRecord& event, Attribute* attribute,
                                               const SRect& rect)
    : LDragTask(event),
      name_(attribute != nullptr ? attribute->Name() : std::string()),
      rect_(rect) {}

void AttributeTableDragTask::AddFlavors(QMimeData& drag) {
  AddFlavor(drag, Drag::kAttributeNameFlavor, name_);
  AddFlavor(drag, Drag::kClippingNameFlavor, LengthPrefixed(name_));
}

void AttributeTableDragTask::MakeDragRegion() {
  AddRectDragItem(ItemOutline(rect_));
  // The image is drawn from its own origin at 0, 0; the item's place on the screen enters only
  // with SetDragImage.
  const SRect bounds(0, 0, rect_.Width(), rect_.Height());
  const std::unique_ptr<Offscreen> image = Offscreen::Create(bounds);
  if (!image->BeginDrawing()) return;  // the drag goes on with its outline
  Port::Current().textSize = kNameTextSize;
  bounds.Draw(name_, -1);
  image->EndDrawing();
  SetDragImage(*image->Pixels(), Global(rect_).TopLeft(), kDarkerTranslucency);
}

/*
 * Packs what a Qt drag event says into one DragReference. FromEvent maps the pointer to global
 * coordinates through the target widget and recodes the modifiers and the drag's origin as bits.
 * The URL list is read here once and held by a shared pointer, so copies of the reference share
 * it.
 */
#include "views/drag/DragReference.h"

#include <QDropEvent>
#include <QWidget>

#include "framework/commanders/EventRecord.h"
#include "views/drag/Drag.h"
#include "views/drag/DragFlavors.h"

namespace {

std::uint16_t Modifiers(Qt::KeyboardModifiers keys) {
  std::uint16_t modifiers = 0;
  if (keys & Qt::ControlModifier) modifiers |= EventRecord::kCommandKey;
  if (keys & Qt::ShiftModifier) modifiers |= EventRecord::kShiftKey;
  if (keys & Qt::AltModifier) modifiers |= EventRecord::kOptionKey;
  if (keys & Qt::MetaModifier) modifiers |= EventRecord::kControlKey;
  return modifiers;
}

std::uint32_t Attributes(const QDropEvent& event, const QWidget& target) {
  // Qt names the source object only for a drag this process started.
  const auto* source = qobject_cast<const QWidget*>(event.source());
  // No source object gives kLeftSenderWindow alone. A source in the target's window gives
  // kInsideSenderApplication alone; one in another window, or one that is not a widget, gives
  // both.
  if (event.source() == nullptr) return Drag::kLeftSenderWindow;
  std::uint32_t attributes = Drag::kInsideSenderApplication;
  if (source == nullptr || source->window() != target.window()) {
    attributes |= Drag::kLeftSenderWindow;
  }
  return attributes;
}

}  // namespace

DragReference DragReference::FromEvent(const QDropEvent& event, const QWidget& target) {
  const QPoint global = target.mapToGlobal(event.position().toPoint());
  DragReference drag{event.mimeData(), SPoint(global.x(), global.y()),
                     Modifiers(event.modifiers()), Attributes(event, target), nullptr};
  if (drag.data != nullptr) {
    drag.urls = std::make_shared<const std::vector<std::string>>(DragFlavors::URLs(*drag.data));
  }
  return drag;
}

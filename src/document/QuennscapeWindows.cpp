/*
 * Converts between a document's open windows and the window records saved with it. RecordViews
 * refills the records by passing each window to save through Add, which picks the window class and
 * fits the measurements into 16 bits. RestoreViews goes the other way, turning each usable record
 * into a SavedWindow for DocumentWindows to open. Both handle the kinds from kMap to kTreemap and
 * text, and leave out the rest.
 */
#include "document/QuennscapeWindows.h"

#include <algorithm>
#include <limits>

#include "document/DocumentWindows.h"
#include "document/ViewFactory.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/records/WindowData.h"

namespace {

// Holds a value at the edge of the 16-bit range instead of letting it wrap: 40000 becomes 32767.
std::int16_t Pinned(long value) {
  return std::int16_t(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                       std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void QuennscapeWindows::RecordViews(const DocumentWindows& windows, WindowData& records) {
  records.Clear();
  for (const SavedWindow& window : windows.WindowsToSave()) Add(window, records);
}

bool QuennscapeWindows::Add(const SavedWindow& window, WindowData& records) {
  const int kind = ViewFactory::TheViewFactory().Get(window.kind);
  QuennscapeWinStruct record;
  // The range test relies on the map-like kinds being numbered in a row from kMap to kTreemap.
  if (kind >= ViewFactory::kMap && kind <= ViewFactory::kTreemap) {
    record.windowClass = QuennscapeWinStruct::kViewClass;
    record.kind = std::int16_t(kind);
  } else if (kind == ViewFactory::kText) {
    record.windowClass = QuennscapeWinStruct::kTextClass;
  } else {
    return false;
  }
  if (window.frame) {
    record.top = Pinned(window.frame->Top());
    record.left = Pinned(window.frame->Left());
    record.width = Pinned(long(window.frame->Right()) - window.frame->Left());
    record.height = Pinned(long(window.frame->Bottom()) - window.frame->Top());
  }
  if (window.note != nullptr) {
    record.noteID = std::uint32_t(window.note->GetQuennscapeID());
    record.creator = window.note->Creator();
  }
  record.active = window.active;
  record.vertical = Pinned(window.y);
  record.horizontal = Pinned(window.x);
  // Setting at Count, one past the last record, appends.
  records.Set(records.Count(), record);
  return true;
}

void QuennscapeWindows::RestoreViews(const WindowData& records, const Hypertext& model,
                                     DocumentWindows& windows) {
  for (std::size_t i = 0; i < records.Count(); ++i) {
    const int kind = records.WindowKind(i);
    const bool text = kind == ViewFactory::kText || kind == ViewFactory::kAnyTextWindow;
    if (!text && (kind < ViewFactory::kMap || kind > ViewFactory::kTreemap)) continue;
    SavedWindow window;
    window.kind = ViewFactory::GetKind(text ? ViewFactory::kText : kind);
    window.note = records.ForNode(i, &model);
    if (window.note == nullptr && text) continue;
    if (window.note == nullptr) window.note = model.Root();
    SRect frame = records.Frame(i);
    // The top is at least 2 * 20 = 40. The frame moves without changing size: top 10 and bottom
    // 310 become 40 and 340.
    const int top = std::max(frame.Top(), 2 * kMenuBarHeight);
    const int left = std::max(frame.Left(), 0);
    window.frame = SRect(left, top, left + frame.Right() - frame.Left(), top + frame.Bottom() - frame.Top());
    SPoint scroll;
    records.ScrollPosition(i, scroll);
    window.x = scroll.h;
    window.y = scroll.v;
    window.active = records.IsActive(i);
    if (windows.RestoreWindow(window) && text) window.note->Select();
  }
  // Left until the loop is done, since a window opened later could otherwise end up in front.
  windows.ActivateRestored();
}

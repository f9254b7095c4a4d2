/*
 * Keeps one link record per button and shows its state through the button's title and value. Set
 * is the way in for filling, emptying and renaming alike: Clear passes it an empty record, and
 * UpdateSelf passes the parked one again. The value decides whether a click is taken, 0 for yes
 * and 1 for no.
 */
#include "palettes/toolbar/Tunnel.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "model/document/Hypertext.h"
#include "model/links/Linked.h"
#include "model/notes/Node.h"
#include "views/Linkable.h"

namespace {

constexpr const char* kEmptyTitle = "-empty-";

// The desktop's drag highlight, made darker so that it shows on a button.
QString HighlightColorName() {
  return QApplication::palette().color(QPalette::Highlight).darker(130).name();
}

}  // namespace

Tunnel::Tunnel(const SPaneInfo& info, MessageT valueMessage)
    : LBevelButton(info, valueMessage, kEmptyTitle, Behavior::kToggleButton) {
  AdoptValue(1);
}

void Tunnel::Set(const LinkRecord& record) {
  parked_ = record;
  const bool full = parked_.source != nullptr;
  SetDescriptor(full ? parked_.source->Name() : kEmptyTitle);
  AdoptValue(full ? 0 : 1);
  Refresh();
}

void Tunnel::UpdateSelf(const Node* note) {
  if (IsEmpty()) return;
  // Checked whichever note has changed, so the source need not be the one reported.
  if (parked_.source->IsHidden()) {
    Clear();
  } else if (note != nullptr && static_cast<const Linked*>(note) == parked_.source) {
    // Parking the same record again reads the source's name afresh.
    Set(parked_);
  }
}

void Tunnel::Highlight(bool on) {
  if (on == highlighted_) return;
  highlighted_ = on;
  ShowHighlight(*this, on);
}

void Tunnel::ShowHighlight(LBevelButton& button, bool on) {
  QWidget* widget = button.GetWidget();
  widget->setStyleSheet(on ? QStringLiteral("QToolButton { border: 2px solid %1; }")
                                 .arg(HighlightColorName())
                           : QString());
  widget->repaint();
}

void Tunnel::HotSpotResult() {
  if (IsEmpty()) return;
  SRect frame;
  CalcPortFrameRect(frame);
  SPoint centre((frame.Left() + frame.Right()) / 2, (frame.Top() + frame.Bottom()) / 2);
  PortToGlobalPoint(centre);
  // Tracking gets a copy, so the parked link is still there for the next click.
  LinkRecord copy = parked_;
  Linkable::Track(centre, copy);
}

WebTunnel::WebTunnel(const SPaneInfo& info) : Tunnel(info, msg_WebTunnelClicked) {
  // Set of this class touches neither title nor value, so the button keeps its name and takes
  // clicks even while empty.
  SetDescriptor("Web");
  AdoptValue(0);
}

void WebTunnel::Set(const LinkRecord& record) {
  Refresh();
  // Stored before the broadcast, since listeners read the record back through Get.
  Store(record);
  if (!IsLinkAcceptable(record)) return;
  std::int32_t pane = GetPaneID();
  BroadcastMessage(msg_TunnelFilled, &pane);
}

bool WebTunnel::IsLinkAcceptable(const LinkRecord& record) const {
  const Linked* source = record.source;
  if (source == nullptr || !source->CanLink() || source->IsHidden()) return false;
  const Hypertext* document = source->GetHypertext();
  if (document != nullptr && source == static_cast<const Linked*>(document->Root())) return false;
  return record.sourceLength > 0;
}

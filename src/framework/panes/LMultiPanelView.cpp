/*
 * Keeps a list of panels counted from 1 and one current index, where 0 means that none is shown. A
 * control's message leads through ListenToMessage to SwitchToPanel, which makes a missing view,
 * hides the old panel and shows the new one.
 */
#include "framework/panes/LMultiPanelView.h"

#include "framework/commanders/UReanimator.h"

LMultiPanelView::LMultiPanelView(const SPaneInfo& info, const SViewInfo& viewInfo,
                                 LCommander* commander)
    : LView(info, viewInfo), commander_(commander) {}

void LMultiPanelView::AddPanel(ResIDT panelID, LView* panel, std::uint16_t atIndex) {
  // Index 0 counts as 1 and anything too large appends: with two panels, kAtEnd becomes 3.
  const std::size_t at = std::min<std::size_t>(atIndex == 0 ? 1 : atIndex, panels_.size() + 1);
  panels_.insert(panels_.begin() + std::ptrdiff_t(at - 1), Panel{panelID, panel});
  // The shown panel has moved up one place, so the index follows it.
  if (current_ >= std::int32_t(at)) ++current_;
  if (panel == nullptr) return;
  panel->PutInside(this);
  if (std::int32_t(at) != current_) panel->Hide();
}

void LMultiPanelView::SwitchToPanel(std::int32_t index) {
  if (index < 1 || index > GetPanelCount() || index == current_) return;
  Panel& panel = panels_[std::size_t(index - 1)];
  if (panel.view == nullptr) {
    panel.view = UReanimator::CreateView(panel.resourceID, this, commander_);
    panel.view->PlaceInSuperImageAt(0, 0, false);
  }
  // Creation comes before this, so if it throws, the old panel is still shown and current.
  if (LView* shown = GetCurrentPanel()) shown->Hide();
  current_ = index;
  panel.view->Show();
  panel.view->Refresh();
}

LView* LMultiPanelView::GetCurrentPanel() const {
  return GetPanel(current_);
}

LView* LMultiPanelView::GetPanel(std::int32_t index) const {
  return index >= 1 && index <= GetPanelCount() ? panels_[std::size_t(index - 1)].view : nullptr;
}

void LMultiPanelView::ListenToMessage(MessageT message, void* ioParam) {
  if (ioParam == nullptr) return;
  if (switchMessage_ != msg_AnyMessage && message != switchMessage_) return;
  SwitchToPanel(*static_cast<std::int32_t*>(ioParam));
}

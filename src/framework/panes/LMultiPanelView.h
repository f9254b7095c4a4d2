// A view that shows one of several panels at a time (the panels behind a row
// of tabs). Each panel is a view made from its view resource the first time
// it is shown, at the top left of this view's image; panels already shown stay
// made, hidden while another is shown. Listening to a control, it shows the
// panel whose number the message carries (a pointer to std::int32_t).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/commanders/Commands.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/LView.h"

class LCommander;

class LMultiPanelView : public LView, public LListener {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("mpvw");
  static constexpr std::uint16_t kAtEnd = 0xFFFF;

  // Panels' commander panes go under the commander.
  LMultiPanelView(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  // Adds a panel (made later from the resource, or the view given, which goes
  // into this view) at the index, 1 to the count + 1; kAtEnd appends.
  void AddPanel(ResIDT panelID, LView* panel = nullptr, std::uint16_t atIndex = kAtEnd);
  // Shows the panel with the index (making it when it is not made yet) and
  // hides the one shown; an index outside the panels changes nothing.
  void SwitchToPanel(std::int32_t index);
  std::int32_t GetPanelCount() const { return std::int32_t(panels_.size()); }
  // 0 before any panel was shown.
  std::int32_t GetCurrentIndex() const { return current_; }
  LView* GetCurrentPanel() const;
  // The panel if made; null otherwise.
  LView* GetPanel(std::int32_t index) const;

  // The message that switches panels; msg_AnyMessage (the default): every one.
  void SetSwitchMessage(MessageT message) { switchMessage_ = message; }
  void ListenToMessage(MessageT message, void* ioParam) override;

 private:
  struct Panel {
    ResIDT resourceID;
    LView* view;
  };

  std::vector<Panel> panels_;
  std::int32_t current_ = 0;
  LCommander* commander_;
  MessageT switchMessage_ = msg_AnyMessage;
};

// The fixture of the Inspector's and Quick Stamp's tests: the Attributes
// palette's document (Desk holding Plans, Market and Garden) with the three
// notes given colours of their own, the action language installed, and the
// windows opened by the document's commands.
#pragma once

#include <string>
#include <vector>

#include "framework/controls/LControl.h"
#include "framework/controls/LPopupButton.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/SelectionPolicy.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/inspector/InspectorView.h"
#include "palettes/inspector/InspectorViewPanel.h"
#include "palettes/inspector/QuickStamp.h"
#include "support/ReadDocument.h"

namespace inspector_test {

// The user chooses the item of a pop-up or clicks a check box.
inline void Choose(EPane* panes, PaneIDT popup, int item) {
  LControl* control = panes->GetControl(popup);
  ASSERT_NE(control, nullptr) << "no pop-up " << popup;
  control->SetValue(item);
}
inline void Click(EPane* panes, PaneIDT box) {
  LControl* control = panes->GetControl(box);
  ASSERT_NE(control, nullptr) << "no control " << box;
  control->SimulateHotSpotClick();
}
// The item reading the text, as the user finds it in the pop-up.
inline int ItemOf(EPane* panes, PaneIDT popup, const std::string& text) {
  LPopupButton* button = panes->GetPopupButton(popup);
  for (int item = 1; button != nullptr && item <= button->CountMenuItems(); ++item) {
    if (button->GetMenuItemText(item) == text) return item;
  }
  return 0;
}

}  // namespace inspector_test

class InspectorTest : public AttributePaletteTest {
 protected:
  static constexpr CommandT cmd_Inspector = 1562;
  static constexpr CommandT cmd_QuickStamp = 1506;

  InspectorTest() {
    AgentActionLanguage::Install();
    InspectorView::Register();
    QuickStamp::Register();
    plans->Set("Color", std::string("red"));
    market->Set("Color", std::string("green"));
    garden->Set("Color", std::string("blue"));
    notes = {plans, market, garden};
  }

  template <typename Window>
  Window* Open(CommandT command) {
    document->ProcessCommand(command);
    for (LWindow* window : UDesktop::GetWindows()) {
      if (auto* found = dynamic_cast<Window*>(window)) return found;
    }
    return nullptr;
  }

  // The notes selected, as a click on the map selects them; the windows hear it.
  void Select(const std::vector<Node*>& chosen) {
    SelectionPolicy* selection = model->Selection();
    selection->ClearSelection();
    for (Node* note : chosen) selection->SetSelection(note, true);
    model->RedrawAllViews();
  }

  // The Inspector with the tab of the panel in front.
  template <typename Panel>
  Panel* ShowPanel(InspectorView* inspector, PaneIDT panel) {
    inspector->ShowPanel(panel);
    return dynamic_cast<Panel*>(inspector->Panel(panel));
  }

  // The values the notes show of the attribute.
  std::vector<std::string> Values(const std::string& attribute) const {
    std::vector<std::string> values;
    for (const Node* note : notes) values.push_back(note->GetString(attribute));
    return values;
  }

  std::vector<Node*> notes;
};

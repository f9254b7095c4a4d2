// The Inspector's text panel: the background colour of the selected notes'
// text and its paragraph and line spacing, each change one undoable edit of
// every selected note.
#pragma once

#include "actions/menus/ColorMenus.h"
#include "palettes/inspector/InspectorViewPanel.h"

class InspectorTextPanel : public InspectorViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Txtp");
  static constexpr PaneIDT kBackground = 83;
  static constexpr PaneIDT kBackgroundModifier = 84;
  static constexpr PaneIDT kBackgroundSwatch = 85;
  static constexpr PaneIDT kParagraphSpacing = 86;
  static constexpr PaneIDT kLineSpacing = 87;
  // The line-spacing item that takes the notes' own spacing away.
  static constexpr const char* kNormal = "normal";

  InspectorTextPanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  void ForHypertext(Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;

  virtual void DoBackground();
  // Item n writes the spacing 2n - 2.
  virtual void DoParagraphSpacing();
  // An item "150%" writes 150.
  virtual void DoLineSpacing();

 protected:
  void FinishCreateSelf() override;
  void BuildSelf(const NodeVector& selection) override;
  void EnableAllControls(bool enable) override;

 private:
  ColorMenus background_;
};

// The Inspector's name panel: how the selected notes' names are drawn (their
// colour, alignment, bold and strike-through), each change one undoable edit
// of every selected note.
#pragma once

#include "actions/menus/ColorMenus.h"
#include "palettes/inspector/InspectorViewPanel.h"

class InspectorNamePanel : public InspectorViewPanel {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tsnm");
  static constexpr PaneIDT kColor = 70;
  static constexpr PaneIDT kColorModifier = 71;
  static constexpr PaneIDT kColorSwatch = 72;
  static constexpr PaneIDT kAlignment = 73;
  static constexpr PaneIDT kBold = 74;
  static constexpr PaneIDT kStrike = 75;
  // The alignment item that takes the notes' own alignment away.
  static constexpr const char* kNormal = "normal";

  InspectorNamePanel(const SPaneInfo& info, const SViewInfo& viewInfo, LCommander* commander);

  void ForHypertext(Hypertext* document) override;
  void ListenToMessage(MessageT message, void* ioParam) override;

  virtual void DoColor();
  virtual void DoAlign();
  virtual void DoBold();
  virtual void DoStrike();

 protected:
  void FinishCreateSelf() override;
  void BuildSelf(const NodeVector& selection) override;
  void EnableAllControls(bool enable) override;

 private:
  void PostBoolean(const char* attribute, PaneIDT box);

  ColorMenus color_;
};

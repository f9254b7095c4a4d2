// The Inspector (view kind 211, window 256): a palette of six panels behind
// tabs that change how the notes selected in its document look (body, border,
// shadow, name, text) and stamp one attribute on them. The Inspector only holds
// the tabs; it installs every panel made so far again at each change notice
// of its document, so that each shows the selection as it now is.
#pragma once

#include "palettes/HypertextViewPalette.h"
#include "palettes/PaletteMessages.h"

class InspectorViewPanel;
class LMultiPanelView;

class InspectorView : public HypertextViewPalette {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tins");
  static constexpr ResIDT kWindow = 256;
  static constexpr int kKind = 211;
  static constexpr PaneIDT kTabs = 100;
  static constexpr PaneIDT kPanels = 101;
  // Tab n shows the panel numbered kPanelBase + n.
  static constexpr PaneIDT kPanelBase = 649;
  static constexpr int kPanelCount = 6;
  static constexpr PaneIDT fillPanel = 650;
  static constexpr PaneIDT borderPanel = 651;
  static constexpr PaneIDT shadowPanel = 652;
  static constexpr PaneIDT namePanel = 653;
  static constexpr PaneIDT textPanel = 654;
  static constexpr PaneIDT stampPanel = 655;

  // Registers the window, its panels and its maker ("InspectorView").
  static void Register();
  // The Inspector of the document, shown; 'nilP' when its window cannot be made.
  static InspectorView* Create(Hypertext* document, LCommander* commander);

  InspectorView(const SWindowInfo& info, LCommander* superCommander);

  // Installs every panel made so far and sets the title.
  virtual void Set();
  // A panel number (650 to 655) or a tab number (1 to 6) to the front.
  void ShowPanel(int panel) override;
  // The panel with the number, when it has been made.
  InspectorViewPanel* Panel(PaneIDT panel);

  // The root note's name, then the one selected note's or the count of them.
  std::string WindowTitle() const override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override { return false; }
  void Update(const Node* note) override;
  void UpdateAfterRules(const Node* note) override {}

 protected:
  void FinishCreateSelf() override;

 private:
  LMultiPanelView* Panels();
};

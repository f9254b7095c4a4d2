// The Attributes palette (view kind 202, window 247): six panels behind a row
// of tabs, for the document's user attributes, built-in attributes, named
// colours, stamps, link types and macros. The palette only holds the tabs,
// hands each panel the document and its own broadcaster, passes scrolling and
// typeahead on to the panels, and installs them again whenever the document
// reports a change that concerns them; all editing happens in the panels.
#pragma once

#include "palettes/HypertextViewPalette.h"
#include "palettes/PaletteMessages.h"

class AttributeViewPanel;
class LMultiPanelView;

class AttributeView : public HypertextViewPalette {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cavw");
  static constexpr ResIDT kWindow = 247;
  static constexpr int kKind = 202;
  static constexpr PaneIDT kTabs = 100;
  static constexpr PaneIDT kPanels = 101;
  // Tab n shows the panel numbered kPanelBase + n.
  static constexpr PaneIDT kPanelBase = 599;
  static constexpr int kPanelCount = 6;
  static constexpr PaneIDT userPanel = 600;
  static constexpr PaneIDT systemPanel = 601;
  static constexpr PaneIDT colorPanel = 602;
  static constexpr PaneIDT stampPanel = 603;
  static constexpr PaneIDT linkPanel = 604;
  static constexpr PaneIDT macroPanel = 605;
  // Notices that rebuild the panels when they name a note.
  static constexpr ChangeMask kDefinitionChanges = 0x100;

  // Registers the palette's classes, its window and panels, and its maker
  // ("AttributeView"), which opens it on the panel a palette showed last
  // (Note > Attributes then brings the Stamps panel to the front).
  static void Register();
  // The palette of the document, shown; 'nilP' when its window cannot be made.
  static AttributeView* Create(Hypertext* document, LCommander* commander);

  AttributeView(const SWindowInfo& info, LCommander* superCommander);

  // Installs every panel made so far and sets the title.
  virtual void Set();
  virtual void TryToInstall(AttributeViewPanel* panel);
  // A panel number (600 to 605) or a tab number (1 to 6) to the front.
  void ShowPanel(int panel) override;
  // The tab in front, 1 to 6.
  int CurrentTab();
  // The panel with the number, when it has been made.
  AttributeViewPanel* Panel(PaneIDT panel);
  // False while Set installs the panels.
  bool IsReady() const { return ready_; }

  std::string WindowTitle() const override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool HandleKeyPress(const EventRecord& event) override;
  void MouseWheel(long delta) override;
  void DoTypeahead() override;
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override { return false; }
  void Update(const Node* note) override;
  void UpdateAfterRules(const Node* note) override {}

 protected:
  void FinishCreateSelf() override;

 private:
  LMultiPanelView* Panels();

  bool ready_ = false;
};

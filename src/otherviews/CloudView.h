// The word cloud window (view kind 208): the most common words of the viewed
// note, of the note with its descendants, or of the whole document, one
// cloud under each of three tabs (pane 103). Words of the stop list
// ("stoplist.txt" of the configuration folder and the document's note named
// "stoplist") are left out. Copy puts the shown cloud on the clipboard.
#pragma once

#include <cstdint>
#include <string>

#include "model/profiles/WordList.h"
#include "views/HypertextView.h"

class CloudPane;
class LMultiPanelView;

class CloudView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Clou");
  static constexpr ResIDT kCloudWindow = 217;
  static constexpr int kKind = 208;
  static constexpr PaneIDT kPanels = 1;
  static constexpr PaneIDT kTabs = 103;
  static constexpr PaneIDT kNotePane = 1600;
  static constexpr PaneIDT kSectionPane = 1601;
  static constexpr PaneIDT kDocumentPane = 1602;
  static constexpr const char* kTitle = "Word Cloud: ";

  // The window class, its window and its maker ("CloudView").
  static void Register();
  // The cloud of the note, shown; 'nilP' when the window cannot be made.
  static CloudView* Create(Hypertext* document, Node* note, LCommander* commander);

  CloudView(const SWindowInfo& info, LCommander* superCommander);

  // Gives the panes the document and the stop list, and retitles the window.
  virtual void Set();
  // The cloud of the shown tab to the clipboard.
  virtual void CopyText() const;
  // Shows the cloud of that tab (1 to 3) or of that pane (1600 to 1602).
  void ShowPanel(int panel) override;
  // The pane of the shown tab.
  CloudPane* ShownPane() const;
  CloudPane* CloudFor(PaneIDT pane) const;
  WordList StopList() const override { return stopList_; }

  void DoGoTo(Node* note, long anchor) override;
  void SetParent(Node* note) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  bool IsInView(const Node* note) const override;
  std::string WindowTitle() const override;

 protected:
  void FinishCreateSelf() override;

 private:
  void LoadStopList();
  std::int32_t ShownTab() const;

  WordList stopList_;
  bool stopListLoaded_ = false;
};

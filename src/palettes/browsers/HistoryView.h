// The History window (view kind 8, window 215) of both document formats: the
// document's reading history, oldest visit first, with an empty row after the
// newest. Opening a row cuts the history back to that visit and opens the
// note's text; "Cut Back" cuts it back to the chosen visit, "Clear" empties
// it. The window rebuilds its list whenever the history says it changed.
#pragma once

#include <string>

#include "model/document/ModelBroadcaster.h"
#include "palettes/PaletteMessages.h"
#include "views/HypertextView.h"

class HistoryItem;
class NodeList;

class HistoryView : public HypertextView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Hisv");
  static constexpr ResIDT kWindow = 215;
  static constexpr int kKind = 8;
  static constexpr PaneIDT kList = 2000;
  static constexpr PaneIDT kClearButton = 3026;
  static constexpr PaneIDT kRewindButton = 3030;
  static constexpr const char* kTitle = "History";

  // Registers the window class, the window and its maker ("HistoryView").
  static void Register();
  // The window on the document's history, shown and in front; 'nilP' when
  // it cannot be made.
  static HistoryView* HistoryViewer(Hypertext* document, LCommander* commander);

  HistoryView(const SWindowInfo& info, LCommander* superCommander);
  ~HistoryView() override;

  // Fills the list from the history and chooses the newest visit.
  virtual void Set();
  // Chooses the row (1 the oldest visit); nothing for a row below 1.
  virtual void SelectItem(std::uint32_t row);
  // The chosen row, 0 for none.
  virtual std::uint32_t SelectedItem() const;
  // The visit of the chosen row; null for none or for the empty row.
  virtual const HistoryItem* ChosenHistoryItem() const;

  void ListenToMessage(MessageT message, void* ioParam) override;
  void Update(const Node* note) override { Set(); }
  void DoRedraw(const Node* note) override { Set(); }
  void MouseWheel(long delta) override;
  std::string WindowTitle() const override { return kTitle; }

 protected:
  void FinishCreateSelf() override;

 private:
  // Hears the history's kChanged, which the framework's listening cannot.
  class HistoryWatch : public ModelListener {
   public:
    explicit HistoryWatch(HistoryView& view) : view_(view) {}
    void ListenToMessage(long message, const void* data) override;

   private:
    HistoryView& view_;
  };

  void OpenChosen();
  void RewindToChosen();

  NodeList* list_ = nullptr;
  HistoryWatch watch_{*this};
};

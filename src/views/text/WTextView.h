// The pane that shows one styled-text engine instance in a window: it turns
// the framework's clicks, keys, idle time, activation, scrolling and panel
// printing into engine calls through its WText base, keeps the engine's view
// and destination rectangles in step with its frame and image, and answers
// the standard editing commands. The base of the spell-checking pane and of
// the note text pane; it knows nothing of notes or links.
//
// Coordinates: local coordinates are those of the image, whose top left is
// (0, 0); the engine's destination rectangle is the image rectangle and its
// view rectangle the local frame. When the text scrolls inside the engine,
// CheckScroll moves the image to match.
#pragma once

#include <QVariant>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/drawing/PColor.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/panes/LView.h"
#include "framework/text/WText.h"
#include "views/ViewCommands.h"
#include "views/ViewMessages.h"

class InputMethodFilter;
class LMenu;
class LScrollerView;
class QInputMethodEvent;
class QPainter;
struct DragReference;

// What a text pane is made with, beyond its pane and view descriptions.
struct STextViewInfo {
  std::uint16_t textAttributes = 0xF000;
  ResIDT textTraitsID = 0;
  // Kept; this class loads no text.
  ResIDT initialTextID = 0;
  // Features the engine starts with (bit n: feature n); 0x9 is always added.
  std::uint32_t engineFlags = 0xDC5;
  RGBColor background{0xFFFF, 0xFFFF, 0xFFFF};
};

class WTextView : public LView, public LCommander, public LPeriodical, public WText, public LBroadcaster {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("WTxV");
  // How far outside its frame a pane inside a scroller still takes drops.
  static constexpr std::int32_t sMaxScrollDelta = 32;

  // Text attribute bits.
  static constexpr std::uint16_t kSelectable = 0x2000;
  static constexpr std::uint16_t kWordWrap = 0x1000;
  static constexpr std::uint16_t kInsetInScroller = 0x0400;
  static constexpr std::uint16_t kActivateScroller = 0x0200;
  static constexpr std::uint16_t kKeepTopLine = 0x0100;

  // The editing commands it answers.
  // String lists of the Undo and Redo item texts, entry (kind + 1).
  static constexpr ResIDT kUndoStrings = 400;
  static constexpr ResIDT kRedoStrings = 401;
  // Registers the program's Undo and Redo item texts, one per kind of step
  // the engine undoes; start-up calls it.
  static void RegisterTexts();

  WTextView(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
            LCommander* superCommander);
  ~WTextView() override;

  // Both bases know these names: the pane's meanings win here; the engine's
  // are reached as WText::Click and WText::IsActive.
  using LView::Click;
  using LPane::IsActive;

  std::uint16_t GetTextAttributes() const { return textAttributes_; }

  // The range's TEXT, styl, SOUP, WEpf and WEru flavours one after another,
  // each as a 32-bit length and its bytes.
  virtual std::string CopyIntoNativeH(std::int32_t start, std::int32_t end);
  virtual void AESetStyle(std::int16_t mode, const TextStyleRecord& style, bool record);
  void SetTextSelection(std::int32_t start, std::int32_t end) override;
  virtual void AdjustImageToText();
  void CheckScroll() override;
  // After an edit laid out: the caret's scroll, the image fitted to the
  // text, the input method told where the caret went.
  void FollowText();
  virtual void AlignWasteViewRects();
  virtual void AdaptToEnclosingScroller();
  bool ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;
  virtual void SelectAll();
  bool HandleKeyPress(const EventRecord& event) override;
  // An input method's composed text goes in as typed keys do; its questions
  // are answered from the engine, the caret in the widget's coordinates. The
  // pane's widget hands them over (InputMethodFilter).
  void TakeInputMethodEvent(QInputMethodEvent& event);
  QVariant AnswerInputMethodQuery(Qt::InputMethodQuery query);
  // Either colour may be null (kept).
  virtual void SetForeAndBackColor(const RGBColor* fore, const RGBColor* back);
  void SpendTime(const EventRecord& event) override;
  virtual void EraseUpdateArea(QPainter& painter, const SRect& area);
  void UserChangedText() override;
  virtual void AESetRuler(std::int16_t mode, const TextRuler& ruler, bool record);
  virtual LMenu* GetContextualMenu() { return contextualMenu_; }
  virtual void SetContextualMenu(LMenu* menu) { contextualMenu_ = menu; }
  virtual void InitTextView();
  virtual bool IsInSelection(SPoint point);
  // Drags of the selection and drops of text; none of them does anything (or
  // each answers no) when the engine is read-only or takes no drags.
  // Starts a drag of the selection from a press at the local point.
  virtual void BeginDrag(SPoint point, const SMouseDownEvent& event);
  virtual bool DragIsAcceptable(const DragReference& drag);
  // Inserts the dragged text where it was dropped; false when refused.
  virtual bool DoDragReceive(const DragReference& drag);
  virtual void HiliteDropArea(const DragReference& drag);
  virtual void UnhiliteDropArea(const DragReference& drag);
  // The drop caret follows the drag from entering the pane to leaving it.
  virtual void EnterDropArea(const DragReference& drag);
  virtual void InsideDropArea(const DragReference& drag);
  virtual void LeaveDropArea(const DragReference& drag);
  // Whether a drag at the port point is over the pane; inside a scroller the
  // frame reaches sMaxScrollDelta further on each side.
  virtual bool PointInDropArea(SPoint portPoint);
  bool IsDropAreaHilited() const { return dropHilited_; }
  // A drop moves the text only within the pane it is dragged from, and
  // copies it with Ctrl held.
  bool DropMoves(const DragReference& drag) const;
  virtual void ScrolledImageReport(std::int32_t dh, std::int32_t dv);
  virtual bool CursorInView(std::int32_t offset);
  virtual bool IsContextualMenuClick(const SMouseDownEvent& event);
  virtual void DoContextualMenu(const SMouseDownEvent& event);
  virtual void DoContextualItem(LMenu* menu, int item) {}
  virtual void DoContextualHelp() {}
  virtual int GetContextualHelpType() { return 0; }
  virtual std::string GetContextualHelpString() { return {}; }
  virtual void InitTextTraits();
  virtual void InitLoadText() {}

  // The selected part of the plain text (what scripting reads).
  virtual std::string GetSelection();
  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;
  void MoveBy(std::int32_t dh, std::int32_t dv, bool refresh) override;
  void AdaptToNewSurroundings() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;
  void ApplyForeAndBackColors() const override;
  void ScrollImageBy(std::int32_t dh, std::int32_t dv, bool refresh) override;
  void ReconcileFrameAndImage(bool refresh) override;

  // Printing by panels: one across, the engine's pages down.
  virtual void CountPanels(std::int32_t& horizontal, std::int32_t& vertical);
  virtual bool ScrollToPanel(std::int32_t horizontal, std::int32_t vertical);
  virtual void PrintPanelSelf(std::int32_t vertical, QPainter& painter);
  // The engine's view and destination rectangles and the image position.
  virtual std::string SavePlace();
  virtual void RestorePlace(const std::string& place);

  // The pane's colours.
  RGBColor GetForeColor() const { return foreColor_; }
  RGBColor GetBackColor() const { return backColor_; }
  LScrollerView* GetEnclosingScroller() const { return scroller_; }

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;
  void BeTarget() override;
  void DontBeTarget() override;
  // The engine is there, takes drags and is not read-only.
  bool TakesDrags();
  // Starts a drag when a press on the selection moves before release, as the
  // engine's click does; true when it did.
  bool DragFromSelection(const SMouseDownEvent& event);

 private:
  // Blinks the caret when due; sleep is the ticks until the next blink.
  void BlinkCaret(std::uint32_t& sleep);
  enum class KeyClass { kTyped, kDelete, kCursor, kExtra, kPassUp };
  KeyClass Classify(const EventRecord& event) const;
  // While the button stays down, the selection reaches from what the click
  // selected to the character under the mouse.
  void TrackSelection();
  // Runs an editing command of the engine; false when read-only.
  bool EngineCommand(std::int16_t (WText::*operation)());
  bool ReadOnly() { return FeatureFlag(TextFeature::kReadOnly, TextFeature::kTest) != 0; }
  // Whether the mouse leaves the drag slop around the press (both in the
  // focused pane's local coordinates) before release.
  static bool MouseMovesBeforeRelease(const SMouseDownEvent& event);
  SPoint DragLocalPoint(const DragReference& drag) const;
  void TakeDrops();
  void DrawDropHilite(QPainter& painter);
  bool Selectable() const { return (textAttributes_ & kSelectable) != 0; }
  bool HasSelection();
  std::int32_t RunAtSelection();
  // Tells an input method working on the pane where the caret and text now are.
  void UpdateInputMethod();
  static void Redraw(TextEngine* engine);

  std::uint16_t textAttributes_;
  ResIDT textTraitsID_;
  ResIDT initialTextID_;
  std::uint32_t engineFlags_;
  std::int32_t storedImageWidth_;
  RGBColor foreColor_;
  RGBColor backColor_;
  LMenu* contextualMenu_ = nullptr;
  std::unique_ptr<InputMethodFilter> inputMethod_;
  LScrollerView* scroller_ = nullptr;
  bool hasScroller_ = false;
  std::int16_t horizontalMargin_ = 0;
  std::int16_t verticalMargin_ = 0;
  bool deletionRun_ = false;
  bool dropHilited_ = false;
  // The pane a drag of its selection runs from, while it runs.
  static WTextView* sDragSource;
};

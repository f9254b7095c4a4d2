// One instance of the program's styled-text engine: a QTextDocument with the
// selection, rectangles, features, undo, embedded objects, marks and callbacks
// that the text panes work through (always by way of WText). Offsets are
// UTF-16 code units of the text; paragraph breaks count one unit each and keep
// the character they were written with ('\r', '\n' or U+2029).
//
// Coordinates: the view rectangle is the part of the pane the text shows in;
// the destination rectangle places the text (its top left is the origin of the
// first line, its width the wrap width). Both are in the pane's coordinates.
#pragma once

#include <QString>
#include <QTextBlock>
#include <QMetaObject>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "framework/text/TextDrawCache.h"
#include "framework/text/TextRunLooks.h"
#include "framework/text/TextTags.h"

class QInputMethodEvent;
class QMimeData;
class QPainter;
class QRectF;
class RunParagraphs;
class TextEngine;
class TextObjectHandler;
class TextPrintSession;
class TextUndoStack;

// The engine calls these; the pane installs them (SetInfo).
using TextFluxProc = void (*)(std::int32_t offset, std::int32_t delta, TextEngine* engine);
using TextViewProc = void (*)(TextEngine* engine);
// Answers true when it swallowed the key (the engine then ignores it).
using TextKeyFilterProc = bool (*)(const std::u16string& keyText, std::uint16_t modifiers,
                                   TextEngine* engine);

// A flavour's bytes, as Put takes and StreamRange gives them.
struct TextFlavorData {
  FourCharCode type = 0;
  std::string bytes;
};

// Attributes for one range, as SetAttributes takes them; the arrays stay the
// caller's.
struct TextAttributeRun {
  std::int32_t start = 0;
  std::int32_t end = 0;
  int count = 0;
  const FourCharCode* tags = nullptr;
  const void* const* values = nullptr;
  const std::int32_t* sizes = nullptr;

  // Appends the tags, sizes and values of the run's paragraph attributes, or
  // of its character attributes: all that setting them reads.
  void AppendKey(std::string& key, bool paragraphs) const;
};

// A range marked for drawing apart from the selection (spelling, search
// hits); marks move with edits of the text.
struct TextMark {
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int16_t style = 0;  // kSpellingMark or kSearchMark
  bool operator==(const TextMark&) const = default;
};

class TextEngine {
 public:
  static constexpr std::int16_t kSpellingMark = 1;
  static constexpr std::int16_t kSearchMark = 2;
  // Put options: leave the selection as it was instead of after the text.
  static constexpr std::uint32_t kPutKeepSelection = 0x1;

  // The flags are the features initially set: bit n is feature n.
  TextEngine(const SRect& destRect, const SRect& viewRect, std::uint32_t flags);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Whether the pointer names an engine that exists now.
  static bool IsLive(const TextEngine* engine);

  QTextDocument& Document() { return document_; }

  // Text.
  std::int32_t GetTextLength() const;
  char16_t GetChar(std::int32_t offset) const;
  // The text of a range, paragraph breaks as written.
  std::u16string GetText(std::int32_t start, std::int32_t end) const;
  // Replaces the whole text by plain text (UTF-8) in the typing style.
  void UseText(std::string_view utf8);
  // Replaces the range by text in the given encoding flavour (TEXT, UTF8,
  // utxt), styled by the 'styl' flavour when given and holding the objects of
  // a 'SOUP' flavour; the rulers of a 'WEru' flavour are applied after.
  std::int16_t Put(std::int32_t start, std::int32_t end, std::string_view text, FourCharCode encoding,
                   std::uint32_t options, const std::vector<TextFlavorData>& flavors);
  // A range in one flavour.
  std::int16_t StreamRange(std::int32_t start, std::int32_t end, FourCharCode flavor,
                           std::string& out) const;
  std::int16_t Delete();
  std::int16_t ChangeCase(std::int16_t toUpper);

  // Selection.
  void GetSelection(std::int32_t& start, std::int32_t& end) const;
  void SetSelection(std::int32_t start, std::int32_t end);
  bool IsActive() const { return active_; }
  void Activate();
  void Deactivate();

  // Geometry.
  // Its height is the text's: the bottom follows the last line.
  SRect GetDestRect() const;
  SRect GetViewRect() const { return viewRect_; }
  void SetDestRect(const SRect& rect);
  void SetViewRect(const SRect& rect);
  // Height of lines startLine ... endLine - 1.
  std::int32_t GetHeight(std::int32_t startLine, std::int32_t endLine);
  std::int32_t OffsetToLine(std::int32_t offset);
  void GetLineRange(std::int32_t line, std::int32_t& start, std::int32_t& end);
  std::int32_t CountLines();
  std::int32_t GetOffset(SPoint point, std::int16_t& edge);
  // The caret position of the offset: top left of its line box; the line's height.
  void GetPoint(std::int32_t offset, std::int16_t direction, SPoint& point, std::int16_t& lineHeight);
  void FindWord(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end) const;
  void FindLine(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end);
  void FindParagraph(std::int32_t offset, std::int16_t edge, std::int32_t& start,
                     std::int32_t& end) const;
  // The area the range covers, in pane coordinates.
  std::vector<SRect> GetHiliteRects(std::int32_t start, std::int32_t end);
  void CalText();
  // While one lives, the changes made are laid out once, when the last goes,
  // at the width and wrapping the text has then: what reads the layout
  // meanwhile reads it as it was before them.
  class LayoutHold {
   public:
    explicit LayoutHold(TextEngine& engine);
    ~LayoutHold() { End(); }
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;
    // A cursor editing inside the hold's one edit block.
    QTextCursor& Cursor() { return edit_; }
    // Ends the hold before its scope does.
    void End();

   private:
    TextEngine& engine_;
    QTextCursor edit_;
    bool ended_ = false;
  };
  // The length of the paragraph that holds `offset`, its break not counted:
  // what a change there costs Qt to lay out again.
  std::int32_t ParagraphLengthAt(std::int32_t offset) const;
  // How many times Qt's layout was asked to lay the whole text out, none
  // counted while there is no text: a new width or wrapping, or a change of
  // all of it.
  std::int64_t WholeLayouts() const { return wholeLayouts_; }

  // Style runs: maximal ranges with one look, paragraph breaks with the text before.
  std::int32_t OffsetToRun(std::int32_t offset);
  void GetRunRange(std::int32_t run, std::int32_t& start, std::int32_t& end);
  std::int32_t CountRuns();

  // Attributes (values in the machine's own byte order, sizes as TextTags.h
  // says). An empty range sets the typing style.
  std::int16_t SetAttributes(std::int32_t start, std::int32_t end, int count, const FourCharCode* tags,
                             const void* const* values, const std::int32_t* sizes);
  std::int16_t SetOneAttribute(std::int32_t start, std::int32_t end, FourCharCode tag, const void* value,
                               std::int32_t size);
  // Sets the attributes of many ranges in one pass and one layout, each range
  // taking the look of its first character with the attributes set: how a
  // text just put gets its looks, however many runs it has. Records no undo;
  // a shift goes after the size it is a share of.
  std::int16_t SetAttributeRuns(const std::vector<TextAttributeRun>& runs);
  // Replaces the whole text by UTF-8 text with the looks and paragraphs that
  // Put of the text and then SetAttributeRuns of the runs give it, each piece
  // of one look inserted in it at once: how a note's rich text fills a pane,
  // however many runs it has.
  std::int16_t PutStyled(std::string_view utf8, const std::vector<TextAttributeRun>& runs);
  // The value at an offset (kTextTypingStyleOffset: the typing style).
  std::int16_t GetOneAttribute(std::int32_t offset, FourCharCode tag, void* value, std::int32_t size);
  // The value at the start of the range, and whether the whole range has it.
  std::int16_t MatchAttributes(std::int32_t start, std::int32_t end, FourCharCode tag, std::int32_t size,
                               void* value, bool& continuous);
  std::int16_t UseStyleScrap(const std::string& styles);

  // Features (TextFeature); answers the previous state.
  std::int16_t FeatureFlag(std::int16_t feature, std::int16_t action);
  bool Feature(std::int16_t feature) const { return (features_ >> feature) & 1u; }

  // Events.
  void Key(char32_t character, std::uint16_t modifiers);
  void Click(SPoint point, std::uint16_t modifiers, std::uint32_t when);
  std::int16_t GetClickCount() const { return clickCount_; }
  bool AdjustCursor(SPoint point);
  // Blinks the caret when due; sleep is the ticks until it is due next.
  void Idle(std::uint32_t& sleep);
  // The caret shows and hides for this many ticks each.
  static constexpr std::uint32_t kCaretTicks = 30;
  bool CaretShown() const { return caretShown_; }
  bool IsTyping() const;

  // Input methods. The text being composed shows underlined at the insertion
  // point without entering the text; the text the method commits enters as
  // typed (in the typing step, through the key filter), replacing the
  // selection or the range the method names. True when the text changed.
  bool InputMethod(const QInputMethodEvent& event);
  // What the method asks of the text around the insertion point (positions
  // within its paragraph); the caret's rectangle in pane coordinates.
  QVariant InputMethodQuery(Qt::InputMethodQuery query);
  // Whether a composition is showing.
  bool InlineSession() const { return !preedit_.isEmpty(); }
  // Drops the composition showing, if any.
  void EndInlineSession();
  // Asks the input method to commit its composition, then drops whatever
  // still shows; for a pane that keeps the keyboard focus while it ends.
  void CommitInlineSession();

  // Scrolling: the text moves by (h, v) pixels.
  void Scroll(std::int32_t h, std::int32_t v);
  // The same, but never beyond the text's ends.
  void PinScroll(std::int32_t h, std::int32_t v);
  void SelView();

  // Drawing into the painter given under TextInfo::kPort (or the one passed):
  // the part of the view rectangle in the rectangles (none: all of it).
  void Update(const std::vector<SRect>* region);
  void Draw(QPainter& painter, const SRect& clip);
  void SetBackColor(const RGBColor& color) { background_ = color; }
  RGBColor GetBackColor() const { return background_; }
  void SetCaretColor(const RGBColor& color) { caret_ = color; }
  // Asks for a redraw only when the marks differ from the ones shown.
  void SetMarks(std::vector<TextMark> marks);
  const std::vector<TextMark>& GetMarks() const { return marks_; }

  // Undo.
  std::int16_t Undo();
  std::int16_t Redo();
  void ClearUndo();
  // Kind of the step at the index: 1 the next undo, -1 the next redo.
  std::int16_t GetIndUndoInfo(std::int32_t index) const;
  std::int16_t GetUndoInfo(bool& redo) const;
  std::int16_t BeginAction();
  std::int16_t EndAction(std::int16_t kind);
  std::uint32_t GetModCount() const { return modCount_; }
  void ResetModCount() { modCount_ = 0; }

  // Clipboard.
  std::int16_t Cut();
  std::int16_t Copy();
  std::int16_t Paste();
  std::int16_t PasteUnformatted();
  bool CanPaste() const;

  // Drags of text. Whether the drag's data can be dropped here; where the
  // drop caret shows while it passes (TextDragMessage); the drop at a point as
  // one undoable step, which for a move also takes the selection away
  // (kDragNotAccepted when the engine refuses it).
  bool CanAcceptDrag(const QMimeData& data) const;
  std::int16_t TrackDrag(std::int16_t message, SPoint point);
  std::int16_t ReceiveDrag(const QMimeData& data, SPoint point, bool moveSelection);
  // The drop caret's offset; -1 when no drag passes.
  std::int32_t GetDropCaret() const { return dropCaret_; }

  // Embedded objects.
  void InstallObjectHandler(FourCharCode type, std::shared_ptr<TextObjectHandler> handler);
  // Pictures ('PICT': image files' bytes) drawn as the images they hold.
  void InstallStandardObjectHandlers();
  TextObjectHandler* ObjectHandler(FourCharCode type) const;
  // The objects of the type take their handler's image again (a movie's frame
  // changes as it plays); the pane redraws them when it next draws.
  void RenderObjectsAgain(FourCharCode type);
  // Inserts an object at the selection (replacing it).
  std::int16_t InsertObject(FourCharCode type, const std::string& data, SPoint size);
  // The offset of the first object at or after the offset; -1 for none.
  std::int32_t FindNextObject(std::int32_t offset) const;
  FourCharCode GetObjectType(std::int32_t offset) const;
  SPoint GetObjectSize(std::int32_t offset) const;
  std::string GetObjectData(std::int32_t offset) const;
  SRect GetObjectFrame(std::int32_t offset);

  // Find: the first hit at or after start (case-insensitive unless asked); -1.
  std::int32_t Find(const std::u16string& text, std::int32_t start, bool caseSensitive) const;

  // Info.
  void* GetInfo(FourCharCode tag) const;
  void SetInfo(FourCharCode tag, void* value);
  std::intptr_t GetUserInfo(FourCharCode tag) const;
  void SetUserInfo(FourCharCode tag, std::intptr_t value) { userInfo_[tag] = value; }

  // How many characters the engine has read deciding how to wrap: beyond
  // the edit itself, the work an edit costs it.
  std::int64_t WrapMeasured() const { return measured_; }

  // Printing: pages of the text laid out at the page rectangle's width.
  std::int16_t NewPrintSession(const SRect& pageRect, std::unique_ptr<TextPrintSession>& session);

 private:
  friend class TextUndoStack;

  QTextCursor CursorAt(std::int32_t position) const;
  QTextCharFormat FormatAt(std::int32_t offset) const;
  QTextCharFormat TypingFormat() const;
  void SetTypingFormat(const QTextCharFormat& format);
  // Replaces a range by plain text in a format, with undo and flux.
  void ReplaceText(std::int32_t start, std::int32_t end, std::u16string_view text,
                   const QTextCharFormat& format, std::int16_t undoKind);
  // The same, the text inserted by `insert` at a cursor where it goes.
  void ReplaceText(std::int32_t start, std::int32_t end, std::u16string_view text, std::int16_t undoKind,
                   const std::function<void(QTextCursor&)>& insert);
  // Stretches of the text as (start, end) offsets.
  using Stretches = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // The stretches no line may break that would cost Qt's layout too much to
  // wrap between words (each of its lines measures the rest of the stretch,
  // each change of look on the way a step): those of a text in one look.
  Stretches CostlyIn(std::u16string_view text) const;
  // The costly stretches of the paragraph from the one at `from` to the one
  // at `to`, those of the remembered stretches (`known`) it reaches measured
  // again whole, and the span measured.
  struct Measured {
    Stretches costly;
    std::pair<std::int32_t, std::int32_t> span;
  };
  Measured CostlyAround(const QTextBlock& block, std::int32_t from, std::int32_t to, const Stretches& known) const;
  // The line breaks of [start, end) of a paragraph [first, last) that the
  // text read holds context enough for.
  std::vector<std::int32_t> TrustedBreaks(std::int32_t start, std::int32_t end, std::int32_t first,
                                          std::int32_t last) const;
  // Of the stretches between consecutive ends, the costly ones.
  static Stretches CostlyOf(const QTextBlock& block, const std::vector<std::int32_t>& ends);
  // How often the look changes in [start, end) of the paragraph.
  static std::int64_t RunChanges(const QTextBlock& block, std::int32_t start, std::int32_t end);
  // After a change to the range, the text wraps between words unless it
  // holds a costly stretch; then it wraps anywhere. Called under a
  // LayoutHold: a new wrapping laid out inside an edit block would be cut
  // short by the block's own layout as it ends. The costly stretches are
  // remembered: a change measures only the text around it, whatever the
  // length of the stretches it touches.
  void Rewrap(std::int32_t start, std::int32_t end);
  void Remember(const Stretches& stretches);
  void Wrap(bool anywhere);
  // Gives the text the width of the destination rectangle and the wrapping
  // wanted, when they are new: laid out once, and while a hold lives not yet.
  void Relayout();
  QTextOption::WrapMode WrapWanted() const;
  bool LaidOutAsWanted() const;
  void EndHold(QTextCursor& edit);
  void CountWholeLayout(int from, int added);
  void InsertPlain(QTextCursor& cursor, std::u16string_view text, const QTextCharFormat& format);
  void RemoveRange(QTextCursor& cursor, std::int32_t start, std::int32_t end);
  // The pieces of a range with one format each: (start, format).
  std::vector<std::pair<std::int32_t, QTextCharFormat>> Pieces(std::int32_t start, std::int32_t end) const;
  void SetFormat(std::int32_t start, std::int32_t end, const QTextCharFormat& format);
  // Of SetAttributeRuns: whether a run sets character attributes; the
  // offset whose look a run at `start` takes (as a cursor after `start`
  // reads it: the next paragraph's first character after a paragraph break);
  // the looks worked out, written; a range's paragraphs' attributes.
  static bool SetsCharacters(const TextAttributeRun& run);
  std::int32_t LookSource(std::int32_t start) const;
  // Of PutStyled: the text's pieces in the looks the runs give them, inserted
  // at the cursor, each paragraph taking its format (`paragraphs`, one a
  // paragraph of the text, the first the cursor's).
  static std::vector<TextRunLooks::Piece> StyledPieces(TextRunLooks& looks, std::u16string_view text,
                                                       const std::vector<TextAttributeRun>& runs, bool& right);
  static std::vector<QTextBlockFormat> StyledParagraphs(const QTextBlockFormat& first, std::u16string_view text,
                                                        const std::vector<TextAttributeRun>& runs);
  static void InsertStyled(QTextCursor& cursor, std::u16string_view text,
                           const std::vector<TextRunLooks::Piece>& pieces,
                           const std::vector<QTextBlockFormat>& paragraphs);
  void SetLooks(QTextCursor& edit, const std::vector<TextRunLooks::Piece>& pieces);
  void SetRunBlocks(QTextCursor& edit, std::int32_t start, std::int32_t end, const TextAttributeRun& run,
                    RunParagraphs& formats);
  std::int16_t PutText(std::int32_t start, std::int32_t end, std::u16string text,
                       const std::vector<TextFlavorData>& flavors, std::int16_t undoKind,
                       std::uint32_t options);
  void ApplyStyleScrap(std::int32_t start, std::int32_t end, const std::string& styles);
  void ApplySoup(std::int32_t start, const std::string& soup);
  void ApplyRulers(std::int32_t start, const std::string& rulers);
  std::string Soup(std::int32_t start, std::int32_t end) const;
  std::string Rulers(std::int32_t start, std::int32_t end) const;
  QTextCharFormat ObjectFormat(const QTextCharFormat& base, FourCharCode type, const std::string& data,
                               SPoint size);
  // The raw edits undo replays: with flux, never recorded.
  void RawRemove(std::int32_t start, std::int32_t end);
  void RawInsertFragment(std::int32_t at, const class QTextDocumentFragment& fragment,
                         std::int32_t length);
  void KeyMove(char32_t character, std::uint16_t modifiers);
  void KeyLineEdge(bool end, std::uint16_t modifiers);
  void KeyDelete(bool forward, std::uint16_t modifiers);
  void Changed(std::int32_t offset, std::int32_t delta);
  // Marks follow the text they cover; a mark whose text went goes.
  static std::vector<TextMark> MovedMarks(const std::vector<TextMark>& marks, std::int32_t offset,
                                          std::int32_t delta);
  // Qt shapes a paragraph's glyphs again for every paint and caret position
  // unless its layout keeps them: the paragraphs in the area drawn keep them,
  // the ones that were drawn before and are no longer in it let them go.
  void KeepShapesOf(const QRectF& area);
  void KeepShapes(std::int32_t from, std::int32_t to, bool keep);
  // Draws the text of the area (pane coordinates) with the caret at the
  // position (CaretPosition's values).
  void PaintText(QPainter& painter, const QRect& area, int caretPosition);
  void PaintCaret(QPainter& painter, const QRect& area);
  // Where the layout draws the caret: an offset, -1 for none, below -1 inside
  // the composition.
  int CaretPosition() const;
  // What the kept drawing shows besides the layout: the selection and how it
  // is hilited, the marks and the colours.
  struct DrawnLook {
    std::int32_t selStart = 0;
    std::int32_t selEnd = 0;
    int hilite = 0;
    std::vector<TextMark> marks;
    RGBColor background;
    RGBColor text;
    bool operator==(const DrawnLook&) const = default;
  };
  DrawnLook LookNow() const;
  // Formats changed, the text did not.
  void FormatsChanged();
  void Flux(std::int32_t offset, std::int32_t delta);
  void RequestRedraw();
  void EndTypingRun();
  // Shows the composition at the insertion point: underlined over the
  // method's own formats, its caret at the offset into it (none when hidden).
  void ShowPreedit(const QInputMethodEvent& event);
  // Puts the committed text in place of the selection or the method's range.
  bool Commit(const QInputMethodEvent& event);
  // The caret's rectangle, inside a composition when one shows.
  SRect CaretRect();
  void WriteClipboard(std::int32_t start, std::int32_t end);
  std::int16_t ReadClipboard(bool formatted);
  bool TakesDrags() const { return Feature(TextFeature::kDragAndDrop) && !Feature(TextFeature::kReadOnly); }
  void RebuildRuns();

  QTextDocument document_;
  std::int32_t selStart_ = 0;
  std::int32_t selEnd_ = 0;
  // Which end moves when the selection is extended.
  bool anchorAtStart_ = true;
  SRect destRect_;
  SRect viewRect_;
  std::uint32_t features_;
  bool active_ = false;
  bool caretShown_ = true;
  int objectCount_ = 0;
  std::uint32_t lastBlink_ = 0;
  std::int16_t clickCount_ = 0;
  std::uint32_t lastClickTime_ = 0;
  SPoint lastClickPoint_;
  std::uint32_t modCount_ = 0;
  QTextCharFormat typingFormat_;
  bool typingFormatSet_ = false;
  std::int32_t dropCaret_ = -1;
  RGBColor background_{0xFFFF, 0xFFFF, 0xFFFF};
  RGBColor caret_{0, 0, 0};
  std::vector<TextMark> marks_;
  std::unique_ptr<TextUndoStack> undo_;
  std::map<FourCharCode, void*> info_;
  std::map<FourCharCode, std::intptr_t> userInfo_;
  std::map<FourCharCode, std::shared_ptr<TextObjectHandler>> handlers_;
  // Style runs (start offsets and looks), rebuilt after a change.
  std::vector<std::pair<std::int32_t, QTextCharFormat>> runs_;
  bool runsValid_ = false;
  // Column kept while moving up and down.
  std::int32_t verticalGoal_ = -1;
  // The composition of an input method: its text, the paragraph showing it,
  // its caret (an offset into it) and whether the caret shows.
  QString preedit_;
  QTextBlock preeditBlock_;
  std::int32_t preeditCaret_ = 0;
  bool preeditCaretShown_ = true;
  // The offsets of the paragraphs that keep their glyphs (KeepShapesOf).
  std::int32_t shapedFrom_ = 0;
  std::int32_t shapedTo_ = 0;
  TextDrawCache drawCache_;
  DrawnLook drawnLook_;
  QMetaObject::Connection layoutChanges_;
  QMetaObject::Connection contentChanges_;
  // The costly stretches of the text (Rewrap), each selected by a cursor
  // that moves with the edits around it.
  std::vector<QTextCursor> costly_;
  mutable std::int64_t measured_ = 0;
  bool wrapAnywhere_ = false;
  int holds_ = 0;
  // A key typed while a hold lives reveals the caret when the last goes.
  bool revealCaret_ = false;
  std::int64_t wholeLayouts_ = 0;
};

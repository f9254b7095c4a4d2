// The one object through which a text-engine instance is used. Every text pane
// holds one as a base; each operation checks that the instance exists
// (Failure 'asrt' otherwise) and forwards to one engine operation, so that a
// pane can intercept any of them. Result codes are TextError values (0 is
// success); offsets are UTF-16 code units.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "framework/text/TextEngine.h"
#include "framework/text/TextPrintSession.h"
#include "framework/text/TextTags.h"

class QInputMethodEvent;
class QMimeData;
class QPainter;

// A classic text style: font number, face bits (1 bold, 2 italic, 4
// underline), size in points and colour.
struct TextStyleRecord {
  std::int16_t font = 1;
  std::uint8_t face = 0;
  std::int16_t size = 12;
  RGBColor color;
};

// A paragraph ruler: six 16.16 values in points.
struct TextRuler {
  TextFixed leftIndent = 0;
  TextFixed rightIndent = 0;
  TextFixed firstIndent = 0;
  TextFixed lineSpacing = 0;
  TextFixed spaceBefore = 0;
  TextFixed spaceAfter = 0;
};

// Mode bits of SetStyle and SetRuler.
namespace TextStyleMode {
constexpr std::int16_t kFont = 0x01;
constexpr std::int16_t kFace = 0x02;
constexpr std::int16_t kSize = 0x04;
constexpr std::int16_t kColor = 0x08;
constexpr std::int16_t kToggleFace = 0x20;
constexpr std::int16_t kLeftIndent = 0x04;
constexpr std::int16_t kRightIndent = 0x08;
constexpr std::int16_t kFirstIndent = 0x10;
constexpr std::int16_t kLineSpacing = 0x20;
constexpr std::int16_t kSpaceBefore = 0x40;
constexpr std::int16_t kSpaceAfter = 0x80;
}  // namespace TextStyleMode

class WText {
 public:
  WText() = default;
  // Disposes the engine instance and any print session.
  virtual ~WText();
  WText(const WText&) = delete;
  WText& operator=(const WText&) = delete;

  // The instance is made by the owning pane and given here, which owns it.
  void SetWEHandle(std::unique_ptr<TextEngine> engine);

  virtual std::string GetText();  // the whole text, UTF-8
  virtual TextEngine* GetWEHandle();
  virtual char16_t GetChar(std::int32_t offset);
  virtual std::int32_t GetTextLength();
  virtual std::int32_t GetHeight(std::int32_t startLine, std::int32_t endLine);
  virtual void GetTextSelection(std::int32_t& start, std::int32_t& end);
  virtual void GetDestRect(SRect& rect);
  virtual void GetViewRect(SRect& rect);
  virtual bool IsActive();
  virtual std::int32_t OffsetToLine(std::int32_t offset);
  virtual void GetLineRange(std::int32_t line, std::int32_t& start, std::int32_t& end);
  virtual std::int32_t CountLines();
  virtual std::int32_t OffsetToRun(std::int32_t offset);
  virtual void GetRunRange(std::int32_t run, std::int32_t& start, std::int32_t& end);
  virtual std::int32_t CountRuns();
  virtual std::int16_t GetClickCount();
  virtual void SetTextSelection(std::int32_t start, std::int32_t end);
  virtual void SetDestRect(const SRect& rect);
  virtual void SetViewRect(const SRect& rect);
  virtual std::int16_t MatchAttributes(std::int32_t start, std::int32_t end, FourCharCode tag,
                                       std::int32_t size, void* value, bool& continuous);
  virtual std::int16_t SetOneAttribute(std::int32_t start, std::int32_t end, FourCharCode tag,
                                       const void* value, std::int32_t size);
  virtual std::int16_t GetOneAttribute(std::int32_t offset, FourCharCode tag, void* value, std::int32_t size);
  virtual std::int32_t GetOffset(SPoint point, std::int16_t& edge);
  virtual void GetPoint(std::int32_t offset, std::int16_t direction, SPoint& point, std::int16_t& lineHeight);
  virtual void FindWord(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end);
  virtual void FindLine(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end);
  virtual void FindParagraph(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end);
  // The range's 'TEXT' into text, 'styl' into styles and 'SOUP' into soup when
  // given; the result is the last call's.
  virtual std::int16_t CopyRange(std::int32_t start, std::int32_t end, std::string* text,
                                 std::string* styles, std::string* soup);
  // The same with 'UTF8' for the text.
  virtual std::int16_t CopyRangeUnicode(std::int32_t start, std::int32_t end, std::string* text,
                                        std::string* styles, std::string* soup);
  // 1 centred, -1 right, 0 left (and justified when reading).
  virtual void SetAlignment(std::int16_t alignment);
  virtual std::int16_t GetAlignment();
  virtual void CalText();
  virtual void Update(const std::vector<SRect>* region);
  virtual void Scroll(std::int32_t h, std::int32_t v);
  virtual void SelView();
  virtual void DoActivate();
  virtual void DoDeactivate();
  virtual void Key(char32_t character, std::uint16_t modifiers);
  virtual void Click(SPoint point, std::uint16_t modifiers, std::uint32_t when);
  virtual bool AdjustCursor(SPoint point);
  virtual void Idle(std::uint32_t& sleep);
  virtual std::int16_t Delete();
  virtual std::int16_t SetStyle(std::int16_t mode, const TextStyleRecord& style);
  virtual std::int16_t SetAttributes(std::int32_t start, std::int32_t end, int count, const FourCharCode* tags,
                                     const void* const* values, const std::int32_t* sizes);
  virtual std::int16_t SetAttributeRuns(const std::vector<TextAttributeRun>& runs);
  // The whole text replaced by UTF-8 text in the looks the runs give it.
  std::int16_t PutStyled(const std::string& utf8, const std::vector<TextAttributeRun>& runs);
  virtual std::int16_t UseStyleScrap(const std::string& styles);
  virtual std::int16_t UseText(const std::string& utf8);
  virtual std::int16_t Undo();
  virtual void ClearUndo();
  virtual std::int16_t GetUndoInfo(bool& redo);
  virtual bool IsTyping();
  virtual std::int16_t BeginAction();
  virtual std::int16_t EndAction(std::int16_t kind);
  virtual std::uint32_t GetModCount();
  virtual void ResetModCount();
  virtual std::int16_t Cut();
  virtual std::int16_t Copy();
  virtual std::int16_t Paste();
  virtual std::int16_t PasteUnformatted();
  virtual bool CanPaste();
  // Text drags (TextEngine::CanAcceptDrag, TrackDrag, ReceiveDrag).
  virtual bool CanAcceptDrag(const QMimeData& data);
  virtual std::int16_t TrackDrag(std::int16_t message, SPoint point);
  virtual std::int16_t ReceiveDrag(const QMimeData& data, SPoint point, bool moveSelection);
  // The area the range covers, in pane coordinates.
  virtual std::vector<SRect> GetHiliteRgn(std::int32_t start, std::int32_t end);
  virtual void* GetInfo(FourCharCode tag);
  virtual void SetInfo(FourCharCode tag, void* value);
  virtual std::intptr_t GetUserInfo(FourCharCode tag);
  virtual void SetUserInfo(FourCharCode tag, std::intptr_t value);
  // Panes override it (the text changed by the user's doing).
  virtual void UserChangedText() {}
  // Answers the previous state.
  virtual std::int16_t FeatureFlag(std::int16_t feature, std::int16_t action);
  virtual bool InlineSession();
  // Input methods (TextEngine::InputMethod, InputMethodQuery, CommitInlineSession).
  virtual bool InputMethod(const QInputMethodEvent& event);
  virtual QVariant InputMethodQuery(Qt::InputMethodQuery query);
  virtual void CommitInlineSession();
  virtual void SetCaretColor(const RGBColor& color);
  virtual std::int16_t Put(std::int32_t start, std::int32_t end, const std::string& text, FourCharCode encoding,
                           std::uint32_t options, const std::vector<TextFlavorData>& flavors);
  virtual std::int16_t StreamRange(std::int32_t start, std::int32_t end, FourCharCode flavor, std::string& out);
  virtual std::int16_t GetIndUndoInfo(std::int32_t index);
  virtual std::int16_t Redo();
  virtual std::int16_t ChangeCase(std::int16_t toUpper);
  virtual std::int16_t SetRuler(std::int16_t mode, const TextRuler& ruler);
  virtual std::int16_t SetRuler(std::int32_t start, std::int32_t end, std::int16_t mode, const TextRuler& ruler);
  virtual void PinScroll(std::int32_t h, std::int32_t v);
  // Panes override it (the text scrolled inside the engine).
  virtual void CheckScroll() {}

  // Printing: a session for the page rectangle (any earlier one goes), its
  // page count, one page (from 0) drawn into the painter's rectangle.
  std::int16_t NewWastePrintSession(const SRect& pageRect);
  std::int32_t CountPrintPages();
  std::int16_t PrintOnePage(std::int32_t page, QPainter& port, const SRect& rect);
  void DisposeWastePrintSession();

 protected:
  // The instance, checked: Failure 'asrt' when there is none.
  TextEngine& Engine();
  // The instance or null, unchecked: for panes asked to move before they have one.
  TextEngine* GetWEHandleOrNull() const { return engine_.get(); }

 private:
  std::unique_ptr<TextEngine> engine_;
  std::unique_ptr<TextPrintSession> printSession_;
};

// Sets a feature for a scope and puts back its earlier state at the end.
class StFeatureFlag {
 public:
  StFeatureFlag(TextEngine* engine, std::int16_t feature, std::int16_t action);
  // A null text changes nothing, on entry or on exit.
  StFeatureFlag(WText* text, std::int16_t feature, std::int16_t action);
  ~StFeatureFlag();
  StFeatureFlag(const StFeatureFlag&) = delete;
  StFeatureFlag& operator=(const StFeatureFlag&) = delete;

 private:
  std::int16_t feature_;
  std::int16_t saved_ = 0;
  TextEngine* engine_;
};

// The engine callbacks a pane installs (SetInfo): the flux callback calls the
// owning pane's Edited; prepare and restore bracket the engine's drawing.
class TextEditedListener {
 public:
  virtual ~TextEditedListener() = default;
  virtual void Edited(std::int32_t offset, std::int32_t delta) = 0;
};
void FluxProc(std::int32_t offset, std::int32_t delta, TextEngine* engine);
void MyPrepareView(TextEngine* engine);
void MyRestoreView(TextEngine* engine);

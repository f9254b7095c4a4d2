/*
 * Puts a checked layer over a text engine: most methods go through Engine(), which throws when
 * there is no live instance, and then make one engine call. The style and ruler setters first turn
 * a record into parallel lists of tags, value pointers and byte sizes. They and the calls that
 * replace content or apply style runs end with UserChangedText, while plain forwards such as
 * SetOneAttribute, Key and Put do not call it. Printing uses a session held beside the engine,
 * which NewWastePrintSession must make before pages can be counted or drawn.
 */
#include "framework/text/WText.h"

#include <QPainter>

#include "framework/text/TextPrintSession.h"

// Members are destroyed in reverse order of declaration, so the print session goes before the
// engine; swapping the two declarations would reverse that.
WText::~WText() = default;

// An engine held before is destroyed by the assignment, so pointers got earlier from GetWEHandle
// are no longer valid.
void WText::SetWEHandle(std::unique_ptr<TextEngine> engine) { engine_ = std::move(engine); }

// The check is made anew for each call, so use the reference at once and don't keep it:
// SetWEHandle can replace the instance.
TextEngine& WText::Engine() {
  if (!TextEngine::IsLive(engine_.get())) throw Failure::Code(kAssertionFailed, "no text engine");
  return *engine_;
}

std::string WText::GetText() {
  std::string text;
  Engine().StreamRange(0, Engine().GetTextLength(), TextFlavor::kText, text);
  return text;
}

TextEngine* WText::GetWEHandle() { return &Engine(); }
char16_t WText::GetChar(std::int32_t offset) { return Engine().GetChar(offset); }
std::int32_t WText::GetTextLength() { return Engine().GetTextLength(); }
std::int32_t WText::GetHeight(std::int32_t startLine, std::int32_t endLine) {
  return Engine().GetHeight(startLine, endLine);
}
void WText::GetTextSelection(std::int32_t& start, std::int32_t& end) { Engine().GetSelection(start, end); }
void WText::GetDestRect(SRect& rect) { rect = Engine().GetDestRect(); }
void WText::GetViewRect(SRect& rect) { rect = Engine().GetViewRect(); }
bool WText::IsActive() { return Engine().IsActive(); }
std::int32_t WText::OffsetToLine(std::int32_t offset) { return Engine().OffsetToLine(offset); }
void WText::GetLineRange(std::int32_t line, std::int32_t& start, std::int32_t& end) {
  Engine().GetLineRange(line, start, end);
}
std::int32_t WText::CountLines() { return Engine().CountLines(); }
std::int32_t WText::OffsetToRun(std::int32_t offset) { return Engine().OffsetToRun(offset); }
void WText::GetRunRange(std::int32_t run, std::int32_t& start, std::int32_t& end) {
  Engine().GetRunRange(run, start, end);
}
std::int32_t WText::CountRuns() { return Engine().CountRuns(); }
std::int16_t WText::GetClickCount() { return Engine().GetClickCount(); }
void WText::SetTextSelection(std::int32_t start, std::int32_t end) { Engine().SetSelection(start, end); }
void WText::SetDestRect(const SRect& rect) { Engine().SetDestRect(rect); }
void WText::SetViewRect(const SRect& rect) { Engine().SetViewRect(rect); }

std::int16_t WText::MatchAttributes(std::int32_t start, std::int32_t end, FourCharCode tag, std::int32_t size,
                                    void* value, bool& continuous) {
  return Engine().MatchAttributes(start, end, tag, size, value, continuous);
}

// Does not call UserChangedText, unlike SetAttributes; a caller that wants the pane told does so
// itself, as SetAlignment does.
std::int16_t WText::SetOneAttribute(std::int32_t start, std::int32_t end, FourCharCode tag, const void* value,
                                    std::int32_t size) {
  return Engine().SetOneAttribute(start, end, tag, value, size);
}

std::int16_t WText::GetOneAttribute(std::int32_t offset, FourCharCode tag, void* value, std::int32_t size) {
  return Engine().GetOneAttribute(offset, tag, value, size);
}

std::int32_t WText::GetOffset(SPoint point, std::int16_t& edge) { return Engine().GetOffset(point, edge); }

void WText::GetPoint(std::int32_t offset, std::int16_t direction, SPoint& point, std::int16_t& lineHeight) {
  Engine().GetPoint(offset, direction, point, lineHeight);
}

void WText::FindWord(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end) {
  Engine().FindWord(offset, edge, start, end);
}

void WText::FindLine(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end) {
  Engine().FindLine(offset, edge, start, end);
}

void WText::FindParagraph(std::int32_t offset, std::int16_t edge, std::int32_t& start, std::int32_t& end) {
  Engine().FindParagraph(offset, edge, start, end);
}

// A failure in one flavour does not stop the next, and a later success replaces its code, so a
// caller that must know about each asks for one per call. With all three null the engine is not
// even checked and the answer is kNoError.
std::int16_t WText::CopyRange(std::int32_t start, std::int32_t end, std::string* text, std::string* styles,
                              std::string* soup) {
  std::int16_t result = TextError::kNoError;
  if (text != nullptr) result = Engine().StreamRange(start, end, TextFlavor::kText, *text);
  if (styles != nullptr) result = Engine().StreamRange(start, end, TextFlavor::kStyles, *styles);
  if (soup != nullptr) result = Engine().StreamRange(start, end, TextFlavor::kSoup, *soup);
  return result;
}

std::int16_t WText::CopyRangeUnicode(std::int32_t start, std::int32_t end, std::string* text,
                                     std::string* styles, std::string* soup) {
  std::int16_t result = TextError::kNoError;
  if (text != nullptr) result = Engine().StreamRange(start, end, TextFlavor::kUTF8, *text);
  if (styles != nullptr) result = Engine().StreamRange(start, end, TextFlavor::kStyles, *styles);
  if (soup != nullptr) result = Engine().StreamRange(start, end, TextFlavor::kSoup, *soup);
  return result;
}

void WText::SetAlignment(std::int16_t alignment) {
  const FourCharCode value = alignment == 1    ? TextTag::kAlignCenter
                             : alignment == -1 ? TextTag::kAlignRight
                                               : TextTag::kAlignLeft;
  std::int32_t start = 0, end = 0;
  Engine().GetSelection(start, end);
  Engine().SetOneAttribute(start, end, TextTag::kAlignment, &value, 4);
  UserChangedText();
}

// Reads only at the start of the selection: if a centred paragraph is followed by a right-aligned
// one, the answer is 1. Passing the answer for a justified paragraph back to SetAlignment makes it
// left-aligned.
std::int16_t WText::GetAlignment() {
  std::int32_t start = 0, end = 0;
  Engine().GetSelection(start, end);
  FourCharCode value = 0;
  Engine().GetOneAttribute(start, TextTag::kAlignment, &value, 4);
  if (value == TextTag::kAlignCenter) return 1;
  if (value == TextTag::kAlignRight) return -1;
  return 0;
}

void WText::CalText() { Engine().CalText(); }
void WText::Update(const std::vector<SRect>* region) { Engine().Update(region); }
void WText::Scroll(std::int32_t h, std::int32_t v) { Engine().Scroll(h, v); }
void WText::SelView() { Engine().SelView(); }
void WText::DoActivate() { Engine().Activate(); }
void WText::DoDeactivate() { Engine().Deactivate(); }
void WText::Key(char32_t character, std::uint16_t modifiers) { Engine().Key(character, modifiers); }
void WText::Click(SPoint point, std::uint16_t modifiers, std::uint32_t when) {
  Engine().Click(point, modifiers, when);
}
bool WText::AdjustCursor(SPoint point) { return Engine().AdjustCursor(point); }
void WText::Idle(std::uint32_t& sleep) { Engine().Idle(sleep); }
std::int16_t WText::Delete() { return Engine().Delete(); }

// The three lists run in parallel, one entry per attribute, and values holds addresses of locals
// and of style, which must live until SetAttributes returns. The mode bits differ from SetRuler's:
// 0x04 is kSize here but kLeftIndent there, and 0x20 is kToggleFace here but kLineSpacing there.
std::int16_t WText::SetStyle(std::int16_t mode, const TextStyleRecord& style) {
  std::vector<FourCharCode> tags;
  std::vector<const void*> values;
  std::vector<std::int32_t> sizes;
  const TextFixed size = TextFixedFromInt(style.size);
  if (mode & TextStyleMode::kFont) tags.push_back(TextTag::kFont), values.push_back(&style.font), sizes.push_back(2);
  if (mode & TextStyleMode::kSize) tags.push_back(TextTag::kSize), values.push_back(&size), sizes.push_back(4);
  if (mode & TextStyleMode::kColor) tags.push_back(TextTag::kColor), values.push_back(&style.color), sizes.push_back(6);
  // A face of 5 splits into 1, 0, 1: bold and underline on, italic off. The array stands outside
  // the kFace block because its addresses are read after that block ends.
  std::uint8_t faces[3] = {std::uint8_t(style.face & 1), std::uint8_t((style.face >> 1) & 1),
                           std::uint8_t((style.face >> 2) & 1)};
  static constexpr FourCharCode kFaceTags[3] = {TextTag::kBold, TextTag::kItalic, TextTag::kUnderline};
  if (mode & TextStyleMode::kFace) {
    for (int i = 0; i < 3; ++i) {
      // The toggle bit counts only together with kFace. Without it all three faces are set
      // outright, so a face of 1 also turns italic and underline off.
      if (mode & TextStyleMode::kToggleFace) {
        std::uint8_t current = 0;
        Engine().GetOneAttribute(kTextTypingStyleOffset, kFaceTags[i], &current, 1);
        // A face named in the style is flipped; one not named gets its present state. With face 1
        // and a typing style of bold and italic, the result is 0, 1, 0: bold goes and italic
        // stays.
        faces[i] = faces[i] != 0 ? std::uint8_t(current == 0) : current;
      }
      tags.push_back(kFaceTags[i]);
      values.push_back(&faces[i]);
      sizes.push_back(1);
    }
  }
  std::int32_t start = 0, end = 0;
  Engine().GetSelection(start, end);
  // Goes through the virtual SetAttributes, so a pane's override sees style changes too;
  // UserChangedText is called there and not again here.
  return SetAttributes(start, end, int(tags.size()), tags.data(), values.data(), sizes.data());
}

// The notice comes after the change, so an override of UserChangedText finds the engine already
// done. It is sent whatever the result code, and also for a count of 0.
std::int16_t WText::SetAttributes(std::int32_t start, std::int32_t end, int count, const FourCharCode* tags,
                                  const void* const* values, const std::int32_t* sizes) {
  const std::int16_t result = Engine().SetAttributes(start, end, count, tags, values, sizes);
  UserChangedText();
  return result;
}

std::int16_t WText::SetAttributeRuns(const std::vector<TextAttributeRun>& runs) {
  const std::int16_t result = Engine().SetAttributeRuns(runs);
  UserChangedText();
  return result;
}

std::int16_t WText::PutStyled(const std::string& utf8, const std::vector<TextAttributeRun>& runs) {
  const std::int16_t result = Engine().PutStyled(utf8, runs);
  UserChangedText();
  return result;
}

std::int16_t WText::UseStyleScrap(const std::string& styles) {
  const std::int16_t result = Engine().UseStyleScrap(styles);
  UserChangedText();
  return result;
}

// Answers kNoError whatever the engine's call did; only an exception, such as the one for a
// missing engine, reports trouble.
std::int16_t WText::UseText(const std::string& utf8) {
  Engine().UseText(utf8);
  UserChangedText();
  return TextError::kNoError;
}

std::int16_t WText::Undo() { return Engine().Undo(); }
void WText::ClearUndo() { Engine().ClearUndo(); }
std::int16_t WText::GetUndoInfo(bool& redo) { return Engine().GetUndoInfo(redo); }
bool WText::IsTyping() { return Engine().IsTyping(); }
std::int16_t WText::BeginAction() { return Engine().BeginAction(); }
std::int16_t WText::EndAction(std::int16_t kind) { return Engine().EndAction(kind); }
std::uint32_t WText::GetModCount() { return Engine().GetModCount(); }
void WText::ResetModCount() { Engine().ResetModCount(); }
std::int16_t WText::Cut() { return Engine().Cut(); }
std::int16_t WText::Copy() { return Engine().Copy(); }
std::int16_t WText::Paste() { return Engine().Paste(); }
std::int16_t WText::PasteUnformatted() { return Engine().PasteUnformatted(); }
bool WText::CanPaste() { return Engine().CanPaste(); }
bool WText::CanAcceptDrag(const QMimeData& data) { return Engine().CanAcceptDrag(data); }
std::int16_t WText::TrackDrag(std::int16_t message, SPoint point) { return Engine().TrackDrag(message, point); }
std::int16_t WText::ReceiveDrag(const QMimeData& data, SPoint point, bool moveSelection) {
  return Engine().ReceiveDrag(data, point, moveSelection);
}
std::vector<SRect> WText::GetHiliteRgn(std::int32_t start, std::int32_t end) {
  return Engine().GetHiliteRects(start, end);
}
void* WText::GetInfo(FourCharCode tag) { return Engine().GetInfo(tag); }
void WText::SetInfo(FourCharCode tag, void* value) { Engine().SetInfo(tag, value); }
std::intptr_t WText::GetUserInfo(FourCharCode tag) { return Engine().GetUserInfo(tag); }
void WText::SetUserInfo(FourCharCode tag, std::intptr_t value) { Engine().SetUserInfo(tag, value); }
std::int16_t WText::FeatureFlag(std::int16_t feature, std::int16_t action) {
  return Engine().FeatureFlag(feature, action);
}
bool WText::InlineSession() { return Engine().InlineSession(); }
bool WText::InputMethod(const QInputMethodEvent& event) { return Engine().InputMethod(event); }
QVariant WText::InputMethodQuery(Qt::InputMethodQuery query) { return Engine().InputMethodQuery(query); }
void WText::CommitInlineSession() { Engine().CommitInlineSession(); }
void WText::SetCaretColor(const RGBColor& color) { Engine().SetCaretColor(color); }

std::int16_t WText::Put(std::int32_t start, std::int32_t end, const std::string& text, FourCharCode encoding,
                        std::uint32_t options, const std::vector<TextFlavorData>& flavors) {
  return Engine().Put(start, end, text, encoding, options, flavors);
}

std::int16_t WText::StreamRange(std::int32_t start, std::int32_t end, FourCharCode flavor, std::string& out) {
  return Engine().StreamRange(start, end, flavor, out);
}

std::int16_t WText::GetIndUndoInfo(std::int32_t index) { return Engine().GetIndUndoInfo(index); }
std::int16_t WText::Redo() { return Engine().Redo(); }
std::int16_t WText::ChangeCase(std::int16_t toUpper) { return Engine().ChangeCase(toUpper); }

std::int16_t WText::SetRuler(std::int16_t mode, const TextRuler& ruler) {
  std::int32_t start = 0, end = 0;
  Engine().GetSelection(start, end);
  return SetRuler(start, end, mode, ruler);
}

std::int16_t WText::SetRuler(std::int32_t start, std::int32_t end, std::int16_t mode, const TextRuler& ruler) {
  // fields and values are matched by position, so a new ruler field needs an entry at the same
  // place in both and a higher loop count.
  const std::pair<std::int16_t, FourCharCode> fields[] = {
      {TextStyleMode::kLeftIndent, TextTag::kLeftIndent},   {TextStyleMode::kRightIndent, TextTag::kRightIndent},
      {TextStyleMode::kFirstIndent, TextTag::kFirstIndent}, {TextStyleMode::kLineSpacing, TextTag::kLineSpacing},
      {TextStyleMode::kSpaceBefore, TextTag::kSpaceBefore}, {TextStyleMode::kSpaceAfter, TextTag::kSpaceAfter}};
  const TextFixed* values[] = {&ruler.leftIndent,  &ruler.rightIndent,  &ruler.firstIndent,
                               &ruler.lineSpacing, &ruler.spaceBefore, &ruler.spaceAfter};
  std::vector<FourCharCode> tags;
  std::vector<const void*> pointers;
  std::vector<std::int32_t> sizes;
  for (int i = 0; i < 6; ++i) {
    // Fields without their bit are left out of the request. A mode of 0x14 picks kLeftIndent
    // (0x04) and kFirstIndent (0x10), which gives two tags.
    if ((mode & fields[i].first) == 0) continue;
    tags.push_back(fields[i].second);
    pointers.push_back(values[i]);
    sizes.push_back(4);
  }
  // Calls the engine directly, so an override of SetAttributes does not see ruler changes; this is
  // why UserChangedText is called here as well.
  const std::int16_t result =
      Engine().SetAttributes(start, end, int(tags.size()), tags.data(), pointers.data(), sizes.data());
  UserChangedText();
  return result;
}

void WText::PinScroll(std::int32_t h, std::int32_t v) { Engine().PinScroll(h, v); }

std::int16_t WText::NewWastePrintSession(const SRect& pageRect) {
  // The old session goes before the engine is asked, so if the call throws or makes none, there is
  // no session left: CountPrintPages answers 0 and PrintOnePage kNoSession.
  printSession_.reset();
  return Engine().NewPrintSession(pageRect, printSession_);
}

std::int32_t WText::CountPrintPages() { return printSession_ ? printSession_->CountPages() : 0; }

// Uses only the session and does not check the engine. A missing session gives kNoSession, a page
// the session could not print gives kParam.
std::int16_t WText::PrintOnePage(std::int32_t page, QPainter& port, const SRect& rect) {
  if (!printSession_) return TextError::kNoSession;
  return printSession_->PrintPage(page, port, rect) ? TextError::kNoError : TextError::kParam;
}

void WText::DisposeWastePrintSession() { printSession_.reset(); }

// ---- StFeatureFlag

StFeatureFlag::StFeatureFlag(TextEngine* engine, std::int16_t feature, std::int16_t action)
    : feature_(feature), engine_(engine) {
  // When a constructor throws, the destructor does not run, so a guard that never took effect puts
  // nothing back.
  if (!TextEngine::IsLive(engine)) throw Failure::Code(kAssertionFailed, "no text engine");
  saved_ = engine_->FeatureFlag(feature, action);
}

StFeatureFlag::StFeatureFlag(WText* text, std::int16_t feature, std::int16_t action)
    : feature_(feature), engine_(text == nullptr ? nullptr : text->GetWEHandle()) {
  if (engine_ != nullptr) saved_ = engine_->FeatureFlag(feature, action);
}

StFeatureFlag::~StFeatureFlag() {
  // The guard does not own the engine, which may be disposed within the scope, hence the check.
  // The saved state goes back as the action: if the constructor's call answered 1, 1 is passed
  // here. Guards on one feature must end in reverse order, as locals do.
  if (engine_ != nullptr && TextEngine::IsLive(engine_)) engine_->FeatureFlag(feature_, saved_);
}

// ---- engine callbacks

namespace {
// The painter whose state the engine's drawing saved; drawing never nests.
QPainter* sSavedPort = nullptr;
}  // namespace

void FluxProc(std::int32_t offset, std::int32_t delta, TextEngine* engine) {
  // The value under kRefCon must have been stored as a WText*, since a pane with several bases can
  // have another address under its own type. A pane that is no TextEditedListener, or a null
  // pointer, is skipped.
  auto* text = static_cast<WText*>(engine->GetInfo(TextInfo::kRefCon));
  if (auto* listener = dynamic_cast<TextEditedListener*>(text)) listener->Edited(offset, delta);
}

// The painter is remembered so that MyRestoreView restores the one saved here, even if the
// engine's port changes in between. Without a painter neither call does anything.
void MyPrepareView(TextEngine* engine) {
  sSavedPort = static_cast<QPainter*>(engine->GetInfo(TextInfo::kPort));
  if (sSavedPort != nullptr) sSavedPort->save();
}

void MyRestoreView(TextEngine*) {
  if (sSavedPort != nullptr) sSavedPort->restore();
  sSavedPort = nullptr;
}

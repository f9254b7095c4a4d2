/*
 * Edits one QTextDocument as a flat row of UTF-16 offsets in which a paragraph break takes one
 * place. Text edits hold the layout back, change the document, measure what is dear to wrap, and
 * then report through Changed; attribute changes take the same hold and end in FormatsChanged. The
 * runs, the costly stretches, the marks and the kept drawing are derived from the document, so a
 * new way to change it has to refresh them as these do. The owner's hooks for redraw, flux and key
 * filtering are looked up by tag at each use.
 */
#include "framework/text/TextEngine.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "foundation/seams/SScrap.h"
#include "foundation/seams/ScrapFlavors.h"
#include "foundation/time/STime.h"
#include "framework/commanders/EventRecord.h"
#include "framework/text/RunParagraphs.h"
#include "framework/text/TextFormats.h"
#include "framework/text/TextObjectHandler.h"
#include "framework/text/TextPrintSession.h"
#include "framework/text/TextRunLooks.h"
#include "framework/text/TextUndoStack.h"
#include "platform/MimeFlavors.h"

namespace {

constexpr char16_t kObjectChar = 0xFFFC;
constexpr int kClickSlop = 4;
// Wrapping between words, Qt measures a stretch no line may break to its end
// on every line it fills, each change of look in it as dear as kRunWeight
// characters. One stretch whose length times that passes kWordWrapBudget (a
// tenth of a second on a narrow pane) makes the text wrap anywhere, where
// each line costs only its own; no stretch shorter than kCostlyStretch does.
constexpr std::int64_t kRunWeight = 60;
// In one look, 41,231 characters squared stay just under the budget and 41,232 pass it. Changes of
// look bring that limit down.
constexpr std::int64_t kWordWrapBudget = 1'700'000'000;
// Below this length even a change of look at each character stays within the budget: 4,999 squared
// times 61 is about 1.52 billion. TooDear can therefore answer for short stretches without
// counting.
constexpr std::int32_t kCostlyStretch = 5'000;
// Qt decides a line break from the characters before it back to the last
// that is neither a space nor a mark, and the one after; this many
// characters either side are context enough.
constexpr std::int32_t kContext = 64;
const char* const kStylesFlavor = "styl";
const char* const kSoupFlavor = "SOUP";

// The set is made at its first use, so an engine built during static initialization finds it
// ready.
std::set<const TextEngine*>& LiveEngines() {
  static std::set<const TextEngine*> live;
  return live;
}

bool IsSeparator(char16_t c) { return c == u'\r' || c == u'\n' || c == 0x2029; }

// Qt stores one kind of break for all paragraphs, so the character a text really had is kept as a
// property of the block it ends. A block without the property reads as a carriage return, since Qt
// answers 0 for a missing number.
char16_t SeparatorOf(const QTextBlock& block) {
  const int stored = block.blockFormat().intProperty(TextProperty::kSeparator);
  return stored == 0 ? u'\r' : char16_t(stored);
}

QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

std::u16string FromQString(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

// Characters that QTextDocument reads as frame marks never enter the text.
void Sanitize(std::u16string& text) {
  for (auto& c : text) {
    // One unit is exchanged for one unit, so offsets worked out before this call, such as those of
    // style runs, still fit the text.
    if (c == 0xFDD0 || c == 0xFDD1) c = 0xFFFD;
  }
}

void PutInt(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// The place moves on only when four bytes were there, so a loop over a cut-off record stops at its
// first missing number and reads nothing past the end.
bool GetInt(const std::string& in, std::size_t& at, std::uint32_t& value) {
  if (in.size() < at + 4) return false;
  value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(std::uint8_t(in[at + i])) << (8 * i);
  at += 4;
  return true;
}

QColor ToQColor(const RGBColor& c) { return QColor::fromRgba64(c.red, c.green, c.blue, 0xFFFF); }

// The offsets of the line breaks the text allows, its ends included.
std::vector<qsizetype> LineBreaks(QStringView text) {
  // The finder answers -1 when it is done, which ends the loop. "ab cd" gives 0, 3 and 5, and an
  // empty text gives the single offset 0, so callers that walk pairs of breaks find no stretch in
  // it.
  std::vector<qsizetype> breaks{0};
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary()) breaks.push_back(at);
  if (breaks.back() != text.size()) breaks.push_back(text.size());
  return breaks;
}

// Whether a stretch no line may break costs more than the budget to wrap
// between words; `runs` counts its changes of look, asked only when its
// length leaves the answer open.
template <typename Runs>
bool TooDear(std::int64_t length, Runs runs) {
  // Counting looks is a walk over the paragraph, so it is left for lengths that do not settle the
  // answer. 20,000 characters alone make 400 million and pass as cheap; with 1,100 changes of look
  // they make 20,000 * 86,000, or 1.72 billion, which is too dear.
  if (length < kCostlyStretch) return false;
  if (length * length > kWordWrapBudget) return true;
  return length * (length + kRunWeight * runs()) > kWordWrapBudget;
}

QRect ToQRect(const SRect& r) { return QRect(r.Left(), r.Top(), r.Width(), r.Height()); }

}  // namespace

TextEngine::TextEngine(const SRect& destRect, const SRect& viewRect, std::uint32_t flags)
    : destRect_(destRect),
      viewRect_(viewRect),
      features_(flags),
      typingFormat_(TextFormats::DefaultChar()),
      undo_(std::make_unique<TextUndoStack>(*this)) {
  // Undo is recorded by undo_ in this engine's own steps, so Qt's record of the same changes is
  // switched off.
  document_.setUndoRedoEnabled(false);
  // Without a margin the document's coordinates are plain distances from the top left corner of
  // destRect_, which the geometry and drawing methods below rely on when they add or take away
  // that corner.
  document_.setDocumentMargin(0);
  QFont font = document_.defaultFont();
  font.setPixelSize(12);
  document_.setDefaultFont(font);
  // LaidOutAsWanted compares the width with this same expression, floor of one included. If the
  // two differed, each check would find the width wrong and lay the whole text out again.
  document_.setTextWidth(std::max(1, destRect.Width()));
  QTextCursor(&document_).setBlockCharFormat(typingFormat_);
  typingFormatSet_ = true;
  layoutChanges_ = QObject::connect(document_.documentLayout(), &QAbstractTextDocumentLayout::update,
                                    [this](const QRectF& area) { drawCache_.LayoutChanged(area); });
  contentChanges_ = QObject::connect(&document_, &QTextDocument::contentsChange,
                                     [this](int from, int, int added) { CountWholeLayout(from, added); });
  LiveEngines().insert(this);
}

TextEngine::LayoutHold::LayoutHold(TextEngine& engine) : engine_(engine), edit_(&engine.document_) {
  // Holds nest: the count tells an inner hold from the outermost one, and the edit block keeps Qt
  // from laying out until the last block ends.
  ++engine_.holds_;
  edit_.beginEditBlock();
}

void TextEngine::LayoutHold::End() {
  // A hold may be ended by hand before its scope closes; the exchange makes a second call do
  // nothing, so the count goes down once per hold.
  if (!std::exchange(ended_, true)) engine_.EndHold(edit_);
}

// Qt lays out what an edit block changed as it ends, at the width it has
// then: without a page size it lays out nothing, and the width wanted lays
// the text out once after.
void TextEngine::EndHold(QTextCursor& edit) {
  if (--holds_ == 0 && !LaidOutAsWanted()) document_.setPageSize(QSizeF(0, 0));
  edit.endEditBlock();
  // An inner hold leaves the rest to the outermost one. Relayout does nothing while holds_ is
  // above zero, which is why the count went down first, and SelView needs the caret's line, which
  // exists only after Relayout.
  if (holds_ > 0) return;
  Relayout();
  if (std::exchange(revealCaret_, false)) SelView();
}

void TextEngine::CountWholeLayout(int from, int added) {
  const std::int32_t length = GetTextLength();
  // A change that starts at 0 and covers the text has made Qt lay out all of it. With a page size
  // of zero nothing was laid out, so nothing is counted here; Relayout counts that layout when it
  // happens.
  if (length > 0 && from == 0 && added >= length && !document_.pageSize().isNull()) ++wholeLayouts_;
}

TextEngine::~TextEngine() {
  // The document is a member and lives on past this body, and a signal it sends while it goes
  // would reach members that may be gone already. The connections are cut first.
  QObject::disconnect(layoutChanges_);
  QObject::disconnect(contentChanges_);
  LiveEngines().erase(this);
}

bool TextEngine::IsLive(const TextEngine* engine) {
  // The address is looked up and not read through, so a pointer kept longer than its engine may be
  // asked about. An address that a new engine has taken over answers true.
  return engine != nullptr && LiveEngines().count(engine) != 0;
}

// ---- text

void TextAttributeRun::AppendKey(std::string& key, bool paragraphs) const {
  for (int i = 0; i < count; ++i) {
    if (TextFormats::IsParagraphTag(tags[i]) != paragraphs) continue;
    // Each tag is followed by its size and then the value's bytes. The size tells where a value
    // ends, so two lists whose bytes merely join up alike get different keys; a null value adds
    // its tag and size alone. The bytes are in the machine's own order and fit comparison within
    // the process, not storage.
    key.append(reinterpret_cast<const char*>(&tags[i]), sizeof tags[i]);
    key.append(reinterpret_cast<const char*>(&sizes[i]), sizeof sizes[i]);
    if (values[i] != nullptr && sizes[i] > 0) key.append(static_cast<const char*>(values[i]), std::size_t(sizes[i]));
  }
}

// Qt counts the end of the last paragraph as a character, though no text holds it. An empty
// document counts 1, which makes a length of 0.
std::int32_t TextEngine::GetTextLength() const { return std::int32_t(document_.characterCount() - 1); }

char16_t TextEngine::GetChar(std::int32_t offset) const {
  if (offset < 0 || offset >= GetTextLength()) return 0;
  const QChar c = document_.characterAt(offset);
  // Qt answers the same separator for each break; the block that holds this offset is the one the
  // break ends, and it knows the real character.
  if (c == QChar::ParagraphSeparator) return SeparatorOf(document_.findBlock(offset));
  return c.unicode();
}

std::u16string TextEngine::GetText(std::int32_t start, std::int32_t end) const {
  start = std::clamp(start, 0, GetTextLength());
  // The end is held against the start already clamped, so a range given backwards becomes an empty
  // one at its start.
  end = std::clamp(end, start, GetTextLength());
  std::u16string text;
  text.reserve(std::size_t(end - start));
  // A block's place is found once and carried on: finding it costs a search of the text's pieces.
  QTextBlock block = document_.findBlock(start);
  for (std::int32_t position = block.position(); block.isValid() && position < end;
       position += block.length(), block = block.next()) {
    // For "ab", a break and "cd", the range 1 to 4 takes "b" from the first block, then the break
    // at offset 2, then "c" from the block at 3. The last block's end lies at the text's length,
    // which no clamped range passes, so no break is added for it.
    const QString blockText = block.text();
    const std::int32_t from = std::max(start - position, 0);
    const std::int32_t to = std::min<std::int32_t>(end - position, std::int32_t(blockText.size()));
    if (to > from) text.append(reinterpret_cast<const char16_t*>(blockText.utf16()) + from, std::size_t(to - from));
    const std::int32_t separator = position + std::int32_t(blockText.size());
    if (separator >= start && separator < end) text.push_back(SeparatorOf(block));
  }
  return text;
}

void TextEngine::UseText(std::string_view utf8) {
  std::u16string text = FromQString(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  Sanitize(text);
  // Put in without an undo record; the records made before name offsets in a text that is gone,
  // which is why the undo list is cleared below.
  ReplaceText(0, GetTextLength(), text, TypingFormat(), TextUndoKind::kNone);
  selStart_ = selEnd_ = 0;
  ClearUndo();
}

std::int16_t TextEngine::Put(std::int32_t start, std::int32_t end, std::string_view text,
                             FourCharCode encoding, std::uint32_t options,
                             const std::vector<TextFlavorData>& flavors) {
  std::u16string decoded;
  // The bytes are taken in the machine's own byte order and copied, since a char buffer need not
  // be aligned for 16-bit units. Halving the size drops an odd last byte.
  if (encoding == TextFlavor::kUTF16) {
    decoded.resize(text.size() / 2);
    std::memcpy(decoded.data(), text.data(), decoded.size() * 2);
  } else if (encoding == TextFlavor::kUTF8 || encoding == TextFlavor::kText) {
    decoded = FromQString(QString::fromUtf8(text.data(), qsizetype(text.size())));
  } else {
    return TextError::kParam;
  }
  return PutText(start, end, std::move(decoded), flavors, TextUndoKind::kUnspecified, options);
}

std::int16_t TextEngine::PutText(std::int32_t start, std::int32_t end, std::u16string text,
                                 const std::vector<TextFlavorData>& flavors, std::int16_t undoKind,
                                 std::uint32_t options) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  start = std::clamp(start, 0, GetTextLength());
  end = std::clamp(end, start, GetTextLength());
  Sanitize(text);
  // Read before the replacement, while the neighbours are still there. Text put at the selection
  // takes the look typing would have; elsewhere it continues the character before it, without that
  // character's object, or the new text would carry the object's properties too.
  const QTextCharFormat format =
      start == selStart_ ? TypingFormat() : TextFormats::WithoutObject(FormatAt(std::max(start - 1, 0)));
  ReplaceText(start, end, text, format, undoKind);
  const auto length = std::int32_t(text.size());
  // Styles go in before objects and rulers. ApplyStyleScrap takes the object out of each look it
  // sets, so run later it would undo what ApplySoup did, and ApplySoup builds an object's format
  // upon the look it finds in place.
  for (const auto& flavor : flavors) {
    if (flavor.type == TextFlavor::kStyles) ApplyStyleScrap(start, start + length, flavor.bytes);
  }
  for (const auto& flavor : flavors) {
    if (flavor.type == TextFlavor::kSoup) ApplySoup(start, flavor.bytes);
    if (flavor.type == TextFlavor::kRulers || flavor.type == TextFlavor::kParagraphs) {
      ApplyRulers(start, flavor.bytes);
    }
  }
  // By default the caret goes after the new text and typing takes its look from there. A caller
  // that keeps the selection gets its old offsets cut to the new length; they are not moved along
  // with the text.
  if ((options & kPutKeepSelection) == 0) {
    selStart_ = selEnd_ = start + length;
    typingFormatSet_ = false;
  } else {
    selStart_ = std::min(selStart_, GetTextLength());
    selEnd_ = std::min(selEnd_, GetTextLength());
  }
  RequestRedraw();
  return TextError::kNoError;
}

std::int16_t TextEngine::StreamRange(std::int32_t start, std::int32_t end, FourCharCode flavor,
                                     std::string& out) const {
  start = std::clamp(start, 0, GetTextLength());
  end = std::clamp(end, start, GetTextLength());
  if (flavor == TextFlavor::kText || flavor == TextFlavor::kUTF8) {
    out = ToQString(GetText(start, end)).toStdString();
  } else if (flavor == TextFlavor::kUTF16) {
    const std::u16string text = GetText(start, end);
    out.assign(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  } else if (flavor == TextFlavor::kStyles) {
    std::vector<StyleScrapRun> runs;
    for (const auto& [at, format] : Pieces(start, end)) {
      StyleScrapRun run = TextFormats::ToRun(format, at - start);
      // Pieces may differ in ways the scrap has no field for. Such neighbours give equal runs, and
      // a run is written only when one of its own fields changed. Starts count from the range's
      // start, so the first is 0.
      if (runs.empty() || run.font != runs.back().font || run.size != runs.back().size ||
          run.face != runs.back().face || !(run.color == runs.back().color) ||
          run.lineHeight != runs.back().lineHeight || run.ascent != runs.back().ascent) {
        runs.push_back(run);
      }
    }
    out = StyleScrap::Encode(runs);
  } else if (flavor == TextFlavor::kSoup) {
    out = Soup(start, end);
  } else if (flavor == TextFlavor::kRulers || flavor == TextFlavor::kParagraphs) {
    out = Rulers(start, end);
  } else {
    return TextError::kNoFlavor;
  }
  return TextError::kNoError;
}

std::int16_t TextEngine::Delete() {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  if (selStart_ == selEnd_) return TextError::kNoError;
  // Taken before the text goes: at the start of the text it is the look of the first character
  // removed, which nobody could ask for afterwards. Setting it below lets typing go on in that
  // look.
  const QTextCharFormat format = TypingFormat();
  ReplaceText(selStart_, selEnd_, u"", format, TextUndoKind::kClear);
  selEnd_ = selStart_;
  SetTypingFormat(format);
  return TextError::kNoError;
}

std::int16_t TextEngine::ChangeCase(std::int16_t toUpper) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  if (selStart_ == selEnd_) return TextError::kNoError;
  // The selection is replaced piece by piece so that each keeps its own look, and an object's
  // character keeps its object. The group makes all of them one undo step.
  const auto pieces = Pieces(selStart_, selEnd_);
  std::int32_t end = selEnd_;
  std::int32_t grown = 0;
  undo_->BeginGroup();
  // From the last piece back, so that earlier offsets stay put.
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    const QString text = ToQString(GetText(piece->first, end));
    const std::u16string changed = FromQString(toUpper != 0 ? text.toUpper() : text.toLower());
    ReplaceText(piece->first, end, changed, piece->second, TextUndoKind::kCaseChange);
    // Changing case can change the length: a German sharp s becomes two letters in capitals. Six
    // characters with one of these grow to seven, and the selection's end moves by the sum, since
    // ReplaceText leaves the selection alone.
    grown += std::int32_t(changed.size()) - (end - piece->first);
    end = piece->first;
  }
  undo_->EndGroup(TextUndoKind::kCaseChange);
  selEnd_ += grown;
  RequestRedraw();
  return TextError::kNoError;
}

// ---- formats

QTextCursor TextEngine::CursorAt(std::int32_t position) const {
  // Qt's cursor wants a document it may change, even for reading. Const methods may read and
  // select through this cursor, and must not edit with it.
  QTextCursor cursor(const_cast<QTextDocument*>(&document_));
  cursor.setPosition(std::clamp(position, 0, GetTextLength()));
  return cursor;
}

QTextCharFormat TextEngine::FormatAt(std::int32_t offset) const {
  const QTextBlock block = document_.findBlock(std::clamp(offset, 0, GetTextLength()));
  // Inside a paragraph's text the runs, once known, answer without a walk
  // over the paragraph: reading each run of a long one would be quadratic.
  if (runsValid_ && offset >= block.position() && offset < block.position() + block.length() - 1) {
    // With runs starting at 0, 5 and 9, offset 7 finds the run at 9 as the first one after it, and
    // the one before that holds the answer. The paragraph's break is kept out of this path because
    // RebuildRuns folds breaks into the run before them.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), offset,
                                        [](std::int32_t value, const auto& run) { return value < run.first; });
    if (after != runs_.begin()) return std::prev(after)->second;
  }
  // At a paragraph's end no fragment covers the offset. The look of the last fragment answers
  // then, and for an empty paragraph the block's own.
  QTextCharFormat last = block.charFormat();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    last = fragment.charFormat();
    if (offset < fragment.position() + fragment.length()) return last;
  }
  return last;
}

std::vector<std::pair<std::int32_t, QTextCharFormat>> TextEngine::Pieces(std::int32_t start,
                                                                        std::int32_t end) const {
  std::vector<std::pair<std::int32_t, QTextCharFormat>> pieces;
  if (end <= start) return pieces;
  // The first piece starts exactly at the range's start, whatever fragment that falls in; later
  // ones start where the look changes. With bold at 0 to 4 and plain after, the range 2 to 8 gives
  // bold from 2 and plain from 4. A piece runs to the next one's start, the last to the range's
  // end, and may cross paragraph breaks.
  pieces.emplace_back(start, FormatAt(start));
  for (QTextBlock block = document_.findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() <= start || fragment.position() >= end) continue;
      if (fragment.charFormat() != pieces.back().second) {
        pieces.emplace_back(fragment.position(), fragment.charFormat());
      }
    }
  }
  return pieces;
}

void TextEngine::SetFormat(std::int32_t start, std::int32_t end, const QTextCharFormat& format) {
  QTextCursor cursor = CursorAt(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  runsValid_ = false;
  // The format replaces the old one as a whole and is not merged into it, so callers pass a
  // complete look, usually one read with FormatAt or Pieces and then altered. The known runs are
  // dropped first, since they no longer hold.
  cursor.setCharFormat(format);
}

QTextCharFormat TextEngine::TypingFormat() const {
  // A look set for typing wins. An empty text keeps the last one set, as it has no character to
  // take a look from. Otherwise the character before the caret decides, or the first character
  // when the caret is at 0.
  if (typingFormatSet_) return typingFormat_;
  if (GetTextLength() == 0) return typingFormat_;
  return TextFormats::WithoutObject(FormatAt(std::max(selStart_ - 1, 0)));
}

void TextEngine::SetTypingFormat(const QTextCharFormat& format) {
  typingFormat_ = format;
  typingFormatSet_ = true;
}

std::int16_t TextEngine::SetAttributes(std::int32_t start, std::int32_t end, int count,
                                       const FourCharCode* tags, const void* const* values,
                                       const std::int32_t* sizes) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  start = std::clamp(start, 0, GetTextLength());
  end = std::clamp(end, start, GetTextLength());
  bool paragraphs = false;
  bool characters = false;
  for (int i = 0; i < count; ++i) {
    (TextFormats::IsParagraphTag(tags[i]) ? paragraphs : characters) = true;
  }
  // With nothing selected, character attributes go to the look of the text typed next. Paragraph
  // attributes in the same call still reach the paragraph of the caret below.
  if (characters && start == end) {
    QTextCharFormat typing = TypingFormat();
    for (int i = 0; i < count; ++i) {
      if (!TextFormats::IsParagraphTag(tags[i]) && !TextFormats::ApplyChar(typing, tags[i], values[i], sizes[i])) {
        return TextError::kParam;
      }
    }
    SetTypingFormat(typing);
  }
  // The last paragraph is that of the last character, not of the offset after it. In "ab", a break
  // and "cd", the range 0 to 3 ends with the break, so the second paragraph is left alone.
  const std::int32_t blockEnd = std::max(start, end - 1);
  const bool record = Feature(TextFeature::kUndo);
  TextFormatSnapshot before;
  if (record) before = undo_->Snapshot(start, end, paragraphs);
  LayoutHold edit(*this);
  if (characters && end > start) {
    // All new looks are worked out before the first is set, so a refused attribute returns with no
    // character changed.
    std::vector<std::pair<std::int32_t, QTextCharFormat>> changed;
    for (auto [at, format] : Pieces(start, end)) {
      for (int i = 0; i < count; ++i) {
        if (!TextFormats::IsParagraphTag(tags[i]) && !TextFormats::ApplyChar(format, tags[i], values[i], sizes[i])) {
          return TextError::kParam;
        }
      }
      changed.emplace_back(at, format);
    }
    for (std::size_t i = 0; i < changed.size(); ++i) {
      SetFormat(changed[i].first, i + 1 < changed.size() ? changed[i + 1].first : end, changed[i].second);
    }
  }
  if (paragraphs) {
    const QTextBlock last = document_.findBlock(blockEnd);
    for (QTextBlock block = document_.findBlock(start); block.isValid(); block = block.next()) {
      QTextBlockFormat format = block.blockFormat();
      for (int i = 0; i < count; ++i) {
        if (TextFormats::IsParagraphTag(tags[i])) TextFormats::ApplyBlock(format, tags[i], values[i], sizes[i]);
      }
      QTextCursor(block).setBlockFormat(format);
      if (block == last) break;
    }
  }
  // The changes of look inside a stretch count in its cost, so new attributes can make a stretch
  // too dear, or cheap again. Done within the hold, a switch of wrapping costs no second layout.
  if (characters) Rewrap(start, end);
  edit.End();
  if (record && (end > start || paragraphs)) {
    // The snapshot from before the change is paired with one of the same range taken now.
    // Attributes of both kinds in one call are recorded as a change of style.
    undo_->RecordFormats(paragraphs && !characters ? TextUndoKind::kSetRuler : TextUndoKind::kSetStyle,
                         start, end, std::move(before), undo_->Snapshot(start, end, paragraphs));
  }
  // Typing takes its look from the characters again, which have just changed.
  if (end > start) typingFormatSet_ = false;
  FormatsChanged();
  return TextError::kNoError;
}

std::int16_t TextEngine::SetAttributeRuns(const std::vector<TextAttributeRun>& runs) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  const std::int32_t length = GetTextLength();
  const auto range = [length](const TextAttributeRun& run) {
    const std::int32_t start = std::clamp(run.start, 0, length);
    return std::pair(start, std::clamp(run.end, start, length));
  };
  // The bounds start inside out, so that runs which set nothing leave them crossed and the work on
  // looks is skipped. The looks have bounds of their own, because paragraph attributes must not
  // widen the range whose looks are rebuilt.
  std::int32_t first = length, last = 0, looksFirst = length, looksLast = 0;
  for (const TextAttributeRun& run : runs) {
    const auto [start, end] = range(run);
    first = std::min(first, start);
    last = std::max(last, end);
    if (end > start && SetsCharacters(run)) {
      looksFirst = std::min(looksFirst, start);
      looksLast = std::max(looksLast, end);
    }
  }
  // One hold spans all the runs, so the text is laid out once however many there are. No undo step
  // is recorded here.
  LayoutHold edit(*this);
  std::int16_t result = TextError::kNoError;
  if (looksFirst < looksLast) {
    // The run's look is made from the character a cursor after its start reads.
    TextRunLooks looks(document_, looksFirst, std::min(length, looksLast + 1));
    for (const TextAttributeRun& run : runs) {
      const auto [start, end] = range(run);
      if (end > start && SetsCharacters(run) && !looks.Apply(LookSource(start), start, end, run)) {
        // A refused run is remembered in the result and the others still go in, unlike
        // SetAttributes, which stops at the first refusal.
        result = TextError::kParam;
      }
    }
    // The runs were laid over each other in the plan alone; the document is now touched once for
    // each piece that changed, not once for each run.
    SetLooks(edit.Cursor(), looks.Changed());
  }
  RunParagraphs formats;
  for (const TextAttributeRun& run : runs) {
    const auto [start, end] = range(run);
    SetRunBlocks(edit.Cursor(), start, end, run, formats);
  }
  if (first <= last) Rewrap(first, last);
  edit.End();
  typingFormatSet_ = false;
  FormatsChanged();
  return result;
}

std::int16_t TextEngine::PutStyled(std::string_view utf8, const std::vector<TextAttributeRun>& runs) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  std::u16string text = FromQString(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
  Sanitize(text);
  const auto length = std::int32_t(text.size());
  // The look Put gives the whole text, which the runs' looks are made from.
  TextRunLooks looks(selStart_ == 0 ? TypingFormat() : TextFormats::WithoutObject(FormatAt(0)), length);
  bool right = true;
  const std::vector<TextRunLooks::Piece> pieces = StyledPieces(looks, text, runs, right);
  ReplaceText(0, GetTextLength(), text, TextUndoKind::kUnspecified, [&](QTextCursor& cursor) {
    // The block format is read when the old text is gone, so the new paragraphs start from the
    // format of the block that is left. Each look is inserted together with its text, which spares
    // a pass of setting formats afterwards.
    InsertStyled(cursor, text, pieces, StyledParagraphs(cursor.blockFormat(), text, runs));
  });
  // Looks switched often enough may make a stretch too dear to wrap between words.
  std::int32_t first = length, last = 0;
  for (const TextAttributeRun& run : runs) {
    const std::int32_t start = std::clamp(run.start, 0, length);
    first = std::min(first, start);
    last = std::max(last, std::clamp(run.end, start, length));
  }
  // ReplaceText measured the text as if it had one look. This pass counts the changes of look as
  // well, in a hold of its own, as the first has ended by now.
  LayoutHold edit(*this);
  if (first <= last) Rewrap(first, last);
  edit.End();
  selStart_ = selEnd_ = length;
  typingFormatSet_ = false;
  FormatsChanged();
  return right ? TextError::kNoError : TextError::kParam;
}

std::vector<TextRunLooks::Piece> TextEngine::StyledPieces(TextRunLooks& looks, std::u16string_view text,
                                                          const std::vector<TextAttributeRun>& runs, bool& right) {
  const auto length = std::int32_t(text.size());
  for (const TextAttributeRun& run : runs) {
    const std::int32_t start = std::clamp(run.start, 0, length);
    const std::int32_t end = std::clamp(run.end, start, length);
    if (end <= start || !SetsCharacters(run)) continue;
    // As LookSource: after a paragraph break, the next paragraph's first character.
    const bool breakBefore = IsSeparator(text[std::size_t(start)]) && start + 1 < length &&
                             !IsSeparator(text[std::size_t(start) + 1]);
    // Later runs lie over earlier ones, so the order of the runs decides where they overlap. A
    // refusal is noted and the remaining runs go on.
    if (!looks.Apply(breakBefore ? start + 1 : start, start, end, run)) right = false;
  }
  return looks.All();
}

std::vector<QTextBlockFormat> TextEngine::StyledParagraphs(const QTextBlockFormat& first, std::u16string_view text,
                                                           const std::vector<TextAttributeRun>& runs) {
  // As InsertPlain leaves them: each paragraph in the first one's format,
  // marked with the break that ends it.
  RunParagraphs formats;
  std::vector<std::int32_t> breaks;
  std::vector<int> paragraphs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsSeparator(text[i])) continue;
    breaks.push_back(std::int32_t(i));
    // The break's own character serves as the key, so all paragraphs ended alike share one format.
    // The last paragraph, which no break ends, takes key 0, which is no separator.
    paragraphs.push_back(formats.Name(text[i], [&] {
      QTextBlockFormat marked = first;
      marked.setProperty(TextProperty::kSeparator, int(text[i]));
      return marked;
    }));
  }
  paragraphs.push_back(formats.Name(0, [&] { return first; }));
  // As SetRunBlocks sets them: from the paragraph of the run's start to that
  // of its last character.
  const auto length = std::int32_t(text.size());
  const auto paragraphOf = [&](std::int32_t offset) {
    // The number of breaks before an offset is the number of its paragraph. With breaks at 1 and
    // 4, offset 1 belongs to paragraph 0, which that break ends, and offset 2 to paragraph 1.
    return std::size_t(std::lower_bound(breaks.begin(), breaks.end(), offset) - breaks.begin());
  };
  for (const TextAttributeRun& run : runs) {
    if (!std::any_of(run.tags, run.tags + run.count, TextFormats::IsParagraphTag)) continue;
    const std::int32_t start = std::clamp(run.start, 0, length);
    const std::int32_t end = std::clamp(run.end, start, length);
    for (std::size_t p = paragraphOf(start), last = paragraphOf(std::max(start, end - 1)); p <= last; ++p) {
      // Applying to a name gives another name, so runs that overlap add up in order, and long
      // stretches of like paragraphs share one format for each combination.
      paragraphs[p] = formats.Apply(paragraphs[p], run);
    }
  }
  std::vector<QTextBlockFormat> named;
  named.reserve(paragraphs.size());
  for (const int name : paragraphs) named.push_back(formats.Format(name));
  return named;
}

void TextEngine::InsertStyled(QTextCursor& cursor, std::u16string_view text,
                              const std::vector<TextRunLooks::Piece>& pieces,
                              const std::vector<QTextBlockFormat>& paragraphs) {
  // The block that is there already becomes the first paragraph; each later one is made by
  // insertBlock, so `paragraphs` must hold one format more than the text has breaks.
  cursor.setBlockFormat(paragraphs.front());
  std::size_t paragraph = 0;
  for (const TextRunLooks::Piece& piece : pieces) {
    auto from = std::size_t(piece.start);
    // The loop runs one place past the piece's last character, to put in what is left. The pieces
    // have to cover the text in order and without gaps, since a character outside them would not
    // be inserted.
    for (auto i = from; i <= std::size_t(piece.end); ++i) {
      const bool ends = i == std::size_t(piece.end);
      if (!ends && !IsSeparator(text[i])) continue;
      if (i > from) cursor.insertText(ToQString(text.substr(from, i - from)), *piece.format);
      if (ends) break;
      // A paragraph break's look is the next paragraph's.
      cursor.insertBlock(paragraphs[++paragraph], *piece.format);
      from = i + 1;
    }
  }
}

bool TextEngine::SetsCharacters(const TextAttributeRun& run) {
  // One tag that is not a paragraph's is enough. A run without tags answers false, because all of
  // none are paragraph tags.
  return !std::all_of(run.tags, run.tags + run.count, TextFormats::IsParagraphTag);
}

std::int32_t TextEngine::LookSource(std::int32_t start) const {
  const QTextBlock next = document_.findBlock(start + 1);
  // When `start` is a break, the next paragraph begins right after it, and its first character
  // gives the look, as a break carries the look of the paragraph it opens. For "a", a break and
  // "bc", a start of 1 answers 2. An empty next paragraph has no such character, so `start` stays.
  return next.position() == start + 1 && next.length() > 1 ? start + 1 : start;
}

void TextEngine::SetLooks(QTextCursor& edit, const std::vector<TextRunLooks::Piece>& pieces) {
  if (pieces.empty()) return;
  runsValid_ = false;
  // Each change of look lets the paragraph's layout go again, a step for
  // each of its lines while it has them: it lets them go once, first.
  const QTextBlock last = document_.findBlock(pieces.back().end);
  // The pieces have to be in order: the first one's start and the last one's end bound the
  // paragraphs whose layout is let go.
  for (QTextBlock block = document_.findBlock(pieces.front().start); block.isValid(); block = block.next()) {
    block.layout()->clearLayout();
    if (block == last) break;
  }
  for (const auto& piece : pieces) {
    edit.setPosition(piece.start);
    edit.setPosition(piece.end, QTextCursor::KeepAnchor);
    edit.setCharFormat(*piece.format);
  }
}

void TextEngine::SetRunBlocks(QTextCursor& edit, std::int32_t start, std::int32_t end, const TextAttributeRun& run,
                              RunParagraphs& formats) {
  const bool any = std::any_of(run.tags, run.tags + run.count, TextFormats::IsParagraphTag);
  if (!any) return;
  // As in SetAttributes, a range that ends just after a break does not reach into the next
  // paragraph, and an empty range takes the paragraph it stands in.
  const QTextBlock last = document_.findBlock(std::max(start, end - 1));
  for (QTextBlock block = document_.findBlock(start); block.isValid(); block = block.next()) {
    // Paragraphs with the same format index get the same name, so a long list of like paragraphs
    // costs one copy of the format and one pass over the attributes.
    const int name = formats.Name(block.blockFormatIndex(), [&] { return block.blockFormat(); });
    edit.setPosition(block.position());
    edit.setBlockFormat(formats.Format(formats.Apply(name, run)));
    if (block == last) break;
  }
}

std::int16_t TextEngine::SetOneAttribute(std::int32_t start, std::int32_t end, FourCharCode tag,
                                         const void* value, std::int32_t size) {
  return SetAttributes(start, end, 1, &tag, &value, &size);
}

std::int16_t TextEngine::GetOneAttribute(std::int32_t offset, FourCharCode tag, void* value,
                                         std::int32_t size) {
  const bool typing = offset == kTextTypingStyleOffset;
  // A paragraph's tag reads the block alone, any other the characters alone:
  // the list scan asks every paragraph of a long text.
  const bool paragraph = TextFormats::IsParagraphTag(tag);
  const QTextCharFormat chars = paragraph ? QTextCharFormat() : typing ? TypingFormat() : FormatAt(offset);
  // For the typing look, a paragraph's tag is answered by the paragraph of the selection's start.
  // The half that is not asked for stays an empty format.
  const QTextBlockFormat block =
      paragraph ? document_.findBlock(typing ? selStart_ : std::max(offset, 0)).blockFormat() : QTextBlockFormat();
  return TextFormats::Read(chars, block, tag, value, size) ? TextError::kNoError : TextError::kParam;
}

std::int16_t TextEngine::MatchAttributes(std::int32_t start, std::int32_t end, FourCharCode tag,
                                         std::int32_t size, void* value, bool& continuous) {
  // The value answered is that of the range's start, and `continuous` tells whether the rest
  // agrees. An empty range asks the typing look instead and is continuous by itself.
  continuous = true;
  const std::int16_t result = GetOneAttribute(start == end ? kTextTypingStyleOffset : start, tag, value, size);
  if (result != TextError::kNoError || end <= start) return result;
  // Values are compared as raw bytes, so `value` has to hold `size` bytes, and a difference in any
  // of them counts.
  std::string first(static_cast<const char*>(value), std::size_t(size));
  std::string other(std::size_t(size), '\0');
  if (TextFormats::IsParagraphTag(tag)) {
    const QTextBlock last = document_.findBlock(end - 1);
    for (QTextBlock block = document_.findBlock(start); block.isValid(); block = block.next()) {
      TextFormats::Read({}, block.blockFormat(), tag, other.data(), size);
      if (other != first) continuous = false;
      if (block == last) break;
    }
    return result;
  }
  for (const auto& [at, format] : Pieces(start, end)) {
    TextFormats::Read(format, {}, tag, other.data(), size);
    if (other != first) continuous = false;
  }
  return result;
}

std::int16_t TextEngine::UseStyleScrap(const std::string& styles) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  // Checked here so that the caller hears of a broken scrap; ApplyStyleScrap leaves one out
  // without a word, as PutText wants it for text that is already in.
  if (!StyleScrap::Decode(styles)) return TextError::kParam;
  ApplyStyleScrap(selStart_, selEnd_, styles);
  FormatsChanged();
  return TextError::kNoError;
}

void TextEngine::ApplyStyleScrap(std::int32_t start, std::int32_t end, const std::string& styles) {
  const auto runs = StyleScrap::Decode(styles);
  if (!runs) return;
  LayoutHold edit(*this);
  for (std::size_t i = 0; i < runs->size(); ++i) {
    const std::int32_t from = std::clamp(start + (*runs)[i].start, start, end);
    // A run reaches to the next one's start and the last to the range's end. For a range of 10 to
    // 18, starts of 0 and 5 give 10 to 15 and 15 to 18. The clamps keep a scrap made for a longer
    // text inside the range.
    const std::int32_t to = i + 1 < runs->size() ? std::clamp(start + (*runs)[i + 1].start, from, end) : end;
    if (to <= from) continue;
    QTextCharFormat format = TextFormats::WithoutObject(FormatAt(from));
    TextFormats::ApplyRun(format, (*runs)[i]);
    SetFormat(from, to, format);
  }
  Rewrap(start, end);
  edit.End();
}

// ---- embedded objects

QTextCharFormat TextEngine::ObjectFormat(const QTextCharFormat& base, FourCharCode type,
                                         const std::string& data, SPoint size) {
  QTextImageFormat format;
  format.merge(TextFormats::WithoutObject(base));
  // The layout finds an image by its name, so each object format made gets a new one. With a
  // shared name, the picture of one object would replace that of another.
  const QString name = QStringLiteral("lorrimond-object:%1").arg(++objectCount_);
  TextObjectHandler* handler = ObjectHandler(type);
  // A type without a handler still shows as an empty frame of its size, and its data is kept
  // below, so nothing is lost in copying or in Soup.
  const QImage image = handler != nullptr ? handler->Render(data, size) : TextObjectHandler::Frame(size);
  document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
  format.setName(name);
  format.setWidth(size.h);
  format.setHeight(size.v);
  format.setProperty(TextProperty::kObjectType, qint64(type));
  // The object's type, data and size travel in the character's format. Whatever copies the format
  // copies the object, and the getters below read these properties, not the image.
  format.setProperty(TextProperty::kObjectData, QByteArray(data.data(), qsizetype(data.size())));
  format.setProperty(TextProperty::kObjectWidth, size.h);
  format.setProperty(TextProperty::kObjectHeight, size.v);
  return format;
}

void TextEngine::RenderObjectsAgain(FourCharCode type) {
  TextObjectHandler* handler = ObjectHandler(type);
  if (handler == nullptr) return;
  bool rendered = false;
  for (std::int32_t at = FindNextObject(0); at >= 0; at = FindNextObject(at + 1)) {
    if (GetObjectType(at) != type) continue;
    const QTextCharFormat format = FormatAt(at);
    // The new picture takes the old one's name, so the formats that refer to it stay as they are.
    document_.addResource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()),
                          handler->Render(GetObjectData(at), GetObjectSize(at)));
    rendered = true;
  }
  // A new image changes no layout, so the kept drawing would never hear of it.
  if (rendered) drawCache_.Forget();
}

void TextEngine::InstallObjectHandler(FourCharCode type, std::shared_ptr<TextObjectHandler> handler) {
  handlers_[type] = std::move(handler);
}

void TextEngine::InstallStandardObjectHandlers() {
  InstallObjectHandler(TextObjectType::kPicture, std::make_shared<TextPictureHandler>());
}

TextObjectHandler* TextEngine::ObjectHandler(FourCharCode type) const {
  const auto found = handlers_.find(type);
  // The handler stays owned by handlers_. The pointer is good until another handler is installed
  // for the type, and should not be kept beyond that.
  return found == handlers_.end() ? nullptr : found->second.get();
}

std::int16_t TextEngine::InsertObject(FourCharCode type, const std::string& data, SPoint size) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  const QTextCharFormat format = ObjectFormat(TypingFormat(), type, data, size);
  // Kept so that text typed after the object goes on in the look that held before it.
  const QTextCharFormat typing = TypingFormat();
  ReplaceText(selStart_, selEnd_, std::u16string(1, kObjectChar), format, TextUndoKind::kUnspecified);
  // Ends the open typing run, so that characters typed next make an undo step of their own and do
  // not join the object's.
  undo_->EndRun();
  selStart_ = selEnd_ = selStart_ + 1;
  SetTypingFormat(typing);
  return TextError::kNoError;
}

std::int32_t TextEngine::FindNextObject(std::int32_t offset) const {
  for (QTextBlock block = document_.findBlock(std::max(offset, 0)); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.position() + fragment.length() <= offset) continue;
      if (!TextFormats::IsObject(fragment.charFormat())) continue;
      // An offset that already stands on an object answers itself, which is why loops over objects
      // go on from the last answer plus one. After the last object the answer is -1.
      return std::max(fragment.position(), offset);
    }
  }
  return -1;
}

FourCharCode TextEngine::GetObjectType(std::int32_t offset) const {
  const QTextCharFormat format = FormatAt(offset);
  // Both tests are needed. FormatAt also answers an object's look for the paragraph end right
  // after it, so the look alone would report an object where there is none.
  if (GetChar(offset) != kObjectChar || !TextFormats::IsObject(format)) return 0;
  return FourCharCode(format.property(TextProperty::kObjectType).toLongLong());
}

SPoint TextEngine::GetObjectSize(std::int32_t offset) const {
  const QTextCharFormat format = FormatAt(offset);
  if (GetObjectType(offset) == 0) return {};
  return {format.intProperty(TextProperty::kObjectWidth), format.intProperty(TextProperty::kObjectHeight)};
}

std::string TextEngine::GetObjectData(std::int32_t offset) const {
  if (GetObjectType(offset) == 0) return {};
  return FormatAt(offset).property(TextProperty::kObjectData).toByteArray().toStdString();
}

SRect TextEngine::GetObjectFrame(std::int32_t offset) {
  const SPoint size = GetObjectSize(offset);
  if (GetObjectType(offset) == 0) return SRect();
  const QTextBlock block = document_.findBlock(offset);
  // Asking for the block's box makes Qt lay the text out that far; the line looked up next might
  // not exist otherwise.
  const QRectF box = document_.documentLayout()->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
  if (!line.isValid()) return SRect();
  // Objects stand on the baseline.
  const int left = destRect_.Left() + int(std::lround(box.left() + line.cursorToX(offset - block.position())));
  const int top = destRect_.Top() + int(std::lround(box.top() + line.y() + line.ascent())) - size.v;
  return SRect(left, top, left + size.h, top + size.v);
}

std::string TextEngine::Soup(std::int32_t start, std::int32_t end) const {
  std::string out;
  for (std::int32_t at = FindNextObject(start); at >= 0 && at < end; at = FindNextObject(at + 1)) {
    const std::string data = GetObjectData(at);
    const SPoint size = GetObjectSize(at);
    // A record is the object's place in the range, its type, width, height and data length, each
    // in four bytes, and then the data. ApplySoup reads the same order, so the two have to change
    // together. A range without objects gives an empty string.
    PutInt(out, std::uint32_t(at - start));
    PutInt(out, GetObjectType(at));
    PutInt(out, std::uint32_t(size.h));
    PutInt(out, std::uint32_t(size.v));
    PutInt(out, std::uint32_t(data.size()));
    out += data;
  }
  return out;
}

void TextEngine::ApplySoup(std::int32_t start, const std::string& soup) {
  std::size_t at = 0;
  std::uint32_t offset = 0, type = 0, width = 0, height = 0, length = 0;
  while (GetInt(soup, at, offset) && GetInt(soup, at, type) && GetInt(soup, at, width) &&
         GetInt(soup, at, height) && GetInt(soup, at, length) && soup.size() - at >= length) {
    const std::string data = soup.substr(at, length);
    at += length;
    const std::int32_t where = start + std::int32_t(offset);
    // An object is put back only where the text holds the object character, so soup that does not
    // fit its text changes no ordinary character. The reading place has moved past the data
    // already, so a record that is skipped does not upset the next.
    if (where < start || GetChar(where) != kObjectChar) continue;
    SetFormat(where, where + 1,
              ObjectFormat(FormatAt(where), type, data, SPoint(std::int32_t(width), std::int32_t(height))));
  }
}

// Rulers: per paragraph, its start relative to the range, the six ruler
// values, the alignment and the tab stops (count, then each).
std::string TextEngine::Rulers(std::int32_t start, std::int32_t end) const {
  static constexpr FourCharCode kTags[] = {TextTag::kLeftIndent, TextTag::kRightIndent, TextTag::kFirstIndent,
                                           TextTag::kLineSpacing, TextTag::kSpaceBefore, TextTag::kSpaceAfter,
                                           TextTag::kAlignment};
  std::string out;
  for (QTextBlock block = document_.findBlock(start); block.isValid() && block.position() <= end;
       block = block.next()) {
    // The first paragraph may begin before the range and then counts as starting at 0.
    PutInt(out, std::uint32_t(std::max(block.position() - start, 0)));
    for (FourCharCode tag : kTags) {
      std::uint32_t value = 0;
      TextFormats::Read({}, block.blockFormat(), tag, &value, 4);
      PutInt(out, value);
    }
    const QList<QVariant> tabs = block.blockFormat().property(TextProperty::kTabs).toList();
    // The count comes before the stops, because it tells the reader where the next record begins.
    // A paragraph with two tab stops takes 11 numbers, or 44 bytes.
    PutInt(out, std::uint32_t(tabs.size()));
    for (const auto& tab : tabs) PutInt(out, std::uint32_t(tab.toInt()));
    if (end == start) break;
  }
  return out;
}

void TextEngine::ApplyRulers(std::int32_t start, const std::string& rulers) {
  // These tags stand in the order in which Rulers writes the values. The stream carries no tags,
  // so an order changed here alone would put values under the wrong names.
  static constexpr FourCharCode kTags[] = {TextTag::kLeftIndent, TextTag::kRightIndent, TextTag::kFirstIndent,
                                           TextTag::kLineSpacing, TextTag::kSpaceBefore, TextTag::kSpaceAfter,
                                           TextTag::kAlignment};
  std::size_t at = 0;
  std::uint32_t offset = 0;
  while (GetInt(rulers, at, offset)) {
    QTextBlock block = document_.findBlock(std::min(start + std::int32_t(offset), GetTextLength()));
    QTextBlockFormat format = block.blockFormat();
    for (FourCharCode tag : kTags) {
      std::uint32_t value = 0;
      if (!GetInt(rulers, at, value)) return;
      TextFormats::ApplyBlock(format, tag, &value, 4);
    }
    std::uint32_t count = 0;
    // The stops must all be there before the pointer to them is handed on. The format is set on
    // the block after this check, so a record cut short leaves its paragraph as it was.
    if (!GetInt(rulers, at, count) || rulers.size() - at < std::size_t(count) * 4) return;
    TextFormats::ApplyBlock(format, TextTag::kTabs, rulers.data() + at, std::int32_t(count * 4));
    at += std::size_t(count) * 4;
    QTextCursor(block).setBlockFormat(format);
  }
}

// ---- editing core

void TextEngine::ReplaceText(std::int32_t start, std::int32_t end, std::u16string_view text,
                             const QTextCharFormat& format, std::int16_t undoKind) {
  ReplaceText(start, end, text, undoKind, [&](QTextCursor& cursor) { InsertPlain(cursor, text, format); });
}

void TextEngine::ReplaceText(std::int32_t start, std::int32_t end, std::u16string_view text, std::int16_t undoKind,
                             const std::function<void(QTextCursor&)>& insert) {
  // A composition shows inside a paragraph's layout: it goes before the
  // paragraph changes under it.
  EndInlineSession();
  if (undoKind != TextUndoKind::kNone && Feature(TextFeature::kUndo)) {
    // Recorded while the range still names the old text; once the text is changed, these offsets
    // mean something else.
    undo_->RecordReplace(undoKind, start, end, std::int32_t(text.size()));
  }
  const bool whole = start == 0 && end == GetTextLength();
  LayoutHold hold(*this);
  QTextCursor& cursor = hold.Cursor();
  RemoveRange(cursor, start, end);
  // A whole new text in one look decides before it is laid out.
  Stretches costly;
  if (whole) {
    costly_.clear();
    costly = CostlyIn(text);
    // Within the hold this only notes the wrapping wanted. EndHold sees that it differs from the
    // document's and has the text laid out once, the right way, instead of first between words at
    // great cost.
    Wrap(!costly.empty());
  }
  cursor.setPosition(start);
  insert(cursor);
  if (whole) {
    // The stretches become cursors, which can stand only in text that is there, so they are
    // remembered after the insertion. Any other edit measures just around itself.
    Remember(costly);
  } else {
    Rewrap(start, start + std::int32_t(text.size()));
  }
  hold.End();
  // A replacement is reported as a removal and then an insertion. Putting three characters in
  // place of 3 to 5 gives -2 at 3 and then +3 at 3. Both come after the hold, so that hooks asking
  // for geometry meet laid-out text, unless an outer hold still lives.
  if (end > start) Changed(start, start - end);
  if (!text.empty()) Changed(start, std::int32_t(text.size()));
}

TextEngine::Stretches TextEngine::CostlyIn(std::u16string_view text) const {
  Stretches costly;
  // Paragraph by paragraph, as the paragraphs laid out will be measured.
  for (std::size_t first = 0; first <= text.size();) {
    const auto separator = std::find_if(text.begin() + std::ptrdiff_t(first), text.end(), IsSeparator);
    const std::size_t last = std::size_t(separator - text.begin());
    // A paragraph below the limit cannot hold a costly stretch, so ordinary text is searched for
    // breaks between paragraphs and no further.
    if (last - first >= std::size_t(kCostlyStretch)) {
      const auto breaks = LineBreaks(QStringView(text.data() + first, qsizetype(last - first)));
      measured_ += std::int64_t(last - first);
      for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        // The changes of look count as none, since the text goes in with one look here; PutStyled
        // measures again with its looks. The offsets are those of the document, because the text
        // replaces the whole from 0.
        if (TooDear(breaks[i + 1] - breaks[i], [] { return 0; })) {
          costly.emplace_back(std::int32_t(first + breaks[i]), std::int32_t(first + breaks[i + 1]));
        }
      }
    }
    first = last + 1;
  }
  return costly;
}

// The text around an edit is read in a window of `reach` characters either
// side; a break nearer than kContext to a side the window cut holds no
// certain answer. The remembered stretches the window meets need no reading
// beyond it: their text there did not change, and no line may break in it.
TextEngine::Measured TextEngine::CostlyAround(const QTextBlock& block, std::int32_t from, std::int32_t to,
                                               const Stretches& known) const {
  const std::int32_t first = block.position();
  const std::int32_t last = first + block.length() - 1;
  // The whole paragraph counts as measured, so that Rewrap forgets any stretch remembered in it
  // from when it was longer.
  if (last - first < kCostlyStretch) return {{}, {first, last}};
  // A place with breaks nearby is settled by the first window: an edit at 5,000 in a long
  // paragraph reads 4,744 to 5,256. Only text without breaks makes the window double. It ends at
  // the latest when the window is the whole paragraph, whose two ends count as breaks.
  for (std::int32_t reach = 256;; reach *= 2) {
    const std::int32_t start = std::max(first, from - reach);
    const std::int32_t end = std::min(last, to + reach);
    std::int32_t low = from, high = to;
    for (auto [s, e] : known) {
      s = std::max(s, first);
      e = std::min(e, last);
      if (e < start || s > end || e < s) continue;
      // The span to be measured grows over the remembered stretches, so that one the edit touches
      // is judged again at its full length, with the edit's part in it.
      low = std::min(low, s);
      high = std::max(high, e);
    }
    const std::vector<std::int32_t> breaks = TrustedBreaks(start, end, first, last);
    // Outside the window the remembered stretches end where they did.
    const auto before = std::upper_bound(breaks.begin(), breaks.end(), low);
    const auto after = std::lower_bound(breaks.begin(), breaks.end(), high);
    // A break is needed at or before the low end and one at or after the high end. An end that
    // lies outside the window belongs to a remembered stretch and is a break already, so it is not
    // looked for.
    if ((low >= start && before == breaks.begin()) || (high <= end && after == breaks.end())) continue;
    const std::int32_t left = low < start ? low : *std::prev(before);
    const std::int32_t right = high > end ? high : *after;
    std::vector<std::int32_t> ends{left};
    std::copy_if(breaks.begin(), breaks.end(), std::back_inserter(ends),
                 [&](std::int32_t at) { return at > left && at < right; });
    ends.push_back(right);
    // The costly stretches come with the span they were looked for in, which lets Rewrap drop just
    // the old ones that this answer replaces.
    return {CostlyOf(block, ends), {left, right}};
  }
}

std::vector<std::int32_t> TextEngine::TrustedBreaks(std::int32_t start, std::int32_t end, std::int32_t first,
                                                    std::int32_t last) const {
  QTextCursor window = CursorAt(start);
  window.setPosition(end, QTextCursor::KeepAnchor);
  measured_ += end - start;
  const QString text = window.selectedText();
  // Spaces and marks carry what came before them to the next break.
  const auto solid = std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace() && !c.isMark(); });
  const auto known = start == first ? 0 : std::max<qsizetype>(kContext, solid - text.begin() + 1);
  std::vector<std::int32_t> trusted;
  for (const qsizetype at : LineBreaks(text)) {
    // In a window of 512 characters inside a longer paragraph, breaks from 64 to 448 are trusted;
    // if it opens with 80 spaces, from 81. At a side where the window meets the paragraph's own
    // end nothing was cut off, so breaks count up to it.
    if (at >= known && (end == last || end - start - at >= kContext)) trusted.push_back(start + std::int32_t(at));
  }
  return trusted;
}

TextEngine::Stretches TextEngine::CostlyOf(const QTextBlock& block, const std::vector<std::int32_t>& ends) {
  Stretches costly;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    if (TooDear(ends[i + 1] - ends[i], [&] { return RunChanges(block, ends[i], ends[i + 1]); })) {
      costly.emplace_back(ends[i], ends[i + 1]);
    }
  }
  return costly;
}

void TextEngine::Rewrap(std::int32_t start, std::int32_t end) {
  // The paragraphs the change reaches are measured around it; a remembered
  // stretch in what was measured goes, the costly ones found take its place.
  Stretches known;
  // The remembered stretches are cursors and have moved with the edit, so their offsets here are
  // those of the text as it is now.
  for (const QTextCursor& stretch : costly_) known.emplace_back(stretch.selectionStart(), stretch.selectionEnd());
  Stretches found, measured;
  const QTextBlock lastBlock = document_.findBlock(end);
  for (QTextBlock block = document_.findBlock(start); block.isValid(); block = block.next()) {
    const std::int32_t first = block.position();
    const std::int32_t last = first + block.length() - 1;
    // The change is cut to each paragraph it reaches, and the paragraph's break is left out, as no
    // stretch runs across it.
    auto [costly, span] = CostlyAround(block, std::max(start, first), std::min(end, last), known);
    found.insert(found.end(), costly.begin(), costly.end());
    measured.push_back(span);
    if (block == lastBlock) break;
  }
  std::erase_if(costly_, [&](const QTextCursor& stretch) {
    const std::int32_t s = stretch.selectionStart(), e = stretch.selectionEnd();
    return std::any_of(measured.begin(), measured.end(), [&](const auto& span) {
      // A stretch that merely touches the measured span stays: one of 100 to 200 does not meet a
      // span that begins at 200. One whose text was deleted has shrunk to a point and goes if it
      // stands in the span or on its edge.
      return (s < span.second && e > span.first) || (s == e && s >= span.first && s <= span.second);
    });
  });
  Remember(found);
  // Wrapping holds for the whole document, so a single costly stretch anywhere makes all of it
  // wrap anywhere, and the last one to go brings wrapping between words back.
  Wrap(!costly_.empty());
}

void TextEngine::Remember(const Stretches& stretches) {
  for (const auto& [start, end] : stretches) {
    // Kept as a cursor, which Qt moves along with later edits, so the offsets need no care of
    // their own.
    QTextCursor stretch(&document_);
    stretch.setPosition(start);
    stretch.setPosition(end, QTextCursor::KeepAnchor);
    costly_.push_back(stretch);
  }
}

void TextEngine::Wrap(bool anywhere) {
  wrapAnywhere_ = anywhere;
  Relayout();
}

QTextOption::WrapMode TextEngine::WrapWanted() const {
  return wrapAnywhere_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

bool TextEngine::LaidOutAsWanted() const {
  return document_.defaultTextOption().wrapMode() == WrapWanted() &&
         document_.textWidth() == qreal(std::max(1, destRect_.Width()));
}

// A new wrapping and a new width would each lay the whole text out: the
// wrapping goes in while the text has no page size, and the width lays it
// out once.
void TextEngine::Relayout() {
  if (holds_ > 0 || LaidOutAsWanted()) return;
  QTextOption option = document_.defaultTextOption();
  if (option.wrapMode() != WrapWanted()) {
    document_.setPageSize(QSizeF(0, 0));
    option.setWrapMode(WrapWanted());
    document_.setDefaultTextOption(option);
  }
  document_.setTextWidth(std::max(1, destRect_.Width()));
  if (GetTextLength() > 0) ++wholeLayouts_;
  // Qt lays a new width out in steps, as its timer fires: an edit before the
  // last step would leave the paragraphs after the edit with no lines.
  document_.documentLayout()->documentSize();
}

std::int64_t TextEngine::RunChanges(const QTextBlock& block, std::int32_t start, std::int32_t end) {
  std::int64_t changes = 0;
  int look = -1;
  for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
    const QTextFragment fragment = piece.fragment();
    if (fragment.position() >= end) break;
    // A change is a fragment that starts inside the stretch with another look than the one before
    // it. The look the stretch opens with is none, and neighbouring fragments of the same look
    // count once.
    if (fragment.position() > start && fragment.charFormatIndex() != look) ++changes;
    look = fragment.charFormatIndex();
  }
  return changes;
}

void TextEngine::InsertPlain(QTextCursor& cursor, std::u16string_view text, const QTextCharFormat& format) {
  runsValid_ = false;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsSeparator(text[i])) continue;
    if (i > from) cursor.insertText(ToQString(text.substr(from, i - from)), format);
    if (i == text.size()) break;
    const QTextBlockFormat old = cursor.blockFormat();
    QTextBlockFormat first = old;
    // The break belongs to the paragraph it ends, and the new paragraph inherits the old format
    // with the old break. Inserting "x", a newline and "y" into a paragraph that ends with a
    // return gives a first part ended by the newline and a second still ended by the return.
    first.setProperty(TextProperty::kSeparator, int(text[i]));
    cursor.setBlockFormat(first);
    cursor.insertBlock(old, format);
    from = i + 1;
  }
}

void TextEngine::RemoveRange(QTextCursor& cursor, std::int32_t start, std::int32_t end) {
  if (end <= start) return;
  runsValid_ = false;
  const QTextBlock last = document_.findBlock(end);
  const bool merges = last.position() > start;
  // Read before the removal, because joining leaves the first block's format, while the break that
  // remains is the last block's. With "a", a newline, "b" and a return, removing the newline has
  // to leave "ab" ended by the return.
  const QVariant separator = last.blockFormat().property(TextProperty::kSeparator);
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  if (!merges) return;
  QTextBlockFormat format = cursor.blockFormat();
  if (separator.isValid()) {
    format.setProperty(TextProperty::kSeparator, separator);
  } else {
    // The last block had no mark of its own, so the joined one must lose the first block's, or it
    // would end with a break that was just removed.
    format.clearProperty(TextProperty::kSeparator);
  }
  cursor.setBlockFormat(format);
}

void TextEngine::RawRemove(std::int32_t start, std::int32_t end) {
  LayoutHold hold(*this);
  // The text goes without an undo record and the selection stays as it is; both are the caller's
  // to look after. The join is then measured, since two cheap stretches may meet there and make a
  // dear one.
  RemoveRange(hold.Cursor(), start, end);
  Rewrap(start, start);
  hold.End();
  if (end > start) Changed(start, start - end);
}

void TextEngine::RawInsertFragment(std::int32_t at, const QTextDocumentFragment& fragment, std::int32_t length) {
  if (length <= 0) return;
  LayoutHold hold(*this);
  runsValid_ = false;
  // The fragment brings its own formats. `length` must be the number of characters it adds, as
  // measuring, marks and flux below all trust it.
  CursorAt(at).insertFragment(fragment);
  Rewrap(at, at + length);
  hold.End();
  Changed(at, length);
}

void TextEngine::Changed(std::int32_t offset, std::int32_t delta) {
  ++modCount_;
  runsValid_ = false;
  marks_ = MovedMarks(marks_, offset, delta);
  // The marks drawn moved with the text too: where they show, the text is as
  // drawn. A selection drawn stays at its offsets over moved text.
  drawnLook_.marks = MovedMarks(drawnLook_.marks, offset, delta);
  if (drawnLook_.hilite != 0) drawCache_.Forget();
  // Told last, when the marks and the run list already fit the new text, so a hook may ask the
  // engine about it. A positive delta is text put in at the offset, a negative one text taken out
  // after it.
  Flux(offset, delta);
  RequestRedraw();
}

void TextEngine::FormatsChanged() {
  ++modCount_;
  runsValid_ = false;
  RequestRedraw();
}

void TextEngine::Flux(std::int32_t offset, std::int32_t delta) {
  if (auto* flux = reinterpret_cast<TextFluxProc>(GetInfo(TextInfo::kFlux))) flux(offset, delta, this);
}

void TextEngine::RequestRedraw() {
  // Requests made while redraw is inhibited are dropped, not counted. FeatureFlag asks once when
  // the feature is cleared, which makes up for them.
  if (Feature(TextFeature::kInhibitRedraw)) return;
  if (auto* redraw = reinterpret_cast<TextViewProc>(GetInfo(TextInfo::kRedraw))) redraw(this);
}

void TextEngine::EndTypingRun() { undo_->EndRun(); }

// ---- selection

void TextEngine::GetSelection(std::int32_t& start, std::int32_t& end) const {
  start = selStart_;
  end = selEnd_;
}

void TextEngine::SetSelection(std::int32_t start, std::int32_t end) {
  const std::int32_t length = GetTextLength();
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  // The order of the two offsets tells which end moves. Called with 8 and 3, it selects 3 to 8
  // with the anchor at 8, so the caret is at 3 and Shift with an arrow key goes on from there.
  anchorAtStart_ = start <= end;
  selStart_ = std::min(start, end);
  selEnd_ = std::max(start, end);
  typingFormatSet_ = false;
  caretShown_ = true;
  verticalGoal_ = -1;
  // Text typed after the caret was moved becomes an undo step of its own.
  undo_->EndRun();
  if (Feature(TextFeature::kAutoScroll)) SelView();
  RequestRedraw();
}

void TextEngine::Activate() {
  active_ = true;
  caretShown_ = true;
  RequestRedraw();
}

void TextEngine::Deactivate() {
  active_ = false;
  undo_->EndRun();
  RequestRedraw();
}

// ---- geometry

SRect TextEngine::GetDestRect() const {
  SRect rect = destRect_;
  // The height given by the owner is not kept to; the bottom follows the text as laid out, while
  // left, top and width are as set.
  rect.SetBottom(rect.Top() + std::int32_t(std::ceil(document_.documentLayout()->documentSize().height())));
  return rect;
}

void TextEngine::SetDestRect(const SRect& rect) {
  destRect_ = rect;
  Relayout();
  RequestRedraw();
}

void TextEngine::SetViewRect(const SRect& rect) {
  viewRect_ = rect;
  RequestRedraw();
}

// The layout follows every edit by itself; only a new width lays it all out
// again, and while a hold lives nothing is laid out.
void TextEngine::CalText() {
  Relayout();
  // Asking for the size makes Qt finish a layout that it would otherwise do in steps.
  if (holds_ == 0) document_.documentLayout()->documentSize();
}

std::int32_t TextEngine::ParagraphLengthAt(std::int32_t offset) const {
  return document_.findBlock(std::clamp(offset, 0, GetTextLength())).length() - 1;
}

std::int32_t TextEngine::CountLines() {
  std::int32_t lines = 0;
  document_.documentLayout()->documentSize();
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
    // A block without lines counts as one. OffsetToLine and GetLineRange count the same way, and
    // they have to agree, or line numbers would drift apart after such a block.
    lines += std::max(1, block.layout()->lineCount());
  }
  return lines;
}

std::int32_t TextEngine::OffsetToLine(std::int32_t offset) {
  const QTextBlock target = document_.findBlock(std::clamp(offset, 0, GetTextLength()));
  std::int32_t line = 0;
  // The box itself is not used; asking for it has the text laid out as far as the target, whose
  // lines are counted next.
  document_.documentLayout()->blockBoundingRect(target);
  for (QTextBlock block = document_.begin(); block != target; block = block.next()) {
    line += std::max(1, block.layout()->lineCount());
  }
  const QTextLine found = target.layout()->lineForTextPosition(offset - target.position());
  return line + (found.isValid() ? found.lineNumber() : 0);
}

void TextEngine::GetLineRange(std::int32_t line, std::int32_t& start, std::int32_t& end) {
  document_.documentLayout()->documentSize();
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
    const int count = std::max(1, block.layout()->lineCount());
    if (line < count) {
      const QTextLine found = block.layout()->lineAt(line);
      start = block.position() + (found.isValid() ? found.textStart() : 0);
      end = found.isValid() ? start + found.textLength() : block.position() + block.length();
      // A paragraph without lines is given with its break, which for the last paragraph would
      // reach one past the text.
      end = std::min(end, GetTextLength());
      return;
    }
    line -= count;
  }
  start = end = GetTextLength();
}

std::int32_t TextEngine::GetHeight(std::int32_t startLine, std::int32_t endLine) {
  std::int32_t from = 0, to = 0, ignored = 0;
  GetLineRange(startLine, from, ignored);
  SPoint top, bottom;
  std::int16_t height = 0;
  GetPoint(from, 0, top, height);
  // The height runs from the top of the first line to the top of `endLine`, which is itself not
  // counted. When there is no such line, the bottom of the document stands in for its top.
  if (endLine >= CountLines()) {
    return std::int32_t(document_.documentLayout()->documentSize().height()) - (top.v - destRect_.Top());
  }
  GetLineRange(endLine, to, ignored);
  GetPoint(to, 0, bottom, height);
  return bottom.v - top.v;
}

std::int32_t TextEngine::GetOffset(SPoint point, std::int16_t& edge) {
  edge = 0;
  const QPointF local(point.h - destRect_.Left(), point.v - destRect_.Top());
  // The fuzzy test takes the nearest character for a point beside or below the text. Without any
  // hit, the end of the text answers.
  const int hit = document_.documentLayout()->hitTest(local, Qt::FuzzyHit);
  return std::clamp(hit < 0 ? GetTextLength() : hit, 0, GetTextLength());
}

void TextEngine::GetPoint(std::int32_t offset, std::int16_t, SPoint& point, std::int16_t& lineHeight) {
  offset = std::clamp(offset, 0, GetTextLength());
  const QTextBlock block = document_.findBlock(offset);
  const QRectF box = document_.documentLayout()->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
  // A block that has no lines yet has no caret place of its own; the corner and height of its box
  // stand in, with a height of at least one.
  if (!line.isValid()) {
    point = SPoint(destRect_.Left() + int(box.left()), destRect_.Top() + int(box.top()));
    lineHeight = std::int16_t(std::max(1.0, box.height()));
    return;
  }
  const double x = line.cursorToX(offset - block.position());
  point = SPoint(destRect_.Left() + int(box.left() + x), destRect_.Top() + int(box.top() + line.y()));
  lineHeight = std::int16_t(std::lround(line.height()));
}

// The desktop's word that holds the character after the offset; where that
// character is no word (a space, a stop) but a word ends at the offset, that
// word: a click on the right half of a word's last character lands after it.
void TextEngine::FindWord(std::int32_t offset, std::int16_t, std::int32_t& start, std::int32_t& end) const {
  offset = std::clamp(offset, 0, GetTextLength());
  const QTextBlock block = document_.findBlock(offset);
  const QString text = block.text();
  const auto at = std::int32_t(offset - block.position());
  if (text.isEmpty()) {
    start = end = offset;
    return;
  }
  QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
  const auto piece = [&](qsizetype inside) {
    finder.setPosition(inside);
    const qsizetype from = finder.isAtBoundary() ? inside : finder.toPreviousBoundary();
    // Looking for the boundary before has moved the finder, so it is set back before looking for
    // the one after.
    finder.setPosition(inside);
    const qsizetype to = finder.toNextBoundary();
    return std::pair(std::max<qsizetype>(from, 0), to < 0 ? text.size() : to);
  };
  const auto isWord = [&](std::pair<qsizetype, qsizetype> range) {
    return std::any_of(text.begin() + range.first, text.begin() + range.second,
                       [](QChar c) { return c.isLetterOrNumber(); });
  };
  // At the paragraph's end there is no character after the offset, so the last one is taken.
  auto word = piece(std::min<qsizetype>(at, text.size() - 1));
  // In "cat, dog" a click at offset 3 meets the comma, which is no word but begins there, and the
  // piece before it is "cat", so 0 to 3 is chosen. At offset 4, the space, the comma before it is
  // no word either and the space stays.
  if (at > 0 && word.first == at && !isWord(word) && isWord(piece(at - 1))) word = piece(at - 1);
  start = block.position() + std::int32_t(word.first);
  end = block.position() + std::int32_t(word.second);
}

void TextEngine::FindLine(std::int32_t offset, std::int16_t, std::int32_t& start, std::int32_t& end) {
  GetLineRange(OffsetToLine(offset), start, end);
}

void TextEngine::FindParagraph(std::int32_t offset, std::int16_t, std::int32_t& start,
                               std::int32_t& end) const {
  const QTextBlock block = document_.findBlock(std::clamp(offset, 0, GetTextLength()));
  start = block.position();
  // A paragraph is given with its break, so that removing the range removes the paragraph. The
  // last one has no break and stops at the text's end.
  end = std::min(block.position() + block.length(), GetTextLength());
}

std::vector<SRect> TextEngine::GetHiliteRects(std::int32_t start, std::int32_t end) {
  std::vector<SRect> rects;
  for (QTextBlock block = document_.findBlock(start); block.isValid() && block.position() <= end;
       block = block.next()) {
    const QRectF box = document_.documentLayout()->blockBoundingRect(block);
    QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const std::int32_t lineStart = block.position() + line.textStart();
      const std::int32_t lineEnd = lineStart + line.textLength();
      // A line that ends just where the range starts is let through, while one that starts at the
      // range's end is not.
      if (lineEnd < start || lineStart >= end) continue;
      const double left = line.cursorToX(std::max(start, lineStart) - block.position());
      // When the range goes on past the line, the highlight covers the line's text and is at least
      // one pixel wide, so that an empty line inside the range still shows.
      const double right = end > lineEnd ? line.x() + std::max(line.naturalTextWidth(), left + 1)
                                         : line.cursorToX(end - block.position());
      rects.emplace_back(destRect_.Left() + int(box.left() + left), destRect_.Top() + int(box.top() + line.y()),
                         destRect_.Left() + int(std::ceil(box.left() + right)),
                         destRect_.Top() + int(std::ceil(box.top() + line.y() + line.height())));
    }
  }
  return rects;
}

// ---- style runs

void TextEngine::RebuildRuns() {
  // Asking for at least one place gives an empty text one run, the look at offset 0. Callers can
  // then count on a first run that starts at 0.
  runs_ = Pieces(0, std::max(GetTextLength(), 1));
  std::vector<std::pair<std::int32_t, QTextCharFormat>> merged;
  for (auto& piece : runs_) {
    const bool separator = piece.first < GetTextLength() && document_.characterAt(piece.first) == QChar::ParagraphSeparator;
    // A break is no run of its own and joins the run before it, and neighbours left with the same
    // look become one. The very first piece stays, even if it is a break.
    if (!merged.empty() && (separator || piece.second == merged.back().second)) continue;
    merged.push_back(std::move(piece));
  }
  runs_ = std::move(merged);
  runsValid_ = true;
}

std::int32_t TextEngine::CountRuns() {
  if (!runsValid_) RebuildRuns();
  return std::int32_t(runs_.size());
}

std::int32_t TextEngine::OffsetToRun(std::int32_t offset) {
  if (!runsValid_) RebuildRuns();
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), offset,
                                      [](std::int32_t value, const auto& run) { return value < run.first; });
  // The run is the last one that starts at or before the offset: with starts of 0, 5 and 9, offset
  // 5 is in run 1. An offset before the text answers run 0.
  return std::max<std::int32_t>(0, std::int32_t(after - runs_.begin()) - 1);
}

void TextEngine::GetRunRange(std::int32_t run, std::int32_t& start, std::int32_t& end) {
  if (!runsValid_) RebuildRuns();
  if (run < 0 || run >= std::int32_t(runs_.size())) {
    start = end = GetTextLength();
    return;
  }
  start = runs_[std::size_t(run)].first;
  end = std::size_t(run) + 1 < runs_.size() ? runs_[std::size_t(run) + 1].first : GetTextLength();
}

// ---- features

std::int16_t TextEngine::FeatureFlag(std::int16_t feature, std::int16_t action) {
  if (feature < 0 || feature > 31) return 0;
  // The old state is answered for each action, so an action that neither sets nor clears just
  // asks, and a caller can put back later what it found.
  const std::int16_t previous = Feature(feature) ? 1 : 0;
  if (action == TextFeature::kSet) features_ |= (1u << feature);
  if (action == TextFeature::kClear) features_ &= ~(1u << feature);
  if (feature == TextFeature::kInhibitRedraw && action == TextFeature::kClear && previous) RequestRedraw();
  return previous;
}

// ---- events

void TextEngine::Key(char32_t character, std::uint16_t modifiers) {
  // The filter sees each key first, the control codes for deleting and moving included. When it
  // answers true the key is spent and nothing below happens.
  if (auto* filter = reinterpret_cast<TextKeyFilterProc>(GetInfo(TextInfo::kKeyFilter))) {
    const QString text = QString::fromUcs4(&character, 1);
    if (filter(FromQString(text), modifiers, this)) return;
  }
  caretShown_ = true;
  switch (character) {
    case 8: KeyDelete(false, modifiers); return;
    case 127: KeyDelete(true, modifiers); return;
    case 28: case 29: case 30: case 31: KeyMove(character, modifiers); return;
    case 1: case 4: KeyLineEdge(character == 4, modifiers); return;
    // A page key moves the view and leaves the caret. The step is the view's height less 16, so a
    // view of 200 scrolls by 184 and a strip of the old page stays in sight.
    case 11: PinScroll(0, viewRect_.Height() - 16); return;
    case 12: PinScroll(0, 16 - viewRect_.Height()); return;
    default: break;
  }
  if (character == 3) character = U'\r';
  // Other control codes put nothing into the text. Scrolling and moving were handled above, before
  // the test for read-only, so they work in such a text as well.
  if (character < 32 && character != U'\t' && character != U'\r') return;
  if (Feature(TextFeature::kReadOnly)) return;
  const std::u16string text = FromQString(QString::fromUcs4(&character, 1));
  const QTextCharFormat format = TypingFormat();
  const std::int32_t start = selStart_;
  // The paragraph typed into keeps its glyphs through its new layout, for the
  // caret's point and the next paint.
  KeepShapes(start, start, true);
  // The remembered range is widened over the paragraph typed into, so that the next drawing, which
  // lets go of the range first, also finds this paragraph and frees its glyphs if it is out of
  // sight.
  shapedFrom_ = std::min(shapedFrom_, start);
  shapedTo_ = std::max(shapedTo_, start);
  ReplaceText(selStart_, selEnd_, text, format, TextUndoKind::kTyping);
  // A character outside the basic plane takes two units, so the caret moves by the text's length
  // and not by one.
  selStart_ = selEnd_ = start + std::int32_t(text.size());
  // The look is held on to, so attributes chosen with nothing selected last for the characters
  // typed after this one as well.
  SetTypingFormat(format);
  verticalGoal_ = -1;
  // The caret's place is known only once the text is laid out.
  if (!Feature(TextFeature::kAutoScroll)) return;
  if (holds_ > 0)
    revealCaret_ = true;
  else
    SelView();
}

void TextEngine::KeyDelete(bool forward, std::uint16_t modifiers) {
  if (Feature(TextFeature::kReadOnly)) return;
  const std::int16_t kind = forward ? TextUndoKind::kForwardDelete : TextUndoKind::kBackspace;
  std::int32_t start = selStart_, end = selEnd_;
  if (start == end) {
    QTextCursor cursor = CursorAt(start);
    const bool word = (modifiers & EventRecord::kOptionKey) != 0;
    // Qt moves by what it takes for one character, so a surrogate pair goes as a whole. With
    // Option the step is a word.
    cursor.movePosition(forward ? (word ? QTextCursor::NextWord : QTextCursor::NextCharacter)
                                : (word ? QTextCursor::PreviousWord : QTextCursor::PreviousCharacter));
    (forward ? end : start) = cursor.position();
    // At the start of the text, or at its end for a forward delete, there is nothing to remove and
    // no undo step is made.
    if (start == end) return;
  }
  // A deleted selection leaves the look of its first character for the text typed in its place. It
  // has to be read before that character is gone.
  const QTextCharFormat format = selStart_ == selEnd_ ? TypingFormat() : FormatAt(start);
  ReplaceText(start, end, u"", format, kind);
  selStart_ = selEnd_ = start;
  SetTypingFormat(TextFormats::WithoutObject(format));
  if (Feature(TextFeature::kAutoScroll)) SelView();
}

void TextEngine::KeyMove(char32_t character, std::uint16_t modifiers) {
  const bool shift = (modifiers & EventRecord::kShiftKey) != 0;
  const bool command = (modifiers & EventRecord::kCommandKey) != 0;
  const bool option = (modifiers & EventRecord::kOptionKey) != 0;
  const bool back = character == 28 || character == 30;
  // An arrow without modifiers only closes a selection, at its start for left and up and at its
  // end for right and down; the caret takes no further step.
  if (!shift && !command && !option && selStart_ != selEnd_) {
    SetSelection(back ? selStart_ : selEnd_, back ? selStart_ : selEnd_);
    return;
  }
  const std::int32_t anchor = anchorAtStart_ ? selStart_ : selEnd_;
  QTextCursor cursor = CursorAt(anchorAtStart_ ? selEnd_ : selStart_);
  using C = QTextCursor;
  if (character == 28) {
    cursor.movePosition(command ? C::StartOfLine : option ? C::PreviousWord : C::PreviousCharacter);
  } else if (character == 29) {
    cursor.movePosition(command ? C::EndOfLine : option ? C::EndOfWord : C::NextCharacter);
    // At the end of a word EndOfWord does not move, so the cursor goes to the next word first and
    // then to its end. Without this the key would stick there.
    if (option && cursor.position() == (anchorAtStart_ ? selEnd_ : selStart_)) {
      cursor.movePosition(C::NextWord);
      cursor.movePosition(C::EndOfWord);
    }
  } else if (character == 30) {
    cursor.movePosition(command ? C::Start : option ? C::StartOfBlock : C::Up);
  } else {
    cursor.movePosition(command ? C::End : option ? C::EndOfBlock : C::Down);
  }
  const std::int32_t moved = cursor.position();
  // The anchor goes first, as SetSelection reads the direction from the order. With 3 to 8
  // selected from the end, Shift and left gives 8 and 2, and the anchor stays at 8.
  SetSelection(shift ? anchor : moved, moved);
}

// Home and End as the desktop has them: the caret to the line's start or end,
// to the text's with Control; Shift extends the selection.
void TextEngine::KeyLineEdge(bool end, std::uint16_t modifiers) {
  const bool shift = (modifiers & EventRecord::kShiftKey) != 0;
  const bool command = (modifiers & EventRecord::kCommandKey) != 0;
  const std::int32_t anchor = anchorAtStart_ ? selStart_ : selEnd_;
  // With Shift the moving end goes on from where it is. Without it, a selection closes to the side
  // of the key: End starts from its last line and Home from its first.
  QTextCursor cursor = CursorAt(shift ? (anchorAtStart_ ? selEnd_ : selStart_) : end ? selEnd_ : selStart_);
  using C = QTextCursor;
  cursor.movePosition(command ? (end ? C::End : C::Start) : (end ? C::EndOfLine : C::StartOfLine));
  const std::int32_t moved = cursor.position();
  SetSelection(shift ? anchor : moved, moved);
}

void TextEngine::Click(SPoint point, std::uint16_t modifiers, std::uint32_t when) {
  // A click ends the composition where it was, as the method would commit it.
  CommitInlineSession();
  std::int16_t edge = 0;
  const std::int32_t offset = GetOffset(point, edge);
  // The interval comes in milliseconds and event times are in ticks, sixty to the second: 400
  // milliseconds are 24 ticks.
  const std::uint32_t doubleTicks = std::uint32_t(QApplication::doubleClickInterval()) * 60 / 1000;
  const bool near = std::abs(point.h - lastClickPoint_.h) <= kClickSlop &&
                    std::abs(point.v - lastClickPoint_.v) <= kClickSlop;
  // The difference is unsigned, so it holds even when the tick count has wrapped between two
  // clicks. A click too late or too far away starts again at 1.
  clickCount_ = (clickCount_ > 0 && when - lastClickTime_ <= doubleTicks && near) ? clickCount_ + 1 : 1;
  lastClickTime_ = when;
  lastClickPoint_ = point;
  if ((modifiers & EventRecord::kShiftKey) != 0) {
    const std::int32_t anchor = anchorAtStart_ ? selStart_ : selEnd_;
    // A Shift click keeps the anchor and moves the other end to the click, whatever the number of
    // clicks.
    SetSelection(anchor, offset);
    return;
  }
  std::int32_t start = offset, end = offset;
  if (clickCount_ == 2) FindWord(offset, edge, start, end);
  // From the third click on the whole line is taken, so further quick clicks change nothing.
  if (clickCount_ >= 3) FindLine(offset, edge, start, end);
  SetSelection(start, end);
}

bool TextEngine::AdjustCursor(SPoint) { return false; }

void TextEngine::Idle(std::uint32_t& sleep) {
  // The owner may sleep this long before the next call. Without a blinking caret, which is so when
  // the engine is inactive or text is selected, that is a full period; in the middle of one it is
  // what is left of it.
  sleep = kCaretTicks;
  if (!active_ || selStart_ != selEnd_) return;
  const std::uint32_t now = STime::Ticks();
  if (now - lastBlink_ < kCaretTicks) {
    sleep = kCaretTicks - (now - lastBlink_);
    return;
  }
  lastBlink_ = now;
  caretShown_ = !caretShown_;
  RequestRedraw();
}

bool TextEngine::IsTyping() const { return undo_->TypingRunOpen(); }

// ---- input methods

bool TextEngine::InputMethod(const QInputMethodEvent& event) {
  const bool commits = !event.commitString().isEmpty() || event.replacementLength() > 0;
  // Compared before EndInlineSession empties preedit_. An event that only moves the composition's
  // caret or repeats the same text is no input, and must not delete the selection below.
  const bool input = commits || event.preeditString() != preedit_;
  EndInlineSession();
  if (Feature(TextFeature::kReadOnly)) return false;
  bool changed = false;
  // Composing over a selection replaces it, as typing does.
  if (input && selStart_ != selEnd_) {
    const QTextCharFormat format = TypingFormat();
    ReplaceText(selStart_, selEnd_, u"", format, TextUndoKind::kTyping);
    selEnd_ = selStart_;
    SetTypingFormat(format);
    changed = true;
  }
  // Commit stands on the left of the "or", so that it runs even when the removal above has already
  // changed something.
  if (commits) changed = Commit(event) || changed;
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type != QInputMethodEvent::Selection) continue;
    const std::int32_t paragraph = document_.findBlock(selStart_).position();
    // The method counts from the start of the caret's paragraph, as InputMethodQuery told it, so
    // the paragraph's position is added.
    const std::int32_t start = paragraph + attribute.start;
    const std::int32_t end = start + attribute.length;
    // The order of the ends is compared too. An unchanged selection is left alone, because
    // SetSelection would end the typing run and drop the typing look.
    if (start != (anchorAtStart_ ? selStart_ : selEnd_) || end != (anchorAtStart_ ? selEnd_ : selStart_)) {
      SetSelection(start, end);
    }
  }
  // Last, since the composition is shown at the selection's start, which the steps above may have
  // moved.
  ShowPreedit(event);
  caretShown_ = true;
  verticalGoal_ = -1;
  if (Feature(TextFeature::kAutoScroll)) SelView();
  RequestRedraw();
  return changed;
}

bool TextEngine::Commit(const QInputMethodEvent& event) {
  std::u16string text = FromQString(event.commitString());
  auto* filter = reinterpret_cast<TextKeyFilterProc>(GetInfo(TextInfo::kKeyFilter));
  if (!text.empty() && filter != nullptr && filter(text, 0, this)) return false;
  Sanitize(text);
  const std::int32_t length = GetTextLength();
  // The part to replace is counted from the caret: with the caret at 10, a start of -2 and a
  // length of 2 exchange 8 to 10 for the new text. The clamps keep it inside the text.
  const std::int32_t start = std::clamp(selStart_ + event.replacementStart(), 0, length);
  const std::int32_t end = std::clamp(start + event.replacementLength(), start, length);
  const QTextCharFormat format = TypingFormat();
  ReplaceText(start, end, text, format, TextUndoKind::kTyping);
  selStart_ = selEnd_ = start + std::int32_t(text.size());
  SetTypingFormat(format);
  return true;
}

void TextEngine::ShowPreedit(const QInputMethodEvent& event) {
  preedit_ = event.preeditString();
  // An empty composition is no session, so nothing is put into the layout and EndInlineSession
  // will find nothing to undo.
  if (preedit_.isEmpty()) return;
  preeditCaret_ = std::int32_t(preedit_.size());
  preeditCaretShown_ = true;
  preeditBlock_ = document_.findBlock(selStart_);
  const int at = selStart_ - preeditBlock_.position();
  QTextCharFormat underlined = TypingFormat();
  underlined.setFontUnderline(true);
  // The composition is underlined as a whole first, and formats of the method's own come after
  // that. Offsets count within the block.
  QList<QTextLayout::FormatRange> formats{{at, int(preedit_.size()), underlined}};
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      preeditCaret_ = std::clamp(attribute.start, 0, int(preedit_.size()));
      // A cursor attribute of length 0 asks for a hidden caret.
      preeditCaretShown_ = attribute.length != 0;
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const QTextCharFormat own = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
      if (own.isValid()) formats.append({at + attribute.start, attribute.length, own});
    }
  }
  QTextLayout* layout = preeditBlock_.layout();
  // The composition is in the paragraph's layout and not in the document: the text, its length,
  // the marks and undo know nothing of it until it is committed.
  layout->setPreeditArea(at, preedit_);
  layout->setFormats(formats);
  // The document itself did not change, so Qt has to be told to lay the paragraph out again.
  document_.markContentsDirty(preeditBlock_.position(), preeditBlock_.length());
}

void TextEngine::EndInlineSession() {
  if (preedit_.isEmpty()) return;
  preedit_.clear();
  if (preeditBlock_.isValid()) {
    // A position of -1 with no text takes the composition out of the layout. The block is tested
    // first because it may have been removed meanwhile.
    preeditBlock_.layout()->setPreeditArea(-1, QString());
    preeditBlock_.layout()->setFormats({});
    document_.markContentsDirty(preeditBlock_.position(), preeditBlock_.length());
  }
  preeditBlock_ = QTextBlock();
  RequestRedraw();
}

void TextEngine::CommitInlineSession() {
  if (!InlineSession()) return;
  QGuiApplication::inputMethod()->commit();
  // Committing may bring an event that ends the session by itself, and then this does nothing. If
  // no event comes, the composition is taken out here.
  EndInlineSession();
}

SRect TextEngine::CaretRect() {
  const std::int32_t caret = anchorAtStart_ ? selEnd_ : selStart_;
  const QTextBlock block = document_.findBlock(caret);
  const QRectF box = document_.documentLayout()->blockBoundingRect(block);
  QTextLayout* layout = block.layout();
  int at = caret - block.position();
  // During a composition the layout's positions count its text as well. With the caret at 5 in the
  // paragraph and the composition's own caret after three characters, the place is 8.
  if (InlineSession() && preeditBlock_ == block) at = layout->preeditAreaPosition() + preeditCaret_;
  const QTextLine line = layout->lineForTextPosition(at);
  if (!line.isValid()) {
    SPoint point;
    std::int16_t height = 0;
    GetPoint(caret, 0, point, height);
    return SRect(point.h, point.v, point.h + 1, point.v + height);
  }
  const int left = destRect_.Left() + int(box.left() + line.cursorToX(at));
  const int top = destRect_.Top() + int(box.top() + line.y());
  return SRect(left, top, left + 1, top + int(std::lround(line.height())));
}

QVariant TextEngine::InputMethodQuery(Qt::InputMethodQuery query) {
  const std::int32_t caret = anchorAtStart_ ? selEnd_ : selStart_;
  const std::int32_t anchor = anchorAtStart_ ? selStart_ : selEnd_;
  const QTextBlock block = document_.findBlock(caret);
  const QString text = block.text();
  const int at = caret - block.position();
  switch (query) {
    case Qt::ImEnabled: return !Feature(TextFeature::kReadOnly);
    case Qt::ImCursorRectangle: return ToQRect(CaretRect());
    case Qt::ImFont: return TypingFormat().font();
    case Qt::ImCursorPosition: return at;
    // The method is shown the caret's paragraph alone, so an anchor in another paragraph is cut to
    // the near end of this one. Positions count from the paragraph's start, except the absolute
    // one.
    case Qt::ImAnchorPosition: return std::clamp(anchor - block.position(), 0, int(text.size()));
    case Qt::ImAbsolutePosition: return caret;
    case Qt::ImSurroundingText: return text;
    case Qt::ImTextBeforeCursor: return text.left(at);
    case Qt::ImTextAfterCursor: return text.mid(at);
    case Qt::ImCurrentSelection: return ToQString(GetText(selStart_, selEnd_));
    case Qt::ImHints: return int(Qt::ImhMultiLine);
    default: return {};
  }
}

// ---- scrolling

void TextEngine::Scroll(std::int32_t h, std::int32_t v) {
  if (h == 0 && v == 0) return;
  // Scrolling moves the text's rectangle under a view that stays; nothing is laid out again.
  destRect_.Offset(h, v);
  RequestRedraw();
}

void TextEngine::PinScroll(std::int32_t h, std::int32_t v) {
  const QSizeF size = document_.documentLayout()->documentSize();
  const std::int32_t textHeight = std::int32_t(std::ceil(size.height()));
  // A text 500 high in a view 200 high at top 0 may have its top between -300 and 0. A text that
  // fits has no room to move.
  const std::int32_t minTop = viewRect_.Top() - std::max(0, textHeight - viewRect_.Height());
  // The present top widens the limits. A text already beyond them is not pulled back by a scroll
  // of zero, but it can go no further out.
  const std::int32_t top = std::clamp(destRect_.Top() + v, std::min(minTop, destRect_.Top()),
                                      std::max(viewRect_.Top(), destRect_.Top()));
  const std::int32_t minLeft = viewRect_.Left() - std::max(0, destRect_.Width() - viewRect_.Width());
  const std::int32_t left = std::clamp(destRect_.Left() + h, std::min(minLeft, destRect_.Left()),
                                       std::max(viewRect_.Left(), destRect_.Left()));
  Scroll(left - destRect_.Left(), top - destRect_.Top());
}

void TextEngine::SelView() {
  SPoint point;
  std::int16_t height = 0;
  // The end that moves is shown, so a selection extended by keys is followed at the side being
  // extended.
  GetPoint(anchorAtStart_ ? selEnd_ : selStart_, 0, point, height);
  std::int32_t dv = 0, dh = 0;
  if (point.v < viewRect_.Top()) dv = viewRect_.Top() - point.v;
  // In a view whose bottom is 200, a caret line from 190 with a height of 16 gives -6, just enough
  // to bring it in. A caret already in view gives no movement.
  if (point.v + height > viewRect_.Bottom()) dv = viewRect_.Bottom() - (point.v + height);
  if (point.h < viewRect_.Left()) dh = viewRect_.Left() - point.h;
  if (point.h >= viewRect_.Right()) dh = viewRect_.Right() - point.h - 1;
  Scroll(dh, dv);
}

// ---- drawing

void TextEngine::Update(const std::vector<SRect>* region) {
  auto* painter = static_cast<QPainter*>(GetInfo(TextInfo::kPort));
  if (painter == nullptr) return;
  SRect area = viewRect_;
  // Several rectangles are drawn as the box around them, and a missing or empty region as the
  // whole view.
  if (region != nullptr && !region->empty()) {
    SRect bounds = region->front();
    for (const auto& rect : *region) bounds = bounds.Union(rect);
    area = area.Intersect(bounds);
  }
  Draw(*painter, area);
}

void TextEngine::Draw(QPainter& painter, const SRect& clip) {
  const SRect area = clip.Intersect(viewRect_);
  if (area.IsEmpty()) return;
  // The prepare hook is paired with the restore hook at the end, and there is no way out between
  // them; a return added there would leave the port unrestored.
  if (auto* prepare = reinterpret_cast<TextViewProc>(GetInfo(TextInfo::kPrepare))) prepare(this);
  KeepShapesOf(QRectF(ToQRect(area)).translated(-destRect_.Left(), -destRect_.Top()));
  DrawnLook look = LookNow();
  // The cache hears from the layout about changed text only. What alters the picture without a
  // layout, such as the selection, marks and colours, is compared here, so any new thing of that
  // kind has to go into DrawnLook.
  if (!(look == drawnLook_)) {
    drawCache_.Forget();
    drawnLook_ = std::move(look);
  }
  const bool kept = drawCache_.Draw(painter, ToQRect(viewRect_), QPoint(destRect_.Left(), destRect_.Top()),
                                    ToQRect(area), [this](QPainter& into, const QRect& part) {
                                      // The kept text is painted without a caret, so that blinking
                                      // leaves the image alone. When no image can be used, the
                                      // layout draws the caret together with the text below.
                                      PaintText(into, part, -1);
                                    });
  if (kept) {
    PaintCaret(painter, ToQRect(area));
  } else {
    PaintText(painter, ToQRect(area), CaretPosition());
  }
  if (auto* restore = reinterpret_cast<TextViewProc>(GetInfo(TextInfo::kRestore))) restore(this);
}

int TextEngine::CaretPosition() const {
  const bool showCaret = active_ && caretShown_ && selStart_ == selEnd_ && !Feature(TextFeature::kReadOnly);
  // A drop caret shows even when the engine is inactive, as it is while something is dragged in
  // from elsewhere.
  if (dropCaret_ >= 0) return dropCaret_;
  if (!showCaret) return -1;
  // The layout draws a caret inside the composition for a position below -1.
  if (InlineSession()) return preeditCaretShown_ ? -(preeditCaret_ + 2) : -1;
  return selStart_;
}

TextEngine::DrawnLook TextEngine::LookNow() const {
  DrawnLook look;
  // The offsets are noted only when a highlight shows. A bare caret that moves leaves the look the
  // same, and the kept drawing with it.
  if (selStart_ != selEnd_ && (active_ || Feature(TextFeature::kOutlineHilite))) {
    look.selStart = selStart_;
    look.selEnd = selEnd_;
    look.hilite = active_ ? 1 : 2;
  }
  look.marks = marks_;
  look.background = background_;
  look.text = caret_;
  return look;
}

void TextEngine::PaintText(QPainter& painter, const QRect& area, int caretPosition) {
  painter.save();
  // The area is filled first, since the kept image still shows what was drawn there before.
  painter.fillRect(area, ToQColor(background_));
  painter.setClipRect(area);
  painter.translate(destRect_.Left(), destRect_.Top());
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(area).translated(-destRect_.Left(), -destRect_.Top());
  context.palette.setColor(QPalette::Text, ToQColor(caret_));
  context.cursorPosition = caretPosition;
  for (const auto& mark : marks_) {
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = CursorAt(mark.start);
    // An end past the text would not move the cursor, and the mark would shrink to a point, so it
    // is cut to the length.
    selection.cursor.setPosition(std::min(mark.end, GetTextLength()), QTextCursor::KeepAnchor);
    if (mark.style == kSpellingMark) {
      selection.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
      selection.format.setUnderlineColor(Qt::red);
    } else {
      selection.format.setBackground(QColor(255, 230, 110));
    }
    context.selections.append(selection);
  }
  // The selection is added after the marks and so lies over them where they meet. The condition is
  // the one in LookNow, and the two must stay the same, or the cache would miss a change.
  if (selStart_ != selEnd_ && (active_ || Feature(TextFeature::kOutlineHilite))) {
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = CursorAt(selStart_);
    selection.cursor.setPosition(selEnd_, QTextCursor::KeepAnchor);
    selection.format.setBackground(active_ ? QColor(179, 215, 255) : QColor(220, 220, 220));
    context.selections.append(selection);
  }
  painter.setPen(ToQColor(caret_));
  document_.documentLayout()->draw(&painter, context);
  painter.restore();
}

// The caret as the layout draws it, over the kept text.
void TextEngine::PaintCaret(QPainter& painter, const QRect& area) {
  const int position = CaretPosition();
  if (position == -1) return;
  // A place below -1 belongs to the composition, whose paragraph is kept in preeditBlock_; any
  // other is an offset in the text.
  const QTextBlock block = position < -1 ? preeditBlock_ : document_.findBlock(position);
  if (!block.isValid()) return;
  QTextLayout* layout = block.layout();
  const int at = position < -1 ? layout->preeditAreaPosition() - (position + 2) : position - block.position();
  painter.save();
  painter.setClipRect(area);
  painter.translate(destRect_.Left(), destRect_.Top());
  painter.setPen(ToQColor(caret_));
  layout->drawCursor(&painter, QPointF(), at, 1);
  painter.restore();
}

void TextEngine::KeepShapesOf(const QRectF& area) {
  QAbstractTextDocumentLayout* layout = document_.documentLayout();
  const int top = layout->hitTest(area.topLeft(), Qt::FuzzyHit);
  const int bottom = layout->hitTest(area.bottomRight(), Qt::FuzzyHit);
  const std::int32_t from = std::max(top, 0);
  const std::int32_t to = bottom < 0 ? GetTextLength() : std::max(bottom, from);
  // Paragraphs out of sight give their glyphs back at their next layout.
  KeepShapes(shapedFrom_, shapedTo_, false);
  // Paragraphs in both the old range and the new were just let go and are taken up again here,
  // before any layout comes between, so they keep their glyphs.
  KeepShapes(from, to, true);
  shapedFrom_ = from;
  shapedTo_ = to;
}

void TextEngine::KeepShapes(std::int32_t from, std::int32_t to, bool keep) {
  from = std::clamp(from, 0, GetTextLength());
  to = std::clamp(to, from, GetTextLength());
  for (QTextBlock block = document_.findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    block.layout()->setCacheEnabled(keep);
  }
}

std::vector<TextMark> TextEngine::MovedMarks(const std::vector<TextMark>& marks, std::int32_t offset,
                                             std::int32_t delta) {
  const auto moved = [offset, delta](std::int32_t at) {
    // For a mark at 5 to 9, two characters put in at 5 give 7 to 11, at 7 they give 5 to 11, and
    // at 9 they leave it alone, so text typed after a mark is not marked.
    if (delta > 0) return at > offset ? at + delta : at;
    // Taking out 3 to 7 turns a mark at 5 to 9 into 3 to 5: ends inside the removed part fall to
    // its start. A mark that is removed completely becomes empty and is dropped below.
    return at > offset ? std::max(offset, at + delta) : at;
  };
  std::vector<TextMark> kept;
  for (TextMark mark : marks) {
    // Text typed at a mark's start goes before it; inside it, into it.
    mark.start = delta > 0 && mark.start == offset ? mark.start + delta : moved(mark.start);
    mark.end = moved(mark.end);
    if (mark.end > mark.start) kept.push_back(mark);
  }
  return kept;
}

void TextEngine::SetMarks(std::vector<TextMark> marks) {
  // Unchanged marks ask for no redraw, so a check that finds the same ones again costs no
  // painting.
  if (marks == marks_) return;
  marks_ = std::move(marks);
  RequestRedraw();
}

// ---- undo

std::int16_t TextEngine::Undo() {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  // The composition sits in a paragraph that the step may change or remove, so it is taken out
  // first.
  EndInlineSession();
  return undo_->Undo() ? TextError::kNoError : TextError::kCannotUndo;
}

std::int16_t TextEngine::Redo() {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  EndInlineSession();
  return undo_->Redo() ? TextError::kNoError : TextError::kCannotUndo;
}

void TextEngine::ClearUndo() { undo_->Clear(); }

std::int16_t TextEngine::GetIndUndoInfo(std::int32_t index) const { return undo_->KindAt(index); }

std::int16_t TextEngine::GetUndoInfo(bool& redo) const {
  redo = false;
  // The step that can be undone goes first; only when there is none is the one to redo named, with
  // `redo` telling the two apart.
  if (const std::int16_t kind = undo_->KindAt(1); kind != TextUndoKind::kNone) return kind;
  const std::int16_t kind = undo_->KindAt(-1);
  redo = kind != TextUndoKind::kNone;
  return kind;
}

std::int16_t TextEngine::BeginAction() {
  undo_->BeginGroup();
  return TextError::kNoError;
}

std::int16_t TextEngine::EndAction(std::int16_t kind) {
  undo_->EndGroup(kind);
  return TextError::kNoError;
}

// ---- clipboard

void TextEngine::WriteClipboard(std::int32_t start, std::int32_t end) {
  SScrap scrap;
  scrap.Clear();
  std::string bytes;
  StreamRange(start, end, TextFlavor::kUTF8, bytes);
  scrap.AddFlavor(1, ScrapFlavors::kUTF8PlainText, bytes);
  StreamRange(start, end, TextFlavor::kStyles, bytes);
  scrap.AddFlavor(1, kStylesFlavor, bytes);
  StreamRange(start, end, TextFlavor::kSoup, bytes);
  // Text and styles are written even when empty, objects only if the range has some. ReadClipboard
  // looks for the same three flavors.
  if (!bytes.empty()) scrap.AddFlavor(1, kSoupFlavor, bytes);
}

std::int16_t TextEngine::ReadClipboard(bool formatted) {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  SScrap scrap;
  SScrapItem item = scrap.Item(1);
  const auto text = item.GetFlavorData(ScrapFlavors::kUTF8PlainText);
  // Plain text is what makes a scrap usable. The styles and objects only dress it, so without text
  // there is nothing to paste.
  if (!text) return TextError::kNoFlavor;
  std::vector<TextFlavorData> flavors;
  if (formatted) {
    if (auto styles = item.GetFlavorData(kStylesFlavor)) flavors.push_back({TextFlavor::kStyles, *styles});
    if (auto soup = item.GetFlavorData(kSoupFlavor)) flavors.push_back({TextFlavor::kSoup, *soup});
  }
  const std::u16string decoded = FromQString(QString::fromStdString(*text));
  // With no flavors in the list the text takes the typing look, and that is the whole difference
  // to a formatted paste.
  const std::int16_t result = PutText(selStart_, selEnd_, decoded, flavors, TextUndoKind::kPaste, 0);
  undo_->EndRun();
  if (Feature(TextFeature::kAutoScroll)) SelView();
  return result;
}

std::int16_t TextEngine::Cut() {
  if (Feature(TextFeature::kReadOnly)) return TextError::kReadOnly;
  if (selStart_ == selEnd_) return TextError::kNoError;
  WriteClipboard(selStart_, selEnd_);
  ReplaceText(selStart_, selEnd_, u"", TypingFormat(), TextUndoKind::kCut);
  undo_->EndRun();
  selEnd_ = selStart_;
  return TextError::kNoError;
}

std::int16_t TextEngine::Copy() {
  if (selStart_ != selEnd_) WriteClipboard(selStart_, selEnd_);
  return TextError::kNoError;
}

std::int16_t TextEngine::Paste() { return ReadClipboard(true); }

std::int16_t TextEngine::PasteUnformatted() { return ReadClipboard(false); }

bool TextEngine::CanPaste() const {
  SScrap scrap;
  return scrap.Item(1).HasFlavor(ScrapFlavors::kUTF8PlainText);
}

// ---- drags

bool TextEngine::CanAcceptDrag(const QMimeData& data) const {
  return TakesDrags() && MimeFlavors::Get(data, ScrapFlavors::kUTF8PlainText).has_value();
}

std::int16_t TextEngine::TrackDrag(std::int16_t message, SPoint point) {
  if (!TakesDrags()) return TextError::kDragNotAccepted;
  std::int32_t caret = -1;
  if (message != TextDragMessage::kLeave) {
    std::int16_t edge = 0;
    caret = GetOffset(point, edge);
  }
  // The tracking message comes with each move of the mouse, and a redraw is asked for only when
  // the caret falls between other characters. Leaving sets -1, which takes the caret away.
  if (caret != dropCaret_) {
    dropCaret_ = caret;
    RequestRedraw();
  }
  return TextError::kNoError;
}

std::int16_t TextEngine::ReceiveDrag(const QMimeData& data, SPoint point, bool moveSelection) {
  // The drop caret is cleared before anything else, so it goes even when the drop is refused.
  TrackDrag(TextDragMessage::kLeave, point);
  const auto text = MimeFlavors::Get(data, ScrapFlavors::kUTF8PlainText);
  if (!TakesDrags() || !text) return TextError::kDragNotAccepted;
  std::int16_t edge = 0;
  std::int32_t offset = GetOffset(point, edge);
  // Moving text onto itself changes nothing.
  if (moveSelection && offset >= selStart_ && offset <= selEnd_) return TextError::kDragNotAccepted;
  std::vector<TextFlavorData> flavors;
  if (auto styles = MimeFlavors::Get(data, kStylesFlavor)) flavors.push_back({TextFlavor::kStyles, *styles});
  if (auto soup = MimeFlavors::Get(data, kSoupFlavor)) flavors.push_back({TextFlavor::kSoup, *soup});
  const std::u16string decoded = FromQString(QString::fromStdString(*text));
  undo_->EndRun();
  // The removal and the insertion of a move are grouped, so one undo takes both back.
  BeginAction();
  if (moveSelection) {
    ReplaceText(selStart_, selEnd_, u"", TypingFormat(), TextUndoKind::kDrag);
    // The text removed before the drop point has shifted it: with 2 to 5 selected, a drop at 9
    // lands at 6. The selection still holds its old offsets here, since ReplaceText does not move
    // it.
    if (offset > selEnd_) offset -= selEnd_ - selStart_;
  }
  selStart_ = selEnd_ = offset;
  // The look set for typing belonged to the old place; the dropped text takes its base look from
  // its new neighbours.
  typingFormatSet_ = false;
  const std::int16_t result = PutText(offset, offset, decoded, flavors, TextUndoKind::kDrag, 0);
  EndAction(TextUndoKind::kDrag);
  undo_->EndRun();
  // The dropped text stays selected.
  if (result == TextError::kNoError) selStart_ = offset;
  RequestRedraw();
  return result;
}

// ---- find

std::int32_t TextEngine::Find(const std::u16string& text, std::int32_t start, bool caseSensitive) const {
  if (text.empty()) return -1;
  const QTextCursor hit = document_.find(ToQString(text), std::clamp(start, 0, GetTextLength()),
                                         caseSensitive ? QTextDocument::FindCaseSensitively
                                                       : QTextDocument::FindFlags());
  return hit.isNull() ? -1 : std::int32_t(hit.selectionStart());
}

// ---- info and printing

void* TextEngine::GetInfo(FourCharCode tag) const {
  const auto found = info_.find(tag);
  // An unset tag answers null, which the callers above take as "no hook". The pointers are stored
  // as given, and whoever sets one keeps it alive while it is in place.
  return found == info_.end() ? nullptr : found->second;
}

void TextEngine::SetInfo(FourCharCode tag, void* value) { info_[tag] = value; }

std::intptr_t TextEngine::GetUserInfo(FourCharCode tag) const {
  const auto found = userInfo_.find(tag);
  return found == userInfo_.end() ? 0 : found->second;
}

std::int16_t TextEngine::NewPrintSession(const SRect& pageRect, std::unique_ptr<TextPrintSession>& session) {
  // An empty page could hold no line, so it is refused and the caller's session is left as it was.
  if (pageRect.IsEmpty()) return TextError::kParam;
  session = std::make_unique<TextPrintSession>(document_, pageRect);
  return TextError::kNoError;
}

/*
 * Shows and edits the text of a note, joining the text engine to the viewer, the document's links
 * and the helpers for link colours, pictures and movies. The viewer supplies the note, document,
 * policy and scale; before SetViewer has run, most queries answer with a neutral value instead.
 * Editing commands first have the painter hide link colours and then call the engine.
 * ColoredTextLinks saves the colours under each anchor, lets the painter decide about each span,
 * and restores the saved colours on hiding. Offsets count UTF-16 units, while most strings are
 * exchanged as UTF-8.
 */
#include "views/text/QnsWTextView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include <unicode/uchar.h>

#include "document/HypertextDoc.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/text/UnicodeString.h"
#include "framework/text/StyleScrap.h"
#include "foundation/files/SFile.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/History.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "views/FontPanelStyle.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"
#include "views/text/CSpellCheckIgnoreList.h"
#include "views/text/LinkPainter.h"
#include "views/text/MacTextDisplay.h"
#include "views/text/MovieMedia.h"
#include "views/text/MovieObjects.h"
#include "views/text/TextPaneLinks.h"
#include "views/text/TextPanePictures.h"
#include "views/text/UserDictionary.h"

namespace {

// The ignore list every note text pane shares, made on first use.
std::unique_ptr<CSpellCheckIgnoreList>& SharedIgnoreList() {
  // The pointer itself is returned by reference, so that SetViewer can fill it; it is null until
  // then.
  static std::unique_ptr<CSpellCheckIgnoreList> list;
  return list;
}

// Searches and selections need this form, since the length of the result is the length in engine
// offsets.
std::u16string ToUTF16(const std::string& utf8) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()),
                        std::size_t(text.length()));
}

std::string ToUTF8(const std::u16string& text) {
  std::string out;
  icu::UnicodeString(text.data(), std::int32_t(text.size())).toUTF8String(out);
  return out;
}

bool IsWordChar(char16_t c) {
  return u_isalnum(c) != 0;
}

// The no-break space and the paragraph separator count as white too.
bool IsWhite(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x2029 || c == 0x00A0;
}

}  // namespace

// The three helpers keep the display's plain pointer, so the display must exist before them.
// Members are initialised in the order they are declared, not in the order listed here, so
// display_ has to stay declared ahead of the helpers.
QnsWTextView::QnsWTextView(const SPaneInfo& info, const SViewInfo& viewInfo,
                           const STextViewInfo& textInfo, LCommander* superCommander)
    : CSpellCheckingWaste(info, viewInfo, textInfo, superCommander),
      display_(std::make_unique<MacTextDisplay>(this)),
      pictures_(std::make_unique<TextPanePictures>(display_.get())),
      links_(std::make_unique<TextPaneLinks>(display_.get())),
      painter_(std::make_unique<LinkPainter>(display_.get())) {}

// The helpers go before the display they point to.
QnsWTextView::~QnsWTextView() {
  pictures_.reset();
  links_.reset();
  painter_.reset();
  display_.reset();
}

// ---- life and attachment

void QnsWTextView::FinishCreateSelf() {
  CSpellCheckingWaste::FinishCreateSelf();
  Initialize();
}

// Hands the engine the pane's callbacks as untyped pointers; each function's signature must
// therefore be exactly the one the engine calls for that selector, as the compiler cannot check
// it.
void QnsWTextView::Initialize() {
  SetInfo(TextInfo::kFlux, reinterpret_cast<void*>(&FluxProc));
  SetInfo(TextInfo::kPrepare, reinterpret_cast<void*>(&MyPrepareView));
  SetInfo(TextInfo::kRestore, reinterpret_cast<void*>(&MyRestoreView));
  SetInfo(TextInfo::kKeyFilter, reinterpret_cast<void*>(&QnsWTextFilter));
  painter_->LinkColorsAreHidden(false);
}

// Ties the pane to its viewer, which may be null, and sets up what depends on it. The engine must
// already exist, as its object handlers are installed here. A null viewer turns off checking as
// you type.
void QnsWTextView::SetViewer(HypertextView* viewer) {
  viewer_ = viewer;
  SetView(viewer);
  GetWEHandle()->InstallStandardObjectHandlers();
  // Both callbacks capture the pane. The folder is worked out each time it is asked for, so a
  // document that gets a file later is found in its new place; an empty path means that it has no
  // file.
  movies_ = std::make_shared<MovieObjects>(
      [this] {
        GetWEHandle()->RenderObjectsAgain(TextObjectType::kMovie);
        Refresh();
      },
      [this] {
        const Hypertext* document = GetHypertext();
        const SFile file = document != nullptr ? document->GetFile() : SFile::NoFile();
        return file.IsValid() ? file.Parent().GetSpecifier() : std::filesystem::path();
      });
  GetWEHandle()->InstallObjectHandler(TextObjectType::kMovie, movies_);
  std::unique_ptr<CSpellCheckIgnoreList>& shared = SharedIgnoreList();
  if (!shared) shared = std::make_unique<CSpellCheckIgnoreList>(UserDictionary::File());
  SetIgnoreList(shared.get());
  const Prefs* prefs = viewer != nullptr ? viewer->GetPreferences() : nullptr;
  SetCheckAsYouType(prefs != nullptr && prefs->dynamicSpelling);
}

// For callers that cannot do without a viewer: it throws when there is none, where the queries
// below fall back to null, false or a scale of 1.
HypertextView& QnsWTextView::Viewer() const {
  ThrowIfNil(viewer_, "the note text pane's viewer");
  return *viewer_;
}

TextPolicy* QnsWTextView::GetTextPolicy() const {
  return viewer_ != nullptr ? viewer_->GetTextPolicy() : nullptr;
}

TextDisplay* QnsWTextView::AsTextDisplay() const {
  return display_.get();
}

Hypertext* QnsWTextView::GetHypertext() const {
  return viewer_ != nullptr ? viewer_->GetHypertext() : nullptr;
}

Node* QnsWTextView::Viewing() const {
  return viewer_ != nullptr ? viewer_->Viewing() : nullptr;
}

double QnsWTextView::ScaleFactor() const {
  return viewer_ != nullptr ? viewer_->ScaleFactor() : 1.0;
}

bool QnsWTextView::CanEdit() const {
  return viewer_ != nullptr && viewer_->CanEdit();
}

bool QnsWTextView::CanEditContent() const {
  const TextPolicy* policy = GetTextPolicy();
  return policy != nullptr && policy->CanEditContent();
}

bool QnsWTextView::HasRead(const Node* note) const {
  const Hypertext* document = GetHypertext();
  return document != nullptr && note != nullptr && document->GetHistory().HasRead(note);
}

bool QnsWTextView::IsValid(const Link* link) const {
  return links_->IsValid(link);
}

// With no note the answer is false, even though CanEdit may be false too. Otherwise either the
// note's own attribute or a viewer that cannot edit is enough.
bool QnsWTextView::ReadOnly() const {
  const Node* note = Viewing();
  if (note == nullptr) return false;
  return note->GetBoolean("ReadOnly") || !CanEdit();
}

void QnsWTextView::BeEditable(bool editable) {
  editable_ = editable;
  FeatureFlag(TextFeature::kReadOnly, editable ? TextFeature::kClear : TextFeature::kSet);
}

// ---- content

void QnsWTextView::Clear() {
  // The text can be emptied while the pane is read-only, as the flag is lifted for this scope.
  // Calling WText's Delete passes by the pane's own, which would first hide link colours.
  StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
  StFeatureFlag still(this, TextFeature::kInhibitRecal, TextFeature::kSet);
  SetTextSelection(0, GetTextLength());
  WText::Delete();
}

std::u16string QnsWTextView::Text16() {
  return GetWEHandle()->GetText(0, GetTextLength());
}

std::string QnsWTextView::Text() {
  return ToUTF8(Text16());
}

std::string QnsWTextView::SelectedText() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // A caret, where start equals end, selects nothing and gives an empty string.
  if (start >= end) return {};
  return ToUTF8(GetWEHandle()->GetText(start, end));
}

// The engine's reading calls are not const; reading changes nothing.
std::string QnsWTextView::SelectedWord() const {
  auto& pane = const_cast<QnsWTextView&>(*this);
  std::string word = pane.SelectedText();
  if (!word.empty()) return word;
  std::int32_t start = 0, end = 0;
  pane.GetTextSelection(start, end);
  pane.FindWordAt(start, word, false);
  return word;
}

// Grows outwards from the offset in both directions, so an offset just after a word still finds
// it: in "red fox", offset 3 gives "red" and offset 5 gives "fox". By whitespace, "don't" is one
// word; otherwise the apostrophe ends it and offset 1 gives "don". Between two spaces the word is
// empty and the result is false.
bool QnsWTextView::FindWordAt(std::int32_t offset, std::string& word, bool byWhitespace) {
  const std::u16string text = Text16();
  const auto inWord = [&](std::size_t i) {
    return byWhitespace ? !IsWhite(text[i]) : IsWordChar(text[i]);
  };
  // An offset outside the text is moved to its nearest end.
  std::size_t start = std::size_t(std::clamp<std::int32_t>(offset, 0, std::int32_t(text.size())));
  std::size_t end = start;
  while (start > 0 && inWord(start - 1)) --start;
  while (end < text.size() && inWord(end)) ++end;
  word = ToUTF8(text.substr(start, end - start));
  return !word.empty();
}

std::vector<StyleElement> QnsWTextView::GetStyles() {
  std::string bytes;
  StreamRange(0, GetTextLength(), TextFlavor::kStyles, bytes);
  std::vector<StyleElement> styles;
  // Style data that cannot be decoded gives an empty list, not an error.
  for (const StyleScrapRun& run : StyleScrap::Decode(bytes).value_or(std::vector<StyleScrapRun>())) {
    StyleElement element;
    element.SetStart(run.start);
    element.SetFont(run.font);
    element.SetSize(run.size);
    element.SetFace(run.face);
    element.SetColor(PColor(run.color));
    styles.push_back(element);
  }
  return styles;
}

std::vector<TextSpan> QnsWTextView::GetStrike() {
  std::vector<TextSpan> spans;
  for (std::int32_t run = 0; run < CountRuns(); ++run) {
    std::int32_t start = 0, end = 0;
    GetRunRange(run, start, end);
    std::uint8_t struck = 0;
    GetOneAttribute(start, TextTag::kStrike, &struck, 1);
    if (struck == 0) continue;
    // Runs also break where another attribute changes, so touching struck runs are joined: 0 to 4
    // and 4 to 9 become one span from 0 to 9.
    if (!spans.empty() && spans.back().End() == start)
      spans.back().SetEnd(end);
    else
      spans.emplace_back(start, std::uint32_t(end - start));
  }
  return spans;
}

// Gives the paragraph around the selection, from its start up to its break or 100 characters,
// whichever comes first, but never less than the selection's end. With a paragraph from 200 and a
// caret at 210, the span ends at 300 if no break comes earlier; with a selection ending at 350, it
// ends at 350.
TextSpan QnsWTextView::CurrentParagraph() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  std::int32_t from = 0, paragraphEnd = 0;
  FindParagraph(start, 0, from, paragraphEnd);
  // The paragraph's break ends it, and so does its hundredth character.
  const std::int32_t limit = std::min(GetTextLength(), std::max(end, from + 100));
  const std::u16string text = GetWEHandle()->GetText(from, limit);
  const auto isBreak = [](char16_t c) { return c == u'\r' || c == u'\n' || c == 0x2029; };
  // The scan starts at the selection's end, so breaks inside the selection do not cut the span
  // short.
  std::int32_t to = std::max(end, from);
  while (to < limit && !isBreak(text[std::size_t(to - from)]) && to - from <= 99) ++to;
  return TextSpan(from, std::uint32_t(to - from));
}

int QnsWTextView::GetFontSize(std::int32_t offset) {
  TextFixed size = 0;
  GetOneAttribute(offset, TextTag::kSize, &size, 4);
  // Sizes are fixed-point with 16 fraction bits: 12 is held as 786432. The shift drops the
  // fraction, so 12.5 gives 12.
  return size >> 16;
}

TextFixed QnsWTextView::GetLeftMargin(std::int32_t offset) {
  TextFixed indent = 0;
  GetOneAttribute(offset, TextTag::kLeftIndent, &indent, 4);
  return indent;
}

SPoint QnsWTextView::GetPosition(std::int32_t offset) {
  SPoint point;
  std::int16_t height = 0;
  GetPoint(offset, 0, point, height);
  // A line height of zero means no usable point came back, so a fixed place near the top left is
  // given.
  if (height == 0) return SPoint(20, 20);
  return point;
}

void QnsWTextView::Insert(const std::string& text) {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  Put(start, end, text, TextFlavor::kUTF8, 0, {});
}

std::int16_t QnsWTextView::Paste(const std::string& text) {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  return Put(start, end, text, TextFlavor::kUTF8, 0, {});
}

void QnsWTextView::AddPicture(const Picture& picture, const SPoint& size) {
  const Bytes& data = picture.Data();
  GetWEHandle()->InsertObject(TextObjectType::kPicture, std::string(data.begin(), data.end()), size);
}

void QnsWTextView::AddMovie(const Bytes& movie, const SPoint& size, std::int16_t id) {
  GetWEHandle()->InsertObject(TextObjectType::kMovie, std::string(movie.begin(), movie.end()),
                              size);
}

void QnsWTextView::AddMovie(SFile& file, std::int16_t id) {
  MovieMedia movie(this, file.UnixPath(), id);
  // Loading comes before the insertion, so a file that cannot be played throws while the text is
  // still unchanged. It also sets the bounds that GetSize reads below.
  movie.Load();  // its own size; 'asrt' when the file holds no movie to play
  // The record carries the path and the resource ID, where an ID of 0 has become -1, so the
  // inserted object can be loaded again from its data alone.
  const std::string record = movie.MakeDataHandle();
  const SPoint size = movie.GetSize();
  AddMovie(Bytes(record.begin(), record.end()), size, id);
}

// The document is required and its absence throws. The pane's own list is refreshed afterwards,
// because painting and selection queries read that list and not the document's.
void QnsWTextView::CreateLink(const LinkRecord& record) {
  Hypertext* document = GetHypertext();
  ThrowIfNil(document, "the note text pane's document");
  document->Links()->Add(document->CreateLink(record));
  UpdateLinks();
}

void QnsWTextView::UpdateLinks() {
  links_->UpdateLinks(Viewing());
}

void QnsWTextView::ScavengeEmptyLinks(bool scavenge) {
  scavenge_ = scavenge;
  if (scavenge) Edited(-1, 0);
}

// Shows or hides the colours of all valid text links and tells whether any span was repainted.
// Redrawing is held back during the loop, with one Refresh at the end, and the read-only flag is
// lifted so that painting works in a locked pane.
bool QnsWTextView::ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited,
                                    bool show) {
  StFeatureFlag still(this, TextFeature::kInhibitRedraw, TextFeature::kSet);
  StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
  const bool wasLaidOut = laidOut_;
  laidOut_ = false;
  bool colored = false;
  for (Link* anchored : links_->GetLinks()) {
    if (!IsValid(anchored) || !anchored->IsTextLink()) continue;
    // The third argument is the span's flag, by which the painter picks the visited colour. A
    // negative source length is taken as zero.
    const TextSpan span(anchored->GetSourceStart(),
                        std::uint32_t(std::max(0, anchored->GetSourceLength())),
                        HasRead(anchored->DestNode()));
    // The colours are saved before painting, and only once for each link: showing twice would
    // otherwise save the link colour as if it were the text's own.
    if (show && savedColors_.count(anchored) == 0) savedColors_[anchored] = ColorsOf(span);
    const bool changed = painter_->ColorTextSpan(span, text, link, visited, show);
    // The painter has just given the span the plain text colour, and the saved colours go over it.
    // A span the painter left alone keeps the colour the user gave it.
    if (!show && changed) RestoreColors(anchored, span);
    colored = changed || colored;
  }
  // The next showing must save afresh, as the text may be recoloured in between.
  if (!show) savedColors_.clear();
  laidOut_ = wasLaidOut;
  Refresh();
  return colored;
}

// Takes one piece for each style run under the span, placed relative to the span's start, so the
// colours can be put back after the anchor has moved. For an anchor from 10 to 20 with a run
// boundary at 14, the pieces start at 0 and 4.
QnsWTextView::SavedColors QnsWTextView::ColorsOf(const TextSpan& span) {
  SavedColors saved{span.Length(), {}};
  for (std::int32_t at = span.Start(); at < span.End();) {
    std::int32_t start = 0, end = 0;
    GetRunRange(OffsetToRun(at), start, end);
    RGBColor color;
    GetOneAttribute(at, TextTag::kColor, &color, 6);
    saved.pieces.emplace_back(at - span.Start(), color);
    // Moving on by at least one character ends the loop even if a run comes back empty.
    at = std::max(at + 1, end);
  }
  return saved;
}

void QnsWTextView::RestoreColors(const Link* link, const TextSpan& span) {
  const auto found = savedColors_.find(link);
  // If the anchor's length has changed, the pieces no longer fit its characters, so the plain text
  // colour set by the painter stays.
  if (found == savedColors_.end() || found->second.length != span.Length()) return;
  const auto& pieces = found->second.pieces;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::int32_t start = span.Start() + pieces[i].first;
    // Each piece runs to the start of the next and the last one to the span's end: with pieces at
    // 0 and 4, an anchor now at 30 to 40 is painted from 30 to 34 and from 34 to 40.
    const std::int32_t end =
        i + 1 < pieces.size() ? span.Start() + pieces[i + 1].first : std::int32_t(span.End());
    WText::SetOneAttribute(start, end, TextTag::kColor, &pieces[i].second, 6);
  }
}

// Gives the single character at the offset the plain text colour, but only while the policy always
// shows link colours. That test also proves the policy is not null for the call below. Offset 0
// and negative offsets are ignored.
void QnsWTextView::DontColor(std::int32_t offset) {
  if (!AlwaysShowsLinks() || offset <= 0) return;
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  {
    StFeatureFlag still(this, TextFeature::kInhibitRedraw, TextFeature::kSet);
    StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
    const RGBColor plain = GetTextPolicy()->TextColor().Channels();
    WText::SetOneAttribute(offset, offset + 1, TextTag::kColor, &plain, 6);
  }
  // The inner block has ended, so the redraw flag is no longer held when the selection is put back
  // and the pane refreshed. WText's own call leaves the font panel alone.
  WText::SetTextSelection(start, end);
  Refresh();
}

bool QnsWTextView::AlwaysShowsLinks() const {
  const TextPolicy* policy = GetTextPolicy();
  return policy != nullptr && policy->AlwaysShowColoredTextLinks();
}

bool QnsWTextView::LinkColorsAreHidden() const {
  return painter_->LinkColorsAreHidden();
}

void QnsWTextView::LinkColorsAreHidden(bool hidden) {
  painter_->LinkColorsAreHidden(hidden);
}

void QnsWTextView::HideLinkColorsWhileEditing() {
  painter_->HideLinkColorsWhileEditing();
}

// Ends are exclusive: a link from 5 to 10 overlaps a selection from 9 to 12 but not one from 10 to
// 15. A caret at 7 is inside that link, while a caret at 5 or at 10 is not.
LinkBundle QnsWTextView::TextLinksInSelection(const TextSpan& span) const {
  LinkBundle found;
  for (Link* link : links_->GetLinks())
    if (IsValid(link) && link->IsTextLink() && link->GetSourceEnd() > span.Start() &&
        link->GetSourceStart() < span.End())
      found.push_back(link);
  return found;
}

bool QnsWTextView::IsCurrentSelectionAPicture() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // An embedded object takes up one character, so the selection must be exactly that long. Any
  // object type counts, movies included.
  return end - start == 1 && GetWEHandle()->GetObjectType(start) != 0;
}

// Keeps the object's size but moves its frame to the left edge and the top margin, whatever its
// place in the text. A rectangle of -1 on all sides says that no object is selected.
SRect QnsWTextView::GetAnchorForGraphicLink() {
  if (!IsCurrentSelectionAPicture()) return SRect(-1, -1, -1, -1);
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  SRect frame = GetWEHandle()->GetObjectFrame(start);
  frame.Offset(-frame.Left(), topMargin_ - frame.Top());
  return frame;
}

// ---- editing commands

std::int16_t QnsWTextView::Copy() {
  // The colours are hidden before the copy is taken, so that the copied text does not carry the
  // link colour. The links themselves are copied separately, and only for a selection that is not
  // empty.
  HideLinkColorsWhileEditing();
  const std::int16_t result = WText::Copy();
  const TextSpan selection = GetSelectionSpan();
  if (!selection.IsEmpty()) CopyLinks(selection);
  return result;
}

std::int16_t QnsWTextView::FastPaste() {
  // Brackets the paste in a change record for the note shown. Unlike the commands below, this one
  // does not hide the link colours first.
  StChanges changes(Viewing());
  return WText::Paste();
}

// This command and the four below hide the link colours before the engine acts, so that the engine
// works on text in its own colours. After the first edit of a burst this only moves the painter's
// deadline.
std::int16_t QnsWTextView::PasteUnformatted() {
  HideLinkColorsWhileEditing();
  return WText::PasteUnformatted();
}

std::int16_t QnsWTextView::Delete() {
  HideLinkColorsWhileEditing();
  return WText::Delete();
}

std::int16_t QnsWTextView::Cut() {
  HideLinkColorsWhileEditing();
  return WText::Cut();
}

std::int16_t QnsWTextView::Undo() {
  HideLinkColorsWhileEditing();
  return WText::Undo();
}

std::int16_t QnsWTextView::Redo() {
  HideLinkColorsWhileEditing();
  return WText::Redo();
}

void QnsWTextView::EndOfText() {
  const std::int32_t end = GetTextLength();
  SetTextSelection(end, end);
}

// Moving the selection through the pane also brings the font panel up to date; calls to WText's
// version do not.
void QnsWTextView::SetTextSelection(std::int32_t start, std::int32_t end) {
  CSpellCheckingWaste::SetTextSelection(start, end);
  UpdateFontWindow();
}

// Works by sending the engine Shift-Option-Right Arrow, so the selection grows forwards only, by
// the engine's own idea of a word.
void QnsWTextView::ExpandSelectionToWordBoundary() {
  WText::Key(EventRecord::kRightArrowChar, EventRecord::kShiftKey | EventRecord::kOptionKey);
}

void QnsWTextView::DoEnterKey() {
  Viewer().DoEnterKey();
}

void QnsWTextView::DoSwitchPanes() {
  Viewer().DoSwitchPanes();
}

void QnsWTextView::Deactivating() {
  FeatureFlag(TextFeature::kInhibitRedraw, TextFeature::kClear);
}

// ---- styles of the selection

void QnsWTextView::SetSelectionAttribute(FourCharCode tag, const void* value, std::int32_t size) {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // Changing a style of the selection counts as a user's edit, so it is reported as one; painting
  // link colours is not reported.
  WText::SetOneAttribute(start, end, tag, value, size);
  UserChangedText();
}

// True only if the whole selection has the attribute and its bytes equal the given value, which
// must be at least size bytes long. The toggling commands below rest on this.
bool QnsWTextView::SelectionHas(FourCharCode tag, std::int32_t size, const void* value) {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  std::vector<char> found(std::size_t(size), 0);
  bool continuous = false;
  MatchAttributes(start, end, tag, size, found.data(), continuous);
  return continuous && std::equal(found.begin(), found.end(), static_cast<const char*>(value));
}

void QnsWTextView::Strike() {
  const std::uint8_t on = 1;
  // A partly struck selection is not continuous, so the first use strikes all of it and the second
  // takes the strike away.
  const std::uint8_t value = SelectionHas(TextTag::kStrike, 1, &on) ? 0 : 1;
  SetSelectionAttribute(TextTag::kStrike, &value, 1);
}

void QnsWTextView::Unstrike() {
  const std::uint8_t off = 0;
  SetSelectionAttribute(TextTag::kStrike, &off, 1);
}

// Lowers the selection by half of the note's text size, not of the selection's own: at 12 the
// shift is -6, and 12 is also assumed when there is no note. Dividing the fixed-point value keeps
// halves, so 9 gives -4.5. A selection already at this shift goes back to the baseline.
void QnsWTextView::Subscript() {
  const Node* note = Viewing();
  const int size = note != nullptr ? note->TextFontSize() : 12;
  TextFixed shift = -(TextFixedFromInt(size) / 2);
  if (SelectionHas(TextTag::kShift, 4, &shift)) shift = 0;
  SetSelectionAttribute(TextTag::kShift, &shift, 4);
}

void QnsWTextView::Superscript() {
  const Node* note = Viewing();
  const int size = note != nullptr ? note->TextFontSize() : 12;
  // The same distance upwards. A subscripted selection does not match it and so goes straight to
  // superscript.
  TextFixed shift = TextFixedFromInt(size) / 2;
  if (SelectionHas(TextTag::kShift, 4, &shift)) shift = 0;
  SetSelectionAttribute(TextTag::kShift, &shift, 4);
}

void QnsWTextView::Unshift() {
  const TextFixed none = 0;
  SetSelectionAttribute(TextTag::kShift, &none, 4);
}

void QnsWTextView::Indent() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // The margin at the selection's start decides for the whole selection, so paragraphs with
  // different indents end up with the same one.
  const TextFixed indent = GetLeftMargin(start) + TextFixedFromInt(18);
  WText::SetOneAttribute(start, end, TextTag::kLeftIndent, &indent, 4);
}

void QnsWTextView::Outdent() {
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // The indent never goes below the pane's left margin: with a margin of 10, an indent of 20
  // becomes 10 and not 2.
  const TextFixed indent =
      std::max(GetLeftMargin(start) - TextFixedFromInt(18), TextFixedFromInt(leftMargin_));
  WText::SetOneAttribute(start, end, TextTag::kLeftIndent, &indent, 4);
}

void QnsWTextView::Highlight(const PColor& color) {
  RGBColor back = color.Channels();
  // Choosing the highlight the whole selection already has takes it away, by going back to the
  // pane's background colour.
  if (SelectionHas(TextTag::kBackColor, 6, &back)) back = GetBackColor();
  SetSelectionAttribute(TextTag::kBackColor, &back, 6);
  // The transfer mode goes with the colour: 2 for a highlight, and 1 when the colour is the pane's
  // own background.
  const std::int16_t mode = back == GetBackColor() ? 1 : 2;
  SetSelectionAttribute(TextTag::kTransferMode, &mode, 2);
}

void QnsWTextView::UnHighlight() {
  const std::int16_t plain = 1;
  SetSelectionAttribute(TextTag::kTransferMode, &plain, 2);
}

bool QnsWTextView::FontColorIs(const PColor& color) {
  const RGBColor channels = color.Channels();
  return SelectionHas(TextTag::kColor, 6, &channels);
}

bool QnsWTextView::ContinuousFont(std::int16_t font) {
  return SelectionHas(TextTag::kFont, 2, &font);
}

bool QnsWTextView::ContinuousSize(std::int16_t size) {
  const TextFixed fixed = TextFixedFromInt(size);
  return SelectionHas(TextTag::kSize, 4, &fixed);
}

bool QnsWTextView::ContinuousStyle(std::uint8_t face) {
  const std::uint8_t on = 1;
  // Each requested bit, 1 for bold, 2 for italic and 4 for underline, must hold over the whole
  // selection; styles that were not asked for are not looked at. A face of 3 needs bold and
  // italic, and a face of 0 is always true.
  return ((face & 1) == 0 || SelectionHas(TextTag::kBold, 1, &on)) &&
         ((face & 2) == 0 || SelectionHas(TextTag::kItalic, 1, &on)) &&
         ((face & 4) == 0 || SelectionHas(TextTag::kUnderline, 1, &on));
}

// The font panel shows the style at the selection start while the whole
// selection has one font, its size as the reader sees it at the view's scale.
void QnsWTextView::UpdateFontWindow() {
  FontPanelStyle* panel = FontPanelStyle::Installed();
  // The selection can be set before the engine exists, and the attribute calls below need one.
  if (panel == nullptr || !panel->IsVisible() || GetWEHandleOrNull() == nullptr) return;
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  std::int16_t font = 0;
  bool oneFont = false;
  // A nonzero result is an error; on that or on mixed fonts the panel keeps what it shows. The
  // other attributes need not be continuous.
  if (MatchAttributes(start, end, TextTag::kFont, 2, &font, oneFont) != 0 || !oneFont) return;
  TextFixed size{};
  std::uint8_t bold = 0, italic = 0, underline = 0;
  bool ignored = false;
  MatchAttributes(start, end, TextTag::kSize, 4, &size, ignored);
  MatchAttributes(start, end, TextTag::kBold, 1, &bold, ignored);
  MatchAttributes(start, end, TextTag::kItalic, 1, &italic, ignored);
  MatchAttributes(start, end, TextTag::kUnderline, 1, &underline, ignored);
  TextStyle style;
  MatchAttributes(start, end, TextTag::kColor, 6, &style.color, ignored);
  style.font = font;
  style.face = (bold != 0 ? 1 : 0) | (italic != 0 ? 2 : 0) | (underline != 0 ? 4 : 0);
  const double scale = ScaleFactor() > 0 ? ScaleFactor() : 1.0;
  // Turns the fixed-point size into points and takes out the view's scale: 1179648 is 18, which at
  // a scale of 1.5 shows as 12.
  style.size = int(std::lround(size / 65536.0 / scale));
  panel->Set(style);
}

void QnsWTextView::SetForeAndBackColors(const RGBColor& fore, const RGBColor& back) {
  SetForeAndBackColor(&fore, &back);
  // The caret takes the text colour, so it stays visible when the colours are swapped for a dark
  // background.
  SetCaretColor(fore);
}

// ---- find

std::int32_t QnsWTextView::Search(const std::u16string& text, std::int32_t start,
                                  bool caseSensitive) {
  // An empty text is never found. HighlightStrings relies on this, since its loop ends only when a
  // search fails.
  if (text.empty()) return -1;
  return GetWEHandle()->Find(text, start, caseSensitive);
}

// Marks all the matches, then selects the next one and scrolls to it. When nothing is found, the
// marks are renewed but the selection stays.
bool QnsWTextView::Find(const std::string& text, bool caseSensitive, bool wrap) {
  ThrowIfNot(GetWEHandleOrNull() != nullptr, "a text engine to search");
  searchString_ = text;
  searchCase_ = caseSensitive;
  HighlightSearchString();
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  // Starting one past the selection's start lets a repeated search move on, overlapping matches
  // included: for "aa" in "aaa", the hit at 0 is followed by one at 1. A caret at 0 starts at 0,
  // or a match at the very beginning would be missed.
  const std::int32_t from = (start == 0 && end == 0) ? 0 : start + 1;
  const std::u16string wanted = ToUTF16(text);
  std::int32_t hit = Search(wanted, from, caseSensitive);
  // A search that already began at 0 has covered the whole text, so wrapping would add nothing.
  if (hit < 0 && wrap && from != 0) hit = Search(wanted, 0, caseSensitive);
  if (hit < 0) return false;
  SetTextSelection(hit, hit + std::int32_t(wanted.size()));
  SelView();
  return true;
}

// Remembers the text and marks its matches without moving the selection.
bool QnsWTextView::SearchFor(const std::string& text, bool caseSensitive) {
  searchString_ = text;
  searchCase_ = caseSensitive;
  HighlightSearchString();
  return caseSensitive;
}

std::int32_t QnsWTextView::DoFind(const std::string& text, std::int32_t start) {
  return Search(ToUTF16(text), start, true);
}

// Replaces the search marks and keeps marks of other styles, such as those that other code has
// set. Matches may overlap, as each search starts one past the last hit. An empty text simply
// removes the old search marks.
void QnsWTextView::HighlightStrings(const std::string& text, bool caseSensitive) {
  const std::u16string wanted = ToUTF16(text);
  std::vector<TextMark> marks;
  for (const TextMark& mark : GetWEHandle()->GetMarks())
    if (mark.style != TextEngine::kSearchMark) marks.push_back(mark);
  for (std::int32_t hit = Search(wanted, 0, caseSensitive); hit >= 0;
       hit = Search(wanted, hit + 1, caseSensitive))
    marks.push_back({hit, hit + std::int32_t(wanted.size()), TextEngine::kSearchMark});
  GetWEHandle()->SetMarks(std::move(marks));
}

void QnsWTextView::HighlightSearchString() {
  HighlightStrings(searchString_, searchCase_);
}

void QnsWTextView::ScrollTextTo(std::int32_t offset) {
  const std::int32_t v = GetPosition(offset).v;
  SRect frame;
  CalcLocalFrameRect(frame);
  // A position already in the frame does not scroll. Otherwise it is brought to the frame's top
  // edge: with a frame from 0 to 300 and the text at 500, the pane scrolls by 500.
  if (v >= frame.Top() && v < frame.Bottom()) return;
  ScrollPinnedImageBy(0, v - frame.Top(), true);
}

// ---- frame

void QnsWTextView::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  // Fitted to its scroller before its text is made, the pane only resizes.
  if (!TextEngine::IsLive(GetWEHandleOrNull())) return CSpellCheckingWaste::ResizeFrameBy(dWidth, dHeight, refresh);
  StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
  // The base class is told not to refresh, as the text is laid out again below and one refresh at
  // the end is enough.
  CSpellCheckingWaste::ResizeFrameBy(dWidth, dHeight, false);
  if ((GetTextAttributes() & kWordWrap) != 0) {
    SRect frame;
    CalcLocalFrameRect(frame);
    // With word wrap the image follows the frame's width but does not get narrower than width_;
    // the height is kept here and fitted to the text below.
    ResizeImageTo(std::max(frame.Width(), width_), GetImageSize().height, false);
  }
  // The order matters: the engine's rectangles follow the new frame, the image is then fitted to
  // the text, and only after that can the selection be brought into view and the scroll position
  // checked.
  AlignWasteViewRects();
  AdjustImageToText();
  SelView();
  CheckScroll();
  if (refresh) Refresh();
}

// The note text pane's traffic with its note: loading the note into the
// engine, reporting edits (anchors, word count, change message), handing the
// text back, paragraph formats and automatic lists, and text links on the
// clipboard.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <sstream>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/SScrap.h"
#include "foundation/text/RTFReader.h"
#include "foundation/text/RTFWriter.h"
#include "foundation/text/UnicodeString.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"
#include "views/text/LinkPainter.h"
#include "views/text/MacTextDisplay.h"
#include "views/text/QnsWTextView.h"
#include "views/text/TextLinkManager.h"
#include "views/text/TextPaneLinks.h"
#include "views/text/TextPanePictures.h"
#include "views/text/TextPaneRTF.h"

namespace {

// A movie's record keeps its number in its file at this offset (16 bits, big-endian).
constexpr std::size_t kMovieNumberOffset = 106;
// The Unicode object replacement character, which stands in the text for a picture or movie.
constexpr char16_t kObjectChar = 0xFFFC;
constexpr int kMinTabStops = 8;
constexpr int kMaxTabStops = 20;
// In inches, as are the intervals in a note's "Tabs"; TabStops turns them into points at 72 to the
// inch.
constexpr double kDefaultTabInterval = 0.25;

// A list paragraph's indents, with the engine's tags and pointers to them.
struct ListIndent {
  // Copying is forbidden because values points at this object's own left and first: a copy would
  // still point into the original.
  ListIndent(TextFixed left, TextFixed first) : left(left), first(first) {}
  ListIndent(const ListIndent&) = delete;
  ListIndent& operator=(const ListIndent&) = delete;

  // The run borrows this object's arrays, so the object must stay alive and in place until the
  // engine has read the run.
  TextAttributeRun Over(std::int32_t start, std::int32_t end) const {
    return {start, end, 2, kTags, values, kSizes};
  }

  // The tags, sizes and values are parallel arrays: entry 0 is the left indent and entry 1 the
  // first line's.
  static constexpr FourCharCode kTags[] = {TextTag::kLeftIndent, TextTag::kFirstIndent};
  static constexpr std::int32_t kSizes[] = {4, 4};
  TextFixed left, first;
  const void* values[2] = {&left, &first};
};

bool IsBreak(char16_t c) {
  return c == u'\r' || c == u'\n' || c == 0x2029;
}

// NUL and ETX cannot stand in a note's text: each becomes a space, so that
// the style runs keep their offsets.
bool IsBannedChar(char16_t c) {
  return c == u'\0' || c == u'\3';
}

TextFixed Fixed(double points) {
  // 16.16 fixed point, rounded to the nearest step: 18.5 points become 1212416.
  return TextFixed(std::lround(points * 65536.0));
}

std::int16_t Scaled(double size, double scale) {
  // Rounds to the nearest whole size, halves away from zero: 9 at a scale of 1.5 is 13.5 and gives
  // 14.
  return std::int16_t(std::lround(size * scale));
}

bool SameLook(const StyleElement& a, const StyleElement& b) {
  // The start is left out on purpose, since the question is whether two neighbouring runs can be
  // one.
  return a.Font() == b.Font() && a.Size() == b.Size() && a.Face() == b.Face() &&
         a.Color() == b.Color();
}

std::string ToUTF8(const std::u16string& text) {
  std::string out;
  // The length is passed along, so the conversion does not depend on a terminating NUL.
  icu::UnicodeString(text.data(), std::int32_t(text.size())).toUTF8String(out);
  return out;
}

}  // namespace

// ---- loading a note

void QnsWTextView::Layout(Node* note) {
  // Both guards last for the whole method: the text must be writable while it is filled, even if
  // the pane shows it read-only.
  StFeatureFlag writable(this, TextFeature::kReadOnly, TextFeature::kClear);
  StFeatureFlag still(this, TextFeature::kInhibitRecal, TextFeature::kSet);
  // While this is false, Edited reports nothing to the note, so filling the engine does not count
  // as the user's edit.
  laidOut_ = false;
  framesShown_ = false;
  // Colours kept from the text shown before are not this text's: a link made
  // since may even have the address of one gone.
  savedColors_.clear();
  // With no note the text is emptied and laidOut_ stays false, so later changes are not reported
  // either.
  if (note == nullptr) {
    UseText("");
    return;
  }
  const TextPolicy* policy = GetTextPolicy();
  ThrowIfNil(policy, "the note text pane's text policy");
  const double scale = ScaleFactor();
  const PColor textColor = policy->TextColor();
  const int left = policy->LeftMargin(note);
  const int right = policy->RightMargin(note);
  const int spacing = policy->Spacing(note);
  std::int32_t widest = 0;
  {
    // The ruler, the text, its looks, pictures, links and lists are laid out
    // once, after all of them.
    TextEngine::LayoutHold once(*GetWEHandle());
    DefaultRuler(note, 0, left, right, spacing);
    widest = Fill(note, scale, textColor);
  }
  const Content& content = note->GetContent();
  // The width is cleared before the destination is measured, so that a wide picture in the last
  // note does not count for this one.
  width_ = 0;
  SRect dest;
  GetDestRect(dest);
  // Only pictures can widen the text beyond the pane: with a widest picture of 600 and margins of
  // 10 on both sides, the width becomes 620.
  if (content.CountPictures() > 0 && dest.Width() < widest) width_ = widest + left + right;
  ResizeFrameBy(0, 0, false);
  SetTextSelection(0, 0);
  CalText();
  AdjustImageToText();
  // Undo must not bring back the text of the note shown before.
  ClearUndo();
  HighlightSearchString();
  Refresh();
}

void QnsWTextView::HoldLayout() {
  // A second call while layout is held changes nothing, so holds do not nest: one LayOutHeld ends
  // them.
  if (!held_) held_.emplace(*GetWEHandle());
}

void QnsWTextView::LayOutHeld() {
  if (!held_) return;
  // The hold is released first, because the resizing and scrolling below need lines that have been
  // laid out.
  held_.reset();
  ResizeFrameBy(0, 0, false);
  std::int32_t start = 0, end = 0;
  GetTextSelection(start, end);
  ScrollTextTo(start);
  Refresh();
}

std::int32_t QnsWTextView::Fill(Node* note, double scale, const PColor& textColor) {
  const Content& content = note->GetContent();
  const Prefs* prefs = Viewer().GetPreferences();
  // Font number 1 stands in when there are no preferences to look the note's font up in.
  const auto textFont = std::int16_t(prefs != nullptr ? prefs->GetFontNumber(note->TextFont()) : 1);
  // A note that holds RTF shows it; RTF that gives no text shows the note's text.
  const RTFText rtf = content.HasRTF() ? RTFReader::Read(content.GetRTF()) : RTFText();
  if (!rtf.text.empty())
    TextPaneRTF::Lay(*this, rtf, textFont, scale, textColor);
  else
    LayoutText(note, textFont);
  // Pictures go in before anchors are followed: placing them is no edit the
  // links should move for.
  const std::int32_t widest = pictures_->InstallPicturesFor(note);
  // From here Edited treats changes as real ones, so this may be set only after the text and
  // pictures are in.
  laidOut_ = true;
  scavenge_ = false;
  UpdateLinks();
  ScavengeEmptyLinks(true);
  ScanForLists();
  return widest;
}

void QnsWTextView::LayoutText(const Node* note, std::int16_t textFont) {
  const Content& content = note->GetContent();
  const double scale = ScaleFactor();
  const PColor textColor = GetTextPolicy()->TextColor();
  std::vector<TextFlavorData> flavors;
  if (content.HasStyle()) {
    // The styles travel with the text as a second flavour, already scaled and given the pane's
    // text colour.
    const Bytes scrap = content.MakeStyleHandle(textColor, scale);
    flavors.push_back({TextFlavor::kStyles, std::string(scrap.begin(), scrap.end())});
  }
  if (!content.GetText().empty()) {
    Put(0, GetTextLength(), content.GetText(), TextFlavor::kUTF8, 0, flavors);
  } else {
    // For an empty text the old contents are selected and deleted, so nothing of the last note
    // remains.
    SetTextSelection(0, GetTextLength());
    WText::Delete();
  }
  // Styled text gets its runs and stops here; going on would lay the note's single default look
  // over them.
  if (!flavors.empty()) {
    DoTextStyles(note);
    return;
  }
  SetTextSelection(0, GetTextLength());
  TextStyleRecord style;
  style.font = textFont;
  style.size = Scaled(note->TextFontSize(), scale);
  style.color = textColor.Channels();
  SetStyle(TextStyleMode::kFont | TextStyleMode::kFace | TextStyleMode::kSize | TextStyleMode::kColor,
           style);
}

void QnsWTextView::DoTextStyles(const Node* note) {
  const Content& content = note->GetContent();
  const double scale = ScaleFactor();
  const PColor textColor = GetTextPolicy()->TextColor();
  const std::int32_t length = GetTextLength();
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    const StyleElement& run = content.GetStyle(i);
    // Starts are held within the text and each run ends where the next begins. With a length of 10
    // and starts 0, 4 and 12, the ranges are 0-4, 4-10 and an empty 10-10.
    const std::int32_t start = std::clamp(run.Start(), 0, length);
    const std::int32_t end =
        i + 1 < content.GetStyleCount() ? std::clamp(content.GetStyle(i + 1).Start(), start, length)
                                        : length;
    const std::uint8_t bold = run.Bold(), italic = run.Italic(), underline = run.Underline();
    const TextFixed size = TextFixedFromInt(Scaled(run.FontSize(), scale));
    // Black in a stored run means the pane's own text colour, so it follows the policy; other
    // colours are kept as they are.
    const RGBColor color = (run.Color() == PColor::Black() ? textColor : run.Color()).Channels();
    // The tags, values and sizes must stay in the same order, and their number is the 5 passed
    // below.
    const FourCharCode tags[] = {TextTag::kBold, TextTag::kItalic, TextTag::kUnderline,
                                 TextTag::kSize, TextTag::kColor};
    const void* values[] = {&bold, &italic, &underline, &size, &color};
    const std::int32_t sizes[] = {1, 1, 1, 4, 6};
    SetAttributes(start, end, 5, tags, values, sizes);
  }
}

// ---- edits

void QnsWTextView::Edited(std::int32_t offset, std::int32_t delta) {
  HypertextView& viewer = Viewer();
  // Hits the edit made or broke show at once.
  if (laidOut_) HighlightSearchString();
  // Loading a note and text that cannot be edited end here, before the viewer or the note hears of
  // a change.
  if (!CanEditContent() || !laidOut_) return;
  viewer.Edited();
  // Lists are left alone while an input method is composing, and only the current paragraph is
  // scanned, which keeps typing quick in a long text.
  if (!InlineSession() && MakesLists()) {
    const TextSpan paragraph = CurrentParagraph();
    ScanForLists(paragraph.Start(), std::int32_t(paragraph.End()));
  }
  // The character is recorded only for a single insertion: typing "a" at 12 gives (12, 1, 'a'),
  // deleting three there gives (12, -3, 0).
  lastEdit_ = TextModRecord(offset, delta, delta == 1 ? GetChar(offset) : char16_t(0));
  Node* note = Viewing();
  if (note == nullptr) return;
  note->ChangedAttribute("WordCount");
  note->ChangedAttribute("Wordcount");
  // The word count itself is left to SpendTime.
  edited_ = true;
  // PrepareToInscribe calls this with offset -1, which updates the links but tells listeners of no
  // change in the text.
  if (offset >= 0) BroadcastMessage(msg_TextChanged, nullptr);
  // Links are taken from the note's original, so their anchors move even when the pane shows
  // another note standing for it.
  const Node* original = note->GetOriginal();
  const LinkBundle outbound = original->OutboundLinks();
  const LinkBundle inbound = original->InboundLinks();
  if (outbound.empty() && inbound.empty()) return;
  TextLinkManager manager(GetHypertext(), display_.get());
  // Both directions are moved by the same edit record, and the pane's own view of the links is
  // refreshed only afterwards.
  manager.UpdateInboundLinks(inbound, lastEdit_);
  manager.UpdateOutboundLinks(outbound, lastEdit_, scavenge_);
  UpdateLinks();
}

// ---- handing the text back

void QnsWTextView::PrepareToInscribe() {
  // Link colours are laid on the engine's text, so they come off before the styles are read;
  // otherwise they would be saved as the text's own colours. InscribeInto puts them back.
  if (AlwaysShowsLinks()) {
    painter_->HideColoredTextLinks();
    painter_->LinkColorsAreHidden(true);
  }
  UpdateLinks();
  Edited(-1, 0);
}

void QnsWTextView::Inscribe() {
  const Node* note = Viewing();
  const Hypertext* document = GetHypertext();
  // A note that belongs to a document other than the pane's is not written.
  if (note != nullptr && document != nullptr && note->GetHypertext() == document)
    Viewer().Inscribe();
}

void QnsWTextView::UpdateAfterInscribe() {
  Viewer().UpdateAfterInscribe();
}

bool QnsWTextView::InscribeInto(Node* note) {
  // A refusal comes before anything is touched, so false means that both the pane and the note are
  // as they were.
  if (note == nullptr || !note->CanEdit()) return false;
  PrepareToInscribe();
  const std::u16string text = GetWEHandle()->GetText(0, GetTextLength());
  const double scale = ScaleFactor();
  // Objects stand in the engine's text as one character each; the note keeps
  // them beside its text, with the runs counted without them.
  std::vector<std::int32_t> objects;
  std::u16string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both tests are needed: an object character with no object behind it is ordinary text and
    // stays in the note.
    if (text[i] == kObjectChar && GetWEHandle()->GetObjectType(std::int32_t(i)) != 0)
      objects.push_back(std::int32_t(i));
    else
      plain.push_back(IsBannedChar(text[i]) ? u' ' : text[i]);
  }
  const auto objectsBefore = [&](std::int32_t offset) {
    // Counts the objects strictly before an offset: with objects at 3 and 7, offset 7 gives 1 and
    // offset 8 gives 2.
    return std::int32_t(std::lower_bound(objects.begin(), objects.end(), offset) - objects.begin());
  };
  std::vector<StyleElement> runs;
  const std::vector<StyleElement> engineRuns = GetStyles();
  for (std::size_t i = 0; i < engineRuns.size(); ++i) {
    const std::int32_t start = engineRuns[i].Start();
    const std::int32_t end =
        i + 1 < engineRuns.size() ? engineRuns[i + 1].Start() : std::int32_t(text.size());
    // A run that covers nothing but objects has no text left and is dropped: the run 3-4 over an
    // object at 3 is one long and holds one object. An empty text keeps its run, and so its look.
    if (end - start <= objectsBefore(end) - objectsBefore(start) && !text.empty()) continue;
    StyleElement run = engineRuns[i];
    // Counted without objects: with objects at 3 and 7, a run starting at 8 starts at 6 in the
    // note.
    run.SetStart(start - objectsBefore(start));
    // Dropping a run can bring two of the same look together; the earlier one then simply reaches
    // further.
    if (!runs.empty() && SameLook(runs.back(), run)) continue;
    runs.push_back(run);
  }
  Content& content = note->GetContent();
  content.SetText(ToUTF8(plain));
  content.SetStyle(runs, scale, GetTextPolicy()->TextColor());
  content.SetStrike(GetStrike());
  content.SetSoup(nullptr, scale);
  // Pictures keep the engine's offsets, which count the objects, while the runs above are counted
  // without them.
  for (const std::int32_t at : objects) {
    const std::string data = GetWEHandle()->GetObjectData(at);
    const SPoint size = GetWEHandle()->GetObjectSize(at);
    // Sizes on screen are divided by the scale, so that zoom is not saved: 300 at a scale of 1.5
    // is stored as 200.
    SRect frame(0, 0, std::int32_t(std::lround(size.h / scale)),
                std::int32_t(std::lround(size.v / scale)));
    if (GetWEHandle()->GetObjectType(at) == TextObjectType::kMovie) {
      // The bytes are made unsigned before they are joined, so a high bit in the low byte cannot
      // spill into the other: 1 and 2 give 258. A record too short to hold the number gives 0.
      const std::int16_t number =
          data.size() >= kMovieNumberOffset + 2
              ? std::int16_t((std::uint8_t(data[kMovieNumberOffset]) << 8) |
                             std::uint8_t(data[kMovieNumberOffset + 1]))
              : 0;
      // A movie's frame carries this number in its top.
      frame.SetTop(number);
    }
    content.AddPicture(at, frame, Picture(Bytes(data.begin(), data.end())), false);
  }
  // The RTF keeps what the runs cannot (highlight, baseline shift, strike,
  // paragraphs); an empty text keeps none.
  if (!plain.empty()) content.SetRTF(RTFWriter::Write(TextPaneRTF::Of(*this, content, objects, scale)));
  // Announced only once text, runs, pictures and RTF are all in place, so a listener does not meet
  // a half-written note.
  note->Changed(kChangeText);
  // The typed words are the note's words for its profile, as any new text is.
  note->Index();
  // Undoes the hiding done in PrepareToInscribe, now that the styles have been read.
  if (AlwaysShowsLinks()) {
    painter_->LinkColorsAreHidden(false);
    painter_->ShowColoredTextLinks();
  }
  return true;
}

// ---- paragraph formats

void QnsWTextView::DefaultRuler(const Node* note, int firstLine, int left, int right,
                                int spacing) {
  topMargin_ = 0;
  // A note that is a picture with at most one character of text loses its margins and spacing, so
  // the picture can use the whole pane.
  if (note != nullptr && note->GetContent().CountPictures() > 0 && note->UnicodeTextSize() <= 1)
    left = right = spacing = 0;
  // Kept for ScanForLists, which measures list indents from it, so it must be set before the scan
  // at the end.
  leftMargin_ = left;
  rightMargin_ = right;
  TextRuler ruler;
  ruler.leftIndent = TextFixedFromInt(left);
  ruler.rightIndent = TextFixedFromInt(right);
  ruler.firstIndent = TextFixedFromInt(firstLine);
  ruler.spaceBefore = TextFixedFromInt(spacing);
  using namespace TextStyleMode;
  SetRuler(0, GetTextLength(), kLeftIndent | kRightIndent | kFirstIndent | kSpaceBefore | kSpaceAfter,
           ruler);
  // Without a note only the margins apply; alignment, tabs and lists are read from the note.
  if (note == nullptr) return;
  const int justification = note->Justification();
  // 1 is centred, -1 is right, and any other value falls back to left.
  const FourCharCode alignment = justification == 1    ? TextTag::kAlignCenter
                                 : justification == -1 ? TextTag::kAlignRight
                                                       : TextTag::kAlignLeft;
  WText::SetOneAttribute(0, GetTextLength(), TextTag::kAlignment, &alignment, 4);
  SetTabStops(note->GetString("Tabs"), left);
  ScanForLists();
}

std::vector<double> QnsWTextView::TabStops(const std::string& tabs, int origin) {
  std::vector<double> intervals;
  std::stringstream items(tabs);
  for (std::string item; std::getline(items, item, ';');) {
    char* end = nullptr;
    const double inches = std::strtod(item.c_str(), &end);
    // An item that is no number, or is zero, negative or infinite, becomes the default interval
    // rather than being dropped, so the items after it keep their places.
    intervals.push_back(end != item.c_str() && inches > 0 && std::isfinite(inches)
                            ? inches
                            : kDefaultTabInterval);
  }
  // At least 8 stops are made, and intervals past the twentieth are ignored.
  const int count = std::min(kMaxTabStops, std::max(kMinTabStops, int(intervals.size())));
  std::vector<double> stops;
  double position = origin;
  double interval = kDefaultTabInterval;
  for (int i = 0; i < count; ++i) {
    // The last interval repeats once the list runs out: "0.5;1" from an origin of 10 gives 46,
    // 118, 190 and so on in steps of 72. An empty string gives steps of 18.
    if (std::size_t(i) < intervals.size()) interval = intervals[std::size_t(i)];
    position += 72 * interval;
    stops.push_back(position);
  }
  return stops;
}

void QnsWTextView::SetTabStops(const std::string& tabs, int origin) {
  std::vector<TextFixed> stops;
  for (const double stop : TabStops(tabs, origin)) stops.push_back(Fixed(stop));
  // The engine takes the length in bytes, four for each stop.
  WText::SetOneAttribute(0, GetTextLength(), TextTag::kTabs, stops.data(),
                         std::int32_t(4 * stops.size()));
}

// ---- automatic lists

bool QnsWTextView::IsListChar(char16_t c) {
  return c == 0x2022 || c == u'*' || c == u'#';
}

bool QnsWTextView::NeedListScan(const std::u16string& text, std::int32_t start,
                                std::int32_t end) {
  if (end <= start) return false;
  // Ranges under three characters are scanned whatever they hold; those of three to ten only if
  // they begin with a list mark, and longer ones not at all.
  if (end - start < 3) return true;
  return end - start <= 10 && start < std::int32_t(text.size()) &&
         IsListChar(text[std::size_t(start)]);
}

void QnsWTextView::ScanForLists() {
  ScanForLists(0, GetTextLength());
}

bool QnsWTextView::MakesLists() const {
  const Node* note = Viewing();
  // The note must ask for both automatic indents and markup, and templates are left as they are.
  return note != nullptr && note->GetBoolean("AutomaticIndent") &&
         note->GetBoolean("HTMLMarkupText") && !note->IsTemplate();
}

void QnsWTextView::ScanForLists(std::int32_t start, std::int32_t end) {
  if (!MakesLists()) return;
  // The indents follow from the text, so they must not become undo steps of their own.
  StFeatureFlag noUndo(this, TextFeature::kUndo, TextFeature::kClear);
  const std::int32_t length = GetTextLength();
  start = std::max(0, start);
  end = std::min(end, length);
  // This also covers an empty text, which has no paragraph to ask about.
  if (start >= length) return;
  // Only the scanned paragraphs and the break after them: typing scans one
  // paragraph of what may be a very long text.
  const std::int32_t fetched = std::min(length, end + 1);
  const std::u16string text = GetWEHandle()->GetText(start, fetched);
  // Offsets are the engine's, while the fetched text begins at start, hence the subtraction.
  const auto at = [&](std::int32_t offset) { return text[std::size_t(offset - start)]; };
  // Built in place, the engine's runs point into them.
  std::deque<ListIndent> indents;
  // A deque keeps its elements in place as it grows; in a vector, growth would move them and leave
  // the runs pointing at freed memory.
  std::vector<TextAttributeRun> runs;
  for (std::int32_t from = start; from <= end && from < length;) {
    std::int32_t to = from;
    while (to < end && !IsBreak(at(to))) ++to;
    std::int32_t first = from;
    while (first < to && IsBreak(at(first))) ++first;
    if (first < fetched) {
      const TextFixed current = GetLeftMargin(first);
      TextFixed indent = current;
      TextFixed firstLine = 0;
      if (IsListChar(at(first))) {
        int level = 0;
        while (first + level < fetched && IsListChar(at(first + level))) ++level;
        // Each further mark adds one step, so "**" is indented by kListIndent plus kListStep. The
        // lowest bit is 1/65536 of a point, too small to see; an indent made from whole points has
        // it clear, so the two can be told apart.
        indent = TextFixedFromInt(leftMargin_ + kListIndent + kListStep * (level - 1)) | 1;
        // The negative first line hangs the marks to the left of the text that wraps below them.
        firstLine = TextFixedFromInt(-kListStep);
      } else if (WasQuicklistIndented(current)) {
        // A paragraph that has lost its mark goes back to the margin; a left indent that did not
        // come from a list is kept.
        indent = TextFixedFromInt(leftMargin_);
      }
      // Only paragraphs whose indents would change get a run, so scanning settled text does not
      // touch the engine.
      if (indent != current || firstLine != GetFirstLineIndent(first))
        runs.push_back(indents.emplace_back(indent, firstLine).Over(first, std::max(first, to)));
    }
    // Steps over the break that ended this paragraph.
    from = to + 1;
  }
  SetIndents(runs);
}

TextFixed QnsWTextView::GetFirstLineIndent(std::int32_t offset) {
  TextFixed indent = 0;
  GetOneAttribute(offset, TextTag::kFirstIndent, &indent, 4);
  return indent;
}

void QnsWTextView::SetIndents(const std::vector<TextAttributeRun>& runs) {
  // With no runs there is no flag to switch and no call to the engine; otherwise all of them go in
  // one call with redrawing held back.
  if (runs.empty()) return;
  StFeatureFlag still(this, TextFeature::kInhibitRedraw, TextFeature::kSet);
  GetWEHandle()->SetAttributeRuns(runs);
}

// ---- the clipboard

std::int16_t QnsWTextView::Paste() {
  Node* note = Viewing();
  StChanges changes(note);
  HideLinkColorsWhileEditing();
  // The start is remembered because the pasted text lies between it and the insertion point left
  // after the paste.
  const TextSpan before = GetSelectionSpan();
  const std::int16_t result = WText::Paste();
  const TextSpan after = GetSelectionSpan();
  const TextPolicy* policy = GetTextPolicy();
  const auto ruler = [&] {
    if (note != nullptr && policy != nullptr)
      DefaultRuler(note, 0, policy->LeftMargin(note), policy->RightMargin(note),
                   policy->Spacing(note));
  };
  if (before.Start() == 0 && before.IsEmpty()) ruler();
  SetTextSelection(before.Start(), after.Start());
  {
    // The ruler is put over the pasted text with undo off, so that it does not become a step of
    // its own after the paste.
    StFeatureFlag noUndo(this, TextFeature::kUndo, TextFeature::kClear);
    ruler();
  }
  SetSelectionSpan(after);
  // Links come after the text, because their anchors are clamped to the text's length.
  PasteLinks(before);
  ScanForLists();
  return result;
}

void QnsWTextView::CopyLinks(const TextSpan& selection) {
  // The offsets are written relative to the selection, so PasteLinks can add the place of the
  // paste. A selection without links leaves the clipboard alone.
  const LinkBundle links = TextLinksInSelection(selection);
  if (links.empty()) return;
  SScrap scrap;
  scrap.AddFlavor(1, kLinksFlavor, links.ToString(selection));
}

void QnsWTextView::PasteLinks(const TextSpan& at) {
  Node* note = Viewing();
  Hypertext* document = GetHypertext();
  if (note == nullptr || document == nullptr) return;
  SScrap scrap;
  const std::optional<std::string> text = scrap.Item(1).GetFlavorData(kLinksFlavor);
  if (!text) return;
  std::istringstream stream(*text);
  const std::int32_t length = GetTextLength();
  for (LinkRecord record; stream.peek() != EOF;) {
    // A fresh record each time, so that a field the stream leaves out does not keep the last
    // link's value.
    record = LinkRecord();
    // A record that cannot be read ends the loop, since the place of the next one is unknown;
    // links already made stay.
    if (!record.FromStream(stream, document)) break;
    record.source = note;
    // A link that would lead from this note to itself is skipped.
    if (record.DestNode() == note) continue;
    // A link with only a URL is given the root as its destination; with neither it is dropped.
    if (record.dest == nullptr) {
      if (record.url.empty()) continue;
      record.dest = document->Root();
    }
    // Offsets from outside are held to the text they now anchor in.
    const std::int64_t start = std::clamp<std::int64_t>(
        std::int64_t{std::max(0, record.sourceStart)} + std::max(0, at.Start()), 0, length);
    // The sum is made in 64 bits and cannot overflow: a start of 4 pasted at 10 becomes 14, or 12
    // if the text is only 12 long.
    record.sourceStart = std::int32_t(start);
    // The length is cut at the end of the text: from 14 in a text of 20, a length of 9 becomes 6,
    // and a negative one becomes 0.
    record.sourceLength =
        std::int32_t(std::clamp<std::int64_t>(record.sourceLength, 0, length - start));
    CreateLink(record);
  }
}

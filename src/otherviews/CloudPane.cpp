/*
 * Draws a word cloud and answers hovering, clicking and copying on it. Each draw asks Words for
 * the list, which comes from the CountWords of the pane's kind and is kept until Forget, then fits
 * it to the pane and paints it. Until the document's profiles are ready a notice is drawn instead,
 * and a wait is set up to refresh the pane. Hover, click and copy work on the cloud as it was last
 * laid out, in the pane's local coordinates.
 */
#include "otherviews/CloudPane.h"

#include <algorithm>

#include "document/ViewFactory.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/seams/SScrap.h"
#include "foundation/text/UnicodeString.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "model/content/MacStyleHandle.h"
#include "model/content/StyleElement.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/profiles/Lynx.h"
#include "model/seams/DocumentPrefs.h"
#include "otherviews/WordCounter.h"
#include "platform/QuartzDC.h"
#include "views/HypertextView.h"
#include "views/ProfilesWait.h"
#include "views/ViewMaker.h"

namespace {

constexpr unsigned long kResting = 0x8000;
// The grey level of the set pane's frame.
constexpr int kFrameGrey = 4;
constexpr const char* kPlainTextFlavor = "TEXT";
constexpr const char* kStyleFlavor = "styl";
// The size and inset of the notice shown while the profiles are built.
constexpr int kNoticeSize = 12;
constexpr int kNoticeInset = 8;

}  // namespace

CloudPane::CloudPane(const SPaneInfo& info) : LView(info, SViewInfo{}) {}

CloudPane::~CloudPane() = default;

void CloudPane::Install(Hypertext* document, HypertextView* viewer) {
  document_ = document;
  viewer_ = viewer;
}

void CloudPane::Forget() {
  words_.clear();
  counted_ = false;
  hovered_.clear();
}

bool CloudPane::WaitingForProfiles() const {
  return document_ != nullptr && !document_->ProfilesReady();
}

void CloudPane::AwaitProfiles() {
  // Draws during the wait come through here again; one running wait is enough.
  if (wait_ != nullptr && wait_->IsIdling()) return;
  wait_ = std::make_unique<ProfilesWait>(document_, [this] { Refresh(); });
}

const std::vector<WordRecord>& CloudPane::Words() {
  if (WaitingForProfiles()) {
    AwaitProfiles();
    return words_;
  }
  if (!counted_ && document_ != nullptr) {
    words_ = CountWords();
    // Asked after CountWords, which may only just have started a count. While that is pending, the
    // empty list is not taken as final and the next draw asks again.
    counted_ = !Pending();
  }
  return words_;
}

Node* CloudPane::Viewed() const {
  Node* note = viewer_ != nullptr ? viewer_->GetParentNode() : nullptr;
  return document_ != nullptr && document_->HasNode(note) ? note : nullptr;
}

std::vector<WordRecord> CloudPane::CommonThenStopped(const Lynx& profile) const {
  // The limit is applied before the stop list, so stopped words are not made up for: 5 of them
  // among the commonest leave at most kWordLimit - 5.
  std::vector<WordRecord> words = profile.CommonWords(kWordLimit);
  std::erase_if(words, [this](const WordRecord& word) { return stopList_.Has(word.word); });
  return words;
}

SFont CloudPane::ChooseFont() const {
  const Node* note = FontNote();
  if (note != nullptr) return SFont(note->NameFont());
  if (document_ != nullptr) return SFont(document_->GetPreferences().GetString("MapFont"));
  return SFont();
}

CloudLayout::Measure CloudPane::Measurer() const {
  // Size changes the font, but a lambda that is not mutable holds its captures as const; the
  // shared pointer allows the change and lets copies of the measure use one font.
  auto font = std::make_shared<SFont>(ChooseFont());
  return [font](const std::string& text, int size) {
    font->Size(size);
    return std::int32_t(font->NeededWidth(UnicodeString(text, true)));
  };
}

SRect CloudPane::Local() const {
  return SRect(0, 0, GetFrame().Width(), GetFrame().Height());
}

void CloudPane::LayOut() {
  cloud_.Fit(Words(), Local(), Measurer());
}

void CloudPane::DrawWord(DC* dc, const CloudWord& word, const SFont& font) const {
  if (word.TooSmall() || dc == nullptr) return;
  StDrawingState state(dc);
  SFont sized = font;
  sized.Use(dc, word.size);
  // Compared by text, not by pointer, because each draw builds the placed words anew.
  const unsigned long level = word.text == hovered_ ? 0 : kResting;
  PColor(level, level, level).Fill(dc, 1.0);
  // Words of a line share its bottom, each as high as its own size needs.
  SRect box = word.Rect();
  box.SetTop(std::max(box.Top(), box.Bottom() - CloudLine::Room(word.size)));
  box.DrawLine(dc, UnicodeString(word.text, true), 0);
}

void CloudPane::DrawWaiting(DC* dc) const {
  StDrawingState state(dc);
  SFont font = ChooseFont();
  font.Use(dc, kNoticeSize);
  PColor(kResting, kResting, kResting).Fill(dc, 1.0);
  SRect notice = Local();
  notice.Inset(kNoticeInset, kNoticeInset);
  notice.DrawLine(dc, UnicodeString(ProfilesWait::kBuilding, true), 0);
}

void CloudPane::DrawOn(DC* dc) {
  if (dc == nullptr) return;
  StDrawingState state(dc);
  Local().Erase(dc);
  // Must come before the test for waiting, because Words starts the wait on the way.
  LayOut();
  if (WaitingForProfiles()) return DrawWaiting(dc);
  const SFont font = ChooseFont();
  for (const CloudLine& line : cloud_.Lines()) {
    for (const CloudWord& word : line.words) DrawWord(dc, word, font);
  }
  FrameCloud(dc);
}

void CloudPane::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  if (dc != nullptr) DrawOn(dc.get());
}

void CloudPane::Show() {
  LView::Show();
  Forget();
}

void CloudPane::HoverAt(const SPoint& local) {
  const CloudWord* word = cloud_.HitBy(local);
  const std::string now = word != nullptr ? word->text : std::string();
  // Mouse moves within one word cause no redraw.
  if (now == hovered_) return;
  hovered_ = now;
  Refresh();
}

void CloudPane::AdjustMouseSelf(SPoint portPoint, const EventRecord&) {
  PortToLocalPoint(portPoint);
  HoverAt(portPoint);
}

void CloudPane::SearchAt(const SPoint& local) {
  if (document_ == nullptr) return;
  const CloudWord* word = cloud_.HitBy(local);
  if (word == nullptr) return;
  HypertextView* find = ViewMaker::OpenView(ViewFactory::kFind, document_->FirstNode());
  if (find != nullptr) find->SearchFor(word->text);
}

void CloudPane::ClickSelf(const SMouseDownEvent& event) {
  // A right click asks for a menu, which the cloud has none of: it is no
  // click on the word.
  if (event.record.Has(EventRecord::kControlKey)) return;
  SearchAt(event.whereLocal);
}

void CloudPane::CopyText() const {
  std::string text;
  std::vector<StyleElement> runs;
  const int font = document_ != nullptr ? document_->GetPreferences().GetFontNumber(
                                              document_->GetPreferences().GetString("TextFont"))
                                        : 1;
  long offset = 0;
  for (const CloudLine& line : cloud_.Lines()) {
    for (const CloudWord& word : line.words) {
      // A run begins only where the size changes: "cat" and "dog" at 24, then "fish" at 12, give
      // runs at 0 and 8. Words too small to be drawn are copied too.
      if (runs.empty() || runs.back().FontSize() != word.size) {
        StyleElement run;
        run.SetStart(offset);
        run.SetFont(font);
        run.SetFontSize(word.size);
        run.SetLineHeight(std::int16_t(word.size));
        run.SetAscent(std::int16_t(word.size));
        run.SetColor(PColor::Black());
        runs.push_back(run);
      }
      text += word.text + " ";
      // Offsets count the UnicodeString's length, not the bytes of the text, plus 1 for the space.
      offset += long(UnicodeString(word.text, true).length()) + 1;
    }
  }
  SScrap scrap;
  scrap.Clear();
  const SScrap::ItemID item = scrap.Identifier(1);
  scrap.AddFlavor(item, kPlainTextFlavor, text);
  // An empty cloud still clears the scrap and puts empty text there; only the style is left out.
  if (runs.empty()) return;
  const Bytes style = MacStyleHandle::CreateMacStyleHandle(runs);
  scrap.AddFlavor(item, kStyleFlavor, style.data(), style.size());
}

// The kinds.

std::vector<WordRecord> CloudPaneNote::CountWords() {
  const Node* note = Viewed();
  const Lynx* profile = note != nullptr ? note->GetLynx() : nullptr;
  return profile != nullptr ? profile->CommonWords(kWordLimit, StopList()) : std::vector<WordRecord>();
}

std::vector<WordRecord> CloudPaneSection::CountWords() {
  const Node* top = Viewed();
  if (top == nullptr) return {};
  Lynx section;
  // The walk stops at the first note outside the viewed note's subtree, which relies on Next
  // giving the descendants in one unbroken stretch.
  for (const Node* at = top; at != nullptr && at->IsDescendedFrom(top); at = at->Next()) {
    section.Add(at->GetLynx());
  }
  return CommonThenStopped(section);
}

CloudPaneDocument::CloudPaneDocument(const SPaneInfo& info) : CloudPane(info) {}

CloudPaneDocument::~CloudPaneDocument() = default;

void CloudPaneDocument::Forget() {
  CloudPane::Forget();
  counter_.reset();
}

bool CloudPaneDocument::Pending() const {
  return counter_ != nullptr && !counter_->Done();
}

std::vector<WordRecord> CloudPaneDocument::CountWords() {
  // The counter is made once and kept until Forget; its callback refreshes the pane, and the draw
  // that follows comes back here for the result.
  if (counter_ == nullptr) counter_ = std::make_unique<WordCounter>(Document(), [this] { Refresh(); });
  if (!counter_->Done()) return {};
  return counter_->Profile().CommonWords(kWordLimit, StopList());
}

void CloudPaneSet::For(const NodeVector& notes) {
  // Without this the words kept from the former notes would still be drawn.
  Forget();
  notes_ = notes;
}

std::vector<WordRecord> CloudPaneSet::CountWords() {
  Lynx set;
  for (const Node* note : notes_) {
    // The notes are held as bare pointers, so each is looked up in the document before its profile
    // is read.
    if (Document() != nullptr && Document()->HasNode(note)) set.Add(note->GetLynx());
  }
  return CommonThenStopped(set);
}

void CloudPaneSet::FrameCloud(DC* dc) const {
  StDrawingState state(dc);
  PColor::Gray(kFrameGrey).Stroke(dc, 1.0);
  dc->PenSize(1);
  SRect(0, 0, GetFrame().Width(), GetFrame().Height()).Frame(dc);
}

/*
 * Splits the text of a note into a series of new notes, by size or at a delimiter. DoExplode asks
 * for the settings in a dialog and hands them to Do, which clones the note into a container
 * beneath it and lets a Chunker walk through the container's text. The Chunker selects one piece
 * at a time in a hidden text window; CopySelectedText copies that selection into a new note, and
 * MakeNameFor then names the note from its text. The selection is thus the link between the steps,
 * and nothing may change it between Next and the copy. Register has to run before the dialog or a
 * hidden window is created.
 */
#include "textwindow/Exploder.h"

#include <QString>
#include <cctype>

#include "foundation/changes/StChanges.h"
#include "foundation/text/Parser.h"
#include "framework/commanders/Commands.h"
#include "framework/commanders/StDontBroadcast.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/panes/PaneResources.h"
#include "framework/text/TextEngine.h"
#include "framework/text/TextTags.h"
#include "framework/windows/LDialogBox.h"
#include "framework/windows/PDialog.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/notes/Node.h"
#include "textwindow/TextSpace.h"
#include "views/text/QnsWTextView.h"

namespace {

// The four options double as pane IDs and as the messages their boxes send. They must stay
// consecutive, because AskToExplode recognises a click on one by the range from kBySize to kByTab.
constexpr PaneIDT kBySize = 90;
constexpr PaneIDT kByDelimiter = 91;
constexpr PaneIDT kByParagraph = 92;
constexpr PaneIDT kByTab = 93;
constexpr PaneIDT kSizeField = 100;
constexpr PaneIDT kDelimiterField = 101;
constexpr PaneIDT kSkipBox = 102;
constexpr PaneIDT kNamingPopup = 110;
constexpr PaneIDT kCutBox = 111;
constexpr char kReturn = '\r';
const char* const kTerminators = ".?!";
const char* const kBlanks = "\t\r\n ";

// UTF-16 length of UTF-8 text: the text panes' offsets.
std::int32_t PaneLength(const std::string& text) {
  // An "é" is two bytes in UTF-8 but one unit here, so a byte count would reach too far in the
  // pane.
  return std::int32_t(QString::fromStdString(text).size());
}

void BuildDialog(LView& dialog, LCommander* commander) {
  const auto at = [&](PaneIDT id, SRect frame) {
    SPaneInfo info;
    info.paneID = id;
    info.frame = frame;
    info.superView = &dialog;
    return info;
  };
  // The option boxes send their own IDs, so a click comes out of DoDialog; the panes with
  // msg_Nothing are read only when the user confirms.
  new LCheckBox(at(kBySize, SRect(12, 12, 200, 30)), kBySize, LCheckBox::kOff, "Pieces of about");
  new LEditText(at(kSizeField, SRect(210, 10, 280, 32)), commander, msg_Nothing, "500");
  new LStaticText(at(0, SRect(286, 12, 380, 30)), "characters");
  new LCheckBox(at(kByDelimiter, SRect(12, 40, 200, 58)), kByDelimiter, LCheckBox::kOff, "At each");
  new LEditText(at(kDelimiterField, SRect(210, 38, 380, 60)), commander, msg_Nothing);
  new LCheckBox(at(kSkipBox, SRect(32, 62, 380, 80)), msg_Nothing, LCheckBox::kOff, "Drop the delimiter");
  new LCheckBox(at(kByParagraph, SRect(12, 86, 380, 104)), kByParagraph, LCheckBox::kOn, "At each paragraph");
  new LCheckBox(at(kByTab, SRect(12, 108, 380, 126)), kByTab, LCheckBox::kOff, "At each tab");
  new LStaticText(at(0, SRect(12, 138, 120, 156)), "Name from:");
  new LPopupButton(at(kNamingPopup, SRect(120, 134, 380, 156)), msg_Nothing,
                   {"first sentence", "first two sentences", "first paragraph"});
  new LCheckBox(at(kCutBox, SRect(12, 162, 380, 180)), msg_Nothing, LCheckBox::kOff,
                "Remove the name from the text");
  new LPushButton(at(msg_Cancel, SRect(200, 196, 284, 220)), msg_Cancel, "Cancel");
  new LPushButton(at(msg_OK, SRect(296, 196, 380, 220)), msg_OK, "Explode");
}

// A text window on the note that nobody sees; closing it writes its text back.
class HiddenText {
 public:
  HiddenText(HypertextView* view, Node* note)
      : window_(dynamic_cast<TextSpace*>(LWindow::CreateWindow(TextSpace::kQnsTextWindow, nullptr))) {
    ThrowIfNil(window_, "the hidden text window");
    window_->ForHypertext(note->GetHypertext());
    window_->SetPreferences(view != nullptr ? view->GetPreferences() : window_->GetPreferences());
    window_->DoGoTo(note, 0);
  }
  ~HiddenText() {
    if (window_ != nullptr) window_->DoClose();
  }
  HiddenText(const HiddenText&) = delete;
  HiddenText& operator=(const HiddenText&) = delete;
  TextSpace* Window() const { return window_; }
  // Hands the window to the caller, who must then close it; the destructor finds null and does
  // nothing. Pane may not be called after this.
  TextSpace* Release() { return std::exchange(window_, nullptr); }
  QnsWTextView* Pane() const { return window_->GetQnsWTextView(); }

 private:
  TextSpace* window_;
};

}  // namespace

void Exploder::Register() {
  // The hidden windows are made from the text window's resource, so that has to be registered as
  // well.
  TextSpace::Register();
  SWindowInfo info;
  info.title = "Explode";
  info.bounds = SRect(120, 120, 512, 352);
  info.layer = SWindowInfo::Layer::kModal;
  WindowResource::Register(kDialog, {LDialogBox::class_ID, info, BuildDialog,
                                     {kBySize, kByDelimiter, kByParagraph, kByTab, msg_OK, msg_Cancel}});
}

// ---- the command

void Exploder::DoExplode(Node* note) {
  // A missing or locked note is passed over silently, before the dialog appears.
  if (note == nullptr || !note->CanEdit()) return;
  long size = kDefaultChunkSize;
  std::string delimiter;
  bool skip = false;
  int naming = 0;
  bool cut = false;
  if (AskToExplode(size, delimiter, skip, naming, cut)) Do(note, size, delimiter, skip, naming, cut);
}

// Returns false on Cancel with the arguments untouched; on OK it fills them in and returns true.
// An empty delimiter tells Do to cut by size.
bool Exploder::AskToExplode(long& size, std::string& delimiter, bool& skip, int& naming, bool& cut) {
  PDialog dialog(kDialog, view_);
  for (const PaneIDT id : {kBySize, kSizeField, kDelimiterField, kSkipBox})
    ThrowIfNil(dialog.GetPane(id), "a pane of the explode dialog");
  const auto choose = [&](PaneIDT option) {
    for (const PaneIDT id : {kBySize, kByDelimiter, kByParagraph, kByTab}) {
      auto* box = dynamic_cast<LCheckBox*>(dialog.GetPane(id));
      // Setting a box would send its ID like a click does, so the box is muted while the four are
      // made to act as radio buttons.
      const StDontBroadcast quiet(box);
      box->SetValue(id == option ? LCheckBox::kOn : LCheckBox::kOff);
    }
    dialog.EnablePane(kSizeField, option == kBySize);
    dialog.EnablePane(kDelimiterField, option == kByDelimiter);
    dialog.EnablePane(kSkipBox, option == kByDelimiter);
  };
  choose(kByParagraph);
  const auto chosen = [&] {
    for (const PaneIDT id : {kBySize, kByDelimiter, kByTab})
      if (dialog.GetCtlValue(id) != 0) return id;
    // Paragraph needs no test of its own: it is what remains when the other three are off.
    return kByParagraph;
  };
  dialog.SetCtlValue(kSkipBox, skip ? 1 : 0);
  // The popup counts from 1, so a naming of 0 shows its first item.
  dialog.SetCtlValue(kNamingPopup, naming < 1 ? 1 : naming);
  dialog.SetCtlValue(kCutBox, cut ? 1 : 0);
  dialog.Show();
  for (;;) {
    const MessageT message = dialog.DoDialog();
    if (message == msg_Cancel) return false;
    // A click on an option only rearranges the boxes, and the loop goes on; just OK and Cancel
    // leave it.
    if (message >= kBySize && message <= kByTab) choose(PaneIDT(message));
    if (message != msg_OK) continue;
    const PaneIDT option = chosen();
    naming = dialog.GetCtlValue(kNamingPopup);
    cut = dialog.GetCtlValue(kCutBox) != 0;
    if (option == kBySize) {
      delimiter.clear();
      const std::string text = dialog.GetEditText(kSizeField);
      char* end = nullptr;
      const long number = std::strtol(text.c_str(), &end, 10);
      // When no number can be read, the size passed in stays. "250 words" gives 250; a zero or
      // negative number is replaced in Do.
      if (end != text.c_str()) size = number;
    } else if (option == kByTab) {
      delimiter = "\t";
      skip = true;
    } else if (option == kByParagraph) {
      delimiter = std::string(1, kReturn);
      skip = true;
    } else {
      // If the delimiter field was left empty, Do cuts by size after all, and the 0 makes it use
      // the default size.
      size = 0;
      delimiter = ProcessSpecialExplodeChars(dialog.GetEditText(kDelimiterField));
      skip = dialog.GetCtlValue(kSkipBox) != 0;
    }
    return true;
  }
}

std::string Exploder::ProcessSpecialExplodeChars(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is. Elsewhere it is
    // dropped and the next character decides, so two backslashes give one.
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    const char next = text[++i];
    if (next == 'n' || next == 'r') result += kReturn;
    else if (next == 't') result += '\t';
    else result += next;
  }
  return result;
}

// Moves from a full stop to the last one of its run: in "Wait... what" position 4 becomes 6.
std::size_t Exploder::HandleEllipsis(const std::string& text, std::size_t position) {
  while (position + 1 < text.size() && text[position + 1] == '.') ++position;
  return position;
}

void Exploder::Do(Node* note, long size, const std::string& delimiter, bool skip, int naming, bool cut) {
  if (note == nullptr) return;
  Hypertext* model = note->GetHypertext();
  const StChanges batch(note);
  // The clone gives up its unique_ptr here and is hung into the tree by the next line. Working on
  // a clone leaves the note's own text alone.
  Node* container = note->Clone(false).release();
  container->DoMoveTo(note, note->YoungestSon());
  container->SetName("Exploded Text");
  // Done before the pieces are made, so that an OnAdd or Rule copied from the note doesn't act on
  // them in the container.
  container->Remove("OnAdd");
  container->Remove("Rule");
  const StInhibitScripts noScripts(model);
  // Being declared last, the chunker is destroyed first, so its window empties the container and
  // closes while scripts are still held back and the change batch is open.
  Chunker chunker(view_, container);
  chunker.TargetString(delimiter);
  chunker.SkipDelimiter(skip);
  if (delimiter.empty()) chunker.ChunkSize(size < 1 ? kDefaultChunkSize : size);
  while (chunker.Start() < chunker.Last()) {
    chunker.Next();
    // Two delimiters in a row leave an empty piece. For "a\r\rb" cut at returns, the second search
    // starts and ends at 2; Bump moves the start to 3, where "b" begins. Without it the loop would
    // stay at 2 forever.
    if (chunker.End() == chunker.Start()) {
      chunker.Bump();
      continue;
    }
    if (!chunker.IsWhiteSpace()) {
      Node* piece = model->MakeNode("", container, container->YoungestSon(), 0, 0);
      // Ends the split early; the pieces made so far stay in the container.
      if (piece == nullptr) break;
      piece->SetBoolean("AutomaticIndent", false);
      // Copies what Next has just selected. The naming must follow, since it reads the text of the
      // new note.
      CopySelectedText(chunker.Text(), piece);
      MakeNameFor(piece, naming, cut);
    }
    chunker.Advance();
  }
}

// ---- moving text

void Exploder::CopySelectedText(QnsWTextView* pane, Node* note) {
  std::int32_t start = 0, end = 0;
  pane->GetTextSelection(start, end);
  std::string text, styles, objects;
  pane->CopyRangeUnicode(start, end, &text, &styles, &objects);
  // The copied text reaches the note when this window closes at the end of the function.
  HiddenText target(view_, note);
  QnsWTextView* into = target.Pane();
  const std::int32_t at = into->GetTextLength();
  into->Put(at, at, text, TextFlavor::kUTF8, 0, {{TextFlavor::kStyles, styles}, {TextFlavor::kSoup, objects}});
}

void Exploder::CutText(Node* note, std::int32_t start, std::int32_t length) {
  HiddenText text(view_, note);
  // Start and length are pane offsets in UTF-16 units, not bytes of the note's UTF-8 text.
  text.Pane()->SetTextSelection(start, start + length);
  text.Pane()->GetWEHandle()->Delete();
}

// ---- names

void Exploder::MakeNameFor(Node* note, int naming, bool cut) {
  std::string name;
  switch (naming) {
    case 0:
    case kFirstSentence: name = FirstSentenceOf(note, cut); break;
    case kFirstTwoSentences: name = FirstTwoSentencesOf(note, cut); break;
    case kFirstParagraph: name = FirstParagraphOf(note, cut); break;
    // With another value the piece keeps the empty name it was made with.
    default: return;
  }
  note->SetName(Parser::Trim(name));
}

std::string Exploder::NameUpTo(Node* note, const std::string& text, std::size_t end, bool cut) {
  if (cut) {
    // The blanks after the name go with it, so the remaining text starts at a word. For "Hi there.
    // More" the end is 8 and next is 11: eleven characters are cut and the name is "Hi there.".
    std::size_t next = text.find_first_not_of(kBlanks, end + 1);
    if (next == std::string::npos) next = text.size();
    CutText(note, 0, PaneLength(text.substr(0, next)));
  }
  return text.substr(0, end + 1);
}

std::string Exploder::FirstSentenceOf(Node* note, bool cut) {
  const std::string text = note->GetText();
  std::size_t end = text.find_first_of(kTerminators);
  // Without a terminator the whole text becomes the name, and it stays in the note even when
  // cutting was asked for.
  if (end == std::string::npos) return text;
  if (text[end] == '.') end = HandleEllipsis(text, end);
  return NameUpTo(note, text, end, cut);
}

std::string Exploder::FirstTwoSentencesOf(Node* note, bool cut) {
  const std::string text = note->GetText();
  const std::size_t first = text.find_first_of(kTerminators);
  // When there is no first terminator the "not found" value is carried over, because adding 1 to
  // it would wrap to 0.
  const std::size_t second = first == std::string::npos ? first : text.find_first_of(kTerminators, first + 1);
  if (second == std::string::npos) return text;
  return NameUpTo(note, text, second, cut);
}

std::string Exploder::FirstParagraphOf(Node* note, bool cut) {
  const std::string text = note->GetText();
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string::npos) return text;
  // The end is the line break itself, so it is still part of the name that MakeNameFor hands to
  // Parser::Trim.
  return NameUpTo(note, text, end, cut);
}

// ---- the chunker

Exploder::Chunker::Chunker(HypertextView* view, Node* note) {
  HiddenText text(view, note);
  // Takes the window over so that it outlives the local helper; the destructor closes it.
  window_ = text.Release();
  // A UTF-16 copy, so that positions found in it are also offsets in the pane. It is taken once,
  // so the pane's text must not change until the destructor.
  text_ = Text()->GetWEHandle()->GetText(0, Last());
}

Exploder::Chunker::~Chunker() {
  QnsWTextView* pane = Text();
  // Emptying the pane before closing it writes an empty text back to the container, whose content
  // now lives in the pieces.
  pane->SetTextSelection(0, pane->GetTextLength());
  pane->GetWEHandle()->Delete();
  window_->DoClose();
}

QnsWTextView* Exploder::Chunker::Text() const { return window_->GetQnsWTextView(); }

std::int32_t Exploder::Chunker::Last() const { return Text()->GetTextLength(); }

void Exploder::Chunker::TargetString(const std::string& target) {
  target_ = QString::fromStdString(target).toStdU16String();
}

std::int32_t Exploder::Chunker::Next() {
  if (!HasTarget()) return GetFixedChunk();
  const std::size_t found = text_.find(target_, std::size_t(start_));
  // In "ab,cd" cut at the comma, the piece ends at 2 when the delimiter is dropped and at 3 when
  // it is kept. When nothing is found, -1 lies before the start and becomes the end of the text.
  end_ = found == std::u16string::npos ? -1 : std::int32_t(found);
  if (end_ >= 0 && !skip_) end_ += std::int32_t(target_.size());
  if (end_ < start_) end_ = Last();
  Text()->SetTextSelection(start_, end_);
  Normalize();
  return end_;
}

std::int32_t Exploder::Chunker::GetFixedChunk() {
  // The range below is one shorter than the chunk size, so a size of 1 would select nothing.
  if (chunkSize_ <= 1) chunkSize_ = kDefaultChunkSize;
  QnsWTextView* pane = Text();
  pane->SetTextSelection(start_, std::min<std::int32_t>(start_ + std::int32_t(chunkSize_) - 1, Last()));
  pane->ExpandSelectionToWordBoundary();
  std::int32_t from = 0, to = 0;
  pane->GetTextSelection(from, to);
  // Widening to whole words may also move the selection's start back into the previous piece, so
  // only its end is used, and start_ stays.
  end_ = std::max(to, start_);
  Normalize();
  // Selects again from start_, because CopySelectedText copies the selection and the widened one
  // may begin too early.
  pane->SetTextSelection(start_, end_);
  return end_;
}

void Exploder::Chunker::Normalize() {
  if (end_ < 0 || end_ > Last()) end_ = Last();
}

void Exploder::Chunker::Advance() {
  if (!HasTarget()) start_ = end_ + 1;
  else start_ = end_ + (skip_ ? std::int32_t(target_.size()) : 0);
}

// Used when Next found an empty piece; it steps over the delimiter standing at the start.
void Exploder::Chunker::Bump() {
  start_ += HasTarget() ? std::int32_t(target_.size()) : 1;
}

bool Exploder::Chunker::IsWhiteSpace() const {
  for (std::int32_t offset = start_; offset < end_; ++offset) {
    const char16_t c = Text()->GetChar(offset);
    // Characters from 128 up count as text, which also keeps the value passed to isspace within
    // the range it accepts.
    if (c >= 128 || std::isspace(int(c)) == 0) return false;
  }
  return true;
}

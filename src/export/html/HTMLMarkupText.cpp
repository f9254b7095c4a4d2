// The conversion's frame: reading the text, registering tags, style runs and
// the merge of text and tags.
#include <algorithm>

#include "export/html/HTMLMarkup.h"
#include "export/html/LinkCluster.h"
#include "foundation/text/UTF8.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "model/notes/Node.h"

namespace {

constexpr char16_t kCarriageReturn = u'\r';
const char* const kCutMark = "...";

bool IsBold(const StyleElement& run) {
  return run.Bold();
}
bool IsItalic(const StyleElement& run) {
  return run.Italic();
}
bool IsUnderlined(const StyleElement& run) {
  return run.Underline();
}

}  // namespace

HTMLMarkup::HTMLMarkup(const Node* note, const Node* fileNote, const ExportTemplate* context,
                       long limit)
    : note_(note), fileNote_(fileNote), context_(context), limit_(limit) {
  if (note_ != nullptr) text_ = note_->GetText();
  for (std::size_t at = 0; at < text_.size();) {
    const UTF8::Character character = UTF8::At(text_, at);
    // An ill-formed sequence counts as one unit, so later positions stay aligned with the text.
    const long code = character.IsWellFormed() ? long(character.codePoint) : 0xFFFD;
    // Characters beyond 16 bits take two units: U+1F600 becomes D83D and DE00. Both units get the
    // same byte offset, so a tag or cut between them falls before the whole character and never
    // splits its bytes.
    if (code > 0xFFFF) {
      units_ += char16_t(0xD800 + ((code - 0x10000) >> 10));
      units_ += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
      offsets_.push_back(at);
    } else {
      units_ += char16_t(code);
    }
    offsets_.push_back(at);
    // At least one byte is consumed, so the loop ends even if a character reports no length.
    at += std::max<std::size_t>(character.length, 1);
  }
  // The closing entry gives offsets_ one element more than units_, which makes Length() a valid
  // position for slicing.
  offsets_.push_back(text_.size());
  // From here on the limit lies between 0 and Length(), and the registering methods rely on that
  // when they clamp to it.
  if (limit_ < 1 || limit_ > Length()) limit_ = Length();
  Init();
}

// Defined here because the header only declares LinkCluster, and destroying the clusters needs the
// complete type.
HTMLMarkup::~HTMLMarkup() = default;

void HTMLMarkup::Init() {
  if (note_ == nullptr || !note_->HasText()) return;
  // The order of these calls decides the nesting. Later links enclose the pictures and styles
  // already registered, and paragraphs enclose the links. The cut mark comes before the paragraphs
  // and goes ahead of the style closings at the limit, so it stays inside open styles, links and
  // paragraphs.
  AddImages();
  AddStyleMarkup(IsBold, note_->GetString("HTMLBoldStart"), note_->GetString("HTMLBoldEnd"));
  AddStyleMarkup(IsItalic, note_->GetString("HTMLItalicStart"), note_->GetString("HTMLItalicEnd"));
  AddStyleMarkup(IsUnderlined, note_->GetString("HTMLUnderlineStart"),
                 note_->GetString("HTMLUnderlineEnd"));
  AddStrikeMarkup();
  AddTextLinks();
  if (limit_ < Length()) Add(kCutMark, limit_, false);
  AddParagraphs();
}

char16_t HTMLMarkup::At(long position) const {
  // Positions outside the text read as a null character, so scans may look one unit before or
  // after it.
  return position >= 0 && position < Length() ? units_[std::size_t(position)] : u'\0';
}

void HTMLMarkup::Add(const std::string& markup, long position, bool opening) {
  if (position > limit_) return;
  Tags& tags = tags_[position];
  if (opening) {
    tags.trailing.push_back(markup);
  } else {
    tags.leading.push_front(markup);
  }
}

void HTMLMarkup::Insert(const std::string& opening, long start, const std::string& closing,
                        long end) {
  if (start > limit_) return;
  // The opening goes behind all tags at its position and the closing ahead of all at the end. Bold
  // and then italic over the same range thus give <b><i> and </i></b>. An end beyond the cut is
  // pulled back, so the element is still closed.
  tags_[start].trailing.push_back(opening);
  tags_[std::min(limit_, end)].leading.push_front(closing);
}

void HTMLMarkup::Enclose(const std::string& opening, long start, const std::string& closing,
                         long end, long skip) {
  if (start > limit_) return;
  Tags& first = tags_[start];
  first.leading.push_front(opening);
  // Several elements may begin here, such as an item and its list; the maximum keeps the item's
  // skip when the list registers with 0.
  first.skip = std::max(first.skip, skip);
  tags_[std::min(limit_, end)].trailing.push_back(closing);
}

// A run that reaches the end of a paragraph closes before its carriage return.
void HTMLMarkup::AddStyleMarkup(bool (*hasStyle)(const StyleElement&), const std::string& opening,
                                const std::string& closing) {
  const Content& content = note_->GetContent();
  if (content.TextSize() == 0) return;
  bool open = false;
  long openedAt = 0;
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    const StyleElement& run = content.GetStyle(i);
    // Neighbouring runs that share the style are joined: bold from 0, bold italic from 5 and plain
    // from 9 give one bold element over 0-9.
    if (hasStyle(run) && !open) {
      open = true;
      openedAt = run.Start();
    } else if (!hasStyle(run) && open) {
      long end = std::min<long>(run.Start(), Length());
      if (end > 0 && At(end - 1) == kCarriageReturn) --end;
      Insert(opening, openedAt, closing, end);
      open = false;
    }
  }
  // No later run ended the style, so it lasts to the end of the text; Insert moves that end to the
  // cut if there is one.
  if (open) Insert(opening, openedAt, closing, Length());
}

void HTMLMarkup::AddStrikeMarkup() {
  const std::string opening = note_->GetString("HTMLStrikeStart");
  const std::string closing = note_->GetString("HTMLStrikeEnd");
  for (const TextSpan& span : note_->GetContent().GetStrike()) {
    if (span.Start() >= 0) Insert(opening, span.Start(), closing, long(span.End()));
  }
}

void HTMLMarkup::WriteText(std::string& out, long from, long to, bool entities,
                           bool quote) const {
  // An empty or backward range is normal: skipped list characters can put the cursor beyond the
  // next tag position.
  if (from >= to) return;
  const std::string_view piece =
      std::string_view(text_).substr(offsets_[std::size_t(from)],
                                     offsets_[std::size_t(to)] - offsets_[std::size_t(from)]);
  if (entities) {
    out += EntityFilter(piece, false, quote);
  } else {
    out += piece;
  }
}

// Every registered position is visited in order, so that tags at the end are
// written even when list characters skipped up to it.
std::string HTMLMarkup::ToString() const {
  if (note_ == nullptr) return {};
  const long end = std::min(Length(), limit_);
  const bool quote = note_->GetBoolean("HTMLQuoteHTML");
  const bool entities = note_->GetBoolean("HTMLEntities");
  std::string out;
  out.reserve(text_.size() + text_.size() / 4);
  long cursor = 0;
  for (const auto& [position, tags] : tags_) {
    const long at = std::min(position, end);
    WriteText(out, cursor, at, entities, quote);
    // The cursor never moves back. With "**b" and a bold tag at 1, the skip at 0 has already moved
    // it to 2, so the tag is written there and the asterisk does not reappear.
    cursor = std::max(cursor, at);
    for (const std::string& tag : tags.leading) out += tag;
    for (const std::string& tag : tags.trailing) out += tag;
    // The skip takes effect after the tags and stops at the cut.
    cursor = std::min(end, cursor + tags.skip);
  }
  WriteText(out, cursor, end, entities, quote);
  return out;
}

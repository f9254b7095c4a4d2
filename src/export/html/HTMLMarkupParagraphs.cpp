// The conversion's paragraphs: preformatted blocks, headings by text size,
// ordinary and indented paragraphs or line breaks, and nested lists.
#include <algorithm>

#include "export/html/HTMLMarkup.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {

constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kBullet = u'\u2022';

// Only ASCII white space counts, so a no-break space is visible text and is not skipped at the
// start of a paragraph.
bool IsAsciiSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool EndsWith(const std::u16string& text, const std::u16string& end) {
  // The size test must come first: for a shorter text the unsigned subtraction would wrap and
  // compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

long HTMLMarkup::EatWhitespace(long position) const {
  while (position < Length() && IsAsciiSpace(At(position))) ++position;
  return position;
}

// Scanned in UTF-8, where the block scanner works; positions go back to
// UTF-16 units through the offsets.
std::vector<HTMLMarkup::Paragraph> HTMLMarkup::FindParagraphs() const {
  std::vector<Paragraph> paragraphs;
  auto add = [&](long start, long end, bool preformatted) {
    // Drops empty ranges, such as the one before a preformatted block that opens the text, so
    // every paragraph has at least one unit.
    if (end <= start) return;
    Paragraph paragraph;
    paragraph.start = start;
    paragraph.end = end;
    paragraph.preformatted = preformatted;
    paragraphs.push_back(std::move(paragraph));
  };
  TagState pre("<pre", "</pre");
  // The reverse of offsets_, with an extra entry so that the end of the text maps to Length(). For
  // "é" and a carriage return, the return at byte 2 maps to unit 1. Bytes inside a multi-byte
  // character keep 0, so only the first byte of a character may be looked up.
  std::vector<long> unitAt(text_.size() + 1, 0);
  // The first unit of a character stands for it (a pair's second shares its byte).
  for (std::size_t unit = offsets_.size(); unit-- > 0;) unitAt[offsets_[unit]] = long(unit);
  // Paragraph starts are unit positions; the scan walks bytes.
  long start = 0;
  for (std::size_t at = 0; at < text_.size();) {
    const bool wasOutside = pre.Outside();
    // The state must see the character before the carriage return test, because a return inside a
    // preformatted block does not end a paragraph.
    pre.Advance(text_, at);
    if (wasOutside && !pre.Outside()) {
      // A block ends the paragraph running before it, even in the middle of a line. The inner loop
      // then leaves `at` just past the closing tag, or at the end of the text when the block is
      // never closed.
      add(start, unitAt[at], false);
      const long blockStart = unitAt[at];
      while (++at < text_.size() && !pre.Outside()) pre.Advance(text_, at);
      add(blockStart, unitAt[at], true);
      start = EatWhitespace(unitAt[at]);
      at = offsets_[std::size_t(start)];
    } else if (text_[at] == '\r' && pre.Outside()) {
      add(start, unitAt[at], false);
      // Blank lines and indentation before the next paragraph are eaten here: in "one\r\r two" the
      // paragraphs are 0-3 and 6-9. The skipped characters need no Advance, since white space
      // cannot begin a tag.
      start = EatWhitespace(unitAt[at] + 1);
      at = offsets_[std::size_t(start)];
    } else {
      ++at;
    }
  }
  add(start, Length(), false);
  return paragraphs;
}

bool HTMLMarkup::ListsAreEnabled() const {
  // One of the two item tags is enough. With both empty, leading asterisks and number signs stay
  // in the text as they are.
  return !note_->GetString("HTMLListItemStart").empty() ||
         !note_->GetString("HTMLListItemEnd").empty();
}

bool HTMLMarkup::IsListCharacter(long position) const {
  const char16_t c = At(position);
  return c == u'*' || c == u'#' || c == kBullet;
}

std::vector<HTMLMarkup::Paragraph> HTMLMarkup::AssembleParagraphs(
    std::vector<Paragraph> paragraphs) const {
  const bool lists = ListsAreEnabled();
  std::vector<Paragraph> top;
  for (Paragraph& paragraph : paragraphs) {
    if (lists && !paragraph.preformatted) {
      while (paragraph.start + paragraph.level < paragraph.end &&
             IsListCharacter(paragraph.start + paragraph.level))
        ++paragraph.level;
      // The first character alone decides the kind of list, so "#*" is an ordered item of level 2.
      if (paragraph.level > 0) paragraph.listCharacter = At(paragraph.start);
    }
    // Only list paragraphs in direct succession share a list; an ordinary or preformatted one
    // between them makes the next list paragraph a new head.
    if (paragraph.level > 0 && !top.empty() && top.back().level > 0) {
      AddToList(top.back(), std::move(paragraph));
    } else {
      top.push_back(std::move(paragraph));
    }
  }
  return top;
}

// The first item of each list carries the other items of its list; a deeper
// list hangs from the item it follows.
void HTMLMarkup::AddToList(Paragraph& head, Paragraph paragraph) {
  Paragraph* f = &head;
  // Walks down along the most recent items until the level is no longer shallower than the new
  // paragraph's. With levels 1, 2, 2, 1 the second hangs from the first, the third joins the
  // second's items, and the fourth joins the first's items. A following level 2 would hang from
  // that fourth paragraph.
  while (f->level < paragraph.level) {
    if (f->items.empty()) {
      if (f->nested.empty()) {
        f->nested.push_back(std::move(paragraph));
        return;
      }
      f = &f->nested.front();
    } else {
      f = &f->items.back();
    }
  }
  f->items.push_back(std::move(paragraph));
}

const HTMLMarkup::Paragraph& HTMLMarkup::EndOfList(const Paragraph& head) {
  const Paragraph* p = &head;
  // Later items are followed before a nested list because they stand after it in the text. An item
  // with neither is its own end.
  while (!p->items.empty() || !p->nested.empty())
    p = !p->items.empty() ? &p->items.back() : &p->nested.front();
  return *p;
}

void HTMLMarkup::AddListMarkup(const Paragraph& head) {
  const int level = head.level;
  if (head.nested.empty()) {
    AddListItem(head.start, head.end, level);
  } else {
    // The inner list is registered before the item holding it, because each Enclose goes around
    // what is already at its positions. For "*a\r**b" the inner item and list take 3-6, then the
    // outer item and list take 0-6, and the four closing tags at 6 come out from the inside
    // outwards.
    AddListMarkup(head.nested.front());
    AddListItem(head.start, EndOfList(head.nested.front()).end, level);
  }
  for (const Paragraph& item : head.items) {
    if (!item.nested.empty()) AddListMarkup(item.nested.front());
    AddListItem(item.start, EndOfList(item).end, level);
  }
  AddList(head.start, EndOfList(head).end, head.listCharacter);
}

void HTMLMarkup::AddListItem(long start, long end, int level) {
  // Enclose would still accept a start at the limit itself, which would leave an empty item at the
  // cut.
  if (start >= limit_) return;
  // The level is passed as the number of characters to skip, so the list characters are not
  // written: "**b" shows as "b".
  Enclose(note_->GetString("HTMLListItemStart"), start, note_->GetString("HTMLListItemEnd"),
          std::min(limit_, end), level);
}

void HTMLMarkup::AddList(long start, long end, char16_t listCharacter) {
  if (start >= limit_) return;
  const bool ordered = listCharacter == u'#';
  Enclose(note_->GetString(ordered ? "HTMLOrderedListStart" : "HTMLListStart"), start,
          note_->GetString(ordered ? "HTMLOrderedListEnd" : "HTMLListEnd"), std::min(limit_, end));
}

bool HTMLMarkup::HasVisibleText(const Paragraph& paragraph) const {
  for (long i = paragraph.start; i < paragraph.end && At(i) != u'\0'; ++i) {
    if (!IsAsciiSpace(At(i))) return true;
  }
  return false;
}

bool HTMLMarkup::KeepsItsForm(const Paragraph& paragraph) const {
  const std::u16string text =
      units_.substr(std::size_t(paragraph.start), std::size_t(paragraph.end - paragraph.start));
  // Only the HTML test ignores surrounding white space; the macro and code tests need their "^" as
  // the very first unit. "<b>One</b> two" is no HTML paragraph here, because its last visible
  // character is not ">".
  const std::size_t first = text.find_first_not_of(u" \t\r\n");
  const std::size_t last = text.find_last_not_of(u" \t\r\n");
  const bool html = first != std::u16string::npos && text[first] == u'<' && text[last] == u'>';
  const bool macro = text.size() >= 4 && text.compare(0, 3, u"^do") == 0 &&
                     (EndsWith(text, u")") || EndsWith(text, u")^"));
  const bool code = text.size() >= 4 && text[0] == u'^' && IsAsciiLetter(text[1]) &&
                    (EndsWith(text, u")^") || EndsWith(text, u"^"));
  return html || macro || code;
}

int HTMLMarkup::ConstantTextSize(long start, long end) const {
  const Content& content = note_->GetContent();
  if (content.TextSize() == 0) return 0;
  int size = 0;
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    const StyleElement& run = content.GetStyle(i);
    if (run.Start() >= end) break;
    const int runSize = int(run.FontSize());
    // Runs have to be in order of their starts. A run beginning at or before the range merely
    // replaces the size, so the last of them, which covers the start, counts; one beginning inside
    // must agree. With sizes 12 from 0 and 18 from 10, the range 10-30 gives 18 and 5-20 gives 0.
    if (run.Start() > start && runSize != size) return 0;
    size = runSize;
  }
  return size;
}

bool HTMLMarkup::IsProse() const {
  const Hypertext* document = note_->GetHypertext();
  return document != nullptr && document->GetPreferences().GetLong("HTMLParagraphStyle") == 1;
}

bool HTMLMarkup::AddParagraphMarkup(const Paragraph& paragraph, int index) {
  if (paragraph.start >= limit_) return false;
  const long start = paragraph.start;
  // Leading white space was eaten when the paragraph was found, so the unit before the start tells
  // how the paragraph was introduced: for "one\r\ttwo" the start is 5 and the deciding unit is the
  // tab at 4. The first paragraph has nothing before it and uses its own first unit.
  const char16_t deciding =
      start == 0 ? At(0) : !IsAsciiSpace(At(start)) ? At(start - 1) : At(start);
  // Units beyond ASCII are replaced by a space, since they do not fit the narrow character.
  const char kind = deciding < 128 ? char(deciding) : ' ';
  Enclose(note_->OpenParagraphMarkup(index, kind), start, note_->CloseParagraphMarkup(index, kind),
          std::min(limit_, paragraph.end));
  return true;
}

void HTMLMarkup::AddHeadingOrParagraph(const Paragraph& paragraph, int& index) {
  // Mixed sizes give 0 and so normally a negative difference, which means no heading. In a note of
  // size 12, a paragraph of 14 or 15 becomes h3, 16 or 17 h2, and 18 or more h1.
  const int difference = ConstantTextSize(paragraph.start, paragraph.end) - note_->TextFontSize();
  if (difference <= 1) {
    if (!IsProse()) {
      Add("<br>", paragraph.end, true);
    } else if (AddParagraphMarkup(paragraph, index)) {
      // Only paragraphs that really got markup are counted; headings, lists and those beyond the
      // cut leave the index alone.
      ++index;
    }
    return;
  }
  const char* level = difference <= 3 ? "3" : difference <= 5 ? "2" : "1";
  Enclose(std::string("<h") + level + ">", paragraph.start, std::string("</h") + level + ">",
          paragraph.end);
}

void HTMLMarkup::AddParagraphs() {
  int index = 0;
  for (const Paragraph& paragraph : AssembleParagraphs(FindParagraphs())) {
    if (!HasVisibleText(paragraph) || paragraph.preformatted || KeepsItsForm(paragraph)) continue;
    if (paragraph.level > 0) {
      AddListMarkup(paragraph);
    } else {
      AddHeadingOrParagraph(paragraph, index);
    }
  }
  const std::string before = note_->GetString("HTMLExportBefore");
  const std::string after = note_->GetString("HTMLExportAfter");
  // Registered last so that it encloses everything: the opening goes in front of all tags at 0 and
  // the closing behind all tags at the limit.
  if (!before.empty() || !after.empty()) Enclose(before, 0, after, limit_);
}

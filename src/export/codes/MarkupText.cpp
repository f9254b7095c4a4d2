/*
 * Writes a note's text into a page, whole or cut, or a random line of it. AppendValue is the trunk
 * of the text codes: it finds the target, stops a text that would include itself, then sends the
 * note either to MarkedUpText, where the context converts it, or to AppendPlainText. Both cut
 * through FindFirstWordsOf, which relies on the virtual IsWordDelimiter, so MarkupFirstParagraphs
 * changes what is counted by overriding that one test. Cuts are measured in characters, not bytes.
 */
#include "export/codes/MarkupText.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "export/templates/BoundAttribute.h"
#include "export/templates/CodeTable.h"
#include "export/templates/ExportTemplate.h"
#include "foundation/changes/OutsideReadings.h"
#include "foundation/text/UTF8.h"
#include "model/content/Content.h"
#include "model/notes/Node.h"

namespace {
// The character at the offset and its length in bytes; a byte that is no
// character counts as one.
std::pair<char32_t, std::size_t> CharacterAt(const std::string& text, std::size_t at) {
  const UTF8::Character c = UTF8::At(text, at);
  return {c.IsWellFormed() ? static_cast<char32_t>(c.codePoint) : U'\uFFFD', c.length};
}

bool IsSpace(char32_t c) {
  // std::isspace is defined only for the values of an unsigned char and EOF, hence the range test
  // first; a wider blank such as U+00A0 therefore does not separate words.
  return c < 0x80 && std::isspace(static_cast<int>(c));
}

bool IsLineEnd(char32_t c) {
  return c == U'\r' || c == U'\n';
}

std::string FirstCharacters(const std::string& text, std::size_t count) {
  return std::string(UTF8::FirstCharacters(text, count));
}
}  // namespace

MarkupText::MarkupText(std::string name, std::string arguments)
    : MarkupNodeRelative(std::move(name), std::move(arguments)) {
  const std::string first = argumentList_.at(0);
  // A lone argument that starts with a digit is a count for the note itself: "25" becomes "this",
  // "25". A note whose name starts with a digit is designated by adding a second argument.
  if (argumentList_.size() == 1 && !first.empty() &&
      std::isdigit(static_cast<unsigned char>(first.front()))) {
    const std::string count = first;
    argumentList_.Clear();
    argumentList_.push_back("this");
    argumentList_.push_back(count);
  }
  // atoi gives 0 for a word, so "plain" in second place leaves the text uncut.
  if (argumentList_.size() >= 2) count_ = std::atoi(argumentList_.at(1).c_str());
  plain_ = argumentList_.Has("plain");
}

bool MarkupText::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr && !target->GetText().empty();
}

std::string MarkupText::ExportValue(const Node* note, const ExportTemplate* context) const {
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void MarkupText::AppendValue(std::string& out, const Node* note,
                             const ExportTemplate* context) const {
  if (note == nullptr) {
    if (context != nullptr) out += context->DoTextMarkup(nullptr, 0);
    return;
  }
  const Node* target = GetNode(note, context, false);
  if (target == nullptr) return;
  // Without this stop, a note whose text holds a text code for itself would expand without end.
  if (context != nullptr && context->ExportingTextFrom(target)) {
    out +=
        "<^text(" + note->Name() + "," + context->GetName() + "):: text tries to include itself >";
  } else if (!plain_ && !IsRaw(target)) {
    out += MarkedUpText(target, context);
  } else {
    AppendPlainText(out, target, context);
  }
}

bool MarkupText::IsRaw(const Node* target) {
  thread_local const BoundAttribute isTemplate("IsTemplate");
  thread_local const BoundAttribute markupText("HTMLMarkupText");
  return isTemplate.Boolean(target) ||
         (markupText.IsDefinedFor(target) && !markupText.Boolean(target));
}

void MarkupText::AppendPlainText(std::string& out, const Node* target,
                                 const ExportTemplate* context) const {
  // The text itself, not a copy: nothing below changes the note.
  const std::string& whole = target->GetContent().GetText();
  std::string_view text = whole;
  if (count_ != 0) text = UTF8::FirstCharacters(text, FindFirstWordsOf(whole, count_));
  // All that tells raw text apart here is that it keeps its ampersands: the
  // switches are read for a text with some, and for a note outside a document,
  // which fails to read them as it always did.
  const bool raw = (text.find('&') != std::string::npos || target->GetHypertext() == nullptr) &&
                   IsRaw(target);
  if (context == nullptr) {
    out += text;
  } else {
    context->AppendEntityFiltered(out, text, raw);
  }
}

std::string MarkupText::MarkedUpText(const Node* target, const ExportTemplate* context) const {
  if (count_ == 0) return context != nullptr ? context->DoTextMarkup(target, 0) : std::string();
  const std::string text = target->GetText();
  const std::size_t cut = FindFirstWordsOf(text, count_);
  if (context != nullptr) return context->DoTextMarkup(target, static_cast<long>(cut));
  return FirstCharacters(text, cut);
}

// Counts each change from delimiters back to a word; lastUnchanged is the last index that did not
// change the state. For "one two three" and count 2, the "t" of "two" leaves remaining at 1, the
// "t" of "three" at index 8 brings it to 0, and lastUnchanged is 6, the "o" of "two": the result 7
// holds "one two". A text that ends first gives its full length in characters.
std::size_t MarkupText::FindFirstWordsOf(const std::string& text, int count) const {
  if (count_ < 1 || text.empty()) return 0;
  bool inDelimiters = IsWordDelimiter(CharacterAt(text, 0).first, true);
  std::size_t lastUnchanged = 0;
  std::size_t index = 0;
  int remaining = count;
  for (std::size_t at = 0; at < text.size(); ++index) {
    const auto [c, length] = CharacterAt(text, at);
    at += length;
    const bool delimiter = IsWordDelimiter(c, inDelimiters);
    if (delimiter == inDelimiters) {
      lastUnchanged = index;
      continue;
    }
    inDelimiters = delimiter;
    if (!inDelimiters && --remaining < 1) return lastUnchanged + 1;
  }
  return index;
}

bool MarkupText::IsWordDelimiter(char32_t c, bool inDelimiters) const {
  return IsSpace(c);
}

bool MarkupFirstParagraphs::IsWordDelimiter(char32_t c, bool inDelimiters) const {
  // The state matters here: in "One a", a line end and "  Two", the blank after "One" is part of
  // the paragraph, while the two after the line end belong to the gap.
  return IsLineEnd(c) || (inDelimiters && IsSpace(c));
}

bool MarkupRandomLine::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  return target != nullptr && target->HasText();
}

std::string MarkupRandomLine::ExportValue(const Node* note,
                                          const ExportTemplate* context) const {
  const Node* target = GetNode(note, context, false);
  if (target == nullptr) return {};
  const std::vector<std::string> lines = Lines(target->GetText());
  if (lines.empty()) return {};
  // The empty case has returned above, since a remainder by zero is undefined; the cast comes
  // first so that the index stays below lines.size().
  return lines[static_cast<std::size_t>(OutsideReadings::RandomDraw()) % lines.size()];
}

std::vector<std::string> MarkupRandomLine::Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') {
      line += text[at];
      continue;
    }
    // A carriage return and the line feed after it are one line end; taken as two they would add
    // an empty line.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void RegisterTextCodes(CodeTable& table) {
  table.Register<MarkupText>("text");
  table.Register<MarkupFirstParagraphs>("paragraphs");
  table.Register<MarkupRandomLine>("randomline");
}

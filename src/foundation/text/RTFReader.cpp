/*
 * Walks the RTF once, byte by byte, and builds UTF-8 text with runs of equal look and paragraphs.
 * A stack of group states holds the look and the destination in force; text bytes gather in
 * pending_ until Flush decodes them and Append sends them to the text or to a font name. Append
 * goes by the state on top of the stack, so gathered bytes have to be flushed before that state
 * changes. Starts of runs and paragraphs count UTF-16 units, not bytes of the UTF-8 text.
 */
#include "foundation/text/RTFReader.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kDefaultCodePage = 1252;
constexpr int kMacCodePage = 10000;
// Letters beyond this length are still taken from the input, so they never show up as text.
constexpr std::size_t kLongestWord = 32;
constexpr int kLongestNumber = 10;
// \li720 is an indent of 36 points.
constexpr double kTwipsPerPoint = 20;
constexpr double kHalfPointsPerPoint = 2;
// What \up and \dn shift by without a number, in half-points.
constexpr long kDefaultShift = 6;

// What a control word does; a word of none of these is passed over.
enum class Effect {
  kOther, kFonts, kColors, kSkipped, kBinary, kUnicode, kUnicodeSkip, kCodePage, kMac, kPC, kPCA,
  kDefaultFont, kPlain, kBold, kItalic, kUnderline, kNoUnderline, kStrike, kHighlight, kUp, kDown,
  kNoShift, kSize, kFont, kColor, kParagraphDefaults, kLeft, kCentre, kRight, kJustified, kLeftIndent,
  kRightIndent, kFirstIndent, kSpaceBefore, kSpaceAfter, kBreak, kSymbol
};

// Characters some control words stand for.
const std::unordered_map<std::string_view, char16_t> kSymbols = {
    {"tab", u'\t'},      {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"bullet", u'\u2022'},
    {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
    {"qmspace", u'\u2005'}, {"cell", u'\t'}};

// Each control word's work, found by one lookup: a note holds a control word
// or more in every run and paragraph.
std::unordered_map<std::string_view, Effect> MakeEffects() {
  // The keys view string literals, which outlive the map.
  std::unordered_map<std::string_view, Effect> controls = {
      {"fonttbl", Effect::kFonts},      {"colortbl", Effect::kColors},   {"bin", Effect::kBinary},
      {"u", Effect::kUnicode},          {"uc", Effect::kUnicodeSkip},    {"ansicpg", Effect::kCodePage},
      {"mac", Effect::kMac},            {"pc", Effect::kPC},             {"pca", Effect::kPCA},
      {"deff", Effect::kDefaultFont},   {"plain", Effect::kPlain},       {"b", Effect::kBold},
      {"i", Effect::kItalic},           {"ul", Effect::kUnderline},      {"ulw", Effect::kUnderline},
      {"uld", Effect::kUnderline},      {"uldb", Effect::kUnderline},    {"uldash", Effect::kUnderline},
      {"ulth", Effect::kUnderline},     {"ulwave", Effect::kUnderline},  {"ulnone", Effect::kNoUnderline},
      {"strike", Effect::kStrike},      {"highlight", Effect::kHighlight}, {"cb", Effect::kHighlight},
      {"up", Effect::kUp},              {"dn", Effect::kDown},           {"nosupersub", Effect::kNoShift},
      {"fs", Effect::kSize},            {"f", Effect::kFont},            {"cf", Effect::kColor},
      {"pard", Effect::kParagraphDefaults}, {"ql", Effect::kLeft},       {"qc", Effect::kCentre},
      {"qr", Effect::kRight},           {"qj", Effect::kJustified},      {"li", Effect::kLeftIndent},
      {"ri", Effect::kRightIndent},     {"fi", Effect::kFirstIndent},    {"sb", Effect::kSpaceBefore},
      {"sa", Effect::kSpaceAfter},      {"par", Effect::kBreak},         {"line", Effect::kBreak},
      {"row", Effect::kBreak},          {"sect", Effect::kBreak}};
  // Destinations whose text is not the document's.
  for (const std::string_view skipped :
       {"info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "footnote", "xe", "tc", "objdata", "themedata", "listtable", "listoverridetable", "revtbl",
        "rsidtbl", "generator", "filetbl", "latentstyles", "datastore", "colorschememapping", "xmlnstbl",
        "nonshppict", "fldinst", "bkmkstart", "bkmkend", "private", "annotation", "atnid", "atnauthor"}) {
    // emplace leaves a word that is already in the table with the effect it has.
    controls.emplace(skipped, Effect::kSkipped);
  }
  for (const auto& [word, symbol] : kSymbols) controls.emplace(word, Effect::kSymbol);
  return controls;
}

Effect EffectOf(std::string_view word) {
  static const std::unordered_map<std::string_view, Effect> kEffects = MakeEffects();
  const auto found = kEffects.find(word);
  return found == kEffects.end() ? Effect::kOther : found->second;
}

// The code page for a font's \fcharset number: 204 gives 1251. A charset without an entry, such as
// 0, takes the document's page.
int CodePageOfCharset(int charset, int document) {
  static const std::map<int, int> kPages = {
      {77, kMacCodePage}, {128, 932}, {129, 949}, {134, 936}, {136, 950}, {161, 1253},
      {162, 1254},        {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
      {222, 874},         {238, 1250}};
  const auto found = kPages.find(charset);
  return found != kPages.end() ? found->second : document;
}

std::u16string Decode(const std::string& bytes, int codePage) {
  // ASCII is the same in every code page the reader meets; most text is.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
    return std::u16string(bytes.begin(), bytes.end());
  // The Mac page is the one whose number does not make a converter name, so it is named in words.
  const std::string name = codePage == kMacCodePage ? "macintosh" : "cp" + std::to_string(codePage);
  icu::UnicodeString text(bytes.data(), std::int32_t(bytes.size()), name.c_str());
  // A bogus string means that the conversion failed, for instance because ICU has no converter of
  // that name; the bytes are then read as Windows Latin text rather than lost.
  if (text.isBogus()) text = icu::UnicodeString(bytes.data(), std::int32_t(bytes.size()), "cp1252");
  if (text.isBogus()) text = icu::UnicodeString::fromUTF8("");
  return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), std::size_t(text.length()));
}

enum class Destination { kText, kSkip, kFonts, kColors };

// What a brace group inherits and gives back: "{" pushes a copy of the top state and "}" pops it,
// so a change inside a group ends with the group. The code page, the default font and the tables
// are not in here and outlast the group that sets them.
struct GroupState {
  Destination destination = Destination::kText;
  // -1 stands for no font chosen, and the number set by \deff is then used.
  int font = -1;
  double size = 12;
  bool bold = false, italic = false, underline = false, strike = false;
  int color = 0;
  int highlight = 0;  // 0: none
  double shift = 0;
  RTFText::Paragraph paragraph;
  int unicodeSkip = 1;
};

// A reader for one use: Run() moves the result out at the end. The input is only viewed, so its
// bytes have to stay in place until Run() returns.
class Parser {
 public:
  explicit Parser(std::string_view rtf) : in_(rtf) {}

  RTFText Run() {
    // The bottom state lies beneath the document's own group and is never popped, so State() has a
    // top even when the input closes more groups than it opened.
    states_.push_back(GroupState());
    while (at_ < in_.size()) Step();
    Flush();
    EndParagraph(false);
    // A break after the last paragraph ends it; it starts no empty one.
    if (!text_.empty() && text_.back() == u'\r' && paragraphStart_ == std::int32_t(text_.size())) {
      text_.pop_back();
      // Runs that covered only the removed break go with it, but one run stays even for an empty
      // text. "a" followed by \par gives the text "a\r" with the next paragraph at 2, and ends as
      // "a" with one paragraph.
      while (!result_.runs.empty() && result_.runs.back().start >= std::int32_t(text_.size()) &&
             result_.runs.size() > 1)
        result_.runs.pop_back();
    }
    std::string utf8;
    icu::UnicodeString(text_.data(), std::int32_t(text_.size())).toUTF8String(utf8);
    result_.text = std::move(utf8);
    return std::move(result_);
  }

 private:
  GroupState& State() { return states_.back(); }

  void Step() {
    const char c = in_[at_++];
    switch (c) {
      case '{':
        // The gathered bytes belong to the group being left or interrupted, so they are placed
        // before the stack changes.
        Flush();
        skip_ = 0;
        if (states_.size() < RTFReader::kDeepestGroup) {
          states_.push_back(State());
          starred_ = false;
        } else {
          // A group beyond the deepest level is only counted, and its content works on the deepest
          // state kept. The closing braces use up this count first, so the outer groups still end
          // at their own braces.
          ++overflow_;
        }
        return;
      case '}':
        Flush();
        skip_ = 0;
        if (overflow_ > 0) {
          --overflow_;
        } else if (states_.size() > 1) {
          EndGroup();
        }
        return;
      case '\\':
        Control();
        return;
      case '\r':
      case '\n':
        // Raw line ends only lay out the RTF source; breaks in the text come from control words.
        return;
      default:
        Byte(c);
    }
  }

  void EndGroup() {
    const Destination ending = State().destination;
    // The document's group closing ends its last paragraph, in the looks it had.
    const RTFText::Paragraph paragraph = State().paragraph;
    states_.pop_back();
    // Run() ends the last paragraph after the groups have closed, when only the bottom state is
    // left to read it from.
    if (states_.size() == 1) State().paragraph = paragraph;
    // A font group inside the table returns to a state that is still kFonts; only leaving the
    // table itself finishes a last name that had no ";". Step() has already flushed the name's
    // bytes.
    if (ending == Destination::kFonts && State().destination != Destination::kFonts) FinishFont();
  }

  void Control() {
    if (at_ >= in_.size()) return;
    const char c = in_[at_];
    // Escaped bytes gather, so that a character of two bytes decodes whole.
    if (c != '\'') Flush();
    if (!IsLetter(c)) {
      ++at_;
      Symbol(c);
      return;
    }
    std::string word;
    while (at_ < in_.size() && IsLetter(in_[at_]) && word.size() < kLongestWord) word += in_[at_++];
    while (at_ < in_.size() && IsLetter(in_[at_])) ++at_;
    std::optional<long> number;
    bool negative = false;
    if (at_ < in_.size() && in_[at_] == '-') {
      negative = true;
      ++at_;
    }
    long value = 0;
    int digits = 0;
    while (at_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[at_]))) {
      // Digits after the tenth are taken but change nothing. The clamp below then keeps the value
      // within what the int conversions of the effects can hold, also after the sign is applied.
      if (digits++ < kLongestNumber) value = value * 10 + (in_[at_] - '0');
      ++at_;
    }
    value = std::clamp<long>(value, 0, INT32_MAX);
    // Without digits the number stays unset, which is how \b differs from \b0.
    if (digits > 0) number = negative ? -value : value;
    // One space belongs to the control word as its end; a second one is text.
    if (at_ < in_.size() && in_[at_] == ' ') ++at_;
    Word(word, number);
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  void Symbol(char c) {
    switch (c) {
      case '\'':
        Hex();
        return;
      case '*':
        // The mark holds for the next control word, which clears it in Word().
        starred_ = true;
        return;
      case '~':
        Character(u'\u00A0');
        return;
      case '_':
        Character(u'\u2011');
        return;
      case '-':
        return;
      case '\r':
      case '\n':
        // A backslash before a line end works like \par.
        EndParagraph(true);
        return;
      default:
        // Escaped braces and backslashes stand for themselves and gather like ordinary bytes.
        Byte(c);
    }
  }

  void Hex() {
    int value = 0;
    int digits = 0;
    for (; digits < 2 && at_ < in_.size(); ++digits) {
      const char h = in_[at_];
      const int digit = h >= '0' && h <= '9'   ? h - '0'
                        : h >= 'a' && h <= 'f' ? h - 'a' + 10
                        : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                               : -1;
      if (digit < 0) break;
      value = value * 16 + digit;
      ++at_;
    }
    // \'e9 gives 14 * 16 + 9 = 233. A single hex digit is accepted too, and without any digit
    // nothing is added.
    if (digits > 0) Byte(char(value), true);
  }

  void Word(const std::string& word, std::optional<long> number) {
    const bool starred = starred_;
    starred_ = false;
    GroupState& state = State();
    const long n = number.value_or(0);
    const Effect effect = EffectOf(word);
    if (effect == Effect::kFonts) return Become(Destination::kFonts);
    if (effect == Effect::kColors) return Become(Destination::kColors);
    // A starred word that the reader does not know turns the rest of its group into skipped
    // content.
    if (effect == Effect::kSkipped || (starred && !Known(word))) return Become(Destination::kSkip);
    if (effect == Effect::kBinary) return SkipBinary(n);
    if (effect == Effect::kUnicode) return Unicode(n);
    if (effect == Effect::kUnicodeSkip) {
      state.unicodeSkip = int(std::clamp<long>(n, 0, 8));
      return;
    }
    if (state.destination == Destination::kFonts) return FontWord(word, n);
    if (state.destination == Destination::kColors) return ColorWord(word, n);
    if (effect == Effect::kSymbol) return Character(kSymbols.find(word)->second);
    Act(state, effect, number);
  }

  // The words that set the document, the look of what follows or the paragraph.
  void Act(GroupState& state, Effect effect, std::optional<long> number) {
    const long n = number.value_or(0);
    // A switch without a number turns its look on, as does any number but 0: \b and \b1 set bold,
    // \b0 ends it.
    const bool on = !number || n != 0;
    RTFText::Paragraph& paragraph = state.paragraph;
    switch (effect) {
      case Effect::kCodePage: codePage_ = int(n); break;
      case Effect::kMac: codePage_ = kMacCodePage; break;
      case Effect::kPC: codePage_ = 437; break;
      case Effect::kPCA: codePage_ = 850; break;
      case Effect::kDefaultFont: defaultFont_ = int(n); break;
      case Effect::kPlain: Plain(state); break;
      case Effect::kBold: state.bold = on; break;
      case Effect::kItalic: state.italic = on; break;
      case Effect::kUnderline: state.underline = on; break;
      case Effect::kNoUnderline: state.underline = false; break;
      case Effect::kStrike: state.strike = on; break;
      case Effect::kHighlight: state.highlight = int(n); break;
      case Effect::kUp: state.shift = Shift(number ? n : kDefaultShift); break;
      case Effect::kDown: state.shift = -Shift(number ? n : kDefaultShift); break;
      case Effect::kNoShift: state.shift = 0; break;
      // \fs24 is 12 points, which is also the size without a number; \fs0 is raised to 1 point.
      case Effect::kSize: state.size = number ? std::clamp(n / 2.0, 1.0, RTFReader::kLargestSize) : 12; break;
      case Effect::kFont: state.font = int(n); break;
      case Effect::kColor: state.color = int(n); break;
      // Only the paragraph's settings go back to their defaults; the character look is reset by
      // \plain.
      case Effect::kParagraphDefaults: paragraph = RTFText::Paragraph(); break;
      case Effect::kLeft: paragraph.alignment = RTFText::Alignment::kLeft; break;
      case Effect::kCentre: paragraph.alignment = RTFText::Alignment::kCentre; break;
      case Effect::kRight: paragraph.alignment = RTFText::Alignment::kRight; break;
      case Effect::kJustified: paragraph.alignment = RTFText::Alignment::kJustified; break;
      case Effect::kLeftIndent: paragraph.leftIndent = Indent(n); break;
      case Effect::kRightIndent: paragraph.rightIndent = Indent(n); break;
      case Effect::kFirstIndent: paragraph.firstIndent = Indent(n); break;
      case Effect::kSpaceBefore: paragraph.spaceBefore = Space(n); break;
      case Effect::kSpaceAfter: paragraph.spaceAfter = Space(n); break;
      case Effect::kBreak: EndParagraph(true); break;
      default: break;
    }
  }

  static bool Known(const std::string& word) { return word == "ud" || word == "upr"; }

  // Twips as points, within a page; an indent may reach into the margin, a
  // space is never negative.
  static double Indent(long twips) {
    constexpr double kPage = RTFReader::kLongestPage;
    return std::clamp(double(twips) / kTwipsPerPoint, -kPage, kPage);
  }
  static double Space(long twips) {
    return std::clamp(double(twips) / kTwipsPerPoint, 0.0, RTFReader::kLongestPage);
  }
  // Half-points as points, no further than the largest size.
  static double Shift(long halfPoints) {
    constexpr double kLargest = RTFReader::kLargestSize;
    return std::clamp(double(halfPoints) / kHalfPointsPerPoint, -kLargest, kLargest);
  }

  // Changes the destination of the current group only, so its closing brace brings the former one
  // back.
  void Become(Destination destination) {
    Flush();
    State().destination = destination;
    // Text before the table's first \f has no number to belong to, and FinishFont drops it.
    if (destination == Destination::kFonts) fontNumber_ = -1;
  }

  void Plain(GroupState& state) {
    state.font = -1;
    state.size = 12;
    state.bold = state.italic = state.underline = state.strike = false;
    state.color = state.highlight = 0;
    state.shift = 0;
  }

  void SkipBinary(long count) {
    Flush();
    // The data is jumped over unread, so braces and backslashes in it do not count. A negative
    // count skips nothing, and one beyond the input stops at its end.
    at_ = std::min(in_.size(), at_ + std::size_t(std::max(0L, count)));
  }

  void Unicode(long n) {
    Flush();
    Append(char16_t(n < 0 ? n + 65536 : n));
    skip_ = State().unicodeSkip;
  }

  // Font table.
  void FontWord(const std::string& word, long n) {
    if (word == "f") {
      // The name gathered so far belongs to the previous number, so it is stored before the number
      // changes.
      FinishFont();
      fontNumber_ = int(n);
    } else if (word == "fcharset" && fontNumber_ >= 0 && fontPages_.size() < RTFReader::kMostEntries) {
      // The document's page is copied as it stands now; a later \ansicpg does not reach this font.
      fontPages_[fontNumber_] = CodePageOfCharset(int(n), codePage_);
    }
  }

  void FinishFont() {
    Flush();
    if (fontNumber_ >= 0 && !fontName_.empty() && fonts_.size() < RTFReader::kMostEntries) {
      std::string utf8;
      icu::UnicodeString(fontName_.data(), std::int32_t(fontName_.size())).toUTF8String(utf8);
      // For a name of spaces alone, the first erase removes everything and the second starts at
      // npos + 1, which is 0, so both stay in range.
      utf8.erase(0, utf8.find_first_not_of(' '));
      utf8.erase(utf8.find_last_not_of(' ') + 1);
      // Each name is kept once, however many numbers or runs use it.
      const auto [known, added] = fontPlaces_.try_emplace(utf8, std::int32_t(result_.fonts.size()));
      if (added) result_.fonts.push_back(utf8);
      // When a font number is defined twice, the first name stays.
      fonts_.try_emplace(fontNumber_, known->second);
    }
    fontName_.clear();
  }

  // Colour table.
  void ColorWord(const std::string& word, long n) {
    // Widens 0 ... 255 to 16 bits: 255 * 257 = 65535 and 128 * 257 = 32896.
    const auto channel = std::uint16_t(std::clamp<long>(n, 0, 255) * 257);
    if (word == "red") red_ = channel;
    else if (word == "green") green_ = channel;
    else if (word == "blue") blue_ = channel;
    else return;
    colorSet_ = true;
  }

  void ColorEnd() {
    // An entry without any channel, like the one before the first ";" of many tables, is kept as
    // no colour. It must take its place, or the later entries would no longer match the numbers of
    // \cf.
    if (colors_.size() < RTFReader::kMostEntries)
      colors_.push_back(colorSet_ ? std::optional<PColor>(PColor(red_, green_, blue_)) : std::nullopt);
    // A channel that the next entry leaves out counts as 0.
    red_ = green_ = blue_ = 0;
    colorSet_ = false;
  }

  // Text.
  // An escaped byte is never a table's separator.
  void Byte(char c, bool escaped = false) {
    // An escaped byte such as \'3f counts as one fallback character, like a plain one.
    if (skip_ > 0) {
      --skip_;
      return;
    }
    const Destination destination = State().destination;
    if (destination == Destination::kSkip) return;
    if (destination == Destination::kColors) {
      if (c == ';' && !escaped) ColorEnd();
      return;
    }
    if (destination == Destination::kFonts && c == ';' && !escaped) {
      FinishFont();
      return;
    }
    const int page = PageOfState();
    // Pending bytes are decoded together in a single page, so a change of page ends the batch.
    // Bytes of the same page stay together, which a two-byte character needs.
    if (!pending_.empty() && pendingPage_ != page) Flush();
    pendingPage_ = page;
    pending_ += c;
  }

  // In the font table the page is that of the font being defined, elsewhere that of the selected
  // or default font. A font without a \fcharset uses the document's page.
  int PageOfState() {
    if (State().destination == Destination::kFonts) {
      const auto found = fontPages_.find(fontNumber_);
      return found != fontPages_.end() ? found->second : codePage_;
    }
    const auto found = fontPages_.find(State().font >= 0 ? State().font : defaultFont_);
    return found != fontPages_.end() ? found->second : codePage_;
  }

  void Flush() {
    if (pending_.empty()) return;
    const std::u16string decoded = Decode(pending_, pendingPage_);
    pending_.clear();
    for (const char16_t unit : decoded) Append(unit);
  }

  void Character(char16_t unit) {
    if (skip_ > 0) {
      --skip_;
      return;
    }
    // Earlier bytes are still waiting to be decoded, and without this the symbol would come before
    // them.
    Flush();
    Append(unit);
  }

  void Append(char16_t unit) {
    switch (State().destination) {
      case Destination::kText:
        Look();
        text_ += unit;
        return;
      case Destination::kFonts:
        fontName_ += unit;
        return;
      default:
        return;
    }
  }

  std::optional<PColor> Color(int number) const {
    // Number 0, a number past the table and an entry without channels all give no colour, which
    // Look() turns into black text or no highlight.
    return number > 0 && std::size_t(number) < colors_.size() ? colors_[std::size_t(number)] : std::nullopt;
  }

  // The run for the next character: a new one when the look changed. Called
  // for every character, so it copies no names.
  void Look() {
    const GroupState& state = State();
    RTFText::Run run;
    run.start = std::int32_t(text_.size());
    const auto font = fonts_.find(state.font >= 0 ? state.font : defaultFont_);
    // The run keeps the place of the font's name, so two font numbers with the same name do not
    // split a run.
    if (font != fonts_.end()) run.font = font->second;
    run.size = state.size;
    run.bold = state.bold;
    run.italic = state.italic;
    run.underline = state.underline;
    run.strike = state.strike;
    run.color = Color(state.color).value_or(PColor::Black());
    run.highlight = Color(state.highlight);
    run.shift = state.shift;
    std::vector<RTFText::Run>& runs = result_.runs;
    if (!runs.empty()) {
      RTFText::Run& last = runs.back();
      const std::int32_t lastStart = last.start;
      // The comparison covers the start too, so the last run borrows the new start while only the
      // looks are compared, and then gets its own back.
      last.start = run.start;
      const bool same = last == run;
      last.start = lastStart;
      if (same) return;
      // A run starting at the same place covers no characters and is replaced, which keeps the
      // starts increasing.
      if (lastStart == run.start) runs.pop_back();
    }
    runs.push_back(run);
  }

  void EndParagraph(bool breakLine) {
    Flush();
    // A break inside a table or skipped content does not split the document's text.
    if (State().destination != Destination::kText) return;
    const auto end = std::int32_t(text_.size());
    // At the end of the input an empty last paragraph is left out, unless it would be the only
    // one.
    if (!breakLine && end == paragraphStart_ && !result_.paragraphs.empty()) return;
    // The settings in force at the paragraph's end apply to all of it, even when they were set in
    // its middle.
    RTFText::Paragraph paragraph = State().paragraph;
    paragraph.start = paragraphStart_;
    result_.paragraphs.push_back(paragraph);
    if (!breakLine) return;
    // The break is a character of the text as well, so it needs a run that covers it.
    Look();
    text_ += u'\r';
    // For "ab", \par and "c", the break stands at 2 and the next paragraph starts at 3.
    paragraphStart_ = end + 1;
  }

  std::string_view in_;
  std::size_t at_ = 0;
  std::vector<GroupState> states_;
  // Open groups beyond the deepest level that have no state of their own.
  std::size_t overflow_ = 0;
  bool starred_ = false;
  int skip_ = 0;
  int codePage_ = kDefaultCodePage;
  int defaultFont_ = 0;
  std::string pending_;
  // The page of the bytes in pending_, fixed when they were added; the font may have changed by
  // the time they are decoded.
  int pendingPage_ = kDefaultCodePage;
  std::map<int, std::int32_t> fonts_;  // RTF's font numbers to places in the result's names
  std::unordered_map<std::string, std::int32_t> fontPlaces_;
  // RTF's font numbers to code pages, for fonts that have a \fcharset.
  std::map<int, int> fontPages_;
  int fontNumber_ = -1;
  std::u16string fontName_;
  std::vector<std::optional<PColor>> colors_;
  std::uint16_t red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;
  std::u16string text_;
  std::int32_t paragraphStart_ = 0;
  RTFText result_;
};

}  // namespace

bool RTFReader::IsRTF(std::string_view bytes) {
  // The signature has to be the very first bytes; white space before it makes the input count as
  // something else.
  return bytes.substr(0, 5) == "{\\rtf";
}

RTFText RTFReader::Read(std::string_view rtf) {
  // Other input gives an empty result, without text, and is not taken as plain text.
  if (!IsRTF(rtf)) return {};
  return Parser(rtf).Run();
}

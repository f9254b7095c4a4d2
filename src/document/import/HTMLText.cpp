#include "document/import/HTMLText.h"

#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include "document/import/HTMLReferences.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/EntityParser.h"
#include "foundation/xml/XMLItem.h"

namespace {

// Elements whose start or end begins a new line.
constexpr std::array<std::string_view, 14> kBlocks = {"p",  "div", "br", "li", "tr", "h1", "h2",
                                                      "h3", "h4",  "h5", "h6", "ul", "ol", "pre"};
// Elements whose content is never shown.
constexpr std::array<std::string_view, 4> kHidden = {"head", "script", "style", "title"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  for (const std::string_view each : names) {
    if (each == name) return true;
  }
  return false;
}

std::string LowerName(std::string_view tag) {
  std::size_t start = tag.starts_with('/') ? 1 : 0;
  std::string name;
  for (std::size_t i = start;
       i < tag.size() && !CharClass::IsHtmlWhiteSpace(tag[i]) && tag[i] != '/' && tag[i] != '>';
       ++i) {
    const char c = tag[i];
    name += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
  }
  return name;
}

bool IsAsciiAlphanumeric(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The numeric reference at the start of the text ("&#60;", "&#x3C"), decoded;
// its length is set to what it spans. Nothing when it is none.
std::optional<std::string> Numeric(std::string_view text, std::size_t& length) {
  if (!text.starts_with("&#")) return std::nullopt;
  std::size_t end = 2;
  if (end < text.size() && (text[end] == 'x' || text[end] == 'X')) ++end;
  while (end < text.size() && IsAsciiAlphanumeric(text[end])) ++end;
  if (end < text.size() && text[end] == ';') ++end;
  std::istringstream in{std::string(text.substr(0, end))};
  std::string decoded = EntityParser(in).Token();
  if (decoded.starts_with('&')) return std::nullopt;
  length = end;
  return decoded;
}

// The named reference at the start of the text, decoded as HTML reads it: the
// whole name and its semicolon, else the longest older name HTML reads
// without one ("&eacutex" is "éx"). Its length is set to what it spans.
std::optional<std::string_view> Named(std::string_view text, std::size_t& length) {
  std::size_t end = 1;
  while (end < text.size() && end <= HTMLReferences::kLongestName && IsAsciiAlphanumeric(text[end])) ++end;
  if (end < text.size() && text[end] == ';') {
    if (auto named = HTMLReferences::Named(text.substr(1, end))) {
      length = end + 1;
      return named;
    }
  }
  for (; end > 1; --end) {
    if (auto named = HTMLReferences::Named(text.substr(1, end - 1))) {
      length = end;
      return named;
    }
  }
  return std::nullopt;
}

// Character references decoded once: what one gives is never read again.
std::string Decoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t amp = text.find('&', i);
    if (amp == std::string_view::npos) {
      decoded += text.substr(i);
      break;
    }
    decoded += text.substr(i, amp - i);
    std::size_t length = 0;
    const std::string_view rest = text.substr(amp);
    if (auto numeric = Numeric(rest, length)) {
      decoded += *numeric;
    } else if (auto named = Named(rest, length)) {
      decoded += *named;
    } else {
      decoded += '&';
      length = 1;
    }
    i = amp + length;
  }
  return decoded;
}

// Gathers lines: blanks collapse, a block boundary ends a line that has text.
class Lines {
 public:
  void Add(std::string_view text) {
    for (const char c : text) {
      if (CharClass::IsHtmlWhiteSpace(c)) {
        blank_ = !line_.empty();
      } else {
        if (blank_) line_ += ' ';
        blank_ = false;
        line_ += c;
      }
    }
  }
  // Adjacent block boundaries (the end of one paragraph, the start of the
  // next) make one line break, not a blank line.
  void Break() {
    if (!line_.empty()) lines_.push_back(line_);
    line_.clear();
    blank_ = false;
  }
  std::string Joined(char lineBreak) {
    Break();
    std::string joined;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (i > 0) joined += lineBreak;
      joined += lines_[i];
    }
    return joined;
  }

 private:
  std::vector<std::string> lines_;
  std::string line_;
  bool blank_ = false;
};

void AddItem(const XMLItem& item, Lines& lines) {
  const std::string name = LowerName(item.Kind());
  if (Contains(kHidden, name)) return;
  if (Contains(kBlocks, name)) lines.Break();
  const std::string& text = item.Text();
  std::size_t shown = 0;
  for (const XMLItem* child : item.Children()) {
    const std::size_t upTo = std::min(child->TextOffset(), text.size());
    if (upTo > shown) lines.Add(std::string_view(text).substr(shown, upTo - shown));
    shown = std::max(shown, upTo);
    AddItem(*child, lines);
  }
  if (shown < text.size()) lines.Add(std::string_view(text).substr(shown));
  if (Contains(kBlocks, name)) lines.Break();
}

}  // namespace

namespace HTMLText {

std::string Plain(std::string_view html, char lineBreak) {
  Lines lines;
  std::string hiddenUntil;
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t open = html.find('<', i);
    const std::size_t end = open == std::string_view::npos ? html.size() : open;
    if (hiddenUntil.empty()) lines.Add(Decoded(html.substr(i, end - i)));
    if (open == std::string_view::npos) break;
    const std::size_t close = html.find('>', open);
    if (close == std::string_view::npos) break;
    const std::string_view tag = html.substr(open + 1, close - open - 1);
    const std::string name = LowerName(tag);
    const bool closing = tag.starts_with('/');
    if (!hiddenUntil.empty()) {
      if (closing && name == hiddenUntil) hiddenUntil.clear();
    } else if (!closing && Contains(kHidden, name) && !tag.ends_with('/')) {
      hiddenUntil = name;
    } else if (Contains(kBlocks, name)) {
      lines.Break();
    }
    i = close + 1;
  }
  return lines.Joined(lineBreak);
}

std::string Plain(const XMLItem& element, char lineBreak) {
  Lines lines;
  AddItem(element, lines);
  return lines.Joined(lineBreak);
}

bool IsMarkup(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && CharClass::IsHtmlWhiteSpace(text[start])) ++start;
  return LowerName(text.substr(start).starts_with('<') ? text.substr(start + 1) : "") == "html";
}

}  // namespace HTMLText

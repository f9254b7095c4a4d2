#include "document/import/HTMLText.h"

#include <array>
#include <sstream>
#include <vector>

#include "foundation/text/CharClass.h"
#include "foundation/text/EntityParser.h"
#include "foundation/xml/XMLItem.h"

namespace {

// Elements whose start or end begins a new line.
constexpr std::array<std::string_view, 14> kBlocks = {"p",  "div", "br", "li", "tr", "h1", "h2",
                                                      "h3", "h4",  "h5", "h6", "ul", "ol", "pre"};
// Elements whose content is never shown.
constexpr std::array<std::string_view, 4> kHidden = {"head", "script", "style", "title"};
// Named references that HTML written by mind-map programs uses; numeric ones
// go through EntityParser.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed = {{
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
    {"&nbsp;", " "}}};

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

std::string Decoded(std::string_view text) {
  std::string named;
  named.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '&') {
      for (const auto& [reference, character] : kNamed) {
        if (text.substr(i).starts_with(reference)) {
          named += character;
          i += reference.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) named += text[i++];
  }
  std::istringstream in(named);
  return EntityParser(in).Token();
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

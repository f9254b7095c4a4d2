#include "model/document/Colors.h"

#include <algorithm>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "foundation/text/CharClass.h"
#include "foundation/xml/XMLItem.h"

namespace {

PColor FromHSV(double hue, double saturation, double value) {
  return PColor(PColor::HSV(hue, saturation, value));
}

}  // namespace

void Colors::Add(const std::string& name, const PColor& color) {
  table_.insert_or_assign(name, color.Channels());
}

void Colors::Add(const XMLItem* item) {
  ThrowIfNot(item != nullptr, "a colour needs its element");
  Add(item->Get("name"), item->GetColor("color"));
}

// A text of several words is its first word, a modifier, applied to the colour
// of the rest. The rest resolves the same way, so the modifiers are collected
// from the front until a name of the table, a literal or a last word is left,
// and then applied from the innermost out: no recursion, however many words.
PColor Colors::Get(const std::string& text) const {
  if (auto found = table_.find(text); found != table_.end()) return PColor(found->second);
  if (text.starts_with('#')) return PColor(text);
  const std::vector<std::string_view> words = CharClass::WordsOf(text);
  if (words.size() < 2) return PColor(text);

  // The words joined by single blanks; the base after word i starts at starts[i].
  std::string joined;
  std::vector<std::size_t> starts;
  for (std::string_view word : words) {
    if (!joined.empty()) joined += ' ';
    starts.push_back(joined.size());
    joined += word;
  }
  std::size_t first = 1;
  PColor color;
  for (;; ++first) {
    const std::string_view base = std::string_view(joined).substr(starts[first]);
    if (auto found = table_.find(base); found != table_.end()) {
      color = PColor(found->second);
      break;
    }
    if (base.starts_with('#') || first + 1 == words.size()) {
      color = PColor(std::string(base));
      break;
    }
  }
  for (std::size_t word = first; word-- > 0;) color = Modify(words[word], color);
  return color;
}

bool Colors::Has(const std::string& name) const {
  return table_.contains(name);
}

bool Colors::Delete(const std::string& name) {
  return table_.erase(name) > 0;
}

void Colors::BuildMenu(SMenu* menu) const {
  ThrowIfNot(menu != nullptr, "a colour menu is needed");
  menu->Clear();
  menu->Add("normal", SMenu::kUseMenuItem);
  menu->Add("custom", SMenu::kUseMenuItem);
  menu->AddSeparator();
  // Names are taken literally: a name "-" must not become a separator.
  for (const auto& [name, color] : table_) {
    if (name != "normal") menu->Add(name, SMenu::kUseMenuItem);
  }
}

std::string Colors::GetColorModifier(const std::string& text) const {
  const std::vector<std::string_view> words = CharClass::WordsOf(text);
  if (words.empty()) return {};
  for (std::string_view modifier : kModifiers) {
    if (words.front() == modifier) return std::string(modifier);
  }
  return {};
}

PColor Colors::Darker(const PColor& color, int steps) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  return FromHSV(hue, saturation, value / (steps + 0.5));
}

PColor Colors::Lighter(const PColor& color, int steps) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  return FromHSV(hue, saturation / (steps + 1), 100 - (100 - value) / (steps + 1));
}

PColor Colors::Desaturate(const PColor& color) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  return FromHSV(hue, saturation * 0.25, value);
}

PColor Colors::Warmer(const PColor& color) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  hue -= 10;
  if (hue < 0) hue += 360;
  return FromHSV(hue, saturation, value);
}

PColor Colors::Cooler(const PColor& color) {
  double hue, saturation, value;
  color.ToHSV(hue, saturation, value);
  return FromHSV(hue + 10, saturation, value);
}

PColor Colors::Modify(std::string_view modifier, const PColor& color) {
  if (modifier == "dark") return Darker(color, 1);
  if (modifier == "darker") return Darker(color, 2);
  if (modifier == "darkest") return Darker(color, 3);
  if (modifier == "light") return Lighter(color, 1);
  if (modifier == "lighter") return Lighter(color, 2);
  if (modifier == "lightest") return Lighter(color, 3);
  if (modifier == "muted") return Desaturate(color);
  if (modifier == "warmer") return Warmer(color);
  if (modifier == "cooler") return Cooler(color);
  return color;
}

// A note's name in its many shapes: the plain name, the name shown and the hover
// title (which expressions may compute), its path and outline number, names for
// copies and made from the text, the export file name, finding by name and text,
// and the menu of the values an attribute takes in the document.
#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/seams/SMenu.h"
#include "foundation/files/SafePath.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/SetList.h"
#include "foundation/text/UTF8.h"
#include "model/attributes/AttributeBinding.h"
#include "model/seams/DocumentPrefs.h"
#include "model/seams/EditingActions.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/NoteConfiguration.h"
#include "model/values/StringValue.h"
#include "model/values/Value.h"

namespace {

constexpr std::string_view kCopy = " copy";
// A text of at most this many bytes is a name as it stands.
constexpr std::size_t kWholeTextName = 23;
// A word joins a name made from a longer text while the name so far (spaces
// included) and the word come to at most this many bytes.
constexpr std::size_t kNameFromWords = 24;
constexpr std::size_t kMinFileNameLength = 8;
// Value menu items longer than this many characters are cut to one less.
constexpr std::size_t kMenuValueCharacters = 32;

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The number of UTF-8 characters.
std::size_t CharacterCount(const std::string& text) {
  return std::size_t(std::count_if(text.begin(), text.end(),
                                   [](char byte) { return !UTF8::IsContinuation(byte); }));
}

// A decimal number plus one, however long.
std::string Increment(std::string digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return digits;
    }
    *it = '0';
  }
  return "1" + digits;
}

// The number after " copy" plus one: the rest read as an integer after leading
// white space, 0 when it does not begin with one.
std::string NextCopyNumber(std::string_view rest) {
  while (!rest.empty() && CharClass::IsAsciiWhiteSpace(rest.front())) rest.remove_prefix(1);
  const bool negative = !rest.empty() && rest.front() == '-';
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
  const auto digitsEnd =
      std::find_if_not(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
  std::string digits(rest.begin(), digitsEnd);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return "1";
  if (!negative) return Increment(digits);
  long long number = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) {
    return "1";
  }
  return std::to_string(1 - number);
}

// The name's bytes as a file name: letters and digits (lowered when asked), "_"
// and "-" stay; every run of other bytes becomes one spacer.
std::string FileNameOf(const std::string& name, const std::string& spacer, bool lowerCase) {
  std::string result;
  bool spaced = false;
  for (char c : name) {
    if (c == '\0') break;
    if (c == '_' || c == '-') {
      result += c;
      spaced = false;
    } else if (IsAsciiLetterOrDigit(c)) {
      result += lowerCase ? AsciiLower(c) : c;
      spaced = false;
    } else if (!spaced) {
      result += spacer;
      spaced = true;
    }
  }
  return result;
}

}  // namespace

// Names.

Attribute* Node::NameAttribute() const {
  Hypertext* document = GetHypertext();
  return document != nullptr ? document->GetNameAttribute() : nullptr;
}

std::string Node::Name() const {
  const Node* original = GetOriginal();
  const Attribute* name = original->NameAttribute();
  return name != nullptr ? original->GetString(name) : std::string();
}

const std::string& Node::LentName(std::string& scratch) const {
  const Node* original = GetOriginal();
  const Attribute* name = original->NameAttribute();
  if (name == nullptr) {
    scratch.clear();
    return scratch;
  }
  const Value* value = original->Get(name);
  if (value == nullptr) value = Value::NullStringValue();
  if (const std::string* kept = value->KeptText()) return *kept;
  scratch = value->AsString();
  return scratch;
}

void Node::SetName(const std::string& name) {
  Node* original = GetOriginal();
  // The name is text whatever it looks like: a name such as "Date[ 1 ]" stays.
  original->Set(original->NameAttribute(), StringValue::CreateFor(name));
  // Lookups by name must not find a listed note under its old name.
  Hypertext* document = original->GetHypertext();
  if (document != nullptr && document->HasNode(original)) document->Renamed(original);
  Changed(kChangeDisplay);
  original->Index();
}

bool Node::IsUntitled() const {
  const std::string name = Name();
  if (name.empty()) return true;
  const Attribute* attribute = NameAttribute();
  const Value* standard = attribute != nullptr ? attribute->GetDefaultValue(this) : nullptr;
  return standard != nullptr && name == standard->AsString();
}

bool Node::IsTemplate() const {
  return GetBoolean("IsTemplate");
}

bool Node::CanBePrototype() const {
  return GetBoolean("IsPrototype");
}

// Every layout asks it of every note it lays out.
bool Node::IsSeparator() const {
  thread_local AttributeBinding separator("Separator");
  return separator.BooleanOf(*this);
}

std::string Node::MakeName() const {
  const std::string text = GetText();
  if (text.size() <= kWholeTextName) return text;
  std::string name;
  for (std::string_view word : CharClass::WordsOf(text)) {
    if (name.size() + word.size() > kNameFromWords) return name + "...";
    if (!name.empty()) name += ' ';
    name += word;
  }
  return name;
}

void Node::SetNameFromText() {
  SetName(MakeName());
}

std::string Node::MakeNameForCopy(const std::string& name) {
  const std::size_t at = name.rfind(kCopy);
  if (at == std::string::npos) return name + std::string(kCopy);
  const std::string_view rest = std::string_view(name).substr(at + kCopy.size());
  if (rest.empty()) return name + " 1";
  return name.substr(0, at + kCopy.size()) + " " + NextCopyNumber(rest);
}

void Node::Rename(bool flag) {
  Hypertext* document = GetHypertext();
  if (document == nullptr || IsRoot() || !CanEdit()) return;
  std::string name = Name();
  if (!document->AskForName(name)) return;
  if (EditingActions* editing = EditingActions::Installed()) editing->Rename(this, name);
}

// Titles.

namespace {

// The titles being worked out, innermost last. An expression that reads its own
// note's title, directly or through other notes and attributes, would otherwise
// recurse without end; it reads the plain name instead.
std::vector<std::pair<const Node*, std::string_view>> titlesUnderWay;

class TitleUnderWay {
 public:
  TitleUnderWay(const Node& note, std::string_view expressionName) {
    titlesUnderWay.emplace_back(&note, expressionName);
  }
  ~TitleUnderWay() { titlesUnderWay.pop_back(); }
  TitleUnderWay(const TitleUnderWay&) = delete;
  TitleUnderWay& operator=(const TitleUnderWay&) = delete;

  static bool Has(const Node& note, std::string_view expressionName) {
    return std::find(titlesUnderWay.begin(), titlesUnderWay.end(),
                     std::pair{&note, expressionName}) != titlesUnderWay.end();
  }
};

// The value of the expression attribute for the note, when it is switched on and
// gives text; the name otherwise.
std::string Titled(const Node& note, const char* expressionName) {
  if (TitleUnderWay::Has(note, expressionName)) return note.Name();
  if (!note.GetString(expressionName).empty() && !note.GetBoolean("DisplayExpressionDisabled")) {
    const TitleUnderWay underWay(note, expressionName);
    std::string shown = note.EvaluateActionFor(expressionName, &note);
    if (!shown.empty()) return shown;
  }
  return note.Name();
}

}  // namespace

std::string Node::DisplayName() const {
  return Titled(*this, "DisplayExpression");
}

std::string Node::HoverTitle() const {
  return Titled(*this, "HoverExpression");
}

std::string Node::PathName() const {
  std::vector<std::string> names;
  for (const Node* note = this; !note->IsRoot(); note = note->Father()) {
    names.push_back(note->Name());
  }
  std::string path = "/";
  for (auto name = names.rbegin(); name != names.rend(); ++name) path += *name + "/";
  return path;
}

std::string Node::GetSectionNumber() const {
  std::string number;
  for (const Node* note = this; !note->IsRoot(); note = note->Father()) {
    const std::string level = std::to_string(1 + note->CountElderSiblings());
    number = number.empty() ? level : level + "." + number;
  }
  return number;
}

// Finding.

Node* Node::FindChildNamed(const std::string& name) const {
  for (Node* child = Son(); child != nullptr; child = child->Brother()) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

Node* Node::FindNodeNamed(const std::string& name) const {
  Hypertext* document = GetHypertext();
  return document != nullptr ? document->FindNodeNamed(name) : nullptr;
}

bool Node::Find(const char* text, long& position, bool caseSensitive) const {
  if (text == nullptr) return false;
  std::string wanted(text);
  if (wanted.empty()) return true;
  if (!HasText()) return false;
  std::string body = GetText();
  if (!caseSensitive) {
    downcase(body);
    downcase(wanted);
  }
  return body.find(wanted) != std::string::npos;
}

void Node::downcase(std::string& text) {
  std::transform(text.begin(), text.end(), text.begin(), AsciiLower);
}

// File names.

std::string Node::GetHTMLExtension() const {
  const DocumentPrefs* prefs = GetPreferences();
  return prefs != nullptr ? prefs->GetHTMLExtension() : std::string();
}

std::string Node::FileName() const {
  // Two plain names joined stay one plain name.
  return SafePath::CleanName(ExportFileName()) + SafePath::CleanName(GetHTMLExtension());
}

std::string Node::DefaultFileName() const {
  const Node* original = GetOriginal();
  const bool lowerCase = original->GetBoolean("HTMLFileNameLowerCase");
  const std::string spacer = SafePath::CleanName(original->GetString("HTMLExportFileNameSpacer"));
  const long maxLength = GetLong("HTMLFileNameMaxLength");
  const std::size_t limit =
      maxLength < long(kMinFileNameLength) ? kMinFileNameLength : std::size_t(maxLength);
  return SafePath::CleanName(std::string(UTF8::CutToBytes(FileNameOf(Name(), spacer, lowerCase), limit)));
}

// The value menu.

void Node::BuildValueMenu(SMenu* menu, const Attribute* attribute,
                          std::vector<std::string>& values) const {
  values.clear();
  menu->Add("normal");
  menu->AddSeparator();
  const Hypertext* document = GetHypertext();
  if (attribute == nullptr || document == nullptr) return;
  const std::size_t limit = std::size_t(std::max(0, NoteConfiguration::UniqueValueLimit()));
  const bool isList =
      attribute->GetType() == Value::kSet || attribute->GetType() == Value::kBandLabels;
  std::set<std::string> distinct;
  for (const Node* note = document->Root(); note != nullptr && distinct.size() < limit;
       note = note->Next()) {
    const Value* value = note->Get(attribute);
    const std::string text = value != nullptr ? value->AsString() : std::string();
    if (!isList) {
      distinct.insert(text);
      continue;
    }
    const SetList items(text, ';');
    for (const std::string& item : items.GetList()) distinct.insert(item);
  }
  if (distinct.size() >= limit) return;
  for (const std::string& value : distinct) {
    const std::string shown = CharacterCount(value) > kMenuValueCharacters
                                  ? std::string(UTF8::FirstCharacters(value, kMenuValueCharacters - 1))
                                  : value;
    menu->Add("x");
    menu->SetText(menu->GetCount(), shown);
    values.push_back(shown);
  }
}

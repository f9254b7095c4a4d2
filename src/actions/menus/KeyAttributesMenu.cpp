/*
 * Fills a button's menu with the attributes a user may pick and turns the marks back into a
 * semicolon-separated text. Build walks the User attributes, then the System ones, and passes each
 * to AddToMenu, which adds items, marks those already named and collects the marked names for the
 * button's title. The separatorPending_ flag links these steps by recording whether the menu
 * currently ends in a separator. Get relies on the marks in the menu, so Build has to come first.
 */
#include "actions/menus/KeyAttributesMenu.h"

#include <algorithm>

#include "foundation/seams/SMenu.h"
#include "foundation/text/ArgList.h"
#include "framework/controls/LBevelButton.h"
#include "framework/menus/SMacControlMenu.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

constexpr const char* kDefault = "*default";
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    // Bytes of the form 10xxxxxx continue a character, so the cut falls only before a byte that
    // starts one. With count 1, a two-byte letter followed by "a" is cut at byte 2, not in the
    // middle of the letter.
    const bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
    if (starts && seen++ == count) break;
  }
  return text.substr(0, end);
}

std::size_t CharacterCount(const std::string& text) {
  return std::count_if(text.begin(), text.end(),
                       [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

}  // namespace

KeyAttributesMenu::KeyAttributesMenu(LBevelButton* button)
    : menu_(SMacControlMenu::Create(button)), button_(button) {}

KeyAttributesMenu::~KeyAttributesMenu() = default;

void KeyAttributesMenu::Build(Node* note) {
  if (note != nullptr) Build(note->GetHypertext(), note->GetString("KeyAttributes"));
}

void KeyAttributesMenu::Build(Hypertext* document, const std::string& keyAttributes) {
  if (button_ == nullptr) return;
  menu_->Clear();
  menu_->Add("none", SMenu::kUseMenuItem);
  menu_->Add("normal", SMenu::kUseMenuItem);
  menu_->AddSeparator();
  const ArgList names(keyAttributes, ';');
  std::string marked;
  // The separator just added counts, so a category that comes first does not add a second one.
  separatorPending_ = true;
  if (document != nullptr) {
    const Props& attributes = *document->Attributes();
    Attribute* user = attributes.GetAttribute("User");
    for (Attribute* each = user->IsValid() ? user : nullptr; each != nullptr; each = each->Next()) {
      AddToMenu(each, marked, names);
    }
    // When the User part already ended in a separator, that one also divides it from the System
    // part.
    if (!separatorPending_) {
      menu_->AddSeparator();
      separatorPending_ = true;
    }
    // Next can lead out of the System branch, so this walk stops at the first attribute not
    // descended from System.
    Attribute* system = attributes.GetAttribute("System");
    for (Attribute* each = system->IsValid() ? system : nullptr; each != nullptr && (each == system || each->IsDescendedFrom(system));
         each = each->Next()) {
      AddToMenu(each, marked, names);
    }
  }
  if (button_->GetFrame().Width() > kWidestUntitledButton) {
    button_->SetDescriptor(Title(keyAttributes, marked));
  }
}

std::string KeyAttributesMenu::Title(const std::string& keyAttributes, const std::string& marked) {
  // The prefix takes 16 of the 40 characters, which leaves 24 for the names; the ellipsis comes on
  // top of the 40.
  const std::string title = "Key attributes: " + (keyAttributes == kDefault ? std::string("normal")
                                                  : keyAttributes.empty()   ? std::string("none")
                                                                            : marked);
  if (CharacterCount(title) <= kMostTitleCharacters) return title;
  return FirstCharacters(title, kMostTitleCharacters) + kEllipsis;
}

void KeyAttributesMenu::AddToMenu(Attribute* attribute, std::string& title, const ArgList& names) {
  // Skips only this attribute: the walk in Build still goes on to its children.
  if (!attribute->IsValid() || attribute->IsHidden() || !attribute->VisibleInEditor()) return;
  const std::string& name = attribute->Name();
  // "User" is treated as a category even without children, so it never becomes an item to pick.
  if (!attribute->HasChildren() && name != "User") {
    separatorPending_ = false;
    menu_->Add(name, SMenu::kUseMenuItem);
    if (!names.Has(name)) return;
    // The item just added is the last one, so the count is its number.
    menu_->SetMark(menu_->GetCount(), kBullet);
    title += (title.empty() ? "" : ", ") + name;
    return;
  }
  if (!separatorPending_) menu_->AddSeparator();
  separatorPending_ = true;
}

std::string KeyAttributesMenu::Get(const std::string& keyAttributes) const {
  if (button_ == nullptr) return {};
  ArgList list(keyAttributes, ';');
  const ArgList::Items& items = list.GetList();
  // Must be worked out before the loop, since items refers to the list that the loop extends. With
  // B marked, "A;C" becomes "A;B;C", but the unsorted "C;A" becomes "C;A;B".
  const bool sorted = std::is_sorted(items.begin(), items.end());
  for (int item = 1; item <= menu_->GetCount(); ++item) {
    const std::string text = menu_->GetString(item);
    if (IsChecked(item) && !list.Has(text)) list.push_back(text);
  }
  std::vector<std::string> result = list.GetList();
  // "*default" goes only when it stands first and has company: "*default" with Color marked gives
  // "Color", while "*default" alone stays.
  if (result.size() > 1 && result.front() == kDefault) result.erase(result.begin());
  if (sorted) std::sort(result.begin(), result.end());
  std::string joined;
  for (const std::string& name : result) joined += (joined.empty() ? "" : ";") + name;
  return joined;
}

bool KeyAttributesMenu::IsChecked(int item) const { return menu_->GetMark(item) != 0; }

std::uint16_t KeyAttributesMenu::GetCurrentItem() const {
  return static_cast<std::uint16_t>(menu_->GetCurrentItem());
}

std::string KeyAttributesMenu::GetString(int item) const { return menu_->GetString(item); }

/*
 * Keeps two views of the definitions: a tree that owns them and gives menus their order, and an
 * index that answers lookups by name. AddAttribute files a definition in the index and then places
 * it among its brothers, at once or when the outermost batch ends; the factories and Rename all go
 * through it. Each change of the index takes a new generation number. The two views can differ: a
 * definition may stay in the tree after its index entry is dropped or taken over by another.
 */
#include "model/attributes/Props.h"

#include <atomic>

#include "foundation/changes/DocumentEdits.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "model/attributes/AttributeName.h"
#include "model/attributes/BasicAttribute.h"
#include "model/attributes/NameAttribute.h"
#include "model/attributes/ParentAttribute.h"
#include "model/attributes/PreferenceAttribute.h"
#include "model/attributes/PrototypeAttribute.h"
#include "model/attributes/ReadOnlyAttribute.h"
#include "model/attributes/ShadowAttribute.h"
#include "model/attributes/TextAttribute.h"

Props::Props() {
  Start();
}

Props::~Props() = default;

void Props::Start() {
  root_ = std::make_unique<BasicAttribute>("anything", nullptr, false, 0);
  // Held as a plain pointer because the sentinel hangs below the root and is destroyed with it; it
  // must not be deleted separately.
  sentinel_ = new NullAttribute("NoSuchAttribute", root_.get());
  AddAttribute(root_.get());
  AddAttribute(sentinel_);
}

// The index and the waiting categories are emptied before the tree goes, as both hold plain
// pointers into it. The count of open batches is kept, so a batch still open can end normally.
void Props::Clear() {
  index_.clear();
  unplaced_.clear();
  IndexChanged();
  root_.reset();
  Start();
}

// A name that comes or goes changes what expressions naming it read.
void Props::IndexChanged() {
  // One counter serves all registries: if one of them takes 5, the next change in any of them
  // takes 6.
  static std::atomic<std::uint64_t> generations{0};
  generation_ = ++generations;
  DocumentEdits::AddOther();
}

void Props::Sort() {
  if (root_) root_->Sort(AttributeNameComparator::ByName());
}

void Props::NewlyCreated(Node* note) {
  for (Attribute* attribute = root_.get(); attribute != nullptr; attribute = attribute->Next()) {
    attribute->NewlyCreated(note);
  }
}

bool Props::SetDefault(const std::string& name, const std::string& text) {
  Attribute* attribute = GetAttribute(name);
  // An unknown name shows up as the invalid sentinel, not as null.
  if (!attribute->IsValid()) return false;
  attribute->SetDefault(text);
  return true;
}

namespace {
// The definition that follows a's subtree in document order; null at the end.
Attribute* AfterSubtree(Attribute* a) {
  while (a != nullptr && a->Brother() == nullptr) a = a->Father();
  return a != nullptr ? a->Brother() : nullptr;
}

bool IsListed(const Attribute* a) {
  return a->IsValid() && !a->IsHidden();
}
}  // namespace

// The current item is kept by its position alone, whatever text stands there after the refill.
void Props::BuildMenu(SMenu* menu, bool editableOnly) {
  int current = menu->GetCurrentItem();
  menu->Clear();
  menu->Add("don't sort");
  menu->AddSeparator();
  AddAllToMenu(menu, editableOnly);
  menu->SetCurrentItem(current);
}

void Props::BuildMenu(SMenu* menu, const std::string& category) {
  int current = menu->GetCurrentItem();
  std::string currentText = current > 0 ? menu->GetString(current) : std::string();
  const Attribute* first = GetAttribute(category)->Son();
  // Items are counted from 1. Only the first name is compared, so a later change among the other
  // sons does not by itself cause a refill.
  if (menu->GetCount() > 0 && first != nullptr && menu->GetString(1) == first->Name()) return;
  menu->Clear();
  for (const Attribute* son = first; son != nullptr; son = son->Brother()) {
    if (!IsListed(son) || !son->VisibleInEditor()) continue;
    menu->Add(son->Name());
    if (!son->IsEditable()) menu->Italic(menu->GetCount());
  }
  // The position is restored only if it shows the same text: item 3 "Color" stays current only
  // when item 3 is "Color" again.
  if (current >= 1 && current <= menu->GetCount() && menu->GetString(current) == currentText) {
    menu->SetCurrentItem(current);
  }
}

void Props::BuildTypesMenu(SMenu* menu) {
  if (menu->GetCount() != 0) return;
  int current = menu->GetCurrentItem();
  if (const Attribute* system = Category("System")) {
    for (const Attribute* son = system->Son(); son != nullptr; son = son->Brother()) {
      // A category without sons gets no entry, and neither does an editable definition directly
      // below "System".
      if (IsListed(son) && son->VisibleInEditor() && !son->IsEditable() && son->HasChildren()) {
        menu->Add(son->Name());
      }
    }
  }
  menu->Add("User");
  if (current > 0) menu->SetCurrentItem(current);
}

void Props::AddAllToMenu(SMenu* menu, bool editableOnly) {
  AddUserSection(menu, editableOnly);
  AddSystemSection(menu, editableOnly);
}

void Props::AddToMenu(SMenu* menu, Attribute* attribute) {
  menu->Add(attribute->Name());
  // The item just added is the last one, so the count is its number.
  if (attribute->HasChildren()) menu->Enable(menu->GetCount(), false);
}

// Turns the sentinel into null, so that callers can test for a missing category.
Attribute* Props::Category(const std::string& name) const {
  Attribute* category = GetAttribute(name);
  return category->IsValid() ? category : nullptr;
}

void Props::AddUserSection(SMenu* menu, bool editableOnly) {
  Attribute* user = Category("User");
  if (user == nullptr || !user->HasChildren()) return;
  AddToMenu(menu, user);
  for (Attribute* a = user->Son(); a != nullptr;) {
    // A listed definition not visible in editors is skipped with everything below it. A hidden one
    // is only left out itself: the walk goes on to its sons.
    if (IsListed(a) && !a->VisibleInEditor()) {
      a = AfterSubtree(a);
      continue;
    }
    if (IsListed(a) && (!editableOnly || a->IsEditable())) AddToMenu(menu, a);
    a = a->Next();
  }
  menu->AddSeparator();
}

void Props::AddSystemSection(SMenu* menu, bool editableOnly) {
  for (Attribute* a = Category("System"); a != nullptr;) {
    if (IsListed(a)) {
      if (!a->VisibleInEditor() || a->Name() == "HTML") {
        a = AfterSubtree(a);
        continue;
      }
      // The walk does not stop at the end of "System" but runs on in document order; it must end
      // here because the user's attributes have their own section.
      if (a->Name() == "User") return;
      // With editableOnly a category that is not editable adds no heading, yet its editable sons
      // still appear.
      if (a->Name() != "System" && (!editableOnly || a->IsEditable())) AddToMenu(menu, a);
    }
    a = a->Next();
  }
}

Attribute* Props::GetAttribute(std::string_view name) const {
  auto found = index_.find(name);
  return found != index_.end() ? found->second : sentinel_;
}

// Asks the tree, not the index: a definition whose name another has taken over still counts.
bool Props::Has(const Attribute* attribute) const {
  return attribute != nullptr && attribute->IsDescendedFrom(root_.get()) && !attribute->IsHidden();
}

namespace {
// Moves the definition to its place among its brothers, which are in name
// order already (a new one after those of its name): one declared in name
// order stays where it was made, so declaring thousands sorts nothing.
void PlaceByName(Attribute* attribute) {
  Attribute* father = attribute->Father();
  if (father == nullptr) return;
  const AttributeComparator before;
  const Attribute* elder = attribute->ElderBrother();
  const Attribute* younger = attribute->Brother();
  // Looking at the two neighbours is enough, since the other brothers are in order already.
  // "Gamma" made after "Alpha" and "Beta" stays where it is.
  if ((elder == nullptr || !before(attribute, elder)) && (younger == nullptr || !before(younger, attribute))) {
    return;
  }
  // Unhooked first, so that the search below does not meet the definition itself.
  attribute->Unhook();
  // Searches from the youngest back. With "Alpha", "Delta", "Gamma" and a new "Beta", it passes
  // "Gamma" and "Delta" and stops at "Alpha". A brother of equal name also stops it, which puts
  // the new one after its namesakes.
  Attribute* at = father->YoungestSon();
  while (at != nullptr && before(attribute, at)) at = at->ElderBrother();
  if (at != nullptr) {
    at->AddBrother(attribute);
  } else {
    father->AddFirstSon(attribute);
  }
}
}  // namespace

Attribute* Props::AddAttribute(Attribute* attribute) {
  ThrowIfNot(attribute != nullptr, "no attribute to add");
  index_[attribute->Name()] = attribute;
  IndexChanged();
  if (batches_ == 0) {
    PlaceByName(attribute);
  } else if (attribute->Father() != nullptr) {
    // Only the father is noted; as a set, it holds him once however many sons he gets.
    unplaced_.insert(attribute->Father());
  }
  return attribute;
}

Props::Batch::Batch(Props& props) : props_(props) {
  ++props_.batches_;
}

Props::Batch::~Batch() {
  // Batches may nest: with two open the count goes from 2 to 1 to 0, and only the last step sorts.
  if (--props_.batches_ == 0) props_.PlaceBatch();
}

// A stable sort leaves the order one placing at a time makes: brothers already
// in name order, each new one after those of its name.
void Props::PlaceBatch() {
  const TreeComparator byName = AttributeNameComparator::ByName();
  for (Attribute* category : unplaced_) category->SortChildren(byName);
  unplaced_.clear();
}

Attribute* Props::RemoveAttribute(Attribute* attribute) {
  ThrowIfNot(attribute != nullptr, "no attribute to remove");
  auto found = index_.find(attribute->Name());
  // Only its own entry: another definition may have been filed under the name since.
  if (found != index_.end() && found->second == attribute) {
    index_.erase(found);
    IndexChanged();
  }
  // It may be destroyed before the batch that gave it sons ends.
  unplaced_.erase(attribute);
  return attribute;
}

// The name is cleaned before the lookup, so two spellings that clean to the same name count as a
// clash.
Attribute* Props::OtherHolder(const Attribute* attribute, const std::string& name) const {
  Attribute* holder = GetAttribute(AttributeName::Clean(name));
  return holder != sentinel_ && holder != attribute ? holder : nullptr;
}

std::string Props::RenameRefusal(const Attribute* attribute, const std::string& name) const {
  const Attribute* holder = OtherHolder(attribute, name);
  if (holder == nullptr) return {};
  // Quotes the holder's own name, which can differ from the text asked for because that was
  // cleaned first.
  return "Another attribute is already named \u201C" + holder->Name() + "\u201D: choose another name.";
}

Attribute* Props::Rename(Attribute* attribute, const std::string& name) {
  if (OtherHolder(attribute, name) != nullptr) return nullptr;
  // The order matters: the index entry is found by the current name, so it must go before SetName.
  // AddAttribute then files the new name and moves the definition to its new place.
  RemoveAttribute(attribute);
  attribute->SetName(name);
  return AddAttribute(attribute);
}

Attribute* Props::Sentinel() const {
  return sentinel_;
}

// `make` runs only when the name is free, so no definition is built just to be thrown away. If
// "Color" already lies below "Text", asking for it below "Map" gives null and leaves the first
// untouched.
template <typename Make>
Attribute* Props::Create(const std::string& name, Attribute* category, Make make) {
  ThrowIfNot(category != nullptr, "an attribute needs a category");
  Attribute* existing = GetAttribute(name);
  if (existing == sentinel_) return AddAttribute(make(category));
  return existing->IsDescendedFrom(category) ? existing : nullptr;
}

Attribute* Props::CreateBasicAttribute(const std::string& name, Attribute* category, bool editable,
                                       int type) {
  return Create(name, category, [&](Attribute* father) {
    return new BasicAttribute(name, father, editable, type);
  });
}

Attribute* Props::CreateBasicAttribute(const std::string& name, const std::string& category,
                                       bool editable, int type) {
  return CreateBasicAttribute(name, GetAttribute(category), editable, type);
}

Attribute* Props::CreateBasicAttribute(const std::string& name) {
  // With the root as category, a name already held anywhere below it answers its holder, however
  // deep that lies, not a new top-level category.
  return CreateBasicAttribute(name, root_.get(), false, 0);
}

Attribute* Props::CreateNameAttribute(const std::string& name, const std::string& category) {
  return Create(name, GetAttribute(category),
                [&](Attribute* father) { return new NameAttribute(name, father); });
}

Attribute* Props::CreateTextAttribute(const std::string& name, const std::string& category) {
  return Create(name, GetAttribute(category),
                [&](Attribute* father) { return new TextAttribute(name, father); });
}

Attribute* Props::CreateParentAttribute(const std::string& name, const std::string& category) {
  return Create(name, GetAttribute(category),
                [&](Attribute* father) { return new ParentAttribute(name, father); });
}

Attribute* Props::CreatePrototypeAttribute(const std::string& name, const std::string& category) {
  return Create(name, GetAttribute(category),
                [&](Attribute* father) { return new PrototypeAttribute(name, father); });
}

Attribute* Props::CreatePreferenceAttribute(const std::string& name, const std::string& category,
                                            int kind, bool editable, int type) {
  return Create(name, GetAttribute(category), [&](Attribute* father) {
    return new PreferenceAttribute(name, father, kind, editable, type);
  });
}

Attribute* Props::CreateShadowAttribute(const std::string& name, const std::string& category,
                                        bool editable, int type) {
  // Bypasses Create and its check for a taken name. An earlier definition of the name stays in the
  // tree, but lookups now find this one; removing the earlier one later leaves this entry alone,
  // as RemoveAttribute compares pointers.
  return AddAttribute(new ShadowAttribute(name, GetAttribute(category), editable, type));
}

/*
 * Keeps two views of the definitions: a tree under the root, which owns them, and a name index of
 * plain pointers into it. Factories look a name up in the index, build a definition below its
 * category if the name is free, and register it through AddAttribute. Index and tree can differ,
 * since removing or replacing an entry leaves the definition in the tree.
 */
#include "model/Props.h"

#include "foundation/Failure.h"
#include "model/BasicAttribute.h"
#include "model/NameAttribute.h"
#include "model/ParentAttribute.h"
#include "model/PreferenceAttribute.h"
#include "model/PrototypeAttribute.h"
#include "model/ReadOnlyAttribute.h"
#include "model/ShadowAttribute.h"
#include "model/TextAttribute.h"

Props::Props() {
  Start();
}

Props::~Props() = default;

// The root must exist before the sentinel, which takes it as father. Both are indexed, so their
// names can be looked up like others.
void Props::Start() {
  root_ = std::make_unique<BasicAttribute>("anything", nullptr, false, 0);
  sentinel_ = new NullAttribute("NoSuchAttribute", root_.get());
  AddAttribute(root_.get());
  AddAttribute(sentinel_);
}

// The index is emptied first because its pointers die with the tree. The old sentinel goes too, so
// Start must follow before any lookup, and definitions that callers still hold become invalid.
void Props::Clear() {
  index_.clear();
  root_.reset();
  Start();
}

void Props::Sort() {
  if (root_) root_->Sort(AttributeNameComparator::ByName());
}

void Props::NewlyCreated(Node* note) {
  for (Attribute* attribute = root_.get(); attribute != nullptr; attribute = attribute->Next()) {
    attribute->NewlyCreated(note);
  }
}

// An unknown name yields the sentinel, which is not valid, so its default is never touched.
bool Props::SetDefault(const std::string& name, const std::string& text) {
  Attribute* attribute = GetAttribute(name);
  if (!attribute->IsValid()) return false;
  attribute->SetDefault(text);
  return true;
}

Attribute* Props::GetAttribute(const std::string& name) const {
  auto found = index_.find(name);
  return found != index_.end() ? found->second : sentinel_;
}

bool Props::Has(const Attribute* attribute) const {
  return attribute != nullptr && attribute->IsDescendedFrom(root_.get()) && !attribute->IsHidden();
}

// Assigning through the index replaces an earlier entry of the same name, while the earlier
// definition remains in the tree. The root has no father, so it skips the sort.
Attribute* Props::AddAttribute(Attribute* attribute) {
  ThrowIfNot(attribute != nullptr, "no attribute to add");
  index_[attribute->Name()] = attribute;
  if (Attribute* father = attribute->Father()) father->Sort(AttributeNameComparator::ByName());
  return attribute;
}

Attribute* Props::RemoveAttribute(Attribute* attribute) {
  ThrowIfNot(attribute != nullptr, "no attribute to remove");
  auto found = index_.find(attribute->Name());
  // Only its own entry: another definition may have been filed under the name since.
  if (found != index_.end() && found->second == attribute) index_.erase(found);
  return attribute;
}

// The old entry must go before SetName, because removal looks the definition up by its current
// name; afterwards the old key would stay behind. AddAttribute then files it under whatever name
// SetName left, taking over that entry if it was in use.
Attribute* Props::Rename(Attribute* attribute, const std::string& name) {
  RemoveAttribute(attribute);
  attribute->SetName(name);
  return AddAttribute(attribute);
}

Attribute* Props::Sentinel() const {
  return sentinel_;
}

// Calls make only when the lookup ends at the sentinel. With "Width" already below "Map", asking
// for it in "Map" returns the existing definition and ignores the requested settings; asking in an
// unrelated category returns null, so callers must check the result.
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

// An unknown category name becomes the sentinel, not null, so the category check in Create passes
// and the new definition is built below the sentinel.
Attribute* Props::CreateBasicAttribute(const std::string& name, const std::string& category,
                                       bool editable, int type) {
  return CreateBasicAttribute(name, GetAttribute(category), editable, type);
}

Attribute* Props::CreateBasicAttribute(const std::string& name) {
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

// Bypasses Create, so an existing name neither blocks the new definition nor is returned in its
// place; later lookups find the shadow.
Attribute* Props::CreateShadowAttribute(const std::string& name, const std::string& category,
                                        bool editable, int type) {
  return AddAttribute(new ShadowAttribute(name, GetAttribute(category), editable, type));
}

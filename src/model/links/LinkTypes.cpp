/*
 * Keeps the types in a map keyed by name, so a later type replaces an earlier one of the same
 * name. Elements pass their colour text through the translator, while plain values are stored as
 * given. Get copies a type out, or makes a default one for an unknown name, whereas Find points
 * into the map.
 */
#include "model/links/LinkTypes.h"

#include <utility>

#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "foundation/xml/XMLItem.h"

LinkTypes::LinkTypes(LinkType::ColorTranslator translator) : translator_(std::move(translator)) {}

void LinkTypes::SetColorTranslator(LinkType::ColorTranslator translator) {
  translator_ = std::move(translator);
}

void LinkTypes::Add(const XMLItem* item) {
  LinkType type(ThrowIfNil(item, "no link type element"), translator_);
  const std::string name = type.Name();
  types_.insert_or_assign(name, std::move(type));
}

void LinkTypes::Add(const std::string& name, const std::string& label, const PColor& color,
                    const std::string& colorString, bool visible, bool showLabel, LinkStyle style) {
  types_.insert_or_assign(name,
                          LinkType(name, label, color, colorString, visible, showLabel, style));
}

void LinkTypes::BuildMenu(SMenu* popup, const std::string& current) const {
  if (popup == nullptr) return;
  // Read before Clear, so that the old choice can be set again when no label matches.
  int value = popup->GetCurrentItem();
  popup->Clear();
  int item = 0;
  for (const auto& [name, type] : types_) {
    popup->Add(name, 0);
    // Items count from 1: of types a, b and c, with only b labelled `current`, item 2 is chosen.
    ++item;
    if (type.Label() == current) value = item;
  }
  popup->SetCurrentItem(value);
}

std::string LinkTypes::GetLabel(const std::string& name) const {
  auto found = types_.find(name);
  return found != types_.end() ? found->second.Label() : std::string();
}

LinkType LinkTypes::GetForLabel(const std::string& label, bool create) {
  for (const auto& [name, type] : types_) {
    if (type.Label() == label) return type;
  }
  // No type has this label, so it is tried as a name.
  return Get(label, create);
}

LinkType LinkTypes::Get(const std::string& name, bool create) {
  if (!create) return Get(name);
  // A stored type of that name is left as it is; the caller's copy can change without touching the
  // table.
  return types_.try_emplace(name, DefaultType(name)).first->second;
}

LinkType LinkTypes::Get(const std::string& name) const {
  auto found = types_.find(name);
  return found != types_.end() ? found->second : DefaultType(name);
}

// The pointer holds until Delete or Reset erases that entry; adding other types does not move it.
const LinkType* LinkTypes::Find(const std::string& name) const {
  auto found = types_.find(name);
  return found != types_.end() ? &found->second : nullptr;
}

bool LinkTypes::Has(const std::string& name) const {
  return types_.contains(name);
}

void LinkTypes::Delete(const std::string& name) {
  types_.erase(name);
}

void LinkTypes::Reset() {
  std::erase_if(types_, [](const auto& entry) { return !entry.second.Required(); });
}

LinkType LinkTypes::DefaultType(const std::string& name) {
  return LinkType(name, name, PColor::Black(), "black", true, true, LinkStyle(0));
}

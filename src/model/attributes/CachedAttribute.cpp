/*
 * Works out facts about a note at each read and lends them as values. For the numbers, ValueFor
 * calls the kind's DoGetValue and holds the result as an integer value; code that needs only the
 * number can call DoGetValue and leave the held answer untouched. A null note gives 0, or the
 * empty text for the name. AddComputedAttributes enters the definitions into a registry, finding
 * or making their categories first because each definition is built with its category.
 */
#include "model/attributes/CachedAttribute.h"

#include <limits>
#include <memory>

#include "model/content/Content.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/notes/Node.h"
#include "model/attributes/Props.h"
#include "model/values/StringValue.h"
#include "model/values/Value.h"

const Value* CachedAttribute::ValueFor(const Node* note) const {
  return Hold(Value::ForInt(DoGetValue(note)));
}

std::int32_t CachedAttribute::DoGetValue(const Node* note) const {
  return 0;
}

std::int32_t CachedAttribute::Count(std::size_t count) {
  constexpr auto most = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  // A count of 3,000,000,000 gives 2,147,483,647, where a bare cast would give a negative number.
  return static_cast<std::int32_t>(count < most ? count : most);
}

std::int32_t ChildCountAttribute::DoGetValue(const Node* note) const {
  return note != nullptr ? note->GetOriginal()->ChildCount() : 0;
}

std::int32_t DescendantCountAttribute::DoGetValue(const Node* note) const {
  return note != nullptr ? note->GetOriginal()->Descendants() : 0;
}

// Outline orders are unsigned: the value keeps the same 32 bits.
std::int32_t OutlineOrderAttribute::DoGetValue(const Node* note) const {
  // Orders from 2,147,483,648 up come out negative: 4,294,967,295 reads as -1. NumbersInOrder
  // compares these same signed numbers, so it agrees with the sort keys.
  return note != nullptr ? static_cast<std::int32_t>(note->GetOutlineOrder()) : 0;
}

std::int32_t OutlineDepthAttribute::DoGetValue(const Node* note) const {
  std::int32_t depth = 0;
  // A child of a top-level note takes two steps, itself and its father, before the root stops the
  // walk, and so gives 2. The null test ends the walk for a null note or a chain that has no root.
  for (const Node* step = note; step != nullptr && !step->IsRoot(); step = step->Father()) ++depth;
  return depth;
}

std::int32_t SiblingOrderAttribute::DoGetValue(const Node* note) const {
  if (note == nullptr) return 0;
  std::int32_t order = 1;
  // Walks back through the elder brothers, so a read costs more the later the note stands: a third
  // child passes two and gives 3.
  for (const Node* elder = note->ElderBrother(); elder != nullptr; elder = elder->ElderBrother()) {
    ++order;
  }
  return order;
}

std::int32_t InboundLinksAttribute::DoGetValue(const Node* note) const {
  if (note == nullptr) return 0;
  return Count(note->GetOriginal()->InboundLinks().OmitPrototypes().size());
}

std::int32_t OutboundLinksAttribute::DoGetValue(const Node* note) const {
  if (note == nullptr) return 0;
  return Count(note->GetOriginal()->OutboundLinks().OmitPrototypes().OmitWebLinks().size());
}

std::int32_t WebLinksAttribute::DoGetValue(const Node* note) const {
  if (note == nullptr) return 0;
  const LinkBundle links = note->GetOriginal()->OutboundLinks();
  std::size_t webLinks = 0;
  // Counts the web links directly, the very ones OutboundLinksAttribute leaves out, so no link is
  // counted under both.
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (links[i]->IsWebLink()) ++webLinks;
  }
  return Count(webLinks);
}

std::int32_t TextLengthAttribute::DoGetValue(const Node* note) const {
  return note != nullptr ? Count(note->GetOriginal()->GetContent().TextSize()) : 0;
}

std::int32_t WordCountAttribute::DoGetValue(const Node* note) const {
  return note != nullptr ? note->GetOriginal()->WordCount() : 0;
}

const Value* DisplayNameAttribute::ValueFor(const Node* note) const {
  return Hold(StringValue::CreateFor(note != nullptr ? note->DisplayName() : std::string()));
}

namespace {

Attribute* CategoryOf(Props& props, const std::string& name) {
  Attribute* category = props.GetAttribute(name);
  // An existing category is reused. The result of GetAttribute is used without a null test, so an
  // unknown name is expected to give an invalid definition and not null.
  return category->IsValid() ? category : props.CreateBasicAttribute(name);
}

template <typename Kind>
Attribute* Add(Props& props, Attribute* category, const char* name, int type) {
  // The false makes each of these definitions not editable; the definition is returned so that the
  // caller can set more on it.
  return props.AddAttribute(new Kind(name, category, false, type));
}

}  // namespace

void AddComputedAttributes(Props& props) {
  Attribute* general = CategoryOf(props, "General");
  Attribute* textual = CategoryOf(props, "Textual");
  Add<DisplayNameAttribute>(props, general, "DisplayName", Value::kText);
  Add<ChildCountAttribute>(props, general, "ChildCount", Value::kNumber);
  Add<DescendantCountAttribute>(props, general, "DescendantCount", Value::kNumber);
  Add<OutlineOrderAttribute>(props, general, "OutlineOrder", Value::kNumber);
  Add<OutlineDepthAttribute>(props, general, "OutlineDepth", Value::kNumber);
  Add<SiblingOrderAttribute>(props, general, "SiblingOrder", Value::kNumber);
  Add<InboundLinksAttribute>(props, general, "InboundLinkCount", Value::kNumber);
  Add<OutboundLinksAttribute>(props, general, "OutboundLinkCount", Value::kNumber);
  Add<WebLinksAttribute>(props, general, "WebLinkCount", Value::kNumber);
  Add<TextLengthAttribute>(props, textual, "TextLength", Value::kNumber);
  Add<WordCountAttribute>(props, textual, "WordCount", Value::kNumber);
  // A definition of its own that gives the same count as "WordCount": it holds its own last
  // answer, and hiding it in editors leaves the other one shown.
  Add<WordCountAttribute>(props, textual, "Wordcount", Value::kNumber)->VisibleInEditor(false);
}

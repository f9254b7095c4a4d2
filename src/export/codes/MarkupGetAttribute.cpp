/*
 * Reads one attribute of a target note to write it, test it or give it as a number. The
 * constructors settle attribute and format from the arguments; after that each query asks the
 * virtual Target for the note and reads from what it answers. The getfor variant overrides only
 * Target, and AppendValue is the one caller that passes true for writing.
 */
#include "export/codes/MarkupGetAttribute.h"

#include "model/notes/Node.h"

namespace {

const char* const kDefaultFormat = "d M y t";
// Where get's attribute stands among its arguments, and getfor's after the
// designator.
constexpr std::size_t kGetAttributeItem = 0;
constexpr std::size_t kGetForAttributeItem = 1;

// The attribute a code names: get's whole argument text when it has no
// format, else the item at `at`.
std::string AttributeNamed(const std::string& arguments, const ArgList& items, std::size_t at) {
  // With get(Width) there is one item, so the whole text names the attribute; with a format added
  // there are two, and item 0 does. For getfor, at is 1 and the item is taken whatever the count.
  return at == kGetAttributeItem && items.size() < 2 ? arguments : items.at(int(at));
}

}  // namespace

MarkupGetAttribute::MarkupGetAttribute(std::string name, std::string arguments)
    : MarkupGetAttribute(std::move(name), std::move(arguments), kGetAttributeItem) {}

MarkupGetAttribute::MarkupGetAttribute(std::string name, std::string arguments,
                                       std::size_t attributeItem)
    : MarkupExportElement(std::move(name), std::move(arguments)),
      attribute_(AttributeNamed(arguments_, argumentList_, attributeItem)) {
  // The format follows the attribute: item 1 for get, item 2 for getfor, which therefore needs
  // three items to have one.
  if (argumentList_.size() > attributeItem + 1)
    format_ = TrimQuotes(argumentList_.at(int(attributeItem + 1)));
  // Tested after trimming, so a format that trims to nothing gets the default too.
  if (format_.empty()) format_ = kDefaultFormat;
}

const Node* MarkupGetAttribute::Target(const Node* note, const ExportTemplate*, bool) const {
  return note;
}

bool MarkupGetAttribute::Eval(const Node* note, const ExportTemplate* context) const {
  const Node* target = Target(note, context, false);
  return target != nullptr && attribute_.Boolean(target);
}

std::string MarkupGetAttribute::ExportValue(const Node* note,
                                            const ExportTemplate* context) const {
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void MarkupGetAttribute::AppendValue(std::string& out, const Node* note,
                                     const ExportTemplate* context) const {
  const Node* target = Target(note, context, true);
  if (target == nullptr) return;
  std::string scratch;
  // The filter is given the target, not the note, so codes held in the value are expanded for the
  // note the value came from.
  AppendEntityFiltered(out, Unlent(attribute_.ExportText(target, format_, scratch), scratch),
                       target, context);
}

long MarkupGetAttribute::AsNumber(const Node* note, const ExportTemplate* context) const {
  const Node* target = Target(note, context, false);
  return target != nullptr ? static_cast<long>(target->GetDate(attribute_.Name()).GetNew()) : 0;
}

// The base constructor must not call Target: this class's override is not in force yet and
// designator_ is not set.
MarkupGetAttributeFrom::MarkupGetAttributeFrom(std::string name, std::string arguments)
    : MarkupGetAttribute(std::move(name), std::move(arguments), kGetForAttributeItem),
      designator_(TrimQuotes(argumentList_.at(0))) {}

// A written value has the designator's codes evaluated without a template
// first.
const Node* MarkupGetAttributeFrom::Target(const Node* note, const ExportTemplate* context,
                                           bool writing) const {
  return writing ? GetNodeNamedUntemplated(note, designator_, context, true)
                 : GetNodeNamed(note, designator_, context, true);
}

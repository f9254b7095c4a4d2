/*
 * Builds HTML anchors to other notes' pages, singly or as lists, and registers the codes that do
 * so, including those of the link lists. MarkupList holds the four wrapping texts and resolves
 * them per note through Chosen; its subclasses walk the outline and put Anchor between the item
 * texts. Eval tells whether a list is worth writing, and ExportValue writes it, skipping notes
 * that are not exportable.
 */
#include "export/codes/MarkupList.h"

#include <algorithm>
#include <vector>

#include "export/codes/ExportableNote.h"
#include "export/codes/MarkupLinkList.h"
#include "export/html/HTMLMarkup.h"
#include "export/templates/CodeTable.h"
#include "export/templates/ExportTemplate.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"

MarkupList::MarkupList(std::string name, std::string arguments)
    : MarkupWithArgumentList(std::move(name), std::move(arguments)) {
  // The array order fixes which argument sets which text. With two arguments only the list start
  // and item start change; the other two stay "default" and come from the note's attributes.
  std::string* texts[] = {&start_, &itemStart_, &itemEnd_, &end_};
  for (std::size_t index = 0; index < 4 && index < argumentList_.size(); ++index) {
    *texts[index] = TrimQuotes(argumentList_.at(static_cast<int>(index)));
  }
}

std::string MarkupList::Chosen(const std::string& text, const Node* note, const char* attribute) {
  // The match is exact, so an empty text is kept as empty and does not bring in the attribute.
  return note != nullptr && text == "default" ? note->GetString(attribute) : text;
}

std::string MarkupList::Prefix(const Node* note) const {
  return Chosen(start_, note, "HTMLListStart");
}

std::string MarkupList::ItemPrefix(const Node* note) const {
  return Chosen(itemStart_, note, "HTMLListItemStart");
}

std::string MarkupList::ItemSuffix(const Node* note) const {
  return Chosen(itemEnd_, note, "HTMLListItemEnd");
}

std::string MarkupList::Suffix(const Node* note) const {
  return Chosen(end_, note, "HTMLListEnd");
}

std::string MarkupList::ExportLink(const Link* link, const std::string& url) const {
  // The link's own texts are the user's: a quote in one must not end its value.
  std::string anchor = "<a href=\"" + HTMLMarkup::EncodeQuotes(url) + "\"";
  // Class, title and frame are written only when they hold something, which keeps empty attributes
  // out of the anchor.
  if (const std::string css = link->GetCSSClass(); !css.empty()) {
    anchor += " class=\"" + HTMLMarkup::EncodeQuotes(css) + "\" ";
  }
  if (const std::string title = link->Title(); !title.empty()) {
    anchor += " title=\"" + HTMLMarkup::EncodeQuotes(title) + "\"";
  }
  if (const std::string frame = link->Target(); !frame.empty()) {
    anchor += " target=\"" + HTMLMarkup::EncodeQuotes(frame) + "\"";
  }
  return anchor + ">";
}

std::string MarkupList::Anchor(const Node* target, const Node* note,
                               const ExportTemplate* context) const {
  return "<a href=\"" + context->URLFor(target, note) + "\">" +
         EntityFilter(target->Name(), note, context) + "</a>";
}

std::string MarkupLinkTo::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr || argumentList_.empty()) return {};
  // Passing false makes a designator that names nothing fall back to the note itself.
  const Node* target = GetNode(note, context, false);
  std::string text;
  if (argumentList_.size() >= 2)
    text = EvaluateArgument(TrimQuotes(argumentList_.at(1)), note, context);
  // This also covers a second argument that evaluates to nothing, so the anchor does not end up
  // without words because of it.
  if (text.empty()) text = target->Name();
  std::string css;
  if (argumentList_.size() >= 3)
    css = EvaluateArgument(TrimQuotes(argumentList_.at(2)), note, context);
  // The address is worked out from the page being written, not from the note: the two differ when
  // the note's text is included in another page.
  std::string anchor = "<a href=\"" + context->URLFor(target, context->Exporting()) + "\" ";
  if (!css.empty()) anchor += " class=\"" + css + "\" ";
  return anchor + ">" + EntityFilter(text, note, context) + "</a>";
}

bool MarkupAncestors::Eval(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr || !context->HasChildLinks()) return false;
  const Node* parent = note->GetOriginal()->Father();
  // The root has no father and does not count as an ancestor. With root, A and B nested in that
  // order, B has one to show (A), while A has none.
  return parent != nullptr && parent->Father() != nullptr;
}

std::string MarkupAncestors::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr) return {};
  std::vector<const Node*> chain;
  // Climbing collects the nearest ancestor first and stops short of the root. For a note below B,
  // below A, the chain is B, A, and the reversal turns it into A, B.
  for (const Node* above = note->Father(); above != nullptr && above->Father() != nullptr;
       above = above->Father()) {
    chain.push_back(above);
  }
  std::reverse(chain.begin(), chain.end());
  std::string list = Prefix(note);
  for (const Node* ancestor : chain) {
    if (!ExportableNote(ancestor)) continue;
    list += ItemPrefix(note) + Anchor(ancestor, note, context) + ItemSuffix(note);
  }
  return list + Suffix(note);
}

bool MarkupSiblings::Eval(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr || !context->HasChildLinks()) return false;
  const Node* parent = note->GetOriginal()->Father();
  // The count includes the note itself, so one child means no siblings.
  return parent != nullptr && parent->ChildCount() > 1;
}

std::string MarkupSiblings::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr || note->Father() == nullptr) return {};
  std::string list = EvaluateArgument(Prefix(note), note, context);
  const Node* self = note->GetOriginal();
  for (const Node* sibling = note->Father()->Son(); sibling != nullptr;
       sibling = sibling->Brother()) {
    if (!ExportableNote(sibling)) continue;
    // The item texts are chosen from the note's attributes but evaluated for the sibling, so codes
    // inside them speak of the sibling.
    list += EvaluateArgument(ItemPrefix(note), sibling, context);
    // Originals are compared, so an alias of the note among its siblings is also written without
    // an anchor.
    if (sibling->GetOriginal() == self) {
      list += EntityFilter(sibling->Name(), note, context);
    } else {
      list += Anchor(sibling, note, context);
    }
    list += EvaluateArgument(ItemSuffix(note), sibling, context);
  }
  return list + EvaluateArgument(Suffix(note), note, context);
}

bool MarkupChildLinks::Eval(const Node* note, const ExportTemplate* context) const {
  // The context may be null here; its child link setting is then simply not asked. ExportValue,
  // which needs it for addresses, returns nothing in that case.
  if (note == nullptr || (context != nullptr && !context->HasChildLinks())) return false;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    // One exportable child is enough, and children that cannot be exported do not make the test
    // true.
    if (ExportableNote(child)) return true;
  }
  return false;
}

std::string MarkupChildLinks::ExportValue(const Node* note, const ExportTemplate* context) const {
  if (note == nullptr || context == nullptr || note->Son() == nullptr ||
      !context->HasChildLinks()) {
    return {};
  }
  std::string list = EvaluateArgument(Prefix(note), note, context);
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (!ExportableNote(child)) continue;
    // Unlike in MarkupSiblings, the item texts are evaluated for the listing note, not for the
    // child.
    list += EvaluateArgument(ItemPrefix(note), note, context) + Anchor(child, note, context) +
            EvaluateArgument(ItemSuffix(note), note, context);
  }
  return list + EvaluateArgument(Suffix(note), note, context);
}

// Connects each code name with the class that runs it. The names "basiclinks" and "outboundlinks"
// share one class, so a change to MarkupBasicLinks affects both.
void RegisterLinkListCodes(CodeTable& table) {
  table.Register<MarkupLinkTo>("linkto");
  table.Register<MarkupAncestors>("ancestors");
  table.Register<MarkupSiblings>("siblings");
  table.Register<MarkupChildLinks>("childlinks");
  table.Register<MarkupBasicLinks>("basiclinks");
  table.Register<MarkupBasicLinks>("outboundlinks");
  table.Register<MarkupInboundLinks>("inboundlinks");
  table.Register<MarkupInboundTextLinks>("inboundtextlinks");
  table.Register<MarkupOutboundTextLinks>("outboundtextlinks");
  table.Register<MarkupInboundBasicLinks>("inboundbasiclinks");
  table.Register<MarkupOutboundBasicLinks>("outboundbasiclinks");
  table.Register<MarkupWebLinks>("outboundweblinks");
}

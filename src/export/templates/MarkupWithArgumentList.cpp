/*
 * Parses the argument items into child containers at construction, so that evaluating an argument
 * later is only a matter of exporting the child of the same index.
 */
#include "export/templates/MarkupWithArgumentList.h"

#include <memory>

#include "export/templates/LiteralElement.h"

MarkupWithArgumentList::MarkupWithArgumentList(std::string name, std::string arguments)
    : MarkupExportElement(std::move(name), std::move(arguments)) {
  for (std::size_t index = 0; index < argumentList_.size(); ++index) {
    std::unique_ptr<ExportElement> item = FromText(argumentList_[static_cast<int>(index)]);
    // An item that yields no element still gets a container: skipping it would shift every later
    // child away from its item's index.
    if (item == nullptr) item = std::make_unique<ExportElement>();
    // An empty item is an empty text, which is false, not an empty container,
    // which would be true.
    if (item->GetChildren().empty()) item->Add(std::make_unique<LiteralElement>(std::string()));
    Add(std::move(item));
  }
}

std::string MarkupWithArgumentList::ExportValue(const Node* note,
                                                const ExportTemplate* context) const {
  return Eval(note, context) ? " true " : " false ";
}

std::string MarkupWithArgumentList::ArgumentValue(std::size_t index, const Node* note,
                                                  const ExportTemplate* context) const {
  // The children are counted, not the argument list; the constructor adds exactly one per item.
  if (index >= children_.size()) return {};
  return children_[index]->ExportValue(note, context);
}

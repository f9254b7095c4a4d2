/*
 * Evaluates the first argument item for a note and passes the text through the transformer the
 * element owns. AppendValue does the work, ExportValue gathers it in a string and Eval tests that
 * string, so using a filter as a condition costs a full evaluation. The subclasses add nothing but
 * the transformer they hand to the base constructor.
 */
#include "export/codes/MarkupFilter.h"

#include "export/templates/CodeTable.h"
#include "export/templates/ScratchText.h"
#include "model/values/Transformer.h"

MarkupFilter::MarkupFilter(std::string name, std::string arguments,
                           std::unique_ptr<Transformer> transformer)
    : MarkupExportElement(std::move(name), std::move(arguments)),
      transformer_(std::move(transformer)) {}

// Defined here because the header only declares Transformer, and destroying the unique_ptr needs
// the complete type.
MarkupFilter::~MarkupFilter() = default;

bool MarkupFilter::Eval(const Node* note, const ExportTemplate* context) const {
  // Only the length counts: a filter that yields the word false is still true as a condition.
  return !ExportValue(note, context).empty();
}

std::string MarkupFilter::ExportValue(const Node* note, const ExportTemplate* context) const {
  std::string value;
  AppendValue(value, note, context);
  return value;
}

void MarkupFilter::AppendValue(std::string& out, const Node* note,
                               const ExportTemplate* context) const {
  ScratchText argument;
  // Guards the access to item 0. Without an item the transformer still runs, on the scratch text
  // as it stands.
  if (!arguments_.empty() && !argumentList_.empty()) {
    AppendArgument(argument.Text(), argumentList_[0], note, context);
  }
  // The transformer sees the evaluated argument alone, so text already in out is left as it was.
  out += Transform(argument.Text());
}

void MarkupFilter::SetTransform(std::unique_ptr<Transformer> transformer) {
  // Passing null is allowed and makes the filter hand its text through.
  transformer_ = std::move(transformer);
}

std::string MarkupFilter::GetArgument(const Node* note, const ExportTemplate* context) const {
  if (arguments_.empty() || argumentList_.empty()) return {};
  return EvaluateArgument(argumentList_[0], note, context);
}

std::string MarkupFilter::Transform(const std::string& text) const {
  return transformer_ ? (*transformer_)(text) : text;
}

MarkupFilterLowercase::MarkupFilterLowercase(std::string name, std::string arguments)
    : MarkupFilter(std::move(name), std::move(arguments), std::make_unique<TransformerLowerCase>()) {}

MarkupFilterUppercase::MarkupFilterUppercase(std::string name, std::string arguments)
    : MarkupFilter(std::move(name), std::move(arguments), std::make_unique<TransformerUpperCase>()) {}

MarkupFilterCapitalize::MarkupFilterCapitalize(std::string name, std::string arguments)
    : MarkupFilter(std::move(name), std::move(arguments),
                   std::make_unique<TransformerCapitalize>()) {}

MarkupFilterFirstWord::MarkupFilterFirstWord(std::string name, std::string arguments)
    : MarkupFilter(std::move(name), std::move(arguments), std::make_unique<TransformerFirstWord>()) {}

MarkupFilterLastWord::MarkupFilterLastWord(std::string name, std::string arguments)
    : MarkupFilter(std::move(name), std::move(arguments), std::make_unique<TransformerLastWord>()) {}

void RegisterWordFilterCodes(CodeTable& table) {
  table.Register<MarkupFilterLowercase>("lowercase");
  table.Register<MarkupFilterUppercase>("uppercase");
  table.Register<MarkupFilterCapitalize>("capitalize");
  table.Register<MarkupFilterFirstWord>("firstword");
  table.Register<MarkupFilterLastWord>("lastword");
}

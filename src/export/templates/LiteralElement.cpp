/*
 * Writes template text unchanged and, when the text stands as a condition, judges it by falling
 * from one reading to the next. The text is fixed at construction; one read from a stream has its
 * doubled carets already reduced.
 */
#include "export/templates/LiteralElement.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "export/templates/AbstractHTMLView.h"
#include "export/templates/LiteralElementParser.h"
#include "language/queries/AgentQuery.h"
#include "model/notes/Node.h"

LiteralElement::LiteralElement(std::string text) : text_(std::move(text)) {}

LiteralElement::LiteralElement(std::istream& in) : text_(LiteralElementParser(in).Token()) {}

bool LiteralElement::Eval(const Node* note, const ExportTemplate* context) const {
  // A matching attribute settles the answer even when its value is false; the readings below are
  // then not tried.
  if (note != nullptr && note->GetHypertext() != nullptr && note->HasAttribute(text_)) {
    return note->GetBoolean(text_);
  }
  // Keeps an empty condition from being compiled as a query.
  if (text_.empty()) return false;
  if (note != nullptr && note->GetHypertext() != nullptr) {
    try {
      AgentQuery query(note->GetHypertext(), nullptr, text_, true);
      if (query.IsValid()) {
        std::vector<std::string> groups;
        return query.Eval(note, groups);
      }
    } catch (...) {
      // A literal that is no query is judged as text.
    }
  }
  // isspace is undefined for negative values, hence the cast.
  return std::any_of(text_.begin(), text_.end(),
                     [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

short LiteralElement::Export(std::ostream& out, const Node* note, const ExportTemplate* context,
                             AbstractHTMLView* view) const {
  if (view != nullptr) view->Add(this, text_);
  out << text_;
  return 0;
}

std::string LiteralElement::ExportValue(const Node* note, const ExportTemplate* context) const {
  return text_;
}

// A run of literal template text, written as it stands. As the first element
// of a condition its truth is that of an attribute, a query or plain text.
#pragma once

#include <istream>
#include <string>

#include "export/templates/ExportElement.h"

class LiteralElement : public ExportElement {
 public:
  explicit LiteralElement(std::string text);
  // Reads one literal run from the stream.
  explicit LiteralElement(std::istream& in);

  int Type() const override { return kLiteral; }
  // A boolean attribute of that name; else, for a note, a valid query of the
  // action language; else whether the text holds anything but white space.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  short Export(std::ostream& out, const Node* note, const ExportTemplate* context,
               AbstractHTMLView* view) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override {
    out += text_;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

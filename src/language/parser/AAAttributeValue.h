// An attribute reference: $Name, or $Name(designator) to read the attribute of
// the note the designator names. An attribute the document does not define reads
// as its own reference text; a designator that names no note reads as nothing.
// Date attributes come out in the short date and time form; numbers with every
// digit, so that arithmetic and copies lose none.
#pragma once

#include <string>
#include <string_view>

#include "language/parser/AAExpression.h"
#include "model/attributes/AttributeBinding.h"

class AAAttributeValue : public AAExpression {
 public:
  // token: the reference with its "$"; designator: empty for the note itself.
  AAAttributeValue(const std::string& token, const std::string& designator);

  std::string Value(Node* note, Groups& groups) override;
  // A number the note holds is read without its text when the text would give
  // it back exactly.
  double Number(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
  // The note's own value of a stored-only definition that is not a date (whose
  // text may name other attributes).
  bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) override;

  // The definition the reference reads when it names the note's own attribute
  // (no designator, not the name) and the note's document defines it; null for
  // the rest.
  const Attribute* OwnDefinition(Node* note);
  // What Number and Value read from the note's value of a definition that is
  // not a date; the text is lent from the value when it keeps one, and made in
  // scratch otherwise.
  static double NumberOf(const Node& note, const Attribute* attribute);
  static std::string_view TextOf(const Node& note, const Attribute* attribute,
                                 std::string& scratch);

 private:
  std::string designator_;
  std::string name_;
  // Names read the original of an alias.
  bool isName_;
  AttributeBinding binding_;
};

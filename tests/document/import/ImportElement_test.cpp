/*
 * Parses import templates, which mix literal text with fields between carets, and checks what they
 * write for a map of field values. FromStream builds a root element whose children are literals
 * and fields; Import writes their values to a stream, and ImportValue returns the same text as a
 * string. Further tests look at the element tree itself, where a field's arguments are kept both
 * as raw text and as child elements.
 */
#include "document/import/ImportElement.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Writes the template both ways and expects the same text from each. The root is used without a
// null check, so the stream must be a good one, as a new string stream is.
std::string Written(const std::string& templateText, const ImportMap& map) {
  std::istringstream in(templateText);
  const std::unique_ptr<ImportElement> root = ImportElement::FromStream(in);
  std::ostringstream out;
  EXPECT_EQ(root->Import(out, map), 0);
  EXPECT_EQ(root->ImportValue(map), out.str());
  return out.str();
}

TEST(ImportElementTest, TemplatesWriteLiteralsAndTheMapsFields) {
  // Field names match by case, so ^Title^ finds nothing here and writes nothing, as does the
  // unknown ^author^.
  const ImportMap map = {{"title", "News"}, {"link", "http://x"}, {"Body", "b"}};
  struct Case {
    const char* templateText;
    const char* written;
  };
  // In the case with quotes and nested parentheses, the quoted ) does not count and (c) is a
  // nested pair, so the last ) ends the arguments and "News|" is written. A doubled caret is one
  // literal caret, \n and \r both write a carriage return, and a field left open at the end still
  // writes its value.
  for (const Case& each : {
           Case{"Title: ^title^\\r^author^", "Title: News\r"},
           Case{"a^^b", "a^b"},
           Case{"^^start", "^start"},
           Case{"^ title^", "News"},
           Case{"^Title^", ""},
           Case{"^title(plain)^", "News"},
           Case{"^title(\"a)b\" (c))^|", "News|"},
           Case{"x\\^title^y", "x^title"},
           Case{"^title ^link^", "News http://x"},
           Case{"\\n\\t\\\\", "\rt\\"},
           Case{"end\\", "end\\"},
           Case{"^title", "News"},
           Case{"^", ""},
           Case{"^title(open", "News"},
       }) {
    EXPECT_EQ(Written(each.templateText, map), each.written) << each.templateText;
  }
}

// A backslash takes the next byte literally: an escaped caret neither starts
// nor ends a field, and an escaped parenthesis or quote does not end arguments.
TEST(ImportElementTest, AnEscapedCaretIsWrittenAndWhatFollowsIsKept) {
  // The second key contains a caret, which a template can reach by escaping it inside the field's
  // name.
  const ImportMap map = {{"title", "News"}, {"a^b", "caret"}};
  struct Case {
    const char* templateText;
    const char* written;
  };
  // In ^title(\"x)^. the escaped quote opens no quotation, so the ) after x ends the arguments and
  // "News." is written.
  for (const Case& each : {
           Case{"a\\^b", "a^b"},
           Case{"\\^title\\^ is ^title^", "^title^ is News"},
           Case{"^a\\^b^!", "caret!"},
           Case{"^title(a\\)b)^.", "News."},
           Case{"^title(\\\"x)^.", "News."},
           Case{"1 \\^ 2 \\\\ 3", "1 ^ 2 \\ 3"},
       }) {
    EXPECT_EQ(Written(each.templateText, map), each.written) << each.templateText;
  }
  // Looks at the argument's own element, because arguments do not show in what the field writes.
  std::istringstream in("^title(a\\^b)^");
  const std::unique_ptr<ImportElement> root = ImportElement::FromStream(in);
  ASSERT_EQ(root->Children().size(), 1u);
  const ImportElement& field = *root->Children()[0];
  ASSERT_EQ(field.Children().size(), 1u);
  EXPECT_EQ(field.Children()[0]->ImportValue(map), "a^b");
}

TEST(ImportElementTest, FieldsKeepTheirArgumentsAsTextAndAsElements) {
  std::istringstream in("^title(Plain \"x)\" ^link^)^");
  const std::unique_ptr<ImportElement> root = ImportElement::FromStream(in);
  ASSERT_EQ(root->Children().size(), 1u);
  const auto* field = dynamic_cast<const ImportFieldElement*>(root->Children()[0].get());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Name(), "title");
  // The raw text keeps its quotes and carets as written, while the children split it into a
  // literal and the field for link.
  EXPECT_EQ(field->Arguments(), "Plain \"x)\" ^link^");
  // Arguments are matched without regard to case: the template says "Plain".
  EXPECT_TRUE(field->HasArgument("plain"));
  EXPECT_FALSE(field->HasArgument("fancy"));
  ASSERT_EQ(field->Children().size(), 2u);
  EXPECT_EQ(field->Children()[0]->Type(), LiteralImport::kType);
  // A field evaluates as true even when the map is empty.
  EXPECT_TRUE(field->Eval({}));
  EXPECT_FALSE(root->HasElse());
}

TEST(ImportElementTest, AFailedStreamGivesNoTemplateAndDeepArgumentsEndWithoutRecursion) {
  std::istringstream failed;
  failed.setstate(std::ios::failbit);
  EXPECT_EQ(ImportElement::FromStream(failed), nullptr);
  std::string deep;
  // Opens 100000 fields, each inside the arguments of the one before, and closes none. Arguments
  // add nothing to the output, so the outermost field writes a single "A".
  for (int i = 0; i < 100000; ++i) deep += "^a(";
  EXPECT_EQ(Written(deep, {{"a", "A"}}), "A");
}

}  // namespace

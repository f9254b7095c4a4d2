// A list gathered value by value gives the text and the count that gathering
// the values into an ArgList and splitting its text again always gave.
#include "foundation/text/ListText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/ArgList.h"

namespace {
struct Gathered {
  std::string text;
  std::size_t count;
};

// What a list of the values gave before: each value added to an ArgList, the
// list written with ";", and that text split again to count it.
Gathered ThroughArgList(const std::vector<std::string>& values) {
  ArgList items;
  for (const std::string& value : values) items.Add(value, ';');
  const std::string text = items.ToString(";");
  return {text, ArgList(text, ';').size()};
}

Gathered ThroughListText(const std::vector<std::string>& values) {
  ListText counted;
  ListText written;
  for (const std::string& value : values) {
    counted.Add(value);
    written.Add(value);
  }
  return {written.TakeText(), counted.Count()};
}

TEST(ListTextTest, GivesWhatAnArgListGave) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"", "a", ""},
      {"a;b", " c ; ;d ", "e"},
      {"\xC2\xA0trimmed\xC2\xA0", "\t tab\t"},
      {"a", "\"quoted;kept\"", "b"},
      {"\"open", "closed\""},
      {"(grouped;kept)", "x"},
      {"back\\;slash", "after"},
      {"ends\\", ";next"},
      {"'single", "quote'"},
      {"{brace;kept}", "y"},
      {"plain", "plain", "plain"},
  };
  for (const std::vector<std::string>& values : cases) {
    std::string shown;
    for (const std::string& value : values) shown += "[" + value + "]";
    SCOPED_TRACE(shown);
    const Gathered expected = ThroughArgList(values);
    const Gathered gathered = ThroughListText(values);
    EXPECT_EQ(gathered.text, expected.text);
    EXPECT_EQ(gathered.count, expected.count);
  }
}
}  // namespace

// A note's values stay in name order and one per name, whatever order they are
// given in: in order (each after the last, as a note being read is given
// them), backwards, mixed, and with names given again.
#include "model/notes/NoteValues.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/attributes/BasicAttribute.h"
#include "model/values/Value.h"

namespace {

TEST(NoteValuesTest, EntriesStayInNameOrderWithTheLastValueGivenToEachName) {
  std::map<std::string, std::unique_ptr<BasicAttribute>> attributes;
  for (const char* name : {"Color", "Cost", "Created", "ID", "Name", "Xpos", "Ypos", "black",
                           "blue", "red", "yellow", "zebra"}) {
    attributes[name] = std::make_unique<BasicAttribute>(name, nullptr, true, Value::kText);
  }
  // Values told apart by address; the entries only lend them.
  const Value* const kFirst = Value::True();
  const Value* const kLater = Value::False();
  const std::vector<std::vector<std::string>> orders = {
      {"Color", "Cost", "Created", "ID", "Name", "Xpos", "Ypos", "black", "blue", "red"},
      {"zebra", "yellow", "red", "blue", "black", "Ypos", "Xpos", "Name", "ID", "Created", "Cost"},
      {"Name", "Color", "red", "Cost", "zebra", "Created", "black", "ID", "Ypos", "blue", "Xpos"},
      {"Color", "Name", "Color", "black", "Name", "red", "red", "Cost"},
      {"black"},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front() + " first, " + std::to_string(order.size()) + " given");
    NoteValues values;
    std::map<std::string, const Value*> expected;
    for (const std::string& name : order) {
      const Value* value = expected.count(name) != 0 ? kLater : kFirst;
      values[attributes[name].get()] = value;
      expected[name] = value;
    }
    ASSERT_EQ(values.size(), expected.size());
    std::vector<std::string> names;
    for (const auto& [attribute, value] : values) {
      names.push_back(attribute->Name());
      EXPECT_EQ(value, expected[attribute->Name()]) << attribute->Name();
    }
    std::vector<std::string> sorted;
    for (const auto& [name, value] : expected) sorted.push_back(name);
    EXPECT_EQ(names, sorted);
    for (const auto& [name, attribute] : attributes) {
      const bool held = expected.count(name) != 0;
      EXPECT_EQ(values.find(attribute.get()) != values.end(), held) << name;
    }
  }
}

}  // namespace

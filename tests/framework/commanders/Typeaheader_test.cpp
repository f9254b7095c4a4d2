#include "framework/commanders/Typeaheader.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/Tellable.h"
#include "framework/commanders/EventRecord.h"
#include "framework/FrameworkTest.h"

namespace {

// A list that selects the first name beginning with the typed text.
class NameList : public Tellable {
 public:
  NameList() : typeahead(this) {}

  void ShowTypeahead() override { shown.push_back(typeahead.Get()); }
  void DoTypeahead() override {
    ++selections;
    const std::string& prefix = typeahead.Get();
    for (const std::string& name : names) {
      if (name.compare(0, prefix.size(), prefix) == 0) {
        selected = name;
        return;
      }
    }
  }
  void HandleBackspace() override { ++backspaces; }

  std::vector<std::string> names{"apple", "banana", "blueberry", "caf\xC3\xA9"};
  Typeaheader typeahead;
  std::vector<std::string> shown;
  std::string selected;
  int selections = 0;
  int backspaces = 0;
};

class TypeaheaderTest : public FrameworkTest {
 protected:
  NameList list_;
};

}  // namespace

TEST_F(TypeaheaderTest, SelectsByTheTypedPrefixAtIdleTime) {
  EXPECT_TRUE(list_.typeahead.Typeahead(U'b'));
  clock_.AdvanceTicks(30);
  list_.typeahead.Update();
  EXPECT_EQ(list_.selected, "banana");
  EXPECT_TRUE(list_.typeahead.Typeahead(U'l'));
  clock_.AdvanceTicks(119);
  list_.typeahead.Update();
  EXPECT_EQ(list_.selected, "blueberry");
  EXPECT_EQ(list_.shown, (std::vector<std::string>{"b", "bl"}));
  // Still pending: every idle call selects again until the text is forgotten.
  list_.typeahead.Update();
  EXPECT_EQ(list_.selections, 3);
}

TEST_F(TypeaheaderTest, ForgetsTheTextAfterMoreThanTwoSeconds) {
  for (char32_t key : {U'a', U'b', U'c'}) {
    list_.typeahead.Typeahead(key);
    clock_.AdvanceTicks(100);
  }
  EXPECT_EQ(list_.typeahead.Get(), "abc");
  clock_.AdvanceTicks(20);  // 120 ticks since the last key: not yet more than the timeout
  list_.typeahead.Update();
  EXPECT_EQ(list_.typeahead.Get(), "abc");
  clock_.AdvanceTicks(1);
  list_.typeahead.Update();
  EXPECT_TRUE(list_.typeahead.empty());
  EXPECT_EQ(list_.shown.back(), "");
  // With nothing typed, idle time does nothing.
  const std::size_t shows = list_.shown.size();
  const int selections = list_.selections;
  clock_.AdvanceTicks(1000);
  list_.typeahead.Update();
  EXPECT_EQ(list_.shown.size(), shows);
  EXPECT_EQ(list_.selections, selections);
  // A fresh start after the pause.
  list_.typeahead.Typeahead(U'a');
  list_.typeahead.Update();
  EXPECT_EQ(list_.selected, "apple");
}

TEST_F(TypeaheaderTest, TimeoutHoldsAcrossAWrapOfTheTickCount) {
  clock_.SetTicks(0xFFFFFFF0u);
  list_.typeahead.Typeahead(U'b');
  clock_.AdvanceTicks(100);  // wraps past zero
  list_.typeahead.Update();
  EXPECT_EQ(list_.typeahead.Get(), "b");
  clock_.AdvanceTicks(21);
  list_.typeahead.Update();
  EXPECT_TRUE(list_.typeahead.empty());
}

TEST_F(TypeaheaderTest, NamedKeys) {
  list_.typeahead.Typeahead(U'b');
  struct Case {
    char32_t key;
    bool used;
  };
  // Backspace goes to the view; space, enter and return stay commands.
  for (const Case& c : {Case{8, false}, Case{U' ', false}, Case{3, false}, Case{13, false}}) {
    EXPECT_EQ(list_.typeahead.Typeahead(c.key), c.used) << int(c.key);
    EXPECT_EQ(list_.typeahead.Get(), "b");
  }
  EXPECT_EQ(list_.backspaces, 1);
  // Escape empties the text and is used.
  EXPECT_TRUE(list_.typeahead.Typeahead(27));
  EXPECT_TRUE(list_.typeahead.empty());
  EXPECT_EQ(list_.shown, (std::vector<std::string>{"b", ""}));
  list_.typeahead.Update();
  EXPECT_EQ(list_.selections, 0);
}

TEST_F(TypeaheaderTest, CharactersAreAddedAsUTF8) {
  list_.typeahead.Typeahead(U'c');
  list_.typeahead.Typeahead(U'a');
  list_.typeahead.Typeahead(U'f');
  EXPECT_TRUE(list_.typeahead.Typeahead(U'\u00E9'));
  list_.typeahead.Update();
  EXPECT_EQ(list_.selected, "caf\xC3\xA9");
  // Not characters at all: refused, and the text stays.
  EXPECT_FALSE(list_.typeahead.Typeahead(char32_t(0xD800)));
  EXPECT_FALSE(list_.typeahead.Typeahead(char32_t(0x110000)));
  EXPECT_EQ(list_.typeahead.Get(), "caf\xC3\xA9");
}

// Keys held with Control type control characters: kept (two of one kind
// make a view's shortcut), never shown.
TEST_F(TypeaheaderTest, ControlCharactersAreKeptButNotShown) {
  for (const char32_t key : {char32_t(U'b'), char32_t(5), char32_t(5), char32_t(0x7F), char32_t(U'l')}) {
    list_.typeahead.Typeahead(key);
  }
  EXPECT_EQ(list_.typeahead.Get(), "b\x05\x05\x7Fl");
  EXPECT_EQ(list_.typeahead.Shown(), "bl");
}

TEST_F(TypeaheaderTest, NeedsAView) {
  EXPECT_THROW(Typeaheader(nullptr), Failure);
}

// The view idles for its typeahead only while there is some.
TEST_F(TypeaheaderTest, WantsIdleTimeOnlyWhileItHoldsText) {
  EXPECT_EQ(list_.typeahead.TicksUntilUpdate(), Typeaheader::kNoUpdate);
  list_.typeahead.Typeahead(U'b');
  EXPECT_EQ(list_.typeahead.TicksUntilUpdate(), 0u);
  clock_.AdvanceTicks(Typeaheader::kTimeout + 1);
  list_.typeahead.Update();
  EXPECT_EQ(list_.typeahead.TicksUntilUpdate(), Typeaheader::kNoUpdate);
  list_.typeahead.Typeahead(U'c');
  list_.typeahead.Typeahead(EventRecord::kEscapeChar);
  EXPECT_EQ(list_.typeahead.TicksUntilUpdate(), Typeaheader::kNoUpdate);
}

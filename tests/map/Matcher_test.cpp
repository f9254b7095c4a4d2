#include "map/Matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/seams/Tellable.h"
#include "framework/commanders/Typeaheader.h"
#include "map/MapWorld.h"
#include "support/FakeClock.h"

namespace {

using map_test::MapWorld;

TEST(MatcherScore, RanksPrefixesThenContainmentThenLettersInOrder) {
  struct Case {
    std::string candidate;
    std::string typed;
    long score;
  };
  const std::vector<Case> cases = {
      {"abc", "abc", 0},
      {"abc", "ab", 1},             // begins with it: the surplus length
      {"xabc", "ab", 102},          // contains it after one letter
      {"axbxc", "abc", 202},        // letters in order, each one late
      {"xaybc", "abc", 101 + 101},  // skip to a, then "bc" one letter on
      {"abc", "", 3},
      {"", "a", Matcher::kNoMatch},
      {"abc", "z", Matcher::kNoMatch},
      {"Abc", "abc", Matcher::kNoMatch},  // bytes compare exactly
  };
  Matcher matcher;
  for (const Case& c : cases) {
    EXPECT_EQ(matcher.Score(c.candidate, c.typed), c.score) << c.candidate << " / " << c.typed;
  }
  // A tail that fails never beats a real match, however short the skips.
  EXPECT_GE(matcher.Score("ab", "ac"), Matcher::kNoMatch);
  EXPECT_GE(matcher.Score("xaxb", "abz"), Matcher::kNoMatch);
}

struct ChoiceCase {
  std::vector<std::string> names;  // offered in this order
  std::string typed;               // as the view hands it over, lower-cased
  std::string chosen;              // empty: no choice
};

TEST(MatcherChoice, ChoosesTheBestOfferedNote) {
  const std::vector<ChoiceCase> cases = {
      // An exact match wins at once, even after a longer prefix match.
      {{"Alphabet", "Alpha", "Al"}, "alpha", "Alpha"},
      // A prefix beats containment; the shorter prefix match beats a longer one.
      {{"xab", "abcd", "abc"}, "ab", "abc"},
      // Letters in order still choose when nothing better exists.
      {{"Zebra", "axbxc"}, "abc", "axbxc"},
      // The earliest of equal scores wins.
      {{"Tag", "Tab"}, "ta", "Tag"},
      // A typed text longer than every name chooses nothing.
      {{"ab", "abc"}, "abcd", ""},
      {{"Alpha"}, "q", ""},
      {{"Alpha"}, "", ""},
      // Only ASCII letters are lower-cased: accented capitals stay as they are.
      {{"École", "étude"}, "é", "étude"},
      {{"École"}, "école", ""},
      {{"École"}, "\xC3\x89" "cole", "École"},
  };
  for (const ChoiceCase& c : cases) {
    MapWorld world;
    Matcher matcher;
    for (const std::string& name : c.names) matcher.Add(&world.Make(name));
    Node* choice = matcher.Choice(c.typed);
    EXPECT_EQ(choice != nullptr ? choice->DisplayName() : "", c.chosen) << c.typed;
  }
}

TEST(MatcherChoice, NamesDifferingInCaseShareOneKeyAndTheLastAddedWins) {
  MapWorld world;
  Matcher matcher;
  Node& first = world.Make("Beta");
  Node& second = world.Make("BETA");
  matcher.Add(&first);
  matcher.Add(&second);
  EXPECT_EQ(matcher.Choice("beta"), &second);
  EXPECT_EQ(matcher.Choice("bet"), &second);
}

TEST(MatcherChoice, BareTextsAndAnUnnamedNoteNeverStandForAMiss) {
  MapWorld world;
  Matcher matcher;
  Node& unnamed = world.Make("");
  ASSERT_EQ(unnamed.DisplayName(), "");
  matcher.Add(&unnamed);
  matcher.Add(std::string("gamma"));
  EXPECT_EQ(matcher.Find("gam"), "gamma");
  EXPECT_EQ(matcher.Choice("gam"), nullptr);  // no note behind a bare text
  EXPECT_EQ(matcher.Choice("zzz"), nullptr);  // not the note with the empty name
  matcher.Clear();
  EXPECT_EQ(matcher.Find("gam"), "");
}

// A view that selects through a matcher what its type-ahead buffer holds.
class MatchingView : public Tellable {
 public:
  explicit MatchingView(Matcher& matcher) : matcher_(matcher), typed_(this) {}
  void ShowTypeahead() override {}
  void DoTypeahead() override { chosen = matcher_.Choice(Matcher::Key(typed_.Get())); }
  void Type(const std::string& keys) {
    for (char key : keys) typed_.Typeahead(char32_t(key));
    typed_.Update();
  }
  void Idle() { typed_.Update(); }
  const std::string& Typed() const { return typed_.Get(); }

  Node* chosen = nullptr;

 private:
  Matcher& matcher_;
  Typeaheader typed_;
};

TEST(MatcherTyping, ThePrefixTimesOutAfterAPauseAndTypingStartsAfresh) {
  FakeClockScope clock{STime()};
  MapWorld world;
  Matcher matcher;
  Node& banana = world.Make("Banana");
  Node& cherry = world.Make("Cherry");
  Node& bc = world.Make("BC Notes");
  for (Node* note : {&banana, &cherry, &bc}) matcher.Add(note);
  MatchingView view(matcher);

  struct Step {
    uint32_t pauseTicks;  // before the keys
    std::string keys;
    std::string typed;  // the buffer afterwards
    Node* chosen;
  };
  const std::vector<Step> steps = {
      {0, "B", "B", &banana},
      {Typeaheader::kTimeout, "C", "BC", &bc},  // a pause of exactly the timeout keeps it
      {Typeaheader::kTimeout + 1, "C", "C", &cherry},  // a longer one starts afresh
      {10, "h", "Ch", &cherry},
  };
  for (const Step& step : steps) {
    clock.Clock().AdvanceTicks(step.pauseTicks);
    view.Idle();
    view.Type(step.keys);
    EXPECT_EQ(view.Typed(), step.typed);
    EXPECT_EQ(view.chosen, step.chosen) << step.typed;
  }
}

}  // namespace

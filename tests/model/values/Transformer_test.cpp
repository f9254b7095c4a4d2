/*
 * Checks the transformers that turn a text, or a note, into the key it is sorted by. Create picks
 * one by name and falls back to the plain Transformer, which changes nothing. Calling a
 * transformer with a text gives a text key, while Do maps a note to the note that stands for it. A
 * sort applies the same transformer to both sides and compares the two keys.
 */
#include "model/values/Transformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "support/NoteWorld.h"

TEST(TransformerTest, CreateChoosesByExactName) {
  struct Case {
    const char* name;
    const std::type_info& kind;
  };
  // Names match exactly, by case and by blanks, and any other name gives the plain Transformer,
  // not null. That includes "uppercase", "capitalize" and "first word", although classes for them
  // exist and are tested directly below.
  const Case cases[] = {
      {"normal", typeid(Transformer)},
      {"", typeid(Transformer)},
      {"lowercase", typeid(TransformerLowerCase)},
      {"case-insensitive", typeid(TransformerLowerCase)},
      {"last word", typeid(TransformerLastWord)},
      {"original note", typeid(TransformerOriginal)},
      {"Lowercase", typeid(Transformer)},
      {"last  word", typeid(Transformer)},
      {"uppercase", typeid(Transformer)},
      {"capitalize", typeid(Transformer)},
      {"first word", typeid(Transformer)},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Transformer> transformer = Transformer::Create(c.name);
    // Must stop the test on null, because typeid of a dereferenced null pointer throws.
    ASSERT_NE(transformer, nullptr);
    EXPECT_EQ(typeid(*transformer), c.kind) << '"' << c.name << '"';
  }
}

TEST(TransformerTest, TextKeys) {
  const Transformer unchanged;
  const TransformerLowerCase lower;
  const TransformerUpperCase upper;
  const TransformerCapitalize capitalize;
  const TransformerFirstWord first;
  const TransformerLastWord last;
  struct Case {
    const Transformer& transform;
    std::string text;
    std::string key;
  };
  // Case changes follow Unicode and may lengthen the text, as "straße" becomes "STRASSE".
  // Capitalize differs: it joins the words with single blanks and raises only an ASCII first
  // letter, so "éclair" stays and "ABC" isn't lowered. First and last word split at any ASCII
  // white space, including vertical tab and form feed, and give the empty text if there is no
  // word.
  const Case cases[] = {
      {unchanged, " Grey  SEAL ", " Grey  SEAL "},
      {lower, "Grey SEAL", "grey seal"},
      {lower, "ÄÖÜ École ΣΟΦΊΑ", "äöü école σοφία"},
      {lower, "", ""},
      {upper, "grey seal", "GREY SEAL"},
      {upper, "äöü école", "ÄÖÜ ÉCOLE"},
      {upper, "straße", "STRASSE"},
      {lower, "bad \xFF BYTES", "bad \xFF BYTES"},  // not UTF-8: left as it is
      {capitalize, "   hello  big    world  ", "Hello Big World"},
      {capitalize, "one\ttwo\nthree", "One Two Three"},
      {capitalize, "x1 ABC éclair 9lives", "X1 ABC éclair 9lives"},
      {capitalize, "", ""},
      {capitalize, " \t ", ""},
      {first, "  Grey Seal ", "Grey"},
      {first, "Seal", "Seal"},
      {first, "", ""},
      {first, " \n ", ""},
      {last, "Grey Seal", "Seal"},
      {last, "Blue Whale\n", "Whale"},
      {last, "Seal", "Seal"},
      {last, "große Wal ärger", "ärger"},
      {last, "", ""},
      {last, " \t ", ""},
      {first, "\v\fone\rtwo", "one"},
      {last, "one\rtwo\v\f", "two"},
      {first, "\xC3\xA9t\xC3\xA9 day", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.transform(c.text), c.key) << '"' << c.text << '"';
  }
}

TEST(TransformerTest, LastWordSortsByTheLastWord) {
  std::unique_ptr<Transformer> key = Transformer::Create("last word");
  std::vector<std::string> names = {"Blue Whale", "Grey Seal", "Walrus"};
  // The keys are "Whale", "Seal" and "Walrus". "Walrus" comes before "Whale" because 'a' sorts
  // before 'h'.
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return (*key)(a) < (*key)(b);
  });
  EXPECT_EQ(names, (std::vector<std::string>{"Grey Seal", "Walrus", "Blue Whale"}));
}

TEST(TransformerTest, NoteKeys) {
  NoteWorld world;
  CNode& note = world.Make("note");
  AliasNode& alias = world.MakeAlias(note);
  const TransformerOriginal original;
  const Transformer unchanged;

  // The casts choose between the overloads of Do for changeable and const notes; both must lead
  // from the alias to its original.
  EXPECT_EQ(original.Do(static_cast<Node*>(&alias)), &note);
  EXPECT_EQ(original.Do(static_cast<const Node*>(&alias)), &note);
  // A note that is no alias is its own original, and null stays null.
  EXPECT_EQ(original.Do(static_cast<Node*>(&note)), &note);
  EXPECT_EQ(original.Do(static_cast<Node*>(nullptr)), nullptr);
  EXPECT_EQ(original.Do(static_cast<const Node*>(nullptr)), nullptr);
  // An original has no meaning for a text, so the text passes through unchanged.
  EXPECT_EQ(original("Grey Seal"), "Grey Seal");

  EXPECT_EQ(unchanged.Do(static_cast<Node*>(&alias)), &alias);
  EXPECT_EQ(unchanged.Do(static_cast<const Node*>(&alias)), &alias);
}

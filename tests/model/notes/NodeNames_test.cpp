// Names of real notes: copy names, names made from text, export file names kept
// to one plain name, titles computed by expressions, paths, outline numbers,
// finding by name and text, renaming and the menu of an attribute's values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/seams/SMenu.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"
#include "model/seams/NoteConfiguration.h"
#include "model/values/StringValue.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeEditingActions.h"
#include "support/NoteWorld.h"

namespace {

// A menu that keeps the texts of its items; a separator shows as "-".
class ItemsMenu : public SMenu {
 public:
  std::vector<std::string> items;

  int GetCount() const override { return int(items.size()); }
  // Menu indexes count from 1, so index 1 reads items[0]. Index 0 or one past the end makes at()
  // throw std::out_of_range, which fails the test instead of reading stray memory.
  std::string GetString(int index) const override { return items.at(index - 1); }
  void Add(const std::string& text) override { items.push_back(text); }
  void AddSeparator() override { items.push_back("-"); }
  // Replaces an item that is already there; an index outside 1 to GetCount() throws rather than
  // growing the list.
  void SetText(int index, const std::string& text) override { items.at(index - 1) = text; }
};

// A note whose export file name is what the test says.
class NamedExport : public Node {
 public:
  using Node::Node;
  // Handed back unchanged by ExportFileName(), so a test can feed FileName() a name that
  // DefaultFileName() would not have made.
  std::string exportName;
  std::string ExportFileName() const override { return exportName; }
};

// Sets the configuration's limit for one test.
class UniqueValueLimit {
 public:
  // The limit is static state shared by the whole test program. A guard object is used so that it
  // goes back even when a test leaves early.
  explicit UniqueValueLimit(int limit) { NoteConfiguration::SetUniqueValueLimit(limit); }
  // Puts back the built-in default, not the limit that held before, so nesting two guards would
  // lose the outer one's value.
  ~UniqueValueLimit() {
    NoteConfiguration::SetUniqueValueLimit(NoteConfiguration::kDefaultUniqueValueLimit);
  }
};

}  // namespace

// The last " copy" in the name decides, and the number behind it goes up by one. Text that is no
// number counts as 0, so "copy to file" gives 1; "007" is read as 7 and gives 8 without its zeros,
// and -3 gives -2. Twenty nines exceed a 64-bit integer, so the counting may not go through one.
// "Hiccopy" has no space before "copy" and is treated as a fresh name.
TEST(NodeNamesTest, NamesForCopies) {
  const struct {
    const char* name;
    const char* copy;
  } cases[] = {
      {"Plan", "Plan copy"},
      {"Plan copy", "Plan copy 1"},
      {"Plan copy 1", "Plan copy 2"},
      {"Plan copy 9", "Plan copy 10"},
      {"Plan copy to file", "Plan copy 1"},
      {"Plan copy 007", "Plan copy 8"},
      {"Plan copy -3", "Plan copy -2"},
      {"Plan copy 99999999999999999999", "Plan copy 100000000000000000000"},
      {"A copy of B copy", "A copy of B copy 1"},
      {"Hiccopy", "Hiccopy copy"},
      {"", " copy"},
  };
  for (const auto& c : cases) EXPECT_EQ(Node::MakeNameForCopy(c.name), c.copy) << c.name;
}

// Short text becomes the name as it stands, even with a carriage return inside. Longer text is
// split into words, joined again by single spaces for as long as they fit, and ended with "...".
// The alphabet shows the measure: a to m is 13 letters and 12 spaces, 25 bytes, while adding n
// would make 27. When the first word is already too long, nothing but the dots is left.
TEST(NodeNamesTest, NamesMadeFromText) {
  const struct {
    const char* text;
    const char* name;
  } cases[] = {
      {"", ""},
      {"exactly twenty\rthree b.", "exactly twenty\rthree b."},
      {"The quick brown fox jumps over the lazy dog", "The quick brown fox jumps..."},
      {"Supercalifragilisticexpialidocious word", "..."},
      {"  spaced\t\tout  words   here and more", "spaced out words here and..."},
      // The spaces between the words count: 20 bytes of name and "bar" fit, "baz" would not.
      {"h\xC3\xA9llo w\xC3\xB6rld, f\xC3\xBC\xC3\xBC bar baz qux",
       "h\xC3\xA9llo w\xC3\xB6rld, f\xC3\xBC\xC3\xBC bar..."},
      {"a b c d e f g h i j k l m n o p q r s t u v w x y z", "a b c d e f g h i j k l m..."},
  };
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  for (const auto& c : cases) {
    note->SetText(c.text);
    EXPECT_EQ(note->MakeName(), c.name) << c.text;
  }
  // These 21 bytes count as short, so SetNameFromText() stores them whole and the line break ends
  // up in the name.
  note->SetText("Meeting notes\nwith Jo");
  note->SetNameFromText();
  EXPECT_EQ(note->Name(), "Meeting notes\nwith Jo");
}

// A name in the form of a typed value, such as a number or a date in brackets, must not be turned
// into that type. Both ways in are tried: the name given when the note is made and the one set
// later.
TEST(NodeNamesTest, ANameIsTextWhateverItLooksLike) {
  NoteWorld world;
  Node* note = &world.MakePlain("Long[ 5 ]");
  EXPECT_EQ(note->Name(), "Long[ 5 ]");
  note->SetName("Date[ 2020-01-01 ]");
  EXPECT_EQ(note->Name(), "Date[ 2020-01-01 ]");
  // The XML form is checked too, because a value converted to a date on the way in could still
  // read back correctly through Name().
  EXPECT_TRUE(note->Get("Name")->AsXML().find("Date[") != std::string::npos);
}

// Letters, digits, hyphens and underscores stay; a run of other characters becomes one spacer, so
// ", " gives a single "_" and the é and space in the fourth word group share one. Spacers holding
// "/" or dots are dropped altogether. Limits of 0 and 7 both act as 8, giving "A_long_n". The
// limit counts bytes: after "abcdefg" a two-byte spacer would reach 9, so it is left out whole
// rather than split.
TEST(NodeNamesTest, ExportFileNames) {
  const struct {
    const char* name;
    const char* spacer;
    bool lowerCase;
    long maxLength;
    const char* file;
  } cases[] = {
      {"My Note, 2nd try!", "_", true, 16, "my_note_2nd_try_"},
      {"My Note, 2nd try!", "", false, 64, "MyNote2ndtry"},
      {"a - b", "_", false, 64, "a_-_b"},
      {"under_score-dash", "+", false, 64, "under_score-dash"},
      {"A long name for a note", "_", false, 0, "A_long_n"},
      {"A long name for a note", "_", false, 7, "A_long_n"},
      {"\xC3\x89\xC3\xA9\xC3\xA8", "_", false, 64, "_"},
      {"caf\xC3\xA9 au lait", "\xC2\xB7", false, 64,
       "caf\xC2\xB7"
       "au\xC2\xB7lait"},
      {"abcdefg hij", "\xC2\xB7", false, 8, "abcdefg"},
      {"../../etc/passwd", "/", false, 64, "etcpasswd"},
      {"two words", "..", false, 64, "twowords"},
      {"tab\there\x7f", "-", false, 64, "tab-here-"},
      {"!", ".", false, 64, ""},
  };
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  for (const auto& c : cases) {
    note->SetName(c.name);
    note->Set("HTMLExportFileNameSpacer", std::string(c.spacer));
    note->SetBoolean("HTMLFileNameLowerCase", c.lowerCase);
    note->SetLong("HTMLFileNameMaxLength", c.maxLength);
    // A plain note exports under its default name. The extension is added after the length limit,
    // so the first case has 16 bytes of name and 21 with ".html".
    EXPECT_EQ(note->DefaultFileName(), c.file) << c.name;
    EXPECT_EQ(note->ExportFileName(), c.file) << c.name;
    EXPECT_EQ(note->FileName(), std::string(c.file) + ".html") << c.name;
  }
}

// FileName() has to clean the export name again, since a subclass may return whatever it likes.
// Slashes and colons vanish without a spacer, so "a/b:c" becomes "abc", and leading dots go, so a
// path cannot climb out of its folder. A dot after a letter stays: "x." plus ".html" gives
// "x..html".
TEST(NodeNamesTest, AFileNameIsOnePlainNameWhateverTheExportNameSays) {
  NoteWorld world;
  auto* note = new NamedExport(&world.model);
  world.Root()->AddSon(note);
  const struct {
    const char* exportName;
    const char* file;
  } cases[] = {
      {"page", "page.html"}, {"../../outside", "outside.html"},
      {"a/b:c", "abc.html"}, {"..", ".html"},
      {"x.", "x..html"},
  };
  for (const auto& c : cases) {
    note->exportName = c.exportName;
    EXPECT_EQ(note->FileName(), c.file) << c.exportName;
  }
}

TEST(NodeNamesTest, TitlesComeFromExpressionsWhenTheyGiveText) {
  // The fake answers an expression by its exact text. Expressions without an entry in answers,
  // such as "does not parse" below, stand for those that yield no result.
  ScopedInstall<FakeActionLanguage> language;
  language->answers["shown"] = "Shown title";
  language->answers["hover"] = "Hover title";
  language->answers["nothing"] = "";
  NoteWorld world;
  Node* note = &world.MakePlain("plain");
  EXPECT_EQ(note->DisplayName(), "plain");
  EXPECT_EQ(note->HoverTitle(), "plain");

  note->Set("DisplayExpression", std::string("shown"));
  note->Set("HoverExpression", std::string("hover"));
  EXPECT_EQ(note->DisplayName(), "Shown title");
  EXPECT_EQ(note->HoverTitle(), "Hover title");

  // One switch governs both titles: the hover title falls back to the name as well, although its
  // own expression is still set.
  note->SetBoolean("DisplayExpressionDisabled", true);
  EXPECT_EQ(note->DisplayName(), "plain");
  EXPECT_EQ(note->HoverTitle(), "plain");

  // The expressions are switched on again first, so that the fallback below is due to their
  // results. An empty answer and a missing one both lead back to the note's name.
  note->SetBoolean("DisplayExpressionDisabled", false);
  note->Set("DisplayExpression", std::string("nothing"));
  note->Set("HoverExpression", std::string("does not parse"));
  EXPECT_EQ(note->DisplayName(), "plain");
  EXPECT_EQ(note->HoverTitle(), "plain");
}

// The tree has A holding B holding C, and "second" holding x, y and "third". Numbers are positions
// among the sons, counted from 1 and joined by dots from the top: "third" is the third son of the
// second note, hence 2.3. The root adds no number of its own, and its path is the bare slash that
// the other paths start with.
TEST(NodeNamesTest, PathsAndOutlineNumbers) {
  NoteWorld world;
  Node* a = &world.MakePlain("A");
  Node* second = &world.MakePlain("second");
  world.MakePlain("x", second);
  world.MakePlain("y", second);
  Node* third = &world.MakePlain("third", second);
  Node* b = &world.MakePlain("B", a);
  Node* c = &world.MakePlain("C", b);

  EXPECT_EQ(world.Root()->PathName(), "/");
  EXPECT_EQ(a->PathName(), "/A/");
  EXPECT_EQ(c->PathName(), "/A/B/C/");
  EXPECT_EQ(world.Root()->GetSectionNumber(), "");
  EXPECT_EQ(a->GetSectionNumber(), "1");
  EXPECT_EQ(third->GetSectionNumber(), "2.3");
  EXPECT_EQ(c->GetSectionNumber(), "1.1.1");
}

TEST(NodeNamesTest, FindingByNameAndText) {
  NoteWorld world;
  Node* a = &world.MakePlain("A");
  // Two children share this name on purpose: the search must return the first in child order.
  Node* twin = &world.MakePlain("twin", a);
  world.MakePlain("twin", a);
  EXPECT_EQ(a->FindChildNamed("twin"), twin);
  EXPECT_EQ(a->FindChildNamed("Twin"), nullptr);
  // FindNodeNamed() includes the note it is called on, which is how the twin finds itself although
  // it has no children.
  EXPECT_EQ(twin->FindNodeNamed("twin"), twin);
  EXPECT_EQ(twin->FindNodeNamed("none"), nullptr);

  // A marker value. Find() reports through its result and leaves position alone, whether or not
  // the text is found, which the last check on it confirms.
  long position = -7;
  // The empty string is found even in a note without text, while a null pointer is not found. The
  // last argument asks for matching case: with true, "ABC" no longer matches "abc".
  EXPECT_TRUE(a->Find("", position, true));
  EXPECT_FALSE(a->Find("ABC", position, false));
  EXPECT_FALSE(a->Find(nullptr, position, false));
  a->SetText("xx abc xx");
  EXPECT_TRUE(a->Find("ABC", position, false));
  EXPECT_FALSE(a->Find("ABC", position, true));
  EXPECT_TRUE(a->Find("abc", position, true));
  EXPECT_EQ(position, -7);

  // Only ASCII letters are lowered. The two bytes of É must pass unchanged, since altering them
  // one at a time would break the UTF-8.
  std::string text = "MiXeD \xC3\x89";
  Node::downcase(text);
  EXPECT_EQ(text, "mixed \xC3\x89");
}

// The model must look the definition up afresh: while it is out of the registry the sentinel
// stands in for it, and once it is back the same pointer is returned. A pointer remembered from
// before the removal would fail the first check. The note's stored name survives the round trip.
TEST(NodeNamesTest, NamesAreReadThroughTheDefinitionTheRegistryHoldsNow) {
  NoteWorld world;
  Node* note = &world.MakePlain("Alpha");
  Attribute* name = world.model.GetNameAttribute();
  EXPECT_EQ(note->Name(), "Alpha");
  world.model.Attributes()->RemoveAttribute(name);
  EXPECT_EQ(world.model.GetNameAttribute(), world.model.Attributes()->Sentinel());
  world.model.Attributes()->AddAttribute(name);
  EXPECT_EQ(world.model.GetNameAttribute(), name);
  EXPECT_EQ(note->Name(), "Alpha");
}

TEST(NodeNamesTest, UntitledNotes) {
  NoteWorld world;
  Node* note = &world.MakePlain("");
  EXPECT_TRUE(note->IsUntitled());
  note->SetName("Untitled");
  EXPECT_FALSE(note->IsUntitled());
  // Untitled means empty or equal to the default of "Name". Changing that default changes the
  // answer for a note whose own value was not touched.
  world.Get("Name")->SetDefault(std::string("Untitled"));
  EXPECT_TRUE(note->IsUntitled());
  note->SetName("Titled");
  EXPECT_FALSE(note->IsUntitled());

  EXPECT_FALSE(note->IsTemplate());
  EXPECT_FALSE(note->CanBePrototype());
  EXPECT_FALSE(note->IsSeparator());
  note->SetBoolean("IsTemplate", true);
  note->SetBoolean("IsPrototype", true);
  note->SetBoolean("Separator", true);
  EXPECT_TRUE(note->IsTemplate());
  EXPECT_TRUE(note->CanBePrototype());
  EXPECT_TRUE(note->IsSeparator());
}

TEST(NodeNamesTest, RenamingAsksForTheNameAndPostsTheEdit) {
  NoteWorld world;
  FakeEditingActions& editing = *world.editing;
  Node* note = &world.MakePlain("old");
  world.questions->AnswerName("new");
  // Rename() does not set the name itself but posts an edit. The fake records the edit without
  // carrying it out, so the note is still called "old" afterwards.
  note->Rename(false);
  EXPECT_EQ(editing.edits, (std::vector<std::string>{"Rename old to new"}));
  EXPECT_EQ(note->Name(), "old");

  editing.edits.clear();
  // No answer stands for a dismissed question: it is asked and counted, yet posts nothing. With
  // the first rename that makes the two questions expected below.
  world.questions->AnswerName(std::nullopt);
  note->Rename(true);
  world.Root()->Rename(false);
  world.services.editable = false;
  note->Rename(false);
  EXPECT_TRUE(editing.edits.empty());
  EXPECT_EQ(world.questions->AskedQuestions().size(), 2u)
      << "neither the root nor a note of a read-only document asks";
  world.services.editable = true;
}

// Values are gathered from the notes of the document, with duplicates merged and the result
// sorted. Notes that have no budget of their own contribute the default, which is where the "0"
// comes from.
TEST(NodeNamesTest, TheValueMenuListsTheDistinctValuesUnlessThereAreTooMany) {
  NoteWorld world;
  world.Define("Budget", Value::kNumber);
  world.Define("Tags", Value::kSet);
  world.Define("Summary", Value::kText);
  const char* budgets[] = {"3", "1", "3", "2"};
  for (const char* budget : budgets) world.MakePlain("n").Set("Budget", std::string(budget));
  Node* tagged = &world.MakePlain("tagged");
  tagged->SetSet("Tags", "red;blue");
  world.MakePlain("other").SetSet("Tags", "blue;green");
  // 42 bytes: two for é and 40 for the x's. The menu keeps 32, so é and 30 x's remain, while the
  // 32 y's of the other note fit exactly.
  const std::string longValue = "\xC3\xA9" + std::string(40, 'x');
  tagged->Set("Summary", longValue);
  world.MakePlain("exact").Set("Summary", std::string(32, 'y'));

  ItemsMenu menu;
  // Filled beforehand to show that the list is replaced and not added to.
  std::vector<std::string> values = {"stale"};
  tagged->BuildValueMenu(&menu, world.Get("Budget"), values);
  EXPECT_EQ(menu.items, (std::vector<std::string>{"normal", "-", "0", "1", "2", "3"}));
  EXPECT_EQ(values, (std::vector<std::string>{"0", "1", "2", "3"}));

  menu.items.clear();
  tagged->BuildValueMenu(&menu, world.Get("Tags"), values);
  // A set is listed by its members: "red;blue" and "blue;green" give three values, with "blue"
  // once.
  EXPECT_EQ(values, (std::vector<std::string>{"blue", "green", "red"}));

  menu.items.clear();
  tagged->BuildValueMenu(&menu, world.Get("Summary"), values);
  EXPECT_EQ(values, (std::vector<std::string>{"", std::string(32, 'y'),
                                              "\xC3\xA9" + std::string(30, 'x')}));

  // There are four distinct budgets, so reaching the limit already counts as too many. The menu
  // then keeps its fixed start and the value list comes back empty.
  const UniqueValueLimit limit(4);
  menu.items.clear();
  tagged->BuildValueMenu(&menu, world.Get("Budget"), values);
  EXPECT_EQ(menu.items, (std::vector<std::string>{"normal", "-"}));
  EXPECT_TRUE(values.empty());
}

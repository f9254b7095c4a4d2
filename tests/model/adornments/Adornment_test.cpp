// Adornments: what sets them apart, their picture, copies and settings, and
// smart adornments arranging the notes that lie on them, alone and in a
// document whose agent scheduler runs them in idle slices while notes change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/adornments/Adornment.h"
#include "model/adornments/AdornmentSettings.h"
#include "model/adornments/AdornmentValet.h"
#include "model/agents/Action.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentManager.h"
#include "model/content/Picture.h"
#include "model/values/AAValue.h"
#include "support/FakeClock.h"
#include "support/FakeEditingActions.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

// Answers queries of the form $Attribute=="value" by the note's value, each
// costing the clock `ticks` ticks; actions do nothing.
class EqualityLanguage : public ActionLanguage {
 public:
  // Without a clock a query costs no time, which is how the fixture installs it.
  explicit EqualityLanguage(FakeClock* clock = nullptr, std::uint32_t ticks = 0)
      : clock_(clock), ticks_(ticks) {}

  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override {
    return std::make_unique<Nothing>();
  }
  // Takes the text apart around "==". For $Flavor=="sweet" the sign is found at 7, so the name is
  // the 6 characters after the $, Flavor, and the rest from 9 on is the quoted word, whose quotes
  // are cut off. The expression must have this form. Case always matters, whatever the caller
  // asks.
  std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive,
                       bool throwOnFailure) override {
    // The time passes before the answer is given, so the scheduler finds it spent when the query
    // returns.
    if (clock_ != nullptr) clock_->AdvanceTicks(ticks_);
    const std::size_t equals = expression.find("==");
    const std::string name = expression.substr(1, equals - 1);
    const std::string quoted = expression.substr(equals + 2);
    const std::string wanted = quoted.substr(1, quoted.size() - 2);
    return note->GetString(name) == wanted ? Action::kTrue : Action::kFalse;
  }
  std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) override {
    return nullptr;
  }

 private:
  struct Nothing : Action {
    void Apply(Node* note, const std::vector<std::string>& groups) override {}
  };
  FakeClock* clock_;
  std::uint32_t ticks_;
};

// Gives the adornment a colour and a query.
class Settings : public AdornmentSettings {
 public:
  void Set(Node* adornment) const override {
    adornment->Set("Color", std::string("#00ff00"));
    adornment->Set("AgentQuery", std::string("$Flavor==\"sweet\""));
  }
};

class Owner : public AgentDocument {
 public:
  explicit Owner(Hypertext* model) : model_(model) {}
  Hypertext* GetHypertext() const override { return model_; }
  // Reports no changed notes, so the edits a test makes must be found without this list.
  NodeVector ChangedNotes() const override { return {}; }

 private:
  Hypertext* model_;
};

// Gives a position as text such as "0.5 1". The %g format keeps six significant digits, which
// hides the rounding noise of added tenths, so places can be compared as strings.
std::string Place(const Node& note) {
  double x = 0, y = 0;
  note.GetPosition(x, y);
  char text[64];
  std::snprintf(text, sizeof text, "%g %g", x, y);
  return text;
}

class AdornmentTest : public testing::Test {
 protected:
  // A smart adornment under the container, width by height at (x, y), owned
  // by the container's tree.
  Adornment& MakeAdornment(const std::string& name, Node* container, double x, double y,
                           double width, double height, const std::string& query = "") {
    // Goes in after the container's youngest child, so adornments and notes keep the order in
    // which a test makes them.
    auto* adornment = new Adornment(name.c_str(), container, container->YoungestSon(), x, y);
    adornment->SetDouble("Width", width);
    adornment->SetDouble("Height", height);
    // Without a query the adornment is made but does not arrange anything.
    if (!query.empty()) adornment->Set("AgentQuery", query);
    return *adornment;
  }
  CNode& Sweet(const std::string& name, Node* container, double x, double y, double width = 2,
               double height = 1) {
    CNode& note = world.Make(name, container, x, y, width, height);
    note.Set("Flavor", std::string("sweet"));
    return note;
  }
  CNode& Make(const std::string& name, Node* container = nullptr, double x = 0, double y = 0) {
    return world.Make(name, container, x, y, 2, 1);
  }

  // The attribute must exist before a test sets it or a query reads it.
  AdornmentTest() { world.Define("Flavor", Value::kText); }

  NoteWorld world;
  ScopedInstall<EqualityLanguage> language_;
};

}  // namespace

TEST_F(AdornmentTest, AnAdornmentIsBackgroundNotANote) {
  CNode& map = Make("map");
  Adornment& area = MakeAdornment("area", &map, 0, 0, 5, 5);
  NodeVector changed;
  EXPECT_TRUE(area.IsAdornment());
  EXPECT_FALSE(area.CanLink());
  // Asks again through the base class, where code that handles link ends would ask, to show that
  // the answer does not depend on the type it is called through.
  EXPECT_FALSE(static_cast<Linked&>(area).CanLink()) << "as a link end too";
  EXPECT_FALSE(area.CanBeAliased());
  EXPECT_FALSE(area.CanReceiveChildren());
  EXPECT_FALSE(area.IsExportable());
  EXPECT_FALSE(area.CanBeExported());
  EXPECT_FALSE(area.Do(changed, true));
  EXPECT_EQ(area.XMLKind(), "adornment");
  // Although it turns down most of what a note can do, the adornment is still listed by its
  // container.
  EXPECT_EQ(map.Adornments().size(), 1u);
}

TEST_F(AdornmentTest, TheAdornmentKeepsItsOwnCopyOfAPicture) {
  CNode& map = Make("map");
  Adornment& area = MakeAdornment("area", &map, 0, 0, 5, 5);
  EXPECT_EQ(area.GetPicture(), nullptr);
  Picture picture(Bytes{1, 2, 3});
  area.ForPicture(picture);
  // Changes the caller's picture after it was handed over; the adornment must still have the first
  // bytes.
  picture = Picture(Bytes{9});
  std::unique_ptr<Picture> copy = area.GetPicture();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Data(), (Bytes{1, 2, 3}));
  // Replaces the picture while the earlier copy is still held, to show that neither affects the
  // other.
  area.ForPicture(Picture(Bytes{4, 5}));
  std::unique_ptr<Picture> replaced = area.GetPicture();
  EXPECT_EQ(replaced->Data(), (Bytes{4, 5}));
  EXPECT_EQ(copy->Data(), (Bytes{1, 2, 3})) << "the caller's copy is its own";
}

// A named adornment's copy has " copy" added, while an empty name stays empty instead of becoming
// " copy". The picture travels with the copy, and an adornment without one gives a copy without
// one.
TEST_F(AdornmentTest, CopiesKeepThePictureAndAnEmptyName) {
  CNode& map = Make("map");
  Adornment& unnamed = MakeAdornment("", &map, 0, 0, 5, 5);
  unnamed.ForPicture(Picture(Bytes{7, 7}));
  Adornment& named = MakeAdornment("Shelf", &map, 10, 0, 5, 5);
  // The clones belong to the caller, which is why they are held by unique pointers here.
  std::unique_ptr<Node> copy(unnamed.Clone(false));
  std::unique_ptr<Node> other(named.Clone(true));
  EXPECT_TRUE(copy->IsAdornment());
  EXPECT_EQ(copy->Name(), "");
  EXPECT_EQ(other->Name(), "Shelf copy");
  std::unique_ptr<Picture> picture = copy->GetPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Data(), (Bytes{7, 7}));
  EXPECT_EQ(other->GetPicture(), nullptr);
}

TEST_F(AdornmentTest, AnAdornmentMadeFromSettingsIsFiveByFiveInOneNotice) {
  CNode& map = Make("map");
  Attribute* stamped = world.Define("Stamped", Value::kDate);
  // The attribute has a default, so reading it would give a date in any case. Only HasImmediate
  // tells whether the note was given a value of its own when it was started.
  stamped->SetDefault(Value::ForDate(1700000000));
  // Empties the record of notices, so that those read further down come from Create alone.
  world.TakeDeliveries();
  Adornment* made = Adornment::Create(Settings(), &map, nullptr, 3, 4, true);
  EXPECT_EQ(made->Father(), &map);
  EXPECT_EQ(made->Name(), "");
  EXPECT_EQ(made->GetWidth(), 5);
  EXPECT_EQ(made->GetHeight(), 5);
  EXPECT_EQ(Place(*made), "3 4");
  EXPECT_EQ(made->GetString("AgentQuery"), "$Flavor==\"sweet\"");
  const std::vector<std::string> deliveries = world.TakeDeliveries();
  ASSERT_FALSE(deliveries.empty());
  EXPECT_NE(deliveries.back().find(":0x2"), std::string::npos) << deliveries.back();
  EXPECT_TRUE(made->HasImmediate(stamped)) << "started as a new note";

  // Passing the first adornment as the one to follow makes the new one its next brother. The last
  // argument is false here, so the steps for a new note are left out and Stamped gets no value of
  // its own.
  Adornment* plain = Adornment::Create(&map, made, 9, 9, false);
  EXPECT_EQ(made->Brother(), plain);
  EXPECT_EQ(plain->Name(), "");
  EXPECT_FALSE(plain->HasImmediate(stamped)) << "not started unless asked";
}

// Three calls leave two entries: with or without the argument the dialog is asked for, but once
// the document cannot be edited the third call does nothing.
TEST_F(AdornmentTest, RenamingRunsTheAdornmentsDialog) {
  ScopedInstall<FakeEditingActions>& editing = world.editing;
  CNode& map = Make("map");
  Adornment& area = MakeAdornment("area", &map, 0, 0, 5, 5);
  area.Rename();
  area.Rename(true);
  world.services.editable = false;
  area.Rename();
  EXPECT_EQ(editing->edits, (std::vector<std::string>{"EditAdornment area", "EditAdornment area"}));
}

// Rows start half a unit in and one unit down from the adornment's corner. At width 5, notes 2
// wide go to 0.5 and 2.5; a third would end at 6.5, so it starts a row at 2. In the third case the
// tallest note of the first row is 3 high, so the next row is at 1 + 3 = 4. Notes that do not fit
// start again at 0.5 1, each 0.1 further right and down.
TEST_F(AdornmentTest, TheValetLaysNotesOutInTouchingRows) {
  struct Case {
    const char* what;
    double width, height;
    // Each note's width and height.
    std::vector<std::pair<double, double>> notes;
    std::vector<std::string> places;
  };
  const Case cases[] = {
      {"three notes, two to a row", 5, 5, {{2, 1}, {2, 1}, {2, 1}}, {"0.5 1", "2.5 1", "0.5 2"}},
      {"a note wider than the adornment has a row of its own",
       5,
       5,
       {{6, 1}, {2, 1}},
       {"0.5 1", "0.5 2"}},
      {"rows go below the tallest note of the row before",
       9,
       9,
       {{2, 3}, {2, 1}, {2, 1}, {2, 1}, {2, 1}},
       {"0.5 1", "2.5 1", "4.5 1", "6.5 1", "0.5 4"}},
      // The fourth note ends the second row at the bottom edge: it is stacked too.
      {"notes that do not fit are stacked at the corner",
       5,
       3,
       {{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}},
       {"0.5 1", "2.5 1", "0.5 2", "0.5 1", "0.6 1.1", "0.7 1.2"}},
  };
  for (const Case& test : cases) {
    // A world for each case, so the notes of one cannot get in the way of the next.
    NoteWorld local;
    CNode& map = local.Make("map", nullptr, 0, 0, 2, 1);
    auto* area = new Adornment("area", &map, nullptr, 0, 0);
    area->SetDouble("Width", test.width);
    area->SetDouble("Height", test.height);
    NodeVector notes;
    for (auto [width, height] : test.notes) {
      // Put far from the adornment, so a note at one of the expected places can only have been
      // moved there.
      notes.push_back(&local.Make("n", &map, 50, 50, width, height));
    }
    AdornmentValet(area, notes).Do();
    std::vector<std::string> places;
    // Read in the order given, which is also the order of the rows since no sort attribute is set.
    for (Node* note : notes) places.push_back(Place(*note));
    EXPECT_EQ(places, test.places) << test.what;
  }
}

TEST_F(AdornmentTest, TheValetSortsByTheAdornmentsSortAttributes) {
  CNode& map = Make("map");
  // The corner is at 10 10, so the first place is 10.5 11: places are worked out from the
  // adornment, not from the map's origin.
  Adornment& area = MakeAdornment("area", &map, 10, 10, 9, 5);
  CNode& pear = Make("pear", &map, 11, 11);
  CNode& apple = Make("Apple", &map, 12, 11);
  CNode& fig = Make("fig", &map, 13, 11);
  NodeVector notes;
  for (Node* note : {&pear, &apple, &fig}) notes.push_back(note);
  // Makes a valet for every call and lists the notes in the order it used, each with its place, so
  // a wrong order and a wrong position both show.
  auto placed = [&] {
    AdornmentValet valet(&area, notes);
    valet.Do();
    std::vector<std::string> names;
    for (Node* note : valet.Notes()) names.push_back(note->Name() + " " + Place(*note));
    return names;
  };
  EXPECT_EQ(placed(), (std::vector<std::string>{"pear 10.5 11", "Apple 12.5 11", "fig 14.5 11"}))
      << "no sort attribute: the order given";
  area.Set("Sort", std::string("NoSuchAttribute"));
  EXPECT_EQ(placed()[0], "pear 10.5 11") << "an invalid sort attribute: the order given";
  area.Set("Sort", std::string("Name"));
  // Three notes, each 2 wide, fit in one row of 9, so only the order changes between these checks:
  // 10.5, 12.5 and 14.5 are handed out again to other notes.
  EXPECT_EQ(placed(), (std::vector<std::string>{"Apple 10.5 11", "fig 12.5 11", "pear 14.5 11"}));
  area.SetBoolean("SortBackward", true);
  area.Set("SortTransform", std::string("case-insensitive"));
  EXPECT_EQ(placed(), (std::vector<std::string>{"pear 10.5 11", "fig 12.5 11", "Apple 14.5 11"}));
}

// The same adornment is cleaned up under changing conditions: without a query, with a negative
// priority, then with priority 0. The notes are moved only in the last case. Lying on it is
// enough; Cleanup does not ask for a match, so a note without a Flavor is arranged too.
TEST_F(AdornmentTest, OnlyASmartAdornmentArrangesTheNotesLyingOnIt) {
  CNode& map = Make("map");
  Adornment& area = MakeAdornment("area", &map, 0, 0, 8, 5);
  Adornment& inner = MakeAdornment("inner", &map, 3, 3, 1, 1);
  CNode& lying = Make("lying", &map, 4, 2);
  CNode& away = Make("away", &map, 40, 40);
  // Lies inside the adornment, like the note that is moved, so it can only keep its place because
  // it is a separator.
  CNode& separator = Make("separator", &map, 6, 2);
  separator.SetBoolean("Separator", true);

  area.Cleanup();
  EXPECT_EQ(Place(lying), "4 2") << "no query";
  area.Set("AgentQuery", std::string("$Flavor==\"sweet\""));
  area.SetLong("AgentPriority", -1);
  area.Cleanup();
  EXPECT_EQ(Place(lying), "4 2") << "a negative priority switches it off";
  area.SetLong("AgentPriority", 0);
  area.Cleanup();
  EXPECT_EQ(Place(lying), "0.5 1") << "whatever lies on it, matching or not";
  EXPECT_EQ(Place(away), "40 40");
  EXPECT_EQ(Place(separator), "6 2");
  EXPECT_EQ(Place(inner), "3 3") << "another adornment keeps its place";

  // Clears the notices of the first arrangement, so the empty record afterwards shows that notes
  // already in place are not set again.
  world.TakeDeliveries();
  area.Cleanup();
  EXPECT_TRUE(world.TakeDeliveries().empty()) << "arranging an arranged adornment changes nothing";
}

// Two containers, each with a smart adornment, are run slice by slice. Matches are drawn in from
// anywhere in the container and other notes lying on the adornment are pushed off; a locked note
// stays put. Then flavours change and a note is added, and one more pass must put everything
// right.
TEST_F(AdornmentTest, ASmartAdornmentGathersItsMatchesAcrossIdleSlicesAndEdits) {
  FakeClockScope clock(STime(6, 1, 2024));
  // Each query costs 3 ticks: a slice ends after the container that ran them.
  ScopedInstall<EqualityLanguage> clocked(std::make_unique<EqualityLanguage>(&clock.Clock(), 3));
  CNode& kitchen = Make("kitchen");
  Adornment& sweets = MakeAdornment("Sweets", &kitchen, 0, 0, 6, 4, "$Flavor==\"sweet\"");
  sweets.Set("Sort", std::string("Name"));
  CNode& cake = Sweet("cake", &kitchen, 10, 0);
  // Starts on top of the adornment without matching its query, so it has to be moved off.
  CNode& lemon = Make("lemon", &kitchen, 1, 1);
  lemon.Set("Flavor", std::string("sour"));
  CNode& candy = Sweet("candy", &kitchen, 20, 5);
  CNode& pie = Sweet("pie", &kitchen, 30, 0);
  // Matches the query, but the lock must keep it from being gathered.
  pie.SetBoolean("Lock", true);
  CNode& pantry = Make("pantry");
  MakeAdornment("Jars", &pantry, 0, 0, 6, 4, "$Flavor==\"sour\"");
  CNode& pickle = Make("pickle", &pantry, 15, 15);
  pickle.Set("Flavor", std::string("sour"));
  CNode& jam = Sweet("jam", &pantry, 2, 2);

  Owner owner(&world.model);
  AgentManager manager;
  // Slices until the scheduler is back at the root: one pass over the document.
  auto pass = [&] {
    for (int slices = 0; slices < 20; ++slices) {
      manager.Update(&owner, false);
      if (manager.Cursor() == world.Root()) return;
    }
    FAIL() << "the pass never ended";
  };

  // Exactly one slice, to see the state in between: the kitchen is done and the pantry untouched.
  manager.Update(&owner, false);
  EXPECT_EQ(Place(cake), "0.5 1") << "the first slice ran the kitchen";
  EXPECT_EQ(Place(candy), "2.5 1");
  // The adornment is 6 wide from 0, so lemon lands half a unit past its right edge, level with its
  // top.
  EXPECT_EQ(Place(lemon), "6.5 0") << "not sweet: pushed off";
  EXPECT_EQ(Place(pie), "30 0") << "a locked note stays";
  EXPECT_EQ(Place(pickle), "15 15") << "the pantry waits for a later slice";
  pass();
  EXPECT_EQ(Place(pickle), "0.5 1");
  EXPECT_EQ(Place(jam), "6.5 0");

  // One note stops matching, one starts to and a new one appears, so the next pass has to drop,
  // gather and sort again.
  candy.Set("Flavor", std::string("sour"));
  lemon.Set("Flavor", std::string("sweet"));
  CNode& apple = Sweet("apple", &kitchen, 40, 40);
  pass();
  EXPECT_FALSE(candy.OnAdornment(&sweets)) << "no longer sweet: it leaves";
  EXPECT_EQ(Place(apple), "0.5 1") << "sorted by name: apple, cake, lemon";
  EXPECT_EQ(Place(cake), "2.5 1");
  // Apple and cake take 0.5 to 4.5; lemon would end at 6.5, past the width of 6, so it opens the
  // row at 2.
  EXPECT_EQ(Place(lemon), "0.5 2") << "past the right edge: the next row";
  // Once the pass is over the model must not be left with an adornment marked as current.
  EXPECT_EQ(world.model.CurrentAdornment(), nullptr);

  // Drops the notices of the earlier passes, so any found after one more pass would come from
  // moving notes that were already in place.
  world.TakeDeliveries();
  pass();
  EXPECT_TRUE(world.TakeDeliveries().empty()) << "a settled document stays as it is";
}

#include "model/profiles/Lynx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "foundation/files/SFile.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/LynxRanking.h"
#include "model/profiles/LynxThread.h"
#include "model/profiles/WordList.h"
#include "support/FailureCode.h"
#include "support/FakeClock.h"
#include "support/FakeHypertext.h"
#include "support/NoteDocument.h"
#include "support/TemporaryFolder.h"
#include "support/TestCNode.h"

namespace {

// A document that counts its notes as told and keeps the program's document
// profile, unless told it keeps none.
class ProfileHypertext : public FakeHypertext {
 public:
  std::optional<std::size_t> cellCount;
  bool keepsProfile = true;
  int prepared = 0;

  std::size_t CellCount() const override { return cellCount.value_or(notes.size()); }
  void PrepareLynx() override {
    ++prepared;
    if (keepsProfile) RebuildLynxWhenDue();
  }
};

// A note whose word profile is that of its text and name, with a prototype,
// export switches and a kind the test sets.
class ProfiledNote : public TestCNode {
 public:
  using TestCNode::TestCNode;

  Lynx* GetLynx() const override { return profiled ? &profile : nullptr; }
  Node* GetPrototype() const override { return prototype; }
  bool IsExportable() const override { return exported; }
  bool CanExportChildren() const override { return exportsChildren; }

  void Write(const std::string& text) {
    SetText(text);
    profile.Scan(text);
    profile.Extend(Name());
    profiled = true;
  }

  mutable Lynx profile;
  bool profiled = false;
  Node* prototype = nullptr;
  bool exported = true;
  bool exportsChildren = true;
};

Lynx ProfileOf(const std::string& text) {
  Lynx profile;
  profile.Scan(text);
  return profile;
}

std::vector<std::string> NamesOf(const NodeVector& notes) {
  std::vector<std::string> names;
  for (const Node* note : notes) names.push_back(note->Name());
  return names;
}

class LynxTest : public testing::Test {
 protected:
  LynxTest() {
    doc_.props = std::make_shared<Props>();
    note_test::FillCatalogue(*doc_.props);
    doc_.prefs.values["Creator"] = "test";
    root_ = std::make_unique<TestCNode>(&doc_, "root");
    doc_.root = root_.get();
  }

  ProfiledNote& Make(const std::string& name, const std::string& text, Node* parent = nullptr) {
    auto* note = new ProfiledNote(&doc_, name);
    (parent != nullptr ? parent : root_.get())->AddSon(note);
    note->Write(text);
    return *note;
  }

  ProfileHypertext doc_;
  std::unique_ptr<TestCNode> root_;
};

TEST(LynxWordsTest, WordsAreCountedAfterNormalising) {
  Lynx profile;
  profile.Extend("It's 42 apples; apples!");
  EXPECT_EQ(profile.Words(), (Lynx::Counts{{"apples", 2}, {"it's", 1}}));
  profile.Extend("a b c");
  EXPECT_EQ(profile.size(), 2u);
  profile.Scan("Pear");
  EXPECT_EQ(profile.Words(), (Lynx::Counts{{"pear", 1}}));
}

TEST(LynxWordsTest, FilterNormalisesTheText) {
  const Lynx profile;
  const struct {
    const char* text;
    const char* filtered;
  } cases[] = {
      {"Hello, World", "hello  world"},
      {"'tis don't", " tis don't"},
      {"Caf\xC3\xA9 NA\xC3\x8FVE", "caf\xC3\xA9 na\xC3\x8Fve"},
      {"tab\there\nline2", "tab here line "},
      {"^title^ Word", "  word"},
      {"^value(Name) rest", "  rest"},
      {"^value(a, b) x", "  b  x"},
      {"a^b c", "a c"},
      {"end^", "end "},
  };
  for (const auto& c : cases) EXPECT_EQ(profile.Filter(c.text), c.filtered) << c.text;
}

TEST(LynxWordsTest, GetNormalisesTheWordAsked) {
  const Lynx profile = ProfileOf("Apples and apples, 'tis");
  EXPECT_EQ(profile.Get("apples"), 2);
  EXPECT_EQ(profile.Get("APPLES!"), 2);
  EXPECT_EQ(profile.Get("'tis"), 1);
  EXPECT_EQ(profile.Get("and"), 1);
  EXPECT_EQ(profile.Get("pears"), 0);
  EXPECT_EQ(profile.Get("42"), 0);
}

TEST(LynxWordsTest, MergeCountsProfilesAndAddAndSubtractCountWords) {
  const Lynx first = ProfileOf("apple apple pear");
  const Lynx second = ProfileOf("apple kiwi");
  Lynx merged;
  merged.Merge(&first);
  merged.Merge(&second);
  merged.Merge(nullptr);
  EXPECT_EQ(merged.Words(), (Lynx::Counts{{"apple", 2}, {"kiwi", 1}, {"pear", 1}}));

  Lynx summed;
  summed.Add(&first);
  summed.Add(&second);
  summed.Add(nullptr);
  EXPECT_EQ(summed.Words(), (Lynx::Counts{{"apple", 3}, {"kiwi", 1}, {"pear", 1}}));
  summed.Subtract(&first);
  summed.Subtract(&first);
  summed.Subtract(nullptr);
  EXPECT_EQ(summed.Words(), (Lynx::Counts{{"apple", -1}, {"kiwi", 1}, {"pear", -1}}));
  summed.clear();
  EXPECT_EQ(summed.size(), 0u);
}

TEST(LynxWordsTest, CommonWordsKeepsTheMostFrequentInWordOrder) {
  const Lynx profile =
      ProfileOf("zebra zebra zebra zebra zebra apple apple apple apple apple mango");
  std::vector<std::string> words;
  for (const WordRecord& record : profile.CommonWords(2)) words.push_back(record.word);
  EXPECT_EQ(words, (std::vector<std::string>{"apple", "zebra"}));
  EXPECT_EQ(profile.CommonWords(10).size(), 3u);
  EXPECT_TRUE(profile.CommonWords(0).empty());
  EXPECT_TRUE(profile.CommonWords(-1).empty());

  WordList stop;
  stop.insert("zebra");
  const std::vector<WordRecord> kept = profile.CommonWords(2, stop);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].word + " " + kept[1].word, "apple mango");
  EXPECT_EQ(kept[0].count, 5);
}

TEST_F(LynxTest, ARepeatedWordCountsOnceAndRareWordsWeighMore) {
  Make("one", "apple apple kiwi");
  Make("two", "apple");
  const Lynx query = ProfileOf("apple pear");
  const Lynx candidate = ProfileOf("apple apple kiwi");
  doc_.cellCount = 12;
  EXPECT_DOUBLE_EQ(query.Similarity(&candidate, &doc_), 0.5 * std::log(12.0 / 5));
  doc_.cellCount = 11;
  EXPECT_DOUBLE_EQ(query.Similarity(&candidate, &doc_), 0.5 * std::log(11.0 / 2));
  EXPECT_EQ(doc_.prepared, 1) << "the profile is prepared once, when missing";
  EXPECT_EQ(query.Similarity(nullptr, &doc_), 0);

  doc_.cellCount = 1;
  const Lynx everywhere = ProfileOf("apple");
  EXPECT_LT(everywhere.Similarity(&candidate, &doc_), 0);
}

TEST_F(LynxTest, ADocumentWithoutProfileIsRefused) {
  doc_.keepsProfile = false;
  const Lynx query = ProfileOf("apple");
  EXPECT_EQ(CodeOf([&] { query.Similarity(&query, &doc_); }), kNilPointer);
  EXPECT_EQ(CodeOf([&] { query.Similarity(&query, nullptr); }), kNilPointer);
}

TEST_F(LynxTest, LengthAndPrototypeFactors) {
  ProfiledNote& a = Make("a", std::string(50, 'x'));
  ProfiledNote& b = Make("b", std::string(50, 'y'));
  ProfiledNote& longer = Make("c", std::string(5000, 'z'));
  const Lynx& lynx = a.profile;
  EXPECT_DOUBLE_EQ(lynx.TextLengthFactor(&a, &b), 1 / (2 * std::sqrt(2.0)));
  EXPECT_LT(lynx.TextLengthFactor(&a, &longer), 0.1);

  ProfiledNote& proto = Make("proto", "");
  ProfiledNote& otherProto = Make("otherProto", "");
  ProfiledNote& family = Make("family", "");
  ProfiledNote& stranger = Make("stranger", "");
  otherProto.prototype = &family;
  proto.prototype = &family;
  const struct {
    Node* pa;
    Node* pb;
    double factor;
  } cases[] = {{nullptr, nullptr, 1.0}, {&proto, nullptr, 0.75},     {nullptr, &proto, 0.75},
               {&proto, &proto, 2.0},   {&proto, &otherProto, 1.25}, {&proto, &stranger, 0.75}};
  for (const auto& c : cases) {
    a.prototype = c.pa;
    b.prototype = c.pb;
    EXPECT_DOUBLE_EQ(lynx.PrototypeFactor(&a, &b), c.factor);
  }
  family.prototype = &proto;
  a.prototype = &proto;
  b.prototype = &stranger;
  EXPECT_DOUBLE_EQ(lynx.PrototypeFactor(&a, &b), 0.75) << "a prototype cycle ends";
}

TEST_F(LynxTest, ExportabilityFollowsTheAncestorsBelowTheRoot) {
  ProfiledNote& section = Make("section", "");
  ProfiledNote& inner = Make("inner", "", &section);
  ProfiledNote& leaf = Make("leaf", "", &inner);
  const Lynx& lynx = leaf.profile;
  EXPECT_TRUE(lynx.IsExportable(&leaf));
  section.exportsChildren = false;
  EXPECT_FALSE(lynx.IsExportable(&leaf));
  EXPECT_FALSE(lynx.IsExportable(&inner));
  EXPECT_TRUE(lynx.IsExportable(&section));
  section.exportsChildren = true;
  leaf.exported = false;
  EXPECT_FALSE(lynx.IsExportable(&leaf));
  EXPECT_FALSE(lynx.IsExportable(nullptr));
}

// A small corpus: fruit, cars and a note that shares nothing.
class CorpusTest : public LynxTest {
 protected:
  CorpusTest() {
    Make("orchard", "Apples and pears grow in the orchard; apples ripen in autumn.");
    Make("cider", "Cider is pressed from apples in autumn.");
    Make("pie", "A pie of pears, baked slowly.");
    Make("engine", "The engine of the car needs oil and a new gearbox.");
    Make("garage", "The garage fixed the car engine and the gearbox.");
    Make("weather", "Rain tomorrow.");
  }
  ProfiledNote& Note(const std::string& name) {
    return *static_cast<ProfiledNote*>(doc_.FindNodeNamed(name));
  }
};

TEST_F(CorpusTest, TheNotesSharingWordsRankFirstAndUnrelatedNotesNotAtAll) {
  ProfiledNote& query = Make("harvest", "Apples, pears, orchard, autumn");
  const NodeVector similar = query.profile.MostSimilarTo(&query, 10, false);
  ASSERT_EQ(similar.size(), 3u) << ::testing::PrintToString(NamesOf(similar));
  EXPECT_EQ(similar[0]->Name(), "orchard");
  EXPECT_EQ(NamesOf(similar), (std::vector<std::string>{"orchard", "cider", "pie"}));

  const NodeVector cars = Note("garage").profile.MostSimilarTo(&Note("garage"), 10, false);
  ASSERT_FALSE(cars.empty());
  EXPECT_EQ(cars[0]->Name(), "engine");
  EXPECT_EQ(NamesOf(query.profile.MostSimilarTo(&query, 1, false)),
            (std::vector<std::string>{"orchard"}));
  EXPECT_TRUE(query.profile.MostSimilarTo(nullptr, 10, false).empty());
}

TEST_F(CorpusTest, AliasesNotesWithoutProfileAndUnexportedNotesAreLeftOut) {
  ProfiledNote& query = Make("harvest", "Apples, pears, orchard, autumn");
  Note("orchard").alias = true;
  Note("pie").profiled = false;
  EXPECT_EQ(NamesOf(query.profile.MostSimilarTo(&query, 10, false)),
            (std::vector<std::string>{"cider"}));
  Note("cider").exported = false;
  EXPECT_TRUE(query.profile.MostSimilarTo(&query, 10, true).empty());
  EXPECT_EQ(query.profile.MostSimilarTo(&query, 10, false).size(), 1u);
}

TEST_F(CorpusTest, TheDocumentProfileCountsTheNotesHoldingEachWord) {
  ProfiledNote& alias = Make("copy", "apples apples gearbox");
  alias.alias = true;
  doc_.PrepareLynx();
  const Lynx* profile = doc_.GetLynx();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->CountOf("apples"), 2);
  EXPECT_EQ(profile->CountOf("gearbox"), 2);
  EXPECT_EQ(profile->CountOf("car"), 2);
  EXPECT_EQ(profile->CountOf("copy"), 0);
}

TEST_F(CorpusTest, LargeDocumentsReuseTheirProfileForAMinute) {
  FakeClockScope clock(STime{});
  clock.Clock().SetTicks(1000);
  doc_.cellCount = 251;
  doc_.PrepareLynx();
  EXPECT_EQ(doc_.GetLynx()->CountOf("zebra"), 0);
  Make("zoo", "zebra");
  clock.Clock().AdvanceTicks(3599);
  doc_.PrepareLynx();
  EXPECT_EQ(doc_.GetLynx()->CountOf("zebra"), 0);
  clock.Clock().AdvanceTicks(1);
  doc_.PrepareLynx();
  EXPECT_EQ(doc_.GetLynx()->CountOf("zebra"), 1);

  doc_.cellCount = 250;
  Make("zoo2", "zebra");
  doc_.PrepareLynx();
  EXPECT_EQ(doc_.GetLynx()->CountOf("zebra"), 2);
}

TEST_F(CorpusTest, ARankingRunsInStepsAndPassesOverNotesThatLeave) {
  ProfiledNote& query = Make("harvest", "Apples, pears, orchard, autumn");
  // Six notes to score, two a step.
  LynxRanking ranking(query.profile, &query, 10, false);
  EXPECT_FALSE(ranking.Step(2));
  EXPECT_TRUE(ranking.Result().empty());
  doc_.RemoveNode(&Note("pie"));
  EXPECT_FALSE(ranking.Step(2));
  EXPECT_TRUE(ranking.Step(2));
  EXPECT_TRUE(ranking.Done());
  EXPECT_EQ(NamesOf(ranking.Result()), (std::vector<std::string>{"orchard", "cider"}));

  LynxRanking abandoned(query.profile, &query, 10, false);
  EXPECT_FALSE(abandoned.Step(1));
  doc_.RemoveNode(&query);
  EXPECT_TRUE(abandoned.Step(1));
  EXPECT_TRUE(abandoned.Result().empty());
}

TEST_F(CorpusTest, TheSimilarNotesThreadPreparesRanksAndDelivers) {
  ProfiledNote& query = Make("harvest", "Apples, pears, orchard, autumn");
  std::vector<NodeVector> delivered;
  LynxThread thread(&query, [&](const NodeVector& similar) { delivered.push_back(similar); });
  EXPECT_TRUE(thread.Run());
  EXPECT_EQ(doc_.prepared, 0) << "the first step only pauses";
  EXPECT_TRUE(thread.Run());
  EXPECT_EQ(doc_.prepared, 1);
  while (thread.Run()) {
  }
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(NamesOf(delivered[0]), (std::vector<std::string>{"orchard", "cider", "pie"}));
  EXPECT_FALSE(thread.Run());
  EXPECT_EQ(delivered.size(), 1u);

  LynxThread orphan(nullptr, [&](const NodeVector& similar) { delivered.push_back(similar); });
  while (orphan.Run()) {
  }
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_TRUE(delivered[1].empty());
}

TEST_F(LynxTest, AStopListReadsLowerCaseWordsFromFilesAndTheStoplistNote) {
  WordList stop;
  std::istringstream words("The AND\n\tOf");
  stop.FromStream(words);
  EXPECT_TRUE(stop.Has("the"));
  EXPECT_TRUE(stop.Has("and"));
  EXPECT_TRUE(stop.Has("of"));
  EXPECT_FALSE(stop.Has("The"));
  EXPECT_EQ(stop.Filter("MiXed"), "mixed");

  Make("stoplist", "Extra words");
  stop.For(&doc_);
  EXPECT_TRUE(stop.Has("extra"));
  EXPECT_TRUE(stop.Has("the")) << "the list is not emptied first";

  TemporaryFolder folder;
  stop.FromFile(SFile::At(folder.Write("stoplist.txt", "alpha Beta")));
  EXPECT_FALSE(stop.Has("the"));
  EXPECT_TRUE(stop.Has("beta"));
  stop.FromFile(SFile::At(folder / "missing.txt"));
  EXPECT_TRUE(stop.empty());
}

}  // namespace

namespace {

TEST(LynxProfilesTest, ProfilesAreLynxesFilledFromTheTexts) {
  LynxProfiles engine;
  Lynx* profile = engine.Make();
  engine.Scan(profile, "Apples and pears");
  engine.Extend(profile, "Orchard");
  EXPECT_TRUE(engine.Has(profile, "apples"));
  EXPECT_TRUE(engine.Has(profile, " Orchard "));
  EXPECT_FALSE(engine.Has(profile, "plums"));
  engine.Scan(profile, "plums");
  EXPECT_FALSE(engine.Has(profile, "apples")) << "a scan starts the profile again";
  EXPECT_FALSE(engine.Has(nullptr, "plums"));
  engine.Free(profile);
}

TEST_F(CorpusTest, TheEngineRanksByTheNotesOwnProfile) {
  LynxProfiles engine;
  ProfiledNote& query = Make("harvest", "Apples, pears, orchard, autumn");
  EXPECT_EQ(NamesOf(engine.MostSimilarTo(&query, 2, false)),
            (std::vector<std::string>{"orchard", "cider"}));
  query.profiled = false;
  EXPECT_TRUE(engine.MostSimilarTo(&query, 2, false).empty());
  EXPECT_TRUE(engine.MostSimilarTo(nullptr, 2, false).empty());
}

}  // namespace

/*
 * Checks word profiles from the counting of words up to the ranking of similar notes. Text is
 * normalised and counted into a Lynx; the installed engine keeps one for each note that can hold
 * it, and the document's own profile counts how many notes hold each word. Similarity draws on
 * both, and MostSimilarTo, LynxRanking and LynxThread deliver the notes in order of likeness. The
 * fixtures build small documents through NoteWorld, so the tests also show that edits, hiding and
 * deletion reach the document's profile without a separate update call.
 */
#include "model/profiles/Lynx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "foundation/files/SFile.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/LynxRanking.h"
#include "model/profiles/LynxThread.h"
#include "model/profiles/WordList.h"
#include "support/FailureCode.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {

Lynx ProfileOf(const std::string& text) {
  Lynx profile;
  profile.Scan(text);
  return profile;
}

// Keeps the order of the notes, so comparing the names checks the ranking as well as the choice.
std::vector<std::string> NamesOf(const NodeVector& notes) {
  std::vector<std::string> names;
  for (const Node* note : notes) names.push_back(note->Name());
  return names;
}

// A document of the program's notes, each with the word profile of its text
// and name that the installed engine keeps.
class LynxTest : public testing::Test {
 protected:
  // The text is set after the note is made, so the note's profile has to follow a change of text
  // and not just the making of the note.
  CNode& Make(const std::string& name, const std::string& text, Node* parent = nullptr) {
    CNode& note = world.Make(name, parent);
    note.SetText(text);
    return note;
  }
  // The note must have a profile, since the pointer is followed unchecked; notes from MakePlain
  // have none.
  static const Lynx& Profile(const Node& note) { return *note.GetLynx(); }
  // Empty notes until the document holds `count`.
  void FillTo(std::size_t count) {
    while (world.model.CellCount() < count) fillers_.push_back(&Make("", ""));
  }
  // Destroys the last `count` notes FillTo made.
  void Unfill(std::size_t count) {
    // Takes the newest fillers first and must not be asked for more than FillTo has made. Deleting
    // a note lowers the document's cell count, which the similarity formula uses.
    for (std::size_t i = 0; i < count; ++i) {
      delete fillers_.back();
      fillers_.pop_back();
    }
  }

  // The notes hold the engine's profiles: the engine goes after them.
  ScopedInstall<LynxProfiles, WordProfiles> engine_;
  NoteWorld world;

 private:
  std::vector<Node*> fillers_;
};

TEST(LynxWordsTest, WordsAreCountedAfterNormalising) {
  Lynx profile;
  // "42" leaves no word behind, while the apostrophe inside "it's" stays.
  profile.Extend("It's 42 apples; apples!");
  EXPECT_EQ(profile.Words(), (Lynx::Counts{{"apples", 2}, {"it's", 1}}));
  // Single letters are not counted, so the size stays at 2. Extend adds to what is there; the Scan
  // below starts again and leaves only "pear".
  profile.Extend("a b c");
  EXPECT_EQ(profile.size(), 2u);
  profile.Scan("Pear");
  EXPECT_EQ(profile.Words(), (Lynx::Counts{{"pear", 1}}));
}

// ASCII letters become lower case and digits and punctuation become spaces, but an apostrophe
// between letters stays and bytes beyond ASCII pass unchanged: the capital \xC3\x8F is not
// lowered. A caret run becomes one space together with the character that ends it. In "^value(a,
// b) x" the run ends at the comma, so " b" survives, the bracket turns into a space, and the
// result is "  b  x". A run that meets the end of the text still gives its one space.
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

// The word asked for goes through the same normalising as the text, so "APPLES!" finds "apples".
// "42" normalises to nothing and counts 0. "and" is found because Scan applies no stop list.
TEST(LynxWordsTest, GetNormalisesTheWordAsked) {
  const Lynx profile = ProfileOf("Apples and apples, 'tis");
  EXPECT_EQ(profile.Get("apples"), 2);
  EXPECT_EQ(profile.Get("APPLES!"), 2);
  EXPECT_EQ(profile.Get("'tis"), 1);
  EXPECT_EQ(profile.Get("and"), 1);
  EXPECT_EQ(profile.Get("pears"), 0);
  EXPECT_EQ(profile.Get("42"), 0);
}

// Merge adds one for each word a profile holds, however often it occurs there, while Add adds its
// count: "apple", twice in the first and once in the second, gives 2 merged and 3 summed. A null
// profile changes nothing in Merge, Add or Subtract.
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
  // Counts are not held at zero: "apple" goes 3, 1, -1 and "pear" 1, 0, -1, while "kiwi", which
  // the first profile lacks, keeps its 1.
  summed.Subtract(&first);
  summed.Subtract(nullptr);
  EXPECT_EQ(summed.Words(), (Lynx::Counts{{"apple", -1}, {"kiwi", 1}, {"pear", -1}}));
  summed.clear();
  EXPECT_EQ(summed.size(), 0u);
}

// The limit picks by frequency and the result is then in word order, so "apple" precedes "zebra"
// though both occur five times. A limit above the number of words gives all three, and zero or a
// negative limit gives none.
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
  // Stop words are dropped before the limit is applied: with "zebra" out, "mango" takes the second
  // place although it occurs only once.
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
  FillTo(12);
  EXPECT_DOUBLE_EQ(query.Similarity(&candidate, &world.model), 0.5 * std::log(12.0 / 5));
  // The document's profile follows its notes at once: a third note holding the
  // word in place of two empty ones counts.
  Unfill(2);
  Make("three", "apple");
  // Twelve cells less two fillers plus the new note make 11, and three notes now hold "apple",
  // hence log(11 / 3).
  EXPECT_DOUBLE_EQ(query.Similarity(&candidate, &world.model), 0.5 * std::log(11.0 / 3));
  // A missing candidate scores 0, whereas a missing document is refused with a failure, as
  // ADocumentWithoutProfileIsRefused shows.
  EXPECT_EQ(query.Similarity(nullptr, &world.model), 0);

  // Holders destroyed leave it as well.
  NoteWorld shrunk;
  std::vector<Node*> holders;
  for (int i = 0; i < 3; ++i) holders.push_back(&shrunk.Make("holder", nullptr));
  for (Node* holder : holders) holder->SetText("apple");
  delete holders[1];
  delete holders[2];
  const Lynx everywhere = ProfileOf("apple");
  // Three notes held "apple" and two were deleted, so one holder remains and the ratio inside the
  // logarithm is the cell count over 1.
  EXPECT_EQ(shrunk.model.GetLynx()->CountOf("apple"), 1);
  EXPECT_DOUBLE_EQ(everywhere.Similarity(&candidate, &shrunk.model),
                   0.5 * std::log(double(shrunk.model.CellCount())));
}

TEST_F(LynxTest, ADocumentWithoutProfileIsRefused) {
  // The base document model keeps no word profile.
  Hypertext plain(SFile(), nullptr);
  const Lynx query = ProfileOf("apple");
  // A document without a profile fails with the same code as a null document; neither passes as a
  // score of 0.
  EXPECT_EQ(CodeOf([&] { query.Similarity(&query, &plain); }), kNilPointer);
  EXPECT_EQ(CodeOf([&] { query.Similarity(&query, nullptr); }), kNilPointer);
}

TEST_F(LynxTest, LengthAndPrototypeFactors) {
  CNode& a = Make("a", std::string(50, 'x'));
  CNode& b = Make("b", std::string(50, 'y'));
  CNode& longer = Make("c", std::string(5000, 'z'));
  const Lynx& lynx = Profile(a);
  // Two texts of equal length, 50 characters each, do not score 1 but about 0.354. Against a text
  // a hundred times longer the factor falls below 0.1.
  EXPECT_DOUBLE_EQ(lynx.TextLengthFactor(&a, &b), 1 / (2 * std::sqrt(2.0)));
  EXPECT_LT(lynx.TextLengthFactor(&a, &longer), 0.1);

  CNode& proto = Make("proto", "");
  CNode& otherProto = Make("otherProto", "");
  CNode& family = Make("family", "");
  CNode& stranger = Make("stranger", "");
  // The two prototypes share "family" as their own prototype, which makes them related without
  // being the same; "stranger" has no tie to either.
  otherProto.SetPrototype(&family, false);
  proto.SetPrototype(&family, false);
  // The same prototype on both sides gives 2, different ones with a common ancestor 1.25, and no
  // prototype on either side leaves the score as it is. One missing prototype costs as much as two
  // unrelated ones, 0.75, and the order of the notes makes no difference.
  const struct {
    Node* pa;
    Node* pb;
    double factor;
  } cases[] = {{nullptr, nullptr, 1.0}, {&proto, nullptr, 0.75},     {nullptr, &proto, 0.75},
               {&proto, &proto, 2.0},   {&proto, &otherProto, 1.25}, {&proto, &stranger, 0.75}};
  for (const auto& c : cases) {
    a.SetPrototype(c.pa, false);
    b.SetPrototype(c.pb, false);
    EXPECT_DOUBLE_EQ(lynx.PrototypeFactor(&a, &b), c.factor);
  }
  // A circle of prototypes, as a file may hold one.
  LinkRecord record;
  // The link is added straight to the document's links, not through SetPrototype. Its source is
  // the prototype and its destination the note that inherits, so family now has proto as prototype
  // while proto still has family.
  record.source = &proto;
  record.dest = &family;
  record.name = "prototype";
  world.model.Links()->Add(world.model.CreateLink(record));
  ASSERT_EQ(family.GetPrototype(), &proto);
  a.SetPrototype(&proto, false);
  b.SetPrototype(&stranger, false);
  // The walk from proto goes to family and back to proto without ever meeting stranger, so it has
  // to notice the circle to end at all.
  EXPECT_DOUBLE_EQ(lynx.PrototypeFactor(&a, &b), 0.75) << "a prototype cycle ends";
}

TEST_F(LynxTest, ExportabilityFollowsTheAncestorsBelowTheRoot) {
  CNode& section = Make("section", "");
  CNode& inner = Make("inner", "", &section);
  CNode& leaf = Make("leaf", "", &inner);
  const Lynx& lynx = Profile(leaf);
  EXPECT_TRUE(lynx.IsExportable(&leaf));
  section.SetBoolean("HTMLExportChildren", false);
  // The attribute speaks for everything below its note and not for the note itself: inner and leaf
  // are barred, the latter two levels down, while section stays exportable. It is set back to true
  // so that the separator check that follows has only one cause to fail.
  EXPECT_FALSE(lynx.IsExportable(&leaf));
  EXPECT_FALSE(lynx.IsExportable(&inner));
  EXPECT_TRUE(lynx.IsExportable(&section));
  section.SetBoolean("HTMLExportChildren", true);
  // A separator without text is no page of its own.
  leaf.SetBoolean("Separator", true);
  EXPECT_FALSE(lynx.IsExportable(&leaf));
  EXPECT_FALSE(lynx.IsExportable(nullptr));
}

// A small corpus: fruit, cars and a note that shares nothing.
class CorpusTest : public LynxTest {
 protected:
  // The words are chosen so that counts can be made by hand: "apples" stands in orchard and cider,
  // "pears" in orchard and pie, "autumn" in orchard and cider, "gearbox" in engine and garage.
  CorpusTest() {
    Make("orchard", "Apples and pears grow in the orchard; apples ripen in autumn.");
    Make("cider", "Cider is pressed from apples in autumn.");
    Make("pie", "A pie of pears, baked slowly.");
    Make("engine", "The engine of the car needs oil and a new gearbox.");
    Make("garage", "The garage fixed the car engine and the gearbox.");
    Make("weather", "Rain tomorrow.");
  }
  // The name must belong to a note made with Make: the result is cast to CNode and followed
  // without a check.
  CNode& Note(const std::string& name) {
    return *static_cast<CNode*>(world.model.FindNodeNamed(name));
  }
};

TEST_F(CorpusTest, TheNotesSharingWordsRankFirstAndUnrelatedNotesNotAtAll) {
  CNode& query = Make("harvest", "Apples, pears, orchard, autumn");
  // Orchard shares four words with the query, cider two (apples, autumn) and pie one (pears). The
  // limit of 10 is not filled up with the notes that share nothing, and the query itself is not
  // listed.
  const NodeVector similar = Profile(query).MostSimilarTo(&query, 10, false);
  ASSERT_EQ(similar.size(), 3u) << ::testing::PrintToString(NamesOf(similar));
  EXPECT_EQ(similar[0]->Name(), "orchard");
  EXPECT_EQ(NamesOf(similar), (std::vector<std::string>{"orchard", "cider", "pie"}));

  const NodeVector cars = Profile(Note("garage")).MostSimilarTo(&Note("garage"), 10, false);
  ASSERT_FALSE(cars.empty());
  EXPECT_EQ(cars[0]->Name(), "engine");
  EXPECT_EQ(NamesOf(Profile(query).MostSimilarTo(&query, 1, false)),
            (std::vector<std::string>{"orchard"}));
  EXPECT_TRUE(Profile(query).MostSimilarTo(nullptr, 10, false).empty());
}

TEST_F(CorpusTest, AliasesNotesWithoutProfileAndUnexportedNotesAreLeftOut) {
  CNode& query = Make("harvest", "Apples, pears, orchard, autumn");
  world.MakeAlias(Note("orchard"));
  // Holds the same text as the query and would rank high if it counted, but it has no profile to
  // compare.
  world.MakePlain("bare").SetText("Apples, pears, orchard, autumn");
  EXPECT_EQ(NamesOf(Profile(query).MostSimilarTo(&query, 10, false)),
            (std::vector<std::string>{"orchard", "cider", "pie"}))
      << "neither the alias of orchard nor the note without a profile";
  // A container that exports no children keeps cider out of the export.
  CNode& drafts = world.Make("drafts");
  drafts.SetBoolean("HTMLExportChildren", false);
  // The last argument of MostSimilarTo asks for exportable notes only. Moved under drafts, cider
  // drops out when it is true and is still found when it is false.
  Note("cider").DoMoveTo(&drafts, nullptr);
  EXPECT_EQ(NamesOf(Profile(query).MostSimilarTo(&query, 10, true)),
            (std::vector<std::string>{"orchard", "pie"}));
  EXPECT_EQ(Profile(query).MostSimilarTo(&query, 10, false).size(), 3u);
}

TEST_F(CorpusTest, TheDocumentProfileCountsTheNotesHoldingEachWord) {
  world.MakeAlias(Note("cider"));
  world.MakeAlias(Note("garage"));
  const Lynx* profile = world.model.GetLynx();
  ASSERT_NE(profile, nullptr);
  // Counts notes, not occurrences: orchard has "apples" twice and adds 1, cider adds the other.
  // Had the aliases counted, "apples", "gearbox" and "car" would each give 3.
  EXPECT_EQ(profile->CountOf("apples"), 2);
  EXPECT_EQ(profile->CountOf("gearbox"), 2);
  EXPECT_EQ(profile->CountOf("car"), 2);
  EXPECT_EQ(profile->CountOf("cider"), 1) << "an alias adds nothing";
}

TEST_F(CorpusTest, ALargeDocumentsProfileFollowsItsNotesAtOnce) {
  FillTo(251);
  EXPECT_EQ(world.model.GetLynx()->CountOf("zebra"), 0);
  CNode& zoo = Make("zoo", "zebra");
  EXPECT_EQ(world.model.GetLynx()->CountOf("zebra"), 1);
  Make("zoo2", "zebra");
  EXPECT_EQ(world.model.GetLynx()->CountOf("zebra"), 2);
  // A hidden note leaves the document's profile at once, so only zoo2 still holds the word.
  world.Hide(zoo);
  EXPECT_EQ(world.model.GetLynx()->CountOf("zebra"), 1);
  // New text takes the old words out as well as putting the new ones in: "apples" falls from 2 to
  // 1, leaving cider.
  Note("orchard").SetText("lion");
  EXPECT_EQ(world.model.GetLynx()->CountOf("apples"), 1);
  EXPECT_EQ(world.model.GetLynx()->CountOf("lion"), 1);
}

TEST_F(CorpusTest, ARankingRunsInStepsAndPassesOverNotesThatLeave) {
  CNode& query = Make("harvest", "Apples, pears, orchard, autumn");
  // Six notes to score, two a step.
  LynxRanking ranking(Profile(query), &query, 10, false);
  // Step answers true once the ranking is finished, and until then Result stays empty. Two notes a
  // step bring six to an end on the third call.
  EXPECT_FALSE(ranking.Step(2));
  EXPECT_TRUE(ranking.Result().empty());
  // Hidden between two steps, pie must not be followed or listed afterwards, though it was there
  // when the ranking began.
  world.Hide(Note("pie"));
  EXPECT_FALSE(ranking.Step(2));
  EXPECT_TRUE(ranking.Step(2));
  EXPECT_TRUE(ranking.Done());
  EXPECT_EQ(NamesOf(ranking.Result()), (std::vector<std::string>{"orchard", "cider"}));

  LynxRanking abandoned(Profile(query), &query, 10, false);
  EXPECT_FALSE(abandoned.Step(1));
  // With the query gone there is nothing to rank against: the next step ends the ranking with an
  // empty result, though most notes were still waiting.
  world.Hide(query);
  EXPECT_TRUE(abandoned.Step(1));
  EXPECT_TRUE(abandoned.Result().empty());
}

TEST_F(CorpusTest, TheSimilarNotesThreadPausesRanksAndDelivers) {
  CNode& query = Make("harvest", "Apples, pears, orchard, autumn");
  std::vector<NodeVector> delivered;
  LynxThread thread(&query, [&](const NodeVector& similar) { delivered.push_back(similar); });
  // A pause first, the document's profile already up to date.
  EXPECT_TRUE(thread.Run());
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(world.model.GetLynx()->CountOf("harvest"), 1);
  while (thread.Run()) {
  }
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(NamesOf(delivered[0]), (std::vector<std::string>{"orchard", "cider", "pie"}));
  // Running a finished thread again is harmless: it answers false and does not deliver a second
  // time.
  EXPECT_FALSE(thread.Run());
  EXPECT_EQ(delivered.size(), 1u);

  // Without a note the callback is still called, once and with an empty list, so whoever waits for
  // the result gets an answer.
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
  // Has compares the word as given, so a caller must lower it first, for instance with Filter.
  EXPECT_FALSE(stop.Has("The"));
  EXPECT_EQ(stop.Filter("MiXed"), "mixed");

  Make("stoplist", "Extra words");
  stop.For(&world.model);
  EXPECT_TRUE(stop.Has("extra"));
  EXPECT_TRUE(stop.Has("the")) << "the list is not emptied first";

  TemporaryFolder folder;
  // Reading a file replaces the list, unlike For, which adds to it. A missing file also empties
  // it, so the words of the previous file do not linger.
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
  // Make hands over a bare pointer that the caller gives back through Free at the end.
  Lynx* profile = engine.Make();
  engine.Scan(profile, "Apples and pears");
  engine.Extend(profile, "Orchard");
  EXPECT_TRUE(engine.Has(profile, "apples"));
  EXPECT_TRUE(engine.Has(profile, " Orchard "));
  EXPECT_FALSE(engine.Has(profile, "plums"));
  engine.Scan(profile, "plums");
  EXPECT_FALSE(engine.Has(profile, "apples")) << "a scan starts the profile again";
  // A null profile holds no words and is no failure.
  EXPECT_FALSE(engine.Has(nullptr, "plums"));
  engine.Free(profile);
}

TEST_F(CorpusTest, TheEngineRanksByTheNotesOwnProfile) {
  // This engine made none of the profiles: the notes got theirs from the fixture's installed one,
  // and the ranking works from those.
  LynxProfiles engine;
  CNode& query = Make("harvest", "Apples, pears, orchard, autumn");
  EXPECT_EQ(NamesOf(engine.MostSimilarTo(&query, 2, false)),
            (std::vector<std::string>{"orchard", "cider"}));
  Node& bare = world.MakePlain("bare");
  bare.SetText("Apples, pears, orchard, autumn");
  EXPECT_TRUE(engine.MostSimilarTo(&bare, 2, false).empty()) << "a note without a profile";
  EXPECT_TRUE(engine.MostSimilarTo(nullptr, 2, false).empty());
}

}  // namespace

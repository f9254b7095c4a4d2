/*
 * Writes bookmark texts to a file, imports that file into a target note and checks the notes,
 * their places and the warnings. Acorns become notes, bunches become notes holding what they
 * contain, and signposts become adornments.
 */
#include "document/import/TambletImporter.h"

#include <gtest/gtest.h>

#include <string>

#include "document/import/ImportedTree.h"
#include "support/NoteWorld.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

using imported_tree::Tree;
using imported_tree::Write;

namespace {

class TambletImporterTest : public testing::Test {
 protected:
  void Import(const std::string& text) {
    // The target takes its name from the file, so the name used here is what the first test
    // expects.
    TambletImporter(SFile::At(Write(folder.Path() / "Links.farm", text)), &target).Import();
  }
  Node* Note(const std::string& name) { return world.model.FindNodeNamed(name); }

  TemporaryFolder folder;
  ScopedInstall<ScriptedDialogs> dialogs;
  NoteWorld world;
  Node& target = world.Make("Drop");
};

TEST_F(TambletImporterTest, AcornsBunchesAndSignpostsBecomeNotesAndAnAdornment) {
  Import("WebFarm( 1 2 ) Window( 0 0 640 480 )\n"
         "Acorn[ id( 1 2 ) label( Search    the   web ) url( http://a.example/ )\n"
         "  comment( find things ) at( 100 50 ) editor( x y ) color( 1 ) ]\n"
         "Picture[ 5:ab cde ) ignored\n"
         "Acorn[ label( Second ) ]\n"
         "Signpost[ label( Sign ) at( 64 64 ) ]\n"
         "Bunch[ label( Group ) BeList contains{ Acorn[ label( In1 ) ] Acorn[ label( In2 ) ]\n"
         "  Bunch[ label( Inner ) ] stray } ]\n");
  EXPECT_EQ(target.Name(), "Links.farm");
  // A signpost follows the last acorn or bunch but is not followed: the bunch
  // after it goes before it.
  EXPECT_EQ(Tree(&target), "Search the web, Second, Group{In1, In2, Inner}, Sign");
  const Node* acorn = Note("Search the web");
  EXPECT_EQ(acorn->GetString("URL"), "http://a.example/");
  EXPECT_TRUE(acorn->GetBoolean("ViewInBrowser"));
  EXPECT_EQ(acorn->GetText(), "find things");
  // Places are scaled, both here by 0.015: 100 gives 1.5 and 50 gives 0.75.
  EXPECT_EQ(acorn->GetDouble("Xpos"), 1.5);
  EXPECT_EQ(acorn->GetDouble("Ypos"), 0.75);
  EXPECT_EQ(acorn->GetWidth(), 3.0);
  EXPECT_TRUE(Note("Sign")->IsAdornment());
  EXPECT_EQ(Note("Sign")->GetWidth(), 6.0);
  // Just the stray word inside the bunch is reported; the broken picture entry and the words after
  // it are passed over silently.
  EXPECT_EQ(dialogs->Warnings(), std::vector<std::string>{"Unexpected word in a bunch: stray"});
}

TEST_F(TambletImporterTest, CutShortAndDeeplyNestedFilesEndSoundly) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "Bunch[ contains{ ";
  // The label is never closed, so it swallows the rest of the file as the name of a single note,
  // bunches included.
  Import("Acorn[ label( Cut " + deep);
  EXPECT_EQ(target.Son()->Name().substr(0, 20), "Cut Bunch[ contains{");
  // A second world keeps the first import out of the depth count.
  NoteWorld other;
  Node& into = other.Make("Into");
  TambletImporter(SFile::At(Write(folder.Path() / "Deep.farm", deep)), &into).Import();
  int depth = 0;
  for (const Node* note = into.Son(); note != nullptr; note = note->Son()) ++depth;
  // Each bunch holds one other, so following first sons measures the nesting. Of the 5000 levels,
  // those beyond kDeepestBunch make no deeper notes.
  EXPECT_EQ(depth, TambletImporter::kDeepestBunch);
}

}  // namespace

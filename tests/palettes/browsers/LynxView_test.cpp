// The Similar Notes palette over a real document: the notes most like the
// viewed note, ranked in steps from idle time and shown once the ranking
// ends; only the latest request fills the list; the button offers the note
// selected elsewhere and switches to it (or, when that note was deleted,
// ranks the viewed note again); no note gives an empty list; opened from a
// note's window it comes in front of it; a palette closed while ranking
// leaves nothing behind.
#include "palettes/browsers/LynxView.h"

#include <gtest/gtest.h>

#include "document/ViewWindows.h"

#include <memory>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/notes/NodeDeleteAction.h"
#include "document/DocumentCommands.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/seams/SMenu.h"
#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/SMacMenu.h"
#include "framework/windows/UDesktop.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "model/profiles/LynxProfiles.h"
#include "prefs/preferences/Prefs.h"
#include "support/IdleTime.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "textwindow/TextSpace.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/NodeList.h"

namespace {

using Names = std::vector<std::string>;

class LynxViewTest : public PaneTest {
 protected:
  static constexpr CommandT cmd_SimilarNotes = 1236;

  LynxViewTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    LynxView::Register();
    TovraTextSpace::Register();
    document = TovraDoc::Create(&application);
    document->Testing(true);
    model = document->GetHypertext();
    Node* root = model->Root();
    apples = Add(root, "Apples", "apple orchard harvest apple cider pressing");
    cars = Add(root, "Cars", "engine wheels road garage");
    orchard = Add(root, "Orchard", "apple orchard trees harvest");
    cider = Add(root, "Cider", "apple cider pressing autumn");
    document->SetModified(false);
  }
  ~LynxViewTest() override {
    if (!application.GetSubCommanders().empty()) delete document;
    ViewWindows::Register("LynxView", {});
    ViewWindows::Register("TovraTextSpace", {});
    ViewWindows::Register("TextSpace", {});
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  Node* Add(Node* parent, const std::string& name, const std::string& text) {
    Node* note = model->MakeNode(name, parent, parent->YoungestSon(), 0, 0);
    note->SetText(text);
    return note;
  }
  void Choose(Node* note) { model->Selection()->SetSelection(note, false); }
  LynxView* Open(Node* note) {
    Choose(note);
    document->ProcessCommand(cmd_SimilarNotes);
    for (LWindow* window : UDesktop::GetWindows()) {
      if (auto* palette = dynamic_cast<LynxView*>(window)) return palette;
    }
    return nullptr;
  }
  // Idle passes until the ranking ends; false when it never does.
  static bool Finish(LynxView* palette) {
    for (int pass = 0; pass < 1000 && palette->Ranking(); ++pass) palette->SpendTime(EventRecord{});
    return !palette->Ranking();
  }
  static Names Listed(LynxView* palette) {
    auto* list = dynamic_cast<NodeList*>(palette->FindPaneByID(LynxView::kList));
    Names names;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) names.push_back(list->GetNode({row, 1})->Name());
    return names;
  }
  static bool Lists(LynxView* palette, const std::string& name) {
    const Names names = Listed(palette);
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  static std::string Button(LynxView* palette) { return palette->FindPaneByID(LynxView::kButton)->GetDescriptor(); }
  // One pass of idle time as the application's timer gives it.
  void IdlePass() { GiveIdleTime(clock_, 6); }

  IsolatedUser user;
  // Installed before the notes are made, so that each keeps a word profile.
  ScopedInstall<LynxProfiles, WordProfiles> profiles;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
  Node* apples = nullptr;
  Node* cars = nullptr;
  Node* orchard = nullptr;
  Node* cider = nullptr;
};

TEST_F(LynxViewTest, TheNotesMostLikeTheViewedNoteShowOnceTheRankingEnds) {
  LynxView* palette = Open(apples);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetType(), LynxView::kKind);
  EXPECT_EQ(palette->GetDescriptor(), "Similar to: Apples");
  EXPECT_TRUE(palette->Ranking());
  EXPECT_TRUE(Listed(palette).empty());
  ASSERT_TRUE(Finish(palette));
  const Names listed = Listed(palette);
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(Names(listed.begin(), listed.begin() + 2), (Names{"Orchard", "Cider"})) << listed.size();
  EXPECT_FALSE(Lists(palette, "Apples"));
}

// A document still building its word profiles, as after reading its file:
// the palette says so and ranks nothing until idle time has built them.
TEST_F(LynxViewTest, WhileTheWordProfilesAreBuiltThePaletteSaysSoAndRanksOnceTheyAre) {
  model->DeferProfiles();
  for (Node* note : {apples, cars, orchard, cider}) note->Index();
  LynxView* palette = Open(apples);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetDescriptor(), "Similar to: Apples (Building word profiles…)");
  EXPECT_FALSE(palette->Ranking());
  EXPECT_TRUE(Listed(palette).empty());
  for (int pass = 0; pass < 100 && !palette->Ranking(); ++pass) IdlePass();
  EXPECT_TRUE(model->ProfilesReady());
  EXPECT_EQ(palette->GetDescriptor(), "Similar to: Apples");
  ASSERT_TRUE(Finish(palette));
  const Names listed = Listed(palette);
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(Names(listed.begin(), listed.begin() + 2), (Names{"Orchard", "Cider"}));
}

TEST_F(LynxViewTest, OnlyTheLatestRequestFillsTheList) {
  LynxView* palette = Open(apples);
  ASSERT_TRUE(palette->Ranking());
  Choose(cars);
  palette->ListenToMessage(msg_LynxButton, nullptr);
  ASSERT_TRUE(Finish(palette));
  EXPECT_EQ(palette->GetDescriptor(), "Similar to: Cars");
  EXPECT_FALSE(Lists(palette, "Cars"));
}

TEST_F(LynxViewTest, TheButtonOffersTheSelectedNoteAndSwitchesToIt) {
  LynxView* palette = Open(apples);
  ASSERT_TRUE(Finish(palette));
  Choose(apples);
  palette->Update(nullptr);
  // The viewed note itself leaves the button as it was.
  EXPECT_EQ(Button(palette), "View notes similar to: Apples");
  Choose(orchard);
  palette->Update(nullptr);
  EXPECT_EQ(Button(palette), "View notes similar to: Orchard");
  palette->ListenToMessage(msg_LynxButton, nullptr);
  EXPECT_EQ(palette->GetDescriptor(), "Similar to: Orchard");
  ASSERT_TRUE(Finish(palette));
  EXPECT_EQ(Listed(palette).front(), "Apples");
}

TEST_F(LynxViewTest, AnOfferedNoteDeletedBeforeThePressRanksTheViewedNoteAgain) {
  LynxView* palette = Open(apples);
  ASSERT_TRUE(Finish(palette));
  Choose(cars);
  palette->Update(nullptr);
  document->PostAction(std::make_unique<NodeDeleteAction>(cars));
  palette->ListenToMessage(msg_LynxButton, nullptr);
  EXPECT_EQ(palette->GetDescriptor(), "Similar to: Apples");
  EXPECT_TRUE(palette->Ranking());
  ASSERT_TRUE(Finish(palette));
  EXPECT_FALSE(Lists(palette, "Cars"));
}

TEST_F(LynxViewTest, WithoutANoteThePaletteListsNothing) {
  LynxView* palette = Open(nullptr);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetDescriptor(), "Similar Notes");
  EXPECT_FALSE(palette->Ranking());
  EXPECT_TRUE(Listed(palette).empty());
  EXPECT_FALSE(palette->FindPaneByID(LynxView::kButton)->IsEnabled());
}

TEST_F(LynxViewTest, ANoteWithoutTextOrSharedWordsListsNothing) {
  Node* zebra = Add(model->Root(), "Zebra", "");
  LynxView* palette = Open(zebra);
  ASSERT_NE(palette, nullptr);
  ASSERT_TRUE(Finish(palette));
  EXPECT_EQ(palette->GetDescriptor(), "Similar to: Zebra");
  EXPECT_TRUE(Listed(palette).empty());
}

TEST_F(LynxViewTest, AViewedNoteDeletedWhileRankingGivesAnEmptyList) {
  LynxView* palette = Open(cider);
  document->PostAction(std::make_unique<NodeDeleteAction>(cider));
  palette->Set();
  EXPECT_EQ(palette->GetDescriptor(), "Similar Notes");
  ASSERT_TRUE(Finish(palette));
  EXPECT_TRUE(Listed(palette).empty());
}

// Opened from a note's window, the palette comes in front of it and takes
// the activation, as the desktop shows it.
TEST_F(LynxViewTest, OpenedFromANotesWindowThePaletteComesToTheFront) {
  apples->Select();
  ASSERT_TRUE(document->ProcessCommand(cmd_OpenSelected));
  auto* text = dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, apples));
  ASSERT_NE(text, nullptr);
  text->Select();
  ASSERT_EQ(UDesktop::FetchTopRegular(), text);

  ASSERT_TRUE(text->ProcessCommand(cmd_SimilarNotes));
  auto* palette = dynamic_cast<LynxView*>(document->FindView(LynxView::kKind, nullptr));
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(UDesktop::FetchTopRegular(), palette);
  EXPECT_TRUE(palette->IsActive());
  EXPECT_FALSE(text->IsActive());
}

TEST_F(LynxViewTest, APaletteClosedWhileRankingLeavesNothingBehind) {
  LynxView* palette = Open(apples);
  ASSERT_TRUE(palette->Ranking());
  delete palette;
  for (LWindow* window : UDesktop::GetWindows()) EXPECT_EQ(dynamic_cast<LynxView*>(window), nullptr);
}

}  // namespace

/*
 * Checks how a link is chosen from a list, with scripted answers in place of the dialog. Links are
 * made between notes of a NoteWorld, some notes are hidden, and the tests compare the link that
 * comes back with the rows that were offered.
 */
#include "model/links/LinkBrowser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/records/QnsLink.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LinkBrowserTest : public testing::Test {
 protected:
  // Rows show the destination's name, so the root needs a known one.
  LinkBrowserTest() { root.SetName("root"); }

  Link* Make(Linked* from, Linked* to, const std::string& name) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = name;
    return world.model.Links()->Add(std::make_unique<QnsLink>(record));
  }

  NoteWorld world;
  ScopedInstall<ScriptedQuestions>& questions = world.questions;
  Node& root = *world.Root();
  CNode &a = world.Make("Apples"), &b = world.Make("Pears"), &c = world.Make("Plums");
};

TEST_F(LinkBrowserTest, RowsShowVisibleLinksAndTheChosenRowIsTheLinkItShows) {
  Link* toHidden = Make(&a, &b, "agree");
  Link* toPlums = Make(&a, &c, "");
  Link* toRoot = Make(&a, &root, "see also");
  world.Hide(b);
  LinkBundle links;
  for (Link* link : {toHidden, toPlums, toRoot}) links.push_back(link);

  // The link to the hidden note gets no row, so row 0 is the second link in the bundle and row 1
  // the third. An index into the unfiltered bundle would pick the wrong link.
  questions->AnswerChooseLink(0);
  EXPECT_EQ(LinkBrowser().Pick(links), toPlums);
  questions->AnswerChooseLink(1);
  EXPECT_EQ(LinkBrowser::Browse(links), toRoot);
  // Closing the list without a choice gives null.
  questions->AnswerChooseLink(std::nullopt);
  EXPECT_EQ(LinkBrowser().Pick(&a), nullptr);
  EXPECT_THAT(questions->OfferedLinks().front(), ElementsAre(" ->  Plums", "see also ->  root"));
  EXPECT_TRUE(questions->AllAnswered());
}

TEST_F(LinkBrowserTest, BrowsingAsksOnlyWhenThereIsAChoice) {
  EXPECT_EQ(LinkBrowser::Browse(LinkBundle()), nullptr);
  EXPECT_EQ(LinkBrowser().Pick(static_cast<const Node*>(nullptr)), nullptr);
  Link* only = Make(&a, &b, "agree");
  world.Hide(b);
  LinkBundle one;
  one.push_back(only);
  // Browse returns a lone link without asking, even though its destination is hidden. Pick on the
  // same bundle finds no row to show and gives null, also without asking.
  EXPECT_EQ(LinkBrowser::Browse(one), only);
  EXPECT_EQ(LinkBrowser().Pick(one), nullptr);
  EXPECT_THAT(questions->OfferedLinks(), IsEmpty());
}

}  // namespace

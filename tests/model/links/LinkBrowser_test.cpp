#include "model/links/LinkBrowser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/LinkRecord.h"
#include "model/records/QnsLink.h"
#include "support/FakeHypertext.h"
#include "support/LinkEndNote.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LinkBrowserTest : public testing::Test {
 protected:
  LinkBrowserTest() { document.root = &root; }

  Link* Make(Linked* from, Linked* to, const std::string& name) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = name;
    return new QnsLink(record);
  }

  ScopedInstall<ScriptedQuestions> questions;
  FakeHypertext document;
  LinkEndNote root{document, "root"}, a{document, "Apples"}, b{document, "Pears"},
      c{document, "Plums"};
};

TEST_F(LinkBrowserTest, RowsShowVisibleLinksAndTheChosenRowIsTheLinkItShows) {
  Link* toHidden = Make(&a, &b, "agree");
  Link* toPlums = Make(&a, &c, "");
  Link* toRoot = Make(&a, &root, "see also");
  b.hidden = true;
  LinkBundle links;
  for (Link* link : {toHidden, toPlums, toRoot}) links.push_back(link);

  questions->AnswerChooseLink(0);
  EXPECT_EQ(LinkBrowser().Pick(links), toPlums);
  questions->AnswerChooseLink(1);
  EXPECT_EQ(LinkBrowser::Browse(links), toRoot);
  questions->AnswerChooseLink(std::nullopt);
  EXPECT_EQ(LinkBrowser().Pick(&a), nullptr);
  EXPECT_THAT(questions->OfferedLinks().front(), ElementsAre(" ->  Plums", "see also ->  root"));
  EXPECT_TRUE(questions->AllAnswered());
}

TEST_F(LinkBrowserTest, BrowsingAsksOnlyWhenThereIsAChoice) {
  EXPECT_EQ(LinkBrowser::Browse(LinkBundle()), nullptr);
  EXPECT_EQ(LinkBrowser().Pick(static_cast<const Node*>(nullptr)), nullptr);
  Link* only = Make(&a, &b, "agree");
  b.hidden = true;
  LinkBundle one;
  one.push_back(only);
  EXPECT_EQ(LinkBrowser::Browse(one), only);
  EXPECT_EQ(LinkBrowser().Pick(one), nullptr);
  EXPECT_THAT(questions->OfferedLinks(), IsEmpty());
}

}  // namespace

// The Links window of documents of the earlier product: rows in the note's
// link order with name and guard, a link renamed and guarded from the fields
// and deleted, each undone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/commanders/Commands.h"
#include "framework/controls/LEditText.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "palettes/browsers/LinkList.h"
#include "palettes/browsers/LinkView.h"
#include "views/ViewsTest.h"

using testing::ElementsAre;

namespace {

class EarlierLinkViewTest : public ViewsTest {
 protected:
  EarlierLinkViewTest() {
    LinkView::Register();
    toBeta = MakeLink(alpha, beta, "next");
    toElsewhere = MakeLink(alpha, elsewhere, "aside");
    window = LinkView::CreateLinkView(model, alpha, document.get());
  }
  Link* MakeLink(Node* from, Node* to, const std::string& name) {
    LinkRecord record(from, -1, 0, SRect());
    record.dest = to;
    record.name = name;
    return model->Links()->Add(model->CreateLink(record));
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (std::uint32_t row = 1; row <= window->List()->CountRows(); ++row) {
      const Link* link = window->List()->GetLink({row, 1});
      rows.push_back(link->Name() + "[" + link->Guard() + "]>" + link->DestNode()->Name());
    }
    return rows;
  }

  Link* toBeta = nullptr;
  Link* toElsewhere = nullptr;
  LinkView* window = nullptr;
};

TEST_F(EarlierLinkViewTest, TheRowsKeepTheLinkOrderAndTheFieldsChangeNameAndGuardUndoably) {
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(dynamic_cast<CLinkView*>(window), nullptr);
  EXPECT_THAT(Rows(), ElementsAre("next[]>Beta", "aside[]>Elsewhere"));
  window->List()->SelectCell({2, 1});
  EXPECT_EQ(window->Get<LEditText>(LinkView::kNameField)->GetText(), "aside");
  window->SetEditText(LinkView::kNameField, "detour");
  window->SetEditText(LinkView::kGuardField, "$Checked");
  window->GetControl(LinkView::kChangeButton)->SimulateHotSpotClick();
  EXPECT_THAT(Rows(), ElementsAre("next[]>Beta", "detour[$Checked]>Elsewhere"));
  ASSERT_TRUE(document->ProcessCommand(cmd_Undo));
  EXPECT_THAT(Rows(), ElementsAre("next[]>Beta", "aside[]>Elsewhere"));
  window->List()->SelectCell({1, 1});
  window->ProcessCommand(cmd_Clear);
  EXPECT_THAT(Rows(), ElementsAre("aside[]>Elsewhere"));
  ASSERT_TRUE(document->ProcessCommand(cmd_Undo));
  EXPECT_THAT(Rows(), ElementsAre("next[]>Beta", "aside[]>Elsewhere"));
}

}  // namespace

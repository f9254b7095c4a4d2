// The Links window's command policy is the link browser's own, whose arrow
// operations move nothing, in both document formats' windows.
#include <gtest/gtest.h>

#include "palettes/LinkBrowserTest.h"
#include "palettes/browsers/LinkView.h"
#include "views/MapCommandPolicy.h"

namespace {

class LinkViewCommandPolicyTest : public LinkBrowserTest {
 protected:
  LinkViewCommandPolicyTest() { LinkView::Register(); }
};

TEST_F(LinkViewCommandPolicyTest, TheWindowMakesTheLinkBrowsersPolicy) {
  CLinkView* window = CLinkView::CreateLinkView(model, plans, document);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(dynamic_cast<LinkViewCommandPolicy*>(window->GetCommands()), nullptr);
}

}  // namespace

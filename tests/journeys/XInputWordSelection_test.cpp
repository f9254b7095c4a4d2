// A word chosen by a double click in a note's window, through the X server and
// a window manager: the whole word is selected wherever on it the pointer
// lands, a number as much as a word of letters, and Bold makes all of it bold.
#include <QPoint>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "document/HypertextDoc.h"
#include "framework/windows/Window.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/MapPane.h"
#include "views/text/QnsWTextView.h"

namespace {

class XInputWordSelection : public XInputJourney {
 protected:
  // The bakery's document with its one note's window open in front; the
  // window's text pane, or null with a failure.
  QnsWTextView* OpenOrder() {
    const std::filesystem::path file = person.Files() / "Bakery.lrd";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" >
<attribute name="Name" >Bakery</attribute>
<item ID="2" Creator="test" >
<attribute name="Name" >Order</attribute>
<attribute name="Xpos" >1</attribute>
<attribute name="Ypos" >1</attribute>
<text >Order 120 loaves, today.</text>
</item>
</item>
</lorrimond>
)";
    HypertextDoc* document = OpenInFront(file);
    if (document == nullptr) return nullptr;
    order_ = document->GetHypertext()->FindNodeNamed("Order");
    MapPane* map = person.FrontMapPane();
    if (map == nullptr || order_ == nullptr) {
      ADD_FAILURE() << "the bakery's map is not in front: " << person.FrontWindowTitle();
      return nullptr;
    }
    TovraTextSpace* window = OpenNoteWindow(*map, order_);
    if (window == nullptr) return nullptr;
    if (!XServer::BringToFront(window->GetWindow()->GetMacWindow())) {
      ADD_FAILURE() << "the note's window is not in front: " << person.FrontWindowTitle();
      return nullptr;
    }
    return window->GetQnsWTextView();
  }

  // Double-clicks the pane where its text shows the offset, `dh` pixels from there.
  static void DoubleClickAt(QnsWTextView& pane, std::int32_t offset, int dh) {
    const SPoint at = pane.GetPosition(offset);
    XServer::DoubleClick(pane.GetWidget(), Person::OnWidget(pane, at.h + dh, at.v + 4));
  }

  static std::pair<std::int32_t, std::int32_t> Selection(QnsWTextView& pane) {
    std::int32_t start = 0, end = 0;
    pane.GetTextSelection(start, end);
    return {start, end};
  }

  Node* order_ = nullptr;
};

TEST_F(XInputWordSelection, ADoubleClickSelectsTheWholeWordAndBoldMakesItBold) {
  QnsWTextView* pane = OpenOrder();
  ASSERT_NE(pane, nullptr);
  // On the right half of the "2" and of the "0" of "120", and of the "s" before the comma.
  const std::pair<std::int32_t, std::int32_t> number{6, 9};
  for (const auto& [offset, dh] : {std::pair(8, -1), std::pair(9, -1), std::pair(8, 1)}) {
    DoubleClickAt(*pane, offset, dh);
    EXPECT_TRUE(Person::WaitUntil([&] { return Selection(*pane) == number; }))
        << "at " << offset << " " << dh << ": " << Selection(*pane).first << "-" << Selection(*pane).second;
  }
  DoubleClickAt(*pane, 16, -1);
  EXPECT_TRUE(Person::WaitUntil([&] { return Selection(*pane) == std::pair(10, 16); }))
      << Selection(*pane).first << "-" << Selection(*pane).second;

  DoubleClickAt(*pane, 8, -1);
  ASSERT_TRUE(Person::WaitUntil([&] { return Selection(*pane) == number; }));
  ASSERT_TRUE(person.ChooseMenuItem("Text", "Bold"));
  ASSERT_TRUE(pane->InscribeInto(order_));
  const Content& content = order_->GetContent();
  ASSERT_EQ(content.GetStyleCount(), 3);
  EXPECT_EQ(content.GetStyle(1).Start(), 6);
  EXPECT_TRUE(content.GetStyle(1).Bold());
  EXPECT_EQ(content.GetStyle(2).Start(), 9);
}

}  // namespace

/*
 * Checks a note window's sidebar without the window itself: the lines it writes, where they start,
 * its colours, its prototype pop-up and its handling of clicks. The fixture builds the sidebar and
 * its subpanes by hand inside a view and gives it a recording holder in the window's place. A test
 * picks the note with ForNode, then reads the result from recorded drawing calls, from pixels of
 * an image, or from the state of the controls and the holder. The click test also gives the holder
 * a text pane, whose redraw flag it reads during and after the click.
 */
#include "textwindow/TextSidebar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "foundation/RecordingDC.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LPopupButton.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "textwindow/PrototypeMenuBuilder.h"
#include "textwindow/SidebarHolder.h"
#include "views/ViewsTest.h"
#include "views/text/QnsWTextView.h"

namespace {

using Lines = std::vector<std::string>;

// Remembers what the sidebar told its window.
class RecordingHolder : public SidebarHolder {
 public:
  void UpdateAttributeList() override { ++attributeUpdates; }
  QnsWTextView* GetQnsWTextView() override { return textPane; }
  void SetBackground(const PColor& color) override { background = color; }
  int attributeUpdates = 0;
  PColor background;
  QnsWTextView* textPane = nullptr;
};

// A subpane that notes whether the note text may redraw while it is clicked.
class ClickedPane : public LPane {
 public:
  ClickedPane(const SPaneInfo& info, RecordingHolder& holder) : LPane(info), holder_(holder) {}
  void ClickSelf(const SMouseDownEvent&) override {
    // The flag is read during the click itself, since it is cleared again afterwards. The holder's
    // textPane must be set before a click gets here, as it is used unchecked.
    redrawInhibited.push_back(holder_.textPane->FeatureFlag(TextFeature::kInhibitRedraw, TextFeature::kTest) != 0);
  }
  std::vector<bool> redrawInhibited;

 private:
  RecordingHolder& holder_;
};

// A sidebar 200 wide in a view window, with the prototype pop-up, the info
// button and the attribute section of a window's resource.
class TextSidebarTest : public ViewsTest {
 protected:
  TextSidebarTest() {
    view = View("text", alpha);
    sidebar = new TextSidebar(Info(1, SRect(0, 0, 200, 400), view), SViewInfo{});
    popup = new LPopupButton(Info(TextSidebar::kPrototypePopup, SRect(10, 10, 180, 30), sidebar), 50,
                             {"none", "-"});
    // The bottom of this button, 60, and that of the attribute list, 250, are the two heights the
    // text position test measures from.
    new LBevelButton(Info(TextSidebar::kInfoButton, SRect(10, 40, 180, 60), sidebar), 51, "Info");
    new LPane(Info(TextSidebar::kAttributeHeader, SRect(10, 70, 180, 90), sidebar));
    new LPane(Info(TextSidebar::kAttributeList, SRect(10, 90, 180, 250), sidebar));
    toggle = new LBevelButton(Info(TextSidebar::kAttributeToggle, SRect(10, 260, 180, 280), sidebar), 83,
                              "Attributes");
    // The subpanes are already in place when FinishCreate runs, and the holder is connected last.
    sidebar->FinishCreate();
    sidebar->SetViewer(&holder);
  }

  // The texts the sidebar wrote, each with the top of its line.
  static Lines Texts(const RecordingDC& dc) {
    Lines texts;
    for (const std::string& call : dc.calls) {
      // Skips the 8 characters of "TextBox " and stops before the first " [", so "TextBox
      // Ancestors [" yields "Ancestors". A text that held " [" itself would be cut short there.
      if (call.rfind("TextBox ", 0) == 0) texts.push_back(call.substr(8, call.find(" [") - 8));
    }
    return texts;
  }
  // Gives -1 when the text was not written. The match includes the " [" after the text, so "A"
  // does not match a longer line that begins with A.
  static double TopOf(const RecordingDC& dc, const std::string& text) {
    for (const std::string& call : dc.calls) {
      if (call.rfind("TextBox " + text + " [", 0) != 0) continue;
      // The comma is sought only after " [", because a text may hold one of its own, as "2
      // children, 3 descendants" does. The number behind it is the top.
      const std::size_t comma = call.find(',', call.find(" [")) + 1;
      return std::stod(call.substr(comma));
    }
    return -1;
  }

  Lines Ancestors(Node* note) {
    sidebar->ForNode(note);
    RecordingDC dc;
    sidebar->DrawAncestors(&dc, 100);
    return Texts(dc);
  }

  RecordingView* view = nullptr;
  TextSidebar* sidebar = nullptr;
  LPopupButton* popup = nullptr;
  LBevelButton* toggle = nullptr;
  RecordingHolder holder;
};

TEST_F(TextSidebarTest, AncestorsShowAtMostThreeAndTheRoot) {
  // root > A > B > C > D > deep
  Node* a = model->MakeNode("A", root, nullptr, 0, 0);
  Node* b = model->MakeNode("B", a, nullptr, 0, 0);
  Node* c = model->MakeNode("C", b, nullptr, 0, 0);
  Node* d = model->MakeNode("D", c, nullptr, 0, 0);
  Node* deep = model->MakeNode("deep", d, nullptr, 0, 0);
  const std::string rootName = root->Name();
  // The nearest ancestor comes first. The note deep has A, B, C and D below the root, one too
  // many, so A is dropped and both B and the root's line carry dots. The note d has exactly three
  // and gets none.
  const struct {
    Node* note;
    Lines lines;
  } cases[] = {
      {deep, {"Ancestors", "D", "C", "B\xE2\x80\xA6", "...in: " + rootName}},
      {d, {"Ancestors", "C", "B", "A", "in: " + rootName}},
      {b, {"Ancestors", "A", "in: " + rootName}},
      {a, {"Ancestors", "in: " + rootName}},
      {nullptr, {"Ancestors"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ancestors(c.note), c.lines) << (c.note ? c.note->Name() : "none");
}

TEST_F(TextSidebarTest, FactsCountChildrenDescendantsAndLinks) {
  const auto link = [&](Node* from, Node* to) {
    LinkRecord record(from, -1, 0, SRect(-1, -1, -1, -1));
    // The destination is set on the record before CreateLink turns it into a link.
    record.dest = to;
    model->Links()->Add(model->CreateLink(record));
  };
  link(beta, projects);
  link(elsewhere, projects);
  link(projects, alpha);
  link(projects, beta);
  link(projects, elsewhere);
  sidebar->ForNode(projects);
  RecordingDC dc;
  sidebar->DrawInfo(&dc, 0);
  const Lines lines = Texts(dc);
  // Stops the test here if a line is missing, since the checks below index all four.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Created: " + projects->Created().AsShortString());
  EXPECT_EQ(lines[1], "Modified: " + projects->Modified().AsShortString());
  EXPECT_EQ(lines[2], "2 children, 3 descendants");
  EXPECT_EQ(lines[3], "Links: 2 inbound,3 outbound");
  // A blank line after the dates and after the counts.
  EXPECT_EQ(TopOf(dc, lines[1]) - TopOf(dc, lines[0]), 12);
  // Lines step by 12, so a gap of 24 is one line and one blank.
  EXPECT_EQ(TopOf(dc, lines[2]) - TopOf(dc, lines[1]), 24);
  EXPECT_EQ(TopOf(dc, lines[3]) - TopOf(dc, lines[2]), 24);

  sidebar->ForNode(nullptr);
  RecordingDC empty;
  sidebar->DrawInfo(&empty, 0);
  // Without a note the date labels stay, with nothing after them, and the lines of counts and
  // links are left out.
  EXPECT_EQ(Texts(empty), (Lines{"Created: ", "Modified: "}));
}

TEST_F(TextSidebarTest, TheTextStartsBelowTheInfoButtonOrTheAttributeSection) {
  sidebar->ForNode(alpha);
  EXPECT_TRUE(sidebar->AttributesHidden());
  EXPECT_FALSE(sidebar->FindPaneByID(TextSidebar::kAttributeList)->IsVisible());

  QImage image(200, 400, QImage::Format_RGB32);
  const auto ancestorsTop = [&] {
    // Where the grey and black text begins, below the subpanes.
    image.fill(Qt::white);
    QPainter painter(&image);
    sidebar->Draw(painter);
    // Starts at row 1 because row 0 holds the sidebar's coloured top edge.
    for (int y = 1; y < image.height(); ++y) {
      for (int x = 10; x < 60; ++x) {
        if (image.pixelColor(x, y).lightness() < 100) return y;
      }
    }
    return -1;
  };
  // 10 below the info button's bottom (60), the glyphs a little lower.
  const int hidden = ancestorsTop();
  EXPECT_GE(hidden, 70);
  // The upper limit allows the glyphs less than one 12 high line below 70.
  EXPECT_LT(hidden, 82);

  toggle->SimulateHotSpotClick();
  EXPECT_FALSE(sidebar->AttributesHidden());
  EXPECT_EQ(holder.attributeUpdates, 1);
  view->Show();
  EXPECT_TRUE(sidebar->FindPaneByID(TextSidebar::kAttributeList)->IsVisible());
  // The start moves from below the button to below the list, so by 250 - 60 = 190.
  EXPECT_EQ(ancestorsTop() - hidden, 250 - 60);

  toggle->SimulateHotSpotClick();
  EXPECT_TRUE(sidebar->AttributesHidden());
  EXPECT_FALSE(sidebar->FindPaneByID(TextSidebar::kAttributeList)->IsVisible());
}

TEST_F(TextSidebarTest, DrawsItsEdgeInTheNotesColourOnItsBackground) {
  alpha->Set("Color", std::string("#ff0000"));
  sidebar->ForNode(alpha);
  QImage image(200, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The braces end the painter before the pixels are read.
    QPainter painter(&image);
    sidebar->Draw(painter);
  }
  EXPECT_EQ(holder.background, PColor(0xF000, 0xF000, 0xE000));
  // This point is clear of the subpanes, which end at 180 across and 280 down, and of the edge in
  // column 199.
  const QColor inside = image.pixelColor(190, 380);
  // Scaling 0xF000 from 16 to 8 bits gives about 239, not 240, hence the tolerance of 1.
  EXPECT_NEAR(inside.red(), 0xF0, 1);
  EXPECT_NEAR(inside.green(), 0xF0, 1);
  EXPECT_NEAR(inside.blue(), 0xE0, 1);
  const QColor edge = image.pixelColor(199, 200), top = image.pixelColor(100, 0);
  EXPECT_GT(edge.red(), 0xC0);
  EXPECT_LT(edge.green(), 0x80);
  EXPECT_GT(top.red(), 0xC0);
  EXPECT_LT(top.green(), 0x80);
}

TEST_F(TextSidebarTest, ThePrototypeIsTheOneChosenFromItemThreeOn) {
  std::vector<std::string> built;
  // Install hands back the builder it replaces, which is kept so that the end of the test can
  // restore it.
  PrototypeMenuBuilder::Builder previous = PrototypeMenuBuilder::Install(
      [&](Hypertext*, Node*, Node* note, LMenuController& menu) {
        built.push_back(note->Name());
        menu.DeleteAllMenuItems();
        for (const char* item : {"none", "-", "Beta", "Elsewhere"}) menu.AppendMenu(item, false);
        NodeVector prototypes;
        prototypes.push_back(beta);
        prototypes.push_back(elsewhere);
        return prototypes;
      });
  int broadcasts = 0;
  struct Counter : LListener {
    explicit Counter(int& count) : count_(count) {}
    void ListenToMessage(MessageT, void*) override { ++count_; }
    int& count_;
  } counter(broadcasts);
  // Listening starts before ForNode, so a broadcast made while the menu is rebuilt would be
  // counted.
  popup->AddListener(&counter);
  sidebar->ForNode(alpha);
  EXPECT_EQ(built, (std::vector<std::string>{"Alpha"}));
  EXPECT_EQ(broadcasts, 0);  // rebuilt quietly
  const struct {
    // Menu items count from 1, and "none" and the separator take the first two. Item 3 is
    // therefore the builder's first prototype, beta, and item 4 its second.
    int value;
    Node* prototype;
  } cases[] = {{1, nullptr}, {2, nullptr}, {3, beta}, {4, elsewhere}};
  for (const auto& c : cases) {
    popup->SetValue(c.value);
    EXPECT_EQ(sidebar->ChosenPrototype(), c.prototype) << c.value;
  }
  // The builder refers to this test's local variables, so it must not stay installed after they
  // are gone.
  PrototypeMenuBuilder::Install(std::move(previous));
}

TEST_F(TextSidebarTest, WithoutABuilderOfItsOwnThePopupOffersTheDocumentsPrototypes) {
  beta->SetBoolean("IsPrototype", true);
  alpha->SetPrototype(beta, false);
  sidebar->ForNode(alpha);
  const std::vector<std::string> items = {"none", "-", "Beta"};
  ASSERT_EQ(popup->CountMenuItems(), int(items.size()));
  for (int item = 1; item <= popup->CountMenuItems(); ++item) {
    // The separator, item 2, reads back as empty text rather than "-".
    EXPECT_EQ(popup->GetMenuItemText(item), item == 2 ? "" : items[item - 1]) << item;
  }
  // The pop-up shows the note's own prototype: beta is the first after the two fixed items, hence
  // 3.
  EXPECT_EQ(popup->GetValue(), 3);
  EXPECT_EQ(sidebar->ChosenPrototype(), beta);
}

TEST_F(TextSidebarTest, ASubpaneIsClickedWhileTheNoteTextHoldsItsRedrawing) {
  holder.textPane = new QnsWTextView(Info(2000, SRect(200, 0, 400, 300), view), SViewInfo{}, STextViewInfo{}, view);
  holder.textPane->FinishCreate();
  auto* pane = new ClickedPane(Info(90, SRect(10, 300, 180, 320), sidebar), holder);
  view->Show();
  // A click the window hands down its panes.
  const auto click = [&] {
    SMouseDownEvent event;
    // The point lies inside the clicked pane, which spans 10 to 180 across and 300 to 320 down,
    // below the other subpanes.
    event.wherePort = event.whereLocal = SPoint(20, 310);
    view->Click(event);
  };
  click();
  EXPECT_EQ(pane->redrawInhibited, (std::vector<bool>{true}));
  EXPECT_EQ(holder.textPane->FeatureFlag(TextFeature::kInhibitRedraw, TextFeature::kTest), 0);
  // Without a window to tell, the sidebar takes no clicks.
  sidebar->SetViewer(nullptr);
  click();
  // The count is still the 1 from the first click, so the second never reached the pane.
  EXPECT_EQ(pane->redrawInhibited.size(), 1u);
}

}  // namespace

// The roadmap window: the notes linking to the viewed note on the left and
// those it links to on the right (hidden notes and web links left out),
// moving to a listed note, its lists kept in step with the links, the text's
// scale by the text area's width, its remembered size, and its drawing.
#include "views/Roadmap.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "document/ViewWindows.h"
#include "foundation/changes/ChangeKinds.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "prefs/preferences/Prefs.h"
#include "views/TextDisplay.h"
#include "views/ViewsTest.h"
#include "views/map/MapPane.h"
#include "views/map/NodeList.h"

namespace {

// Opens roadmaps on the small tree of ViewsTest plus one more note, Gamma. The tests call the
// window's ListenToMessage themselves instead of sending mouse events, and read its lists back as
// names.
class RoadmapTest : public ViewsTest {
 protected:
  RoadmapTest() { Roadmap::Register(); }
  // The registration is static and would outlast the test, so the entry is replaced by an empty
  // one.
  ~RoadmapTest() override { ViewWindows::Register("Roadmap", {}); }

  // Makes a link and adds it to the model's links. With a url it counts as a web link, which the
  // roadmap leaves out even when it has a destination note.
  Link* LinkFrom(Node* from, Node* to, const std::string& url = {}) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.url = url;
    return model->Links()->Add(model->CreateLink(record));
  }
  Roadmap* Open(Node* note) { return Roadmap::Create(model, note, document.get()); }
  static std::vector<std::string> Names(const NodeList* list) {
    std::vector<std::string> names;
    // Rows and columns count from 1, hence the <=; an empty list gives no names.
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row)
      names.push_back(list->GetNode({row, 1})->Name());
    return names;
  }
  using Names_t = std::vector<std::string>;

  // Base class members are initialised first, so model, projects and beta already exist when this
  // runs.
  Node* gamma = model->MakeNode("Gamma", projects, beta, 0, 0);
};

TEST_F(RoadmapTest, ListsTheNotesLinkingEachWayAndGoesToAChosenOne) {
  LinkFrom(beta, alpha);
  LinkFrom(task, alpha);
  LinkFrom(elsewhere, alpha);
  LinkFrom(alpha, gamma);
  // Beta is the destination here too, but the url keeps it out of the outbound list, which holds
  // Gamma alone.
  LinkFrom(alpha, beta, "https://example.com");
  // Hidden before the window opens, so the lists are first built without it, though its link to
  // Alpha remains.
  elsewhere->DoHide(true);
  Roadmap* roadmap = Open(alpha);
  ASSERT_NE(roadmap, nullptr);
  EXPECT_EQ(roadmap->WindowTitle(), "Roadmap: Alpha");
  EXPECT_EQ(Names(roadmap->InboundList()), (Names_t{"Beta", "Task"}));
  EXPECT_EQ(Names(roadmap->OutboundList()), (Names_t{"Gamma"}));
  EXPECT_EQ(roadmap->GetRoadmapPane()->GetParent(), alpha);

  // A double click in the inbound list on its second row.
  roadmap->InboundList()->SelectCell({2, 1});
  // Row 2 of Beta, Task is Task, which becomes the viewed note. Task's one link goes out to Alpha,
  // so its inbound list is empty and its outbound list holds Alpha.
  roadmap->ListenToMessage(msg_InboundChosen, roadmap->InboundList());
  EXPECT_EQ(roadmap->GetParentNode(), task);
  EXPECT_EQ(roadmap->WindowTitle(), "Roadmap: Task");
  EXPECT_EQ(roadmap->GetRoadmapPane()->GetParent(), task);
  EXPECT_EQ(Names(roadmap->InboundList()), Names_t{});
  EXPECT_EQ(Names(roadmap->OutboundList()), (Names_t{"Alpha"}));
  EXPECT_EQ(roadmap->GetTextPane()->Viewing(), task);
}

TEST_F(RoadmapTest, OpensOnNoRootAndAChoiceInOneListClearsTheOther) {
  EXPECT_EQ(Open(root), nullptr);
  LinkFrom(beta, alpha);
  LinkFrom(alpha, gamma);
  Roadmap* roadmap = Open(alpha);
  roadmap->InboundList()->SelectCell({1, 1});
  // The message comes from the outbound list while the inbound one still has its row selected;
  // handling it must clear that row. The second half does the same the other way round.
  roadmap->ListenToMessage(msg_OutboundSelected, roadmap->OutboundList());
  EXPECT_EQ(roadmap->InboundList()->ChosenNode(), nullptr);
  roadmap->OutboundList()->SelectCell({1, 1});
  roadmap->ListenToMessage(msg_InboundSelected, roadmap->InboundList());
  EXPECT_EQ(roadmap->OutboundList()->ChosenNode(), nullptr);
}

TEST_F(RoadmapTest, AChangedOrRemovedLinkRebuildsTheLists) {
  Link* fromBeta = LinkFrom(beta, alpha);
  LinkFrom(gamma, alpha);
  Roadmap* roadmap = Open(alpha);
  ASSERT_EQ(Names(roadmap->InboundList()), (Names_t{"Beta", "Gamma"}));
  struct Case {
    const Node* note;
    ChangeMask mask;
    bool needed;
  };
  // With Alpha viewed and Beta and Gamma linking to it, no note at all means an update, and so
  // does a change in how Alpha displays, but not in its text. Beta matters because it is listed.
  // Task is not, so its display is ignored, yet a change of its links counts, since it may have
  // gained one to Alpha.
  const Case cases[] = {
      {nullptr, kChangeText, true},      {alpha, kChangeDisplay, true}, {alpha, kChangeText, false},
      {beta, kChangeHidden, true},       {task, kChangeDisplay, false}, {task, kChangeLinks, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roadmap->IsUpdateNeeded(c.note, c.mask), c.needed) << (c.note ? c.note->Name() : "none");
  }
  // The document tells its views of the removal.
  model->Links()->Delete(fromBeta);
  // Nothing here calls the roadmap between the deletion and this check, so the list must have been
  // rebuilt through the document's notice.
  EXPECT_EQ(Names(roadmap->InboundList()), (Names_t{"Gamma"}));
  // Being in view follows the links, not the tree: Gamma links to Alpha, while Task is Alpha's
  // child but has no link with it.
  EXPECT_FALSE(roadmap->IsInView(task));
  EXPECT_TRUE(roadmap->IsInView(gamma));
}

TEST_F(RoadmapTest, TheTextShrinksWithANarrowTextAreaAndTheSizeIsRemembered) {
  Roadmap* roadmap = Open(alpha);
  const SRect frame = roadmap->GetFrame();
  const std::int32_t textWidth = roadmap->GetTextPane()->GetPane()->GetFrame().Width();
  struct Case {
    std::int32_t width;
    double scale;
  };
  // The widths sit on both sides of each step: 300 and up gives full size, 200 to 299 three
  // quarters, and 199 a half.
  for (const Case& c : {Case{400, 1.0}, Case{300, 1.0}, Case{299, 0.75}, Case{250, 0.75},
                        Case{200, 0.75}, Case{199, 0.5}}) {
    LPane* text = roadmap->GetTextPane()->GetPane();
    // ResizeFrameBy takes a difference, so going from 400 to 300 passes -100.
    text->ResizeFrameBy(c.width - text->GetFrame().Width(), 0, false);
    ASSERT_EQ(roadmap->GetTextPane()->GetPane()->GetFrame().Width(), c.width);
    EXPECT_DOUBLE_EQ(roadmap->ScaleFactor(), c.scale) << c.width;
  }
  // The width difference is worked out from the current frame, so the window ends exactly 40 wider
  // than it began, whatever the resizing above did to it.
  roadmap->ResizeFrameBy(frame.Width() + 40 - roadmap->GetFrame().Width(), 30, false);
  ASSERT_NE(roadmap->GetPreferences(), nullptr);
  EXPECT_EQ(roadmap->GetPreferences()->roadmapWindowWidth, frame.Width() + 40);
  EXPECT_EQ(roadmap->GetPreferences()->roadmapWindowHeight, frame.Height() + 30);
  Roadmap* another = Open(beta);
  EXPECT_EQ(another->GetFrame().Width(), frame.Width() + 40);
  EXPECT_EQ(another->GetFrame().Height(), frame.Height() + 30);
  // The text area takes the whole 40 of extra width; the rest of the window keeps its size.
  EXPECT_EQ(another->GetTextPane()->GetPane()->GetFrame().Width(), textWidth + 40);
}

// Lines with arrowheads lead into the note's pane and on to the outbound list.
TEST_F(RoadmapTest, DrawsArrowsFromTheInboundListToTheNoteAndOnToTheOutboundList) {
  Roadmap* roadmap = Open(alpha);
  roadmap->Show();
  const QImage image = roadmap->GetWidget()->grab().toImage();
  const SRect map = roadmap->GetRoadmapPane()->GetFrame();
  const SRect in = roadmap->InboundList()->GetFrame();
  const SRect out = roadmap->OutboundList()->GetFrame();
  // Both arrows run along the middle height of the note's pane.
  const int v = (map.Top() + map.Bottom()) / 2;
  // Grey runs from 0 for black to 255 for white, so below 100 accepts softened edges of a black
  // line but not a light background.
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
  // Halfway between the line's start, 16 pixels right of the inbound list, and the left edge of
  // the note's pane.
  EXPECT_TRUE(dark((in.Right() + 16 + map.Left()) / 2, v));
  EXPECT_TRUE(dark(map.Left() - 3, v));
  EXPECT_TRUE(dark(map.Left() - 8, v - 2));    // the head is wider than the line
  EXPECT_FALSE(dark(in.Right() + 8, v));        // the line starts 16 pixels off the list
  EXPECT_TRUE(dark((map.Right() + out.Left()) / 2, v));
  EXPECT_TRUE(dark(out.Left() - 8, v + 2));
  // Twenty pixels above the line must be clear, or a dark background would pass the checks above.
  EXPECT_FALSE(dark((map.Right() + out.Left()) / 2, v - 20));
}

}  // namespace

/*
 * Exercises the map policies against a fake pane, so that each scale change or scroll a policy
 * asks for becomes a line in the fixture's log. A policy is built on a view and reaches the pane
 * through that view's GetMapPane; a plain RecordingView serves where the test wants no map pane.
 * The same calls are often made on MapMapPolicy and on the plain MapPolicy over one view, to show
 * where the two differ. ElementsAre compares the whole log, so a call that should leave the pane
 * alone is checked by the absence of its line.
 */
#include "views/MapPolicy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "views/ViewMapPane.h"
#include "views/ViewsTest.h"

using testing::ElementsAre;

namespace {

// A map pane that keeps its setting and expanded notes, and logs scrolling.
class FakeMapPane : public ViewMapPane {
 public:
  explicit FakeMapPane(std::vector<std::string>& log) : log_(log) {}

  int setting = 5;
  std::set<const Node*> expanded;

  int GetScaleSetting() const override { return setting; }
  // Stores the value without limiting it, so the log shows exactly what a policy asked for, even 0
  // or 10.
  void SetScale(int value, bool) override {
    setting = value;
    log_.push_back("scale " + std::to_string(value));
  }
  SPoint GetScrollPosition() const override { return SPoint(40, 70000); }
  void ScrollToRememberedPlace() override { log_.push_back("remembered place"); }
  void ScrollTopLeftTo(const SPoint& position) override {
    log_.push_back("scroll to " + std::to_string(position.h) + "," + std::to_string(position.v));
  }
  void ScrollTo(const Node* note, bool) override { log_.push_back("scroll to " + NameOf(note)); }
  void DontRecordScroll(bool dontRecord) override {
    log_.push_back(dontRecord ? "don't record" : "record");
  }
  bool IsExpanded(const Node* note) const override { return expanded.count(note) > 0; }
  void ExpandNode(Node* note, bool expand, bool) override {
    if (expand) {
      expanded.insert(note);
    } else {
      expanded.erase(note);
    }
  }
  bool IsTarget() const override { return false; }

 private:
  std::vector<std::string>& log_;
};

class MapView : public RecordingView {
 public:
  MapView(std::vector<std::string>& log, LCommander* super)
      : RecordingView("map", log, super), pane(log) {}
  ViewMapPane* GetMapPane() const override { return &pane; }
  // Mutable because GetMapPane is const yet hands out a pointer through which policies change the
  // pane.
  mutable FakeMapPane pane;
};

class MapPolicyTest : public ViewsTest {
 protected:
  // Builds a view like ViewsTest::View, but one with a map pane. The document deletes the view, so
  // tests keep a bare pointer and must not free it.
  MapView* MapOf(Node* viewed) {
    auto* view = new MapView(log, document.get());
    view->ForHypertext(model);
    view->SetParent(viewed);
    return view;
  }
};

TEST_F(MapPolicyTest, WithoutPreferencesTheLabelsAreNinePointsAndTheBackgroundWhite) {
  auto* view = new RecordingView("bare", log, document.get());
  view->SetPreferences(nullptr);
  MapPolicy policy(view);

  EXPECT_EQ(policy.GetTextSize(), 9);
  EXPECT_EQ(policy.Font(), 1);
  EXPECT_EQ(policy.MapBackgroundColor(), PColor::White());
  EXPECT_FALSE(policy.DrawingLinks());
  EXPECT_EQ(policy.GetScale(), 1);  // no map pane
  // A size set on the policy holds even where there are no preferences to fall back on.
  policy.SetTextSize(14);
  EXPECT_EQ(policy.GetTextSize(), 14);
}

TEST_F(MapPolicyTest, AStoredTextSizeWinsOverThePreferences) {
  RecordingView* view = View("map", projects);
  MapPolicy policy(view);
  EXPECT_EQ(policy.GetTextSize(), document->GetPreferences().GetMapLabelSize());

  policy.SetTextSize(14);
  EXPECT_EQ(policy.GetTextSize(), 14);
  // Zero is no size of its own: it drops the stored 14, and the preferences' label size applies
  // again.
  policy.SetTextSize(0);
  EXPECT_EQ(policy.GetTextSize(), document->GetPreferences().GetMapLabelSize());
}

TEST_F(MapPolicyTest, TheViewedNotesBackgroundColourComesFirst) {
  RecordingView* view = View("map", projects);
  projects->Set("MapBackgroundColor", "#102030");
  const MapPolicy policy(view);

  EXPECT_EQ(policy.MapBackgroundColor(), projects->GetColor("MapBackgroundColor"));
}

TEST_F(MapPolicyTest, TheMapKeepsItsSettingBetweenOneAndNineAndThePlainPolicyDoesNot) {
  MapView* view = MapOf(projects);
  MapMapPolicy map(view);
  MapPolicy plain(view);

  // The setting is put back before each pair because the plain policy's call has moved it. From 9
  // the map policy logs nothing and the plain one logs 10; from 1 again only the plain one acts,
  // logging 0; from 4 the map policy goes to 5 and back to 4.
  view->pane.setting = 9;
  map.Magnify();
  plain.Magnify();
  view->pane.setting = 1;
  map.Shrink();
  plain.Shrink();
  view->pane.setting = 4;
  map.Magnify();
  map.Shrink();

  EXPECT_THAT(log, ElementsAre("scale 10", "scale 0", "scale 5", "scale 4"));
}

TEST_F(MapPolicyTest, TheHierarchicalViewsHaveSeparatorsAndNoLinksOrShadows) {
  MapView* view = MapOf(projects);
  const HMapPolicy outline(view);
  const MapMapPolicy map(view);

  EXPECT_TRUE(outline.HasSeparators());
  EXPECT_FALSE(outline.DrawingLinks());
  EXPECT_FALSE(outline.DrawingShadow());
  EXPECT_TRUE(outline.CanItemMenuCreateChildren());
  EXPECT_TRUE(map.HasAdornments());
  EXPECT_TRUE(map.CanPastePicture());
  EXPECT_FALSE(map.CanItemMenuCreateChildren());
}

TEST_F(MapPolicyTest, TheMapPaneKeepsTheMapsScrollPosition) {
  MapView* view = MapOf(projects);
  MapMapPolicy map(view);
  MapPolicy plain(view);

  SPoint position;
  // Leaves no line in the log: the position is read from the pane, which is not scrolled by this.
  map.UpdateScrollPosition();
  map.GetMapScrollPosition(position);
  EXPECT_EQ(position, SPoint(40, 70000));  // beyond 16 bits
  map.SetMapScrollPosition(SPoint(1, 2));
  map.ScrollTo(alpha);
  map.DontRecordScroll(true);

  // The plain policy keeps the point itself. It comes back as 3,4 although the pane still reports
  // 40,70000, and the log has no "scroll to 3,4".
  plain.SetMapScrollPosition(SPoint(3, 4));
  plain.GetMapScrollPosition(position);
  EXPECT_EQ(position, SPoint(3, 4));
  EXPECT_THAT(log, ElementsAre("scroll to 1,2", "scroll to Alpha", "don't record"));
}

TEST_F(MapPolicyTest, ExpansionIsReportedForTheNotesWithChildrenFromTheViewedNoteDown) {
  MapView* view = MapOf(projects);
  MapPolicy policy(view);
  // Of the notes from Projects down, only Projects and Alpha have children. Alpha is found
  // although Projects above it is collapsed, so the walk does not stop at a collapsed note; Task
  // and Beta, without children, appear in neither list.
  view->pane.expanded = {alpha};

  NodeVector collapsed;
  NodeVector expanded;
  EXPECT_EQ(policy.CollapsedNodes(collapsed), 1);
  EXPECT_EQ(policy.ExpandedNodes(expanded), 1);
  EXPECT_EQ(collapsed[0], projects);  // the viewed note itself
  EXPECT_EQ(expanded[0], alpha);

  policy.ExpandNode(projects, true);
  EXPECT_TRUE(policy.IsExpanded(projects));
  // Beta has no children, so even as the viewed note it is not counted as collapsed.
  MapView* leaf = MapOf(beta);
  NodeVector none;
  EXPECT_EQ(MapPolicy(leaf).CollapsedNodes(none), 0);
  EXPECT_EQ(MapPolicy(View("plain", projects)).CollapsedNodes(none), 0);  // no map pane
}

}  // namespace

#include "document/ViewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/HypertextView.h"
#include "document/ViewFactory.h"
#include "foundation/Changeable.h"
#include "foundation/Failure.h"

class HypertextDoc {};

namespace {

// A view that records what it is told, in one log shared by all views.
class FakeView : public HypertextView, public Changeable {
 public:
  FakeView(std::string name, int type, Node* note, std::vector<std::string>& log)
      : name_(std::move(name)), type_(type), note_(note), log_(log) {}

  const HypertextDoc* document = nullptr;
  bool selected = false;
  bool visible = true;
  bool onDuty = false;
  // Called from DoClose, as a closing window takes itself out of the list.
  ViewManager* closeFrom = nullptr;

  int GetType() const override { return type_; }
  Node* Viewing() const override { return note_; }
  bool IsIn(const HypertextDoc* d) const override { return d == document; }
  Changeable* GetChangeable() override { return this; }
  void Update(Node*) override { Log("Update"); }
  void UpdateAfterRules(Node*) override { Log("UpdateAfterRules"); }
  void RefreshLayout(Node*) override { Log("RefreshLayout"); }
  void LayoutIfNeeded() override { Log("LayoutIfNeeded"); }
  void Inscribe() override { Log("Inscribe"); }
  void ValidateMe() override { Log("ValidateMe"); }
  void SetPreferences(Prefs*) override { Log("SetPreferences"); }
  void ForceGoTo(bool) override { Log("ForceGoTo"); }
  void SetModified(bool m) override { Log(m ? "Modified" : "Saved"); }
  void DoClose() override {
    Log("DoClose");
    if (closeFrom != nullptr) closeFrom->Remove(this);
  }
  bool IsWindowSelected() const override { return selected; }
  bool IsWindowVisible() const override { return visible; }
  bool IsOnDuty() const override { return onDuty; }
  void HideWindow() override { Log("HideWindow"); }
  void UpdateWindowNow() override { Log("UpdateWindowNow"); }

  bool IgnoringChanges() override { return false; }
  void RefreshLayout(const Node*) override {}
  void Update(const Node*) override {}

 private:
  void Log(const std::string& call) { log_.push_back(name_ + "." + call); }

  std::string name_;
  int type_;
  Node* note_;
  std::vector<std::string>& log_;
};

Node* const kNote = reinterpret_cast<Node*>(0x10);
Node* const kOtherNote = reinterpret_cast<Node*>(0x20);

class ViewManagerTest : public testing::Test {
 protected:
  std::vector<std::string> log;
  FakeView map{"map", ViewFactory::kMap, kNote, log};
  FakeView text1{"text1", ViewFactory::kText, kNote, log};
  FakeView text2{"text2", ViewFactory::kText, kNote, log};
  FakeView other{"other", ViewFactory::kText, kOtherNote, log};
  ViewManager views;
};

TEST_F(ViewManagerTest, FindPrefersAViewBehindTheFrontOne) {
  views.Add(&text1);
  text1.selected = true;
  EXPECT_EQ(views.Find(ViewFactory::kText, kNote), &text1);
  views.Add(&text2);
  EXPECT_EQ(views.Find(ViewFactory::kText, kNote), &text2);
  views.Add(&other);
  views.Add(&map);
  EXPECT_EQ(views.Find(ViewFactory::kAnyTextWindow, kOtherNote), &other);
  EXPECT_EQ(views.Find(ViewFactory::kAnyTextWindow, nullptr), &text2);
  EXPECT_EQ(views.Find(ViewFactory::kMap, nullptr), &map);
  EXPECT_EQ(views.Find(ViewFactory::kMap, kOtherNote), nullptr);
  EXPECT_EQ(views.Find(ViewFactory::kChart, nullptr), nullptr);
  EXPECT_FALSE(views.IsViewFor(&map, ViewFactory::kAnyTextWindow, nullptr));
}

TEST_F(ViewManagerTest, MoveToFrontSwapsWithTheFirst) {
  for (FakeView* view : {&map, &text1, &text2, &other}) views.Add(view);
  views.MoveToFront(&map);
  EXPECT_EQ(views.GetView(0), &map);
  views.MoveToFront(&other);
  EXPECT_EQ(views.GetView(0), &other);
  EXPECT_EQ(views.GetView(3), &map);
  EXPECT_EQ(views.GetView(1), &text1);
  EXPECT_EQ(views.GetView(4), nullptr);
  EXPECT_EQ(views.GetView(-1), nullptr);
  FakeView stranger{"stranger", 1, nullptr, log};
  views.MoveToFront(&stranger);
  EXPECT_EQ(views.GetView(0), &other);
}

TEST_F(ViewManagerTest, AddRemoveAndMembership) {
  views.Add(&map);
  views.Add(&text1);
  views.Add(&map);
  EXPECT_EQ(views.GetCount(), 3);
  EXPECT_TRUE(views.Has(static_cast<const Changeable*>(&text1)));
  views.Remove(&map);
  EXPECT_EQ(views.GetCount(), 1);
  EXPECT_FALSE(views.Has(static_cast<const HypertextView*>(&map)));
  EXPECT_FALSE(views.Has(static_cast<const Changeable*>(&map)));
  EXPECT_EQ(views.Changeables(), (std::vector<Changeable*>{&text1}));
  EXPECT_EQ(log,
            (std::vector<std::string>{"map.ValidateMe", "text1.ValidateMe", "map.ValidateMe"}));
  EXPECT_THROW(views.Add(nullptr), Failure);
}

TEST_F(ViewManagerTest, InscribingStoresTheActiveViewLastAndHoldsPreferences) {
  views.Add(&map);
  views.Add(&text1);
  views.Add(&text2);
  text1.onDuty = true;
  EXPECT_EQ(views.ActiveView(), &text1);
  views.InscribeAllViews();
  EXPECT_EQ(log, (std::vector<std::string>{"map.ValidateMe", "map.Inscribe", "text2.ValidateMe",
                                           "text2.Inscribe", "text1.Inscribe"}));
  log.clear();
  text2.visible = false;
  views.UpdateAfterInscribe(nullptr, &map);
  EXPECT_EQ(log, (std::vector<std::string>{"text1.ForceGoTo", "text1.SetPreferences"}));
  log.clear();
  views.UpdateAfterInscribe(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"map.SetPreferences", "text1.SetPreferences"}));
  log.clear();
  views.DontUpdate(true);
  EXPECT_TRUE(views.DontUpdate());
  views.UpdateAfterInscribe(nullptr);
  views.UpdateAfterInscribe(nullptr, &map);
  EXPECT_TRUE(log.empty());
}

// A view that asks for preferences while the views store their edits.
class EagerView : public FakeView {
 public:
  using FakeView::FakeView;
  ViewManager* manager = nullptr;
  void Inscribe() override {
    FakeView::Inscribe();
    manager->UpdateAfterInscribe(nullptr, this);
  }
};

TEST_F(ViewManagerTest, NoPreferencesWhileTheViewsStoreTheirEdits) {
  EagerView eager{"eager", ViewFactory::kMap, nullptr, log};
  eager.manager = &views;
  views.Add(&eager);
  views.Add(&text1);
  views.InscribeAllViews();
  EXPECT_EQ(log, (std::vector<std::string>{"eager.ValidateMe", "eager.Inscribe", "text1.ValidateMe",
                                           "text1.Inscribe"}));
  log.clear();
  views.UpdateAfterInscribe(nullptr, &eager);
  EXPECT_EQ(log, (std::vector<std::string>{"text1.ForceGoTo", "text1.SetPreferences"}));
}

TEST_F(ViewManagerTest, ClosingTheViewsOfADocument) {
  HypertextDoc mine, theirs;
  map.document = text1.document = &mine;
  text2.document = &theirs;
  for (FakeView* view : {&map, &text1, &text2}) {
    view->closeFrom = &views;
    views.Add(view);
  }
  views.CloseViews(&mine);
  EXPECT_EQ(views.GetCount(), 1);
  EXPECT_EQ(views.GetView(0), &text2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "map.HideWindow"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "text1.DoClose"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "text2.DoClose"), 0);
}

TEST_F(ViewManagerTest, BroadcastsReachEveryView) {
  views.Add(&map);
  views.Add(&text1);
  views.UpdateAllViews();
  views.UpdateAfterRules();
  views.RedrawAllViews();
  views.UpdateNow();
  views.SetModified(true);
  views.DoDeferredLayouts();
  EXPECT_EQ(log, (std::vector<std::string>{
                     "map.Update", "text1.Update", "map.UpdateAfterRules", "text1.UpdateAfterRules",
                     "map.RefreshLayout", "text1.RefreshLayout", "map.UpdateWindowNow",
                     "text1.UpdateWindowNow", "map.Modified", "text1.Modified",
                     "map.LayoutIfNeeded", "text1.LayoutIfNeeded"}));
}

}  // namespace

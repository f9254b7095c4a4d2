// A new link dragged on a shown map window the way the user drags it: a press
// on a note's link widget, moves and a release over another note, sent to the
// window as the desktop sends them while the link's tracking loop waits. The
// desktop's own mouse tracking runs (no scripted mouse).
#include "mapwindow/CMapPane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapWindowTest.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"

namespace {

using testing::ElementsAre;

class CMapPaneLinksTest : public MapWindowTest {
 protected:
  CMapPaneLinksTest() {
    window = dynamic_cast<TovraMapView*>(TovraMapView::CreateMap(model, desk, document));
    pane = window != nullptr ? dynamic_cast<CMapPane*>(window->Pane()) : nullptr;
  }
  ~CMapPaneLinksTest() override {
    if (QGuiApplication::mouseButtons() != Qt::NoButton && Handle() != nullptr) {
      QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(1, 1));
    }
  }

  QWindow* Handle() const { return window->GetMacWindow()->windowHandle(); }
  // The pane's local point in the window's coordinates.
  QPoint InWindow(SPoint local) const {
    SPoint global = local;
    static_cast<const LView*>(pane)->LocalToPortPoint(global);
    pane->PortToGlobalPoint(global);
    return Handle()->mapFromGlobal(QPoint(global.h, global.v));
  }
  QPoint LinkWidgetOf(const Node* note) const {
    const LayoutInfo* info = pane->FindInfoFor(note);
    return InWindow(pane->GetDrawingPolicy()->GetLinkWidgetRect(info, info->frame).Center());
  }
  QPoint MiddleOf(const Node* note) const { return InWindow(pane->FindInfoFor(note)->frame.Center()); }
  // Each step runs once the loop that tracks the mouse waits again.
  static void ThenInTurn(std::vector<std::function<void()>> steps, std::size_t next = 0) {
    if (next == steps.size()) return;
    QTimer::singleShot(0, [steps, next] {
      steps[next]();
      ThenInTurn(steps, next + 1);
    });
  }
  std::vector<std::string> LinksOf(const Node* note) const {
    std::vector<std::string> names;
    for (const Link* link : model->Links()->ListLinksFrom(note, false)) names.push_back(link->DestNode()->Name());
    return names;
  }

  TovraMapView* window = nullptr;
  CMapPane* pane = nullptr;
};

TEST_F(CMapPaneLinksTest, ALinkDraggedFromTheLinkWidgetToAnotherNoteIsMadeAndUndoTakesItAway) {
  ASSERT_NE(pane, nullptr);
  window->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Handle()));
  pane->Layout(false);
  questions_->AnswerEditLink(Questions::LinkChoice::kOK);

  const QPoint from = LinkWidgetOf(plans);
  const QPoint to = MiddleOf(stock);
  const QPoint between = (from + to) / 2;
  QWindow* handle = Handle();
  ThenInTurn({[=] { QTest::mouseMove(handle, from + QPoint(6, 6)); },
              [=] { QTest::mouseMove(handle, between); },
              [=] { QTest::mouseMove(handle, to); },
              [=] { QTest::mouseRelease(handle, Qt::LeftButton, {}, to); }});
  QTest::mousePress(handle, Qt::LeftButton, {}, from);

  EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton) << "the release ended the drag";
  EXPECT_THAT(LinksOf(plans), ElementsAre("Stock"));
  EXPECT_THAT(questions_->AskedQuestions(),
              ElementsAre(ScriptedQuestions::Asked{"EditLink", "Plans -> Stock"}));
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(LinksOf(plans).empty());
  ASSERT_TRUE(Redo());
  EXPECT_THAT(LinksOf(plans), ElementsAre("Stock"));
}

}  // namespace

// Outlines and charts drawn by a map pane into an image: the pictures are
// saved beside the test's temporary files for a look, and a few pixels are
// checked.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "map/LayoutInfo.h"
#include "otherviews/ChartDrawingPolicy.h"
#include "otherviews/ChartLayoutPolicy.h"
#include "otherviews/OutlineDrawingPolicy.h"
#include "otherviews/OutlineLayoutPolicy.h"
#include "views/CommandsTest.h"
#include "views/MapPolicy.h"

namespace commands_test {
namespace {

class RenderingTest : public CommandsTest {
 protected:
  RenderingTest() {
    view->SetMapPolicy(std::make_unique<HMapPolicy>(view));
    alpha->Set("Color", "#cc3333");
    beta->Set("Badge", "star");
    gamma->SetLong("OutlineTextSize", 150);
    Note("A separator", projects, 0, 0)->SetBoolean("Separator", true);
  }

  QImage Draw(const std::string& name) {
    std::shared_ptr<QImage> image = pane->DrawOffscreen();
    if (image == nullptr) return QImage();
    image->save(QString::fromStdString(testing::TempDir() + name));
    return *image;
  }
  // Pixels of the image darker than light grey inside the rectangle.
  static int Inked(const QImage& image, const SRect& local, const SPoint& scroll) {
    int count = 0;
    for (int y = local.Top(); y < local.Bottom(); ++y) {
      for (int x = local.Left(); x < local.Right(); ++x) {
        const int px = x - scroll.h, py = y - scroll.v;
        if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
        if (qGray(image.pixel(px, py)) < 160) ++count;
      }
    }
    return count;
  }
};

TEST_F(RenderingTest, AnOutlineShowsTrianglesNamesAndColumns) {
  pane->SetLayoutPolicy(new TovraOutlineLayoutPolicy);
  auto* drawing = new TovraOutlineDrawingPolicy;
  pane->SetDrawingPolicy(drawing);
  view->SetParent(projects);
  pane->ExpandNode(alpha, true, false);
  pane->Columns("Created;Checked;");
  pane->ShowColumns(true);
  task->SetBoolean("Checked", true);
  Select({beta});
  const QImage image = Draw("outline.png");
  ASSERT_FALSE(image.isNull());
  const SPoint scroll = pane->GetScrollPosition();
  const LayoutInfo* alphaRow = pane->FindInfoFor(alpha);
  const LayoutInfo* betaRow = pane->FindInfoFor(beta);
  ASSERT_TRUE(alphaRow != nullptr && betaRow != nullptr);
  EXPECT_GT(Inked(image, drawing->WidgetRect(alphaRow, alphaRow->frame), scroll), 10);
  EXPECT_EQ(Inked(image, drawing->WidgetRect(betaRow, betaRow->frame), scroll), 0);
  for (const Node* note : {projects, alpha, task, beta, gamma}) {
    const LayoutInfo* info = pane->FindInfoFor(note);
    ASSERT_NE(info, nullptr);
    EXPECT_GT(Inked(image, drawing->TitleRect(info, info->frame), scroll), 20) << note->Name();
  }
  // The gamma row is half as high again as the others.
  EXPECT_GT(pane->FindInfoFor(gamma)->frame.Height(), betaRow->frame.Height());
}

TEST_F(RenderingTest, AChartJoinsParentsToChildren) {
  pane->SetLayoutPolicy(new ChartLayoutPolicy);
  pane->SetDrawingPolicy(new TovraChartDrawingPolicy);
  view->SetParent(projects);
  Select({beta});
  const QImage image = Draw("chart.png");
  ASSERT_FALSE(image.isNull());
  const SPoint scroll = pane->GetScrollPosition();
  const SRect parent = pane->FindInfoFor(projects)->frame;
  const SRect child = pane->FindInfoFor(gamma)->frame;
  // The elbow's vertical run half way between the columns, and its last leg.
  const std::int32_t middle = (parent.Right() + child.Left()) / 2;
  const std::int32_t run = child.Center().v - 2;
  const QRgb elbow = image.pixel(middle - scroll.h, run - scroll.v);
  EXPECT_NE(elbow, qRgb(255, 255, 255));
  EXPECT_LT(qGray(elbow), 250);
  EXPECT_GT(Inked(image, child, scroll), 20);
}

}  // namespace
}  // namespace commands_test

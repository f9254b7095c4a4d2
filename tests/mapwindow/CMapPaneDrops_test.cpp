// Pictures dropped on the map window's pane: dragged pictures and image files
// dropped with Command become picture adornments where they land; over a
// note a dragged picture is refused. Each drop is looked at twice over the
// same place (a target is taken on the second look) and then received; Undo
// takes a made adornment away.
#include "mapwindow/CMapPane.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <memory>
#include <string>

#include "foundation/seams/Dialogs.h"
#include "framework/commanders/EventRecord.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapWindowTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"

namespace {

// A 100 x 50 picture's PNG bytes.
QByteArray PictureBytes() {
  QImage image(100, 50, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class CMapPaneDropsTest : public MapWindowTest {
 protected:
  CMapPaneDropsTest() {
    window = dynamic_cast<TovraMapView*>(TovraMapView::CreateMap(model, desk, document));
    pane = window != nullptr ? dynamic_cast<CMapPane*>(window->Pane()) : nullptr;
    if (pane != nullptr) pane->Layout(false);
  }

  // Looks twice and drops; whether the pane took the drop.
  bool Drop(const QMimeData& data, SPoint local, std::uint16_t modifiers = 0) {
    const DragReference drag{&data, local + pane->LocalOriginOnScreen(), modifiers,
                             Drag::kLeftSenderWindow, nullptr};
    looks[0] = pane->ItemsAreAcceptable(drag);
    looks[1] = pane->ItemsAreAcceptable(drag);
    return pane->ReceiveDragItems(drag);
  }
  // A point of the map with no note near it.
  SPoint Background() const {
    for (std::int32_t v = 400; v < 1200; v += 10) {
      const SPoint point(pane->GetOffset().h + 20 * 36, v);
      const MapPane::DropTarget target = pane->FindDropTarget(point, nullptr);
      if (target.note == nullptr && target.part == MapPane::kMapBackground) return point;
    }
    ADD_FAILURE() << "no background";
    return SPoint();
  }
  SPoint On(const Node* note) const { return pane->FindInfoFor(note)->frame.Center(); }
  // The desk's last child when it is an adornment.
  Node* MadeAdornment() const {
    Node* last = desk->YoungestSon();
    return last != nullptr && last->IsAdornment() && !last->IsHidden() ? last : nullptr;
  }

  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  TovraMapView* window = nullptr;
  CMapPane* pane = nullptr;
  bool looks[2] = {false, false};
};

TEST_F(CMapPaneDropsTest, APictureOrAnImageFileDroppedWithCommandBecomesAnAdornmentUntilUndone) {
  ASSERT_NE(pane, nullptr);
  TemporaryFolder folder;
  const QByteArray bytes = PictureBytes();
  folder.Write("picture.png", std::string(bytes.constData(), std::size_t(bytes.size())));
  struct Case {
    const char* name;
    std::unique_ptr<QMimeData> data;
    std::uint16_t modifiers;
  };
  Case cases[2] = {{"a dragged picture", std::make_unique<QMimeData>(), 0},
                   {"an image file with Command", std::make_unique<QMimeData>(),
                    EventRecord::kCommandKey}};
  cases[0].data->setData("image/png", bytes);
  const std::string url = "file://" + (folder / "picture.png").string() + "\r\n";
  cases[1].data->setData("text/uri-list", QByteArray(url.data(), qsizetype(url.size())));
  const std::vector<std::string> before = ChildNames(desk);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SPoint where = Background();
    EXPECT_TRUE(Drop(*c.data, where, c.modifiers));
    EXPECT_TRUE(looks[1]);
    Node* adornment = MadeAdornment();
    ASSERT_NE(adornment, nullptr);
    EXPECT_EQ(adornment->GetString("Color"), "transparent");
    EXPECT_DOUBLE_EQ(adornment->GetDouble("Width"), 3);
    EXPECT_DOUBLE_EQ(adornment->GetDouble("Height"), 2);
    pane->Layout(false);
    const LayoutInfo* info = pane->FindInfoFor(adornment);
    ASSERT_NE(info, nullptr);
    SRect around = info->frame;
    around.Inflate(36, 36);
    EXPECT_TRUE(around.PtInRect(where)) << "the adornment lands where it was dropped";
    EXPECT_TRUE(dialogs->Warnings().empty());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(MadeAdornment(), nullptr);
    EXPECT_EQ(ChildNames(desk).size(), before.size());
    pane->Layout(false);
  }
}

TEST_F(CMapPaneDropsTest, APictureOverANoteIsRefused) {
  ASSERT_NE(pane, nullptr);
  QMimeData data;
  data.setData("image/png", PictureBytes());
  const std::vector<std::string> before = ChildNames(desk);
  EXPECT_FALSE(Drop(data, On(market)));
  EXPECT_FALSE(looks[0]);
  EXPECT_FALSE(looks[1]);
  EXPECT_EQ(ChildNames(desk), before);
  EXPECT_EQ(market->Son(), nullptr);
  EXPECT_EQ(MadeAdornment(), nullptr);
}

}  // namespace

/*
 * Runs one drag from its data to its drop. DoDrag first collects the flavours and then the outline
 * and image from the derived class, and hands the drag to an installed runner or to a QDrag.
 * Objects named by tokens stay registered in objects_ until the task is destroyed, so the task
 * must outlive the drag.
 */
#include "framework/panes/LDragTask.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "foundation/core/InstallPoint.h"
#include "foundation/seams/LiveObjects.h"
#include "platform/MimeFlavors.h"
#include "platform/Port.h"

namespace {

double Opacity(std::uint32_t flags) {
  // Only the two low bits choose the opacity, so other flags may be set beside them: 0x11 gives
  // index 1, an opacity of 0.55.
  constexpr std::array<double, 4> kOpacities = {0.35, 0.55, 0.75, 1.0};
  return kOpacities[flags & 0x3];
}

// Empty while the desktop runs drags.
InstallPoint<LDragTask::Runner>& RunnerPoint() {
  static InstallPoint<LDragTask::Runner> point(install_point::Optional{});
  return point;
}

QRect ToQRect(const SRect& rect) {
  return QRect(rect.Left(), rect.Top(), rect.Width(), rect.Height());
}

}  // namespace

LDragTask::LDragTask(const EventRecord& event) : event_(event) {}

// Defined here because the header only declares StLiveObject, and destroying objects_ needs the
// full type.
LDragTask::~LDragTask() = default;

LDragTask::Runner LDragTask::InstallRunner(Runner runner) {
  return RunnerPoint().Install(std::move(runner));
}

Qt::DropAction LDragTask::DoDrag(QWidget* source) {
  std::unique_ptr<QMimeData> data = MakeData();
  MakeRegion();
  // A runner only borrows the data, which is freed when this method returns.
  if (const Runner& runner = RunnerPoint().Installed()) return runner(*this, *data);
  auto* drag = new QDrag(source);
  // QDrag takes ownership of the data, hence the release.
  drag->setMimeData(data.release());
  SPoint topLeft;
  const QImage picture = DragPicture(topLeft);
  if (!picture.isNull()) {
    drag->setPixmap(QPixmap::fromImage(picture));
    // The hot spot is the mouse within the picture: a click at (110, 55) with the top left at
    // (100, 50) gives (10, 5).
    drag->setHotSpot(QPoint(event_.where.h - topLeft.h, event_.where.v - topLeft.v));
  }
  return drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

std::unique_ptr<QMimeData> LDragTask::MakeData() {
  auto data = std::make_unique<QMimeData>();
  AddFlavors(*data);
  return data;
}

void LDragTask::MakeRegion() {
  outline_ = SRect();
  image_ = QImage();
  MakeDragRegion();
}

QImage LDragTask::DragPicture(SPoint& topLeft) const {
  const bool withImage = !image_.isNull();
  // The outline is drawn when there is no image, or when the flags ask for both.
  const bool withOutline = !outline_.IsEmpty() && (!withImage || (imageFlags_ & kRegionAndImage));
  SRect bounds = withImage ? imageBounds_ : outline_;
  if (withImage && withOutline) bounds = bounds.Union(outline_);
  if (bounds.IsEmpty()) return QImage();
  QImage picture(bounds.Width(), bounds.Height(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // Shifts global coordinates so that the top left of the bounds falls on the picture's (0, 0).
  painter.translate(-bounds.Left(), -bounds.Top());
  if (withImage) {
    painter.setOpacity(Opacity(imageFlags_));
    painter.drawImage(ToQRect(imageBounds_), image_);
    painter.setOpacity(1.0);
  }
  if (withOutline) {
    painter.setPen(QColor(0, 0, 0, 160));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so both are cut
    // by 1 to keep the right and bottom edges in the picture.
    painter.drawRect(ToQRect(outline_).adjusted(0, 0, -1, -1));
  }
  topLeft = bounds.TopLeft();
  return picture;
}

void LDragTask::AddFlavor(QMimeData& drag, const std::string& flavor, const std::string& bytes) {
  MimeFlavors::Add(drag, flavor, bytes);
}

void LDragTask::AddObjectFlavor(QMimeData& drag, const std::string& flavor, void* object) {
  objects_.push_back(std::make_unique<StLiveObject>(flavor, object));
  MimeFlavors::Add(drag, flavor, objects_.back()->Token());
}

void LDragTask::SetDragImage(const QImage& image, const SPoint& globalTopLeft,
                             std::uint32_t flags) {
  image_ = image;
  imageBounds_ = SRect(globalTopLeft.h, globalTopLeft.v, globalTopLeft.h + image.width(),
                       globalTopLeft.v + image.height());
  imageFlags_ = flags;
}

SRect LDragTask::Global(const SRect& local) {
  SRect global = local;
  global.Offset(Port::Current().GlobalOrigin());
  return global;
}

SRect LDragTask::ItemOutline(const SRect& local) {
  SRect outline = Global(local);
  outline.Inflate(1, 1);
  return outline;
}

// A drag the program starts from a click: made on the stack by the pane that
// was clicked and run once with DoDrag. A kind of drag says what it carries
// (AddFlavors), its outline and, where it has one, its image (MakeDragRegion).
// A flavour that names a live object carries a LiveObjects token, registered
// while the task lives, so only this process, during this drag, can follow it.
#pragma once

#include <QImage>
#include <Qt>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/SRect.h"
#include "framework/commanders/EventRecord.h"

class QMimeData;
class QWidget;
class StLiveObject;

class LDragTask {
 public:
  // Image flags: the translucency in the low bits, and whether the outline
  // shows with the image.
  static constexpr std::uint32_t kStandardTranslucency = 0;
  static constexpr std::uint32_t kDarkTranslucency = 1;
  static constexpr std::uint32_t kDarkerTranslucency = 2;
  static constexpr std::uint32_t kOpaqueTranslucency = 3;
  static constexpr std::uint32_t kRegionAndImage = 0x10;

  explicit LDragTask(const EventRecord& event);
  virtual ~LDragTask();

  LDragTask(const LDragTask&) = delete;
  LDragTask& operator=(const LDragTask&) = delete;

  // Runs the drag from the widget until it is dropped or given up; the action
  // the drop target took.
  Qt::DropAction DoDrag(QWidget* source);
  // Runs drags in place of the desktop (tests drop them where they choose);
  // null: the desktop runs them. Returns the runner it replaces.
  using Runner = std::function<Qt::DropAction(LDragTask& task, const QMimeData& data)>;
  static Runner InstallRunner(Runner runner);
  // What the drag carries.
  std::unique_ptr<QMimeData> MakeData();
  // Makes the outline and image; DoDrag calls it.
  void MakeRegion();

  // The outline (global), empty when there is none.
  const SRect& Outline() const { return outline_; }
  // The image, null when there is none, its global bounds and flags.
  const QImage& Image() const { return image_; }
  const SRect& ImageBounds() const { return imageBounds_; }
  std::uint32_t ImageFlags() const { return imageFlags_; }
  // What follows the mouse (outline and image as the flags say), with its
  // global top left.
  QImage DragPicture(SPoint& topLeft) const;

 protected:
  virtual void AddFlavors(QMimeData& drag) = 0;
  virtual void MakeDragRegion() = 0;

  // Adds the flavour's bytes (text flavours also as plain text).
  void AddFlavor(QMimeData& drag, const std::string& flavor, const std::string& bytes);
  // Adds a token naming the object under the flavour for as long as the task lives.
  void AddObjectFlavor(QMimeData& drag, const std::string& flavor, void* object);
  void AddRectDragItem(const SRect& globalRect) { outline_ = globalRect; }
  void SetDragImage(const QImage& image, const SPoint& globalTopLeft, std::uint32_t flags);

  // A rectangle of the focused pane in global coordinates.
  static SRect Global(const SRect& local);
  // The item's outline: its rectangle in global coordinates, grown by a pixel.
  static SRect ItemOutline(const SRect& local);
  const EventRecord& Event() const { return event_; }

 private:
  EventRecord event_;
  std::vector<std::unique_ptr<StLiveObject>> objects_;
  SRect outline_;
  QImage image_;
  SRect imageBounds_;
  std::uint32_t imageFlags_ = 0;
};

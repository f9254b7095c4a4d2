// A pane is a rectangle of a window that draws itself and answers clicks: the
// base of every view, control and window. Each pane is backed by a QWidget
// whose geometry is the pane's frame; panes form a tree of views (LView) whose
// root is a window (LWindow), and code finds a pane in its window by the pane
// ID its builder gave it.
//
// Coordinates: the port is the window's content area, (0, 0) at its top left;
// a pane's local coordinates are those of its super view's image (a view's are
// those of its own image), so scrolling a view moves its sub-panes with it.
// Global coordinates are the screen's.
//
// The frame is kept by the pane and shown by the widget. Drawing happens when
// Qt paints the widget: Draw focuses a port over a QuartzDC on the widget's
// painter, in the pane's local coordinates, and calls DrawSelf. A press of the
// mouse in the widget reaches Click and then ClickSelf with the pane focused.
// Attachments hear msg_DrawOrPrint before DrawSelf and msg_Click before
// ClickSelf, and may keep the pane from handling them.
#pragma once

#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "framework/commanders/LAttachable.h"
#include "framework/panes/PaneTypes.h"
#include "framework/panes/SMouseDownEvent.h"

class LView;
class LWindow;
class QMouseEvent;
class QPainter;
class QRect;
class QWidget;

class LPane : public virtual LAttachable {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("pane");

  // Goes into the info's super view (when there is one) at the info's frame.
  explicit LPane(const SPaneInfo& info);
  // Leaves its super view; its widget goes with it.
  ~LPane() override;

  LPane(const LPane&) = delete;
  LPane& operator=(const LPane&) = delete;

  PaneIDT GetPaneID() const { return paneID_; }
  LView* GetSuperView() const { return superView_; }
  // Moves the pane into another view (null: into none), keeping its frame in
  // the new view's coordinates; then AdaptToNewSurroundings.
  virtual void PutInside(LView* superView);
  // The window the pane is in (a window's is itself); null when none.
  LWindow* GetContainingWindow() const;
  // This pane when it has the ID (kNoPaneID never matches); views search their
  // sub-panes too.
  virtual LPane* FindPaneByID(PaneIDT paneID);
  // The widget that shows the pane, for what only Qt knows.
  QWidget* GetWidget() const { return widget_; }

  // Called once the builder has made the whole pane tree: views finish their
  // sub-panes first, so FinishCreateSelf may find every sub-pane finished.
  virtual void FinishCreate();

  // The frame as built: in the super view's local coordinates.
  const SRect& GetFrame() const { return frame_; }
  // The frame in the pane's local coordinates; in port coordinates. Both
  // answer true: every frame fits the coordinates.
  bool CalcLocalFrameRect(SRect& frame) const;
  bool CalcPortFrameRect(SRect& frame) const;
  virtual void ResizeFrameTo(std::int32_t width, std::int32_t height, bool refresh);
  virtual void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh);
  virtual void MoveBy(std::int32_t dh, std::int32_t dv, bool refresh);
  // Moves the frame's top left to the point of the super view's image.
  void PlaceInSuperImageAt(std::int32_t h, std::int32_t v, bool refresh);
  // The super view's frame changed size: the bound edges follow.
  virtual void AdaptToSuperFrameSize(std::int32_t dWidth, std::int32_t dHeight, bool refresh);
  // The pane was put into another view; nothing by default.
  virtual void AdaptToNewSurroundings() {}
  const SBooleanRect& GetFrameBinding() const { return bindings_; }
  void SetFrameBinding(const SBooleanRect& bindings) { bindings_ = bindings; }

  // Conversions of points in place.
  virtual void LocalToPortPoint(SPoint& point) const;
  virtual void PortToLocalPoint(SPoint& point) const;
  void PortToGlobalPoint(SPoint& point) const;
  void GlobalToPortPoint(SPoint& point) const;
  // Whether the port point lies in the frame (right and bottom edges outside).
  bool PointIsInFrame(std::int32_t h, std::int32_t v) const;
  // Whether a click at the port point is this pane's.
  virtual bool IsHitBy(std::int32_t h, std::int32_t v) { return PointIsInFrame(h, v); }

  // Visible: shown, and in a visible view or window.
  virtual void Show();
  virtual void Hide();
  virtual bool IsVisible() const;
  // Enabled: enabled, and in an enabled view. A disabled pane takes no clicks.
  virtual void Enable();
  virtual void Disable();
  bool IsEnabled() const;
  // Active: its window is active. Views pass the state on to their sub-panes.
  virtual void Activate();
  virtual void Deactivate();
  bool IsActive() const { return active_; }

  // The pane's text: a control's title, a static text's text, a window's title.
  virtual std::string GetDescriptor() const { return descriptor_; }
  virtual void SetDescriptor(const std::string& descriptor) { descriptor_ = descriptor; }

  // Draws the pane through a painter set up for its widget (Qt's paint event
  // calls it, with the part of the widget it asks for; an empty one asks for
  // all); a failure while drawing is written to the standard error stream.
  void Draw(QPainter& painter, const QRect& asked);
  void Draw(QPainter& painter);
  // The colours the port starts with when the pane draws; black on white.
  virtual void ApplyForeAndBackColors() const;
  // Whether what is drawn for the pane now can be seen: it is visible in a
  // window.
  virtual bool FocusDraw();
  // Asks for the pane (or a rectangle or region of it, in local coordinates)
  // to be drawn again; what was drawn over it outside painting goes.
  virtual void Refresh();
  void RefreshRect(const SRect& localRect);
  // Draws what is waiting to be drawn in the pane's window now.
  void UpdatePort();

  // A press of the mouse at the event's port point: attachments, then
  // ClickSelf with the event's local point in this pane's coordinates and the
  // pane focused. Views hand it to the sub-pane hit first.
  virtual void Click(SMouseDownEvent& event);
  virtual void ClickSelf(const SMouseDownEvent& event) {}
  // The mouse moved over the pane with no button down (cursor and hover).
  virtual void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) {}

  // The pane drawn now and the painter it draws with; null outside painting.
  static const LPane* PaneBeingDrawn();
  static QPainter* PainterBeingDrawnWith();
  // Local coordinates (0, 0) on the screen.
  SPoint LocalOriginOnScreen() const;
  // The height of the pane's window frame, or of the pane and 16 without one:
  // the y offset of its drawing contexts.
  double DrawingYOffset() const;

  // Qt's mouse events, from the pane's widget.
  void MousePressed(const QMouseEvent& event);
  void MouseMoved(const QMouseEvent& event);

 protected:
  // A pane shown by the given widget (a control's), which it takes over; null
  // makes a plain pane widget.
  LPane(const SPaneInfo& info, QWidget* widget);

  // The pane's own finishing, once its sub-panes are finished.
  virtual void FinishCreateSelf() {}
  virtual void DrawSelf() {}
  // While DrawSelf runs: the part of the frame the paint asks for, in local
  // coordinates; outside it nothing drawn shows.
  const SRect& AskedRect() const { return asked_; }
  virtual void ShowSelf() {}
  virtual void HideSelf() {}
  virtual void ActivateSelf() {}
  virtual void DeactivateSelf() {}
  virtual void EnableSelf() {}
  virtual void DisableSelf() {}

  // Puts the widget where the frame is.
  virtual void PlaceWidget();
  // Shows or hides the widget as the visible flag says.
  virtual void ShowWidget(bool show);
  bool GetVisibleFlag() const { return visible_; }

 private:
  friend class LView;

  // The click count of a press at `where` on this pane at tick `when`.
  int CountClick(const EventRecord& event);
  // The refresh of a port rectangle: Qt's and the port buffer's part.
  void RefreshPort(const SRect& portRect);

  PaneIDT paneID_;
  SRect frame_;
  SRect asked_;
  SBooleanRect bindings_;
  LView* superView_ = nullptr;
  QWidget* widget_;
  std::string descriptor_;
  bool visible_;
  bool enabled_;
  bool active_ = false;
};

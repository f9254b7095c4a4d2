/*
 * Joins a pane tree and a commander to a Qt top-level frame. The port, where panes draw, lies
 * below the frame's menu bar, so conversions between port and frame add or subtract the bar's
 * height. Size changes meet in FrameResized, which brings the pane frame, the port widget and the
 * buffer into step. Drawing is first marked by InvalPortRect and then forced by UpdatePort, while
 * an optional port buffer holds copied images. CreateWindow builds a window in stages, and closing
 * may delete it.
 */
#include "framework/windows/LWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "foundation/core/Failure.h"
#include "framework/windows/TitleMark.h"
#include "framework/commanders/EntryPoint.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/LMenuBar.h"
#include "framework/panes/PaneResources.h"
#include "framework/panes/PortBuffer.h"
#include "framework/windows/TypingWatch.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/WindowPlacement.h"
#include "framework/commanders/URegistrar.h"
#include "framework/windows/WindowFrame.h"
#include "platform/QuartzDC.h"

namespace {

SPaneInfo WindowPaneInfo(const SWindowInfo& info) {
  SPaneInfo pane;
  pane.paneID = info.paneID;
  pane.frame = SRect(0, 0, info.bounds.Width(), info.bounds.Height());
  // Starts hidden, so nothing shows before CreateWindow has built the panes and calls Show.
  pane.visible = false;
  return pane;
}

Qt::WindowFlags FlagsFor(const SWindowInfo& info) {
  Qt::WindowFlags flags = Qt::Window;
  if (info.layer == SWindowInfo::Layer::kFloating) flags = Qt::Tool;
  if (info.layer == SWindowInfo::Layer::kModal) flags = Qt::Dialog;
  if (!info.closeBox) {
    // CustomizeWindowHint drops Qt's default title bar buttons, the close box among them, so the
    // title, and a regular window's minimise and maximise buttons, must be asked for again.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (info.layer == SWindowInfo::Layer::kRegular) flags |= Qt::WindowMinMaxButtonsHint;
  }
  return flags;
}

// The bounds moved to the middle of the main screen's available area.
SRect Centred(const SRect& bounds) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return bounds;
  const QRect area = screen->availableGeometry();
  const std::int32_t left = area.x() + (area.width() - bounds.Width()) / 2;
  // Only a third of the spare height goes above the window: on a 1920 by 1080 area at 0, 0, a 400
  // by 300 window gets left 760 and top 260.
  const std::int32_t top = area.y() + (area.height() - bounds.Height()) / 3;
  return SRect(left, top, left + bounds.Width(), top + bounds.Height());
}

QRect ToQRect(const SRect& rect) {
  return QRect(rect.Left(), rect.Top(), std::max(0, rect.Width()), std::max(0, rect.Height()));
}

}  // namespace

LWindow::LWindow(const SWindowInfo& info, LCommander* superCommander)
    : LView(WindowPaneInfo(info)),
      LCommander(superCommander),
      frame_(new WindowFrame(this, GetWidget(), FlagsFor(info))),
      layer_(info.layer),
      closeBox_(info.closeBox),
      resizable_(info.resizable),
      minimumWidth_(info.minimumWidth),
      minimumHeight_(info.minimumHeight) {
  // A modal window blocks input to the application's other windows; a floating one shows without
  // taking activation from the window in use.
  if (layer_ == SWindowInfo::Layer::kModal) frame_->setWindowModality(Qt::ApplicationModal);
  if (layer_ == SWindowInfo::Layer::kFloating) frame_->setAttribute(Qt::WA_ShowWithoutActivating);
  if (layer_ == SWindowInfo::Layer::kRegular) {
    // The menu bar goes in before the window is placed, because PlaceWidget and DoSetBounds both
    // count its height.
    if (LMenuBar* menuBar = LMenuBar::GetCurrentMenuBar()) {
      auto* bar = new QMenuBar;
      frame_->SetMenuBar(bar);
      menuBar->AttachTo(bar);
    }
  }
  SetDescriptor(info.title);
  PlaceWidget();
  DoSetBounds(info.centred ? Centred(info.bounds) : info.bounds);
  UDesktop::AddWindow(this);
  TypingWatch::Start();
}

LWindow::~LWindow() {
  // Noted before the window leaves the desktop's list, as it decides whether another window must
  // be selected in its place.
  const bool wasActive = IsActive() && layer_ != SWindowInfo::Layer::kFloating;
  UDesktop::RemoveWindow(this);
  if (wasActive && IsVisible()) {
    frame_->hide();
    // Selected, not only activated: the desktop's keyboard goes there too.
    Guarded([] { UDesktop::SelectDeskWindow(UDesktop::FetchTopRegular()); });
  }
  portBuffer_.reset();
  frame_->ForgetWindow();
  frame_->hide();
  // Deletion waits for the event loop, since this destructor can run inside an event the frame is
  // still handling, such as a key that closes the window.
  frame_->deleteLater();
}

LWindow* LWindow::CreateWindow(ResIDT windowID, LCommander* superCommander) {
  const WindowResource* found = WindowResource::Find(windowID);
  if (found == nullptr) {
    throw Failure::Code(kNilPointer, "no window resource " + std::to_string(windowID));
  }
  const WindowResource resource = *found;
  // The window is ours until it is built; its commander owns it from then on.
  std::unique_ptr<LWindow> window(
      URegistrar::CreateWindow(resource.classID, resource.window, superCommander));
  // The panes are built before FinishCreate, so that a FinishCreateSelf can find them by ID. If
  // either step throws, the unique_ptr deletes the half-made window.
  if (resource.build) resource.build(*window, window.get());
  window->FinishCreate();
  if (resource.window.visible) window->Show();
  return window.release();
}

LWindow* LWindow::FetchWindowObject(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  // Climbs to the top-level widget, so any widget inside a window finds it; a top level that is no
  // WindowFrame gives null.
  const auto* frame = dynamic_cast<const WindowFrame*>(widget->window());
  return frame != nullptr ? frame->GetWindow() : nullptr;
}

QWidget* LWindow::GetMacWindow() const {
  return frame_;
}

std::string LWindow::GetDescriptor() const {
  return TitleMark::Plain(frame_->windowTitle()).toStdString();
}

// A title is one line: the desktop draws a line break in it as a box.
void LWindow::SetDescriptor(const std::string& title) {
  QString line = QString::fromStdString(title);
  // The pair is replaced before the single characters, so that a CR LF becomes one space and not
  // two.
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (const QChar lineBreak : {QChar('\r'), QChar('\n'), QChar(0x2028), QChar(0x2029)}) line.replace(lineBreak, QLatin1Char(' '));
  frame_->setWindowTitle(TitleMark::Held(line, frame_->windowTitle()));
}

void LWindow::GetGlobalBounds(SRect& bounds) const {
  const SPoint origin = PortOriginOnScreen();
  bounds = SRect(origin.h, origin.v, origin.h + GetFrame().Width(), origin.v + GetFrame().Height());
}

SPoint LWindow::PortOriginOnScreen() const {
  const QRect geometry = frame_->geometry();
  // Qt's geometry leaves out the desktop's title bar and borders but includes the menu bar: a
  // frame at y 100 with a 24 pixel bar has its port at 124.
  return SPoint(geometry.x(), geometry.y() + GetMenuBarHeight());
}

SRect LWindow::GetStructureRect() const {
  // Unlike the global bounds, this takes in the title bar and borders the desktop adds.
  const QRect structure = frame_->frameGeometry();
  return SRect(structure.x(), structure.y(), structure.x() + structure.width(),
               structure.y() + structure.height());
}

std::int32_t LWindow::GetMenuBarHeight() const {
  return frame_->MenuBarHeight();
}

void LWindow::DoSetBounds(const SRect& globalBounds) {
  // The reverse of PortOriginOnScreen: a port at top 124, 300 high, under a 24 pixel bar gives a
  // frame at 100, 324 high. A width or height below 1 becomes 1.
  const std::int32_t bar = GetMenuBarHeight();
  frame_->setGeometry(globalBounds.Left(), globalBounds.Top() - bar,
                      std::max(1, globalBounds.Width()), std::max(1, globalBounds.Height()) + bar);
  // Reads back the size the frame really took, since Qt holds it within the frame's minimum and
  // maximum.
  FrameResized(frame_->width(), frame_->height() - bar);
}

void LWindow::MoveWindowTo(std::int32_t h, std::int32_t v) {
  DoSetBounds(SRect(h, v, h + GetFrame().Width(), v + GetFrame().Height()));
}

void LWindow::ResizeWindowTo(std::int32_t width, std::int32_t height) {
  const SPoint origin = PortOriginOnScreen();
  DoSetBounds(SRect(origin.h, origin.v, origin.h + width, origin.v + height));
}

void LWindow::Hide() {
  // Asked before hiding, which may change the answer. A floating window hands nothing on when it
  // goes.
  const bool wasActive = IsActive() && layer_ != SWindowInfo::Layer::kFloating;
  LView::Hide();
  if (!wasActive) return;
  Deactivate();
  UDesktop::SelectDeskWindow(UDesktop::FetchTopRegular());
}

bool LWindow::IsVisible() const {
  return frame_->isVisible();
}

void LWindow::Select() {
  UDesktop::SelectDeskWindow(this);
}

bool LWindow::IsCollapsable() const {
  return layer_ == SWindowInfo::Layer::kRegular;
}

bool LWindow::IsCollapsed() const {
  return frame_->isMinimized();
}

void LWindow::Collapse(bool collapse) {
  // Asking for the state the window already has does nothing, so activation is not passed on
  // twice.
  if (!IsCollapsable() || collapse == IsCollapsed()) return;
  const bool wasActive = IsActive();
  const Qt::WindowStates state = frame_->windowState();
  frame_->setWindowState(collapse ? state | Qt::WindowMinimized : state & ~Qt::WindowMinimized);
  if (!collapse || !wasActive) return;
  Deactivate();
  if (LWindow* next = UDesktop::FetchTopRegular()) UDesktop::WindowActivated(next);
}

void LWindow::AttemptClose() {
  LCommander* super = GetSuperCommander();
  if (super == nullptr) {
    // Owned by whoever made it: it only goes out of sight.
    Hide();
    return;
  }
  // The commander may refuse the removal. If it agrees, this object is gone when DoClose returns,
  // so nothing after it may use a member.
  if (super->AllowSubRemoval(this)) DoClose();
}

void LWindow::DoClose() {
  // Needs a window made with new that no smart pointer still holds, as CreateWindow hands it out.
  delete this;
}

void LWindow::InvalPortRect(const SRect& portRect) {
  // Only asks Qt for a later paint; UpdatePort brings it forward. The buffer's copy of the area is
  // dropped too, as it no longer matches what the panes will draw.
  GetWidget()->update(ToQRect(portRect));
  ForgetPortBuffer(portRect);
}

void LWindow::UpdatePort() {
  // Lets long work that does not return to the event loop, such as a placard's, get its changes
  // onto the screen. A hidden window is passed over.
  if (!IsVisible()) return;
  const QWindow* handle = frame_->windowHandle();
  if (handle != nullptr && !handle->isExposed() && frame_->FirstWaitSinceShown()) {
    // A window just shown can be drawn once the desktop has shown it: let
    // that news in now (and no input, timers or sockets), once. A window the
    // desktop hides behind others is drawn when it shows again: waiting on
    // every drawing would hold back the person's keys and clicks meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
  }
  // Qt keeps what waits to be drawn as a posted update request.
  QCoreApplication::sendPostedEvents(frame_, QEvent::UpdateRequest);
}

void LWindow::FlushPortBuffer() {
  // Qt draws and shows in one step.
  UpdatePort();
}

void LWindow::CopyImage(const QImage& image, const SRect& portRect) {
  GetPortBuffer().Copy(image, ToQRect(portRect));
}

std::unique_ptr<QuartzDC> LWindow::PortBufferContext(const SRect& portClip, SPoint localOrigin) {
  return GetPortBuffer().Context(ToQRect(portClip), QPoint(localOrigin.h, localOrigin.v),
                                 GetFrame().Height());
}

void LWindow::ForgetPortBuffer(const SRect& portRect) {
  // Forgetting never makes a buffer: a window that has had no image copied and no buffer context
  // asked for has nothing to drop.
  if (portBuffer_ != nullptr) portBuffer_->Forget(ToQRect(portRect));
}

PortBuffer& LWindow::GetPortBuffer() {
  if (portBuffer_ == nullptr) portBuffer_ = std::make_unique<PortBuffer>(GetWidget());
  return *portBuffer_;
}

void LWindow::ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) {
  LView::ResizeFrameBy(dWidth, dHeight, refresh);
  // The base class resizes first, so that GetFrame gives the new size here.
  ResizeImageTo(GetFrame().Width(), GetFrame().Height(), refresh);
}

bool LWindow::ObeyCommand(CommandT command, void* ioParam) {
  if (command != cmd_Close) return LCommander::ObeyCommand(command, ioParam);
  // AttemptClose may delete this window, so the answer is a constant and no member is read after
  // it.
  AttemptClose();
  return true;
}

void LWindow::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                std::uint16_t& mark, std::string& name) {
  if (command == cmd_Close) {
    // The Close command follows the close box; the mark and name are left as the caller set them.
    enabled = closeBox_;
  } else {
    LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
  }
}

void LWindow::FrameResized(std::int32_t width, std::int32_t height) {
  const SRect& frame = GetFrame();
  if (width != frame.Width() || height != frame.Height()) {
    // Works by difference: a pane frame 400 wide in a port now 500 wide grows by 100. The port
    // widget and any buffer are brought into step even when the size is unchanged.
    ResizeFrameBy(width - frame.Width(), height - frame.Height(), false);
  }
  PlaceWidget();
  if (portBuffer_ != nullptr) portBuffer_->Resize(QSize(width, height));
}

bool LWindow::KeyPressed(const QKeyEvent& event) {
  const EventRecord record = EventRecord::FromKeyEvent(event);
  LCommander* target = LCommander::GetTarget();
  // The keys of a modal window are its own, even when a window behind it (a
  // palette, a window the desktop activated late) took the target meanwhile.
  if (layer_ == SWindowInfo::Layer::kModal && !Commands(target)) target = this;
  return (target != nullptr ? target : this)->ProcessKeyPress(record);
}

bool LWindow::Commands(const LCommander* commander) const {
  // Walks up the chain of commanders. The window counts as commanding itself, and a null commander
  // gives false.
  for (const LCommander* above = commander; above != nullptr; above = above->GetSuperCommander()) {
    if (above == this) return true;
  }
  return false;
}

void LWindow::ActivateSelf() {
  // A floating window takes neither the menus nor the target when it activates.
  if (layer_ == SWindowInfo::Layer::kFloating) return;
  // The bar, kept as it was while the window was behind, shows the menus as
  // they are now, before the panes add their own.
  LMenuBar* menus = LMenuBar::GetCurrentMenuBar();
  if (menus != nullptr && frame_->GetMenuBar() != nullptr) menus->AttachTo(frame_->GetMenuBar());
  RestoreTarget();
}

void LWindow::BeTarget() {
  GetWidget()->setFocus(Qt::OtherFocusReason);
}

void LWindow::PlaceWidget() {
  const std::int32_t bar = GetMenuBarHeight();
  const std::int32_t width = std::max(0, GetFrame().Width());
  const std::int32_t height = std::max(0, GetFrame().Height());
  GetWidget()->setGeometry(0, bar, width, height);
  // The limits are for the whole frame, so the bar's height is added: a minimum port height of 200
  // under a 24 pixel bar makes 224. A window that cannot be resized is pinned to its present size,
  // and so must be pinned anew whenever that size or the bar changes.
  if (resizable_) {
    frame_->setMinimumSize(minimumWidth_, minimumHeight_ + bar);
  } else {
    frame_->setFixedSize(width, height + bar);
  }
  // Left alone when it already fits, as it normally does after DoSetBounds, where the pane frame
  // has just taken the frame's size.
  if (frame_->size() != QSize(width, height + bar)) frame_->resize(width, height + bar);
}

void LWindow::ShowWidget(bool show) {
  // A new regular window was placed as it was made; a dialog or a palette
  // opens where its resource put it, which may lie under the toolbar.
  if (show && layer_ != SWindowInfo::Layer::kRegular && !frame_->isVisible()) WindowPlacement::MoveClear(*this);
  frame_->setVisible(show);
}

/*
 * Passes calls for a view window on to its framework window or to the desktop's order, and works
 * out where on the screens a window may lie. SetLocation checks a requested point against
 * ScreenBounds, then AllowForDock picks the window's screen and lets FitInside do the arithmetic
 * on a plain rectangle before the window itself is touched. Palettes open through Select, so that
 * showing one also brings it forward. The framework window is held by a bare pointer and must
 * outlive the calls made here.
 */
#include "framework/windows/Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "framework/panes/DocumentView.h"
#include "framework/commanders/LAction.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"

namespace {

constexpr std::int32_t kSmallestSide = 100;
constexpr std::int32_t kScreenMargin = 16;

// The far edges are x + width and y + height, because QRect's own right() and bottom() lie one
// pixel short of them.
SRect ToSRect(const QRect& rect) {
  return SRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
}

// The screen that holds most of the rectangle; the main screen when none does.
const QScreen* DominantScreen(const SRect& structure) {
  const QScreen* best = nullptr;
  std::int64_t bestArea = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const SRect common = ToSRect(screen->geometry()).Intersect(structure);
    // Widened to 64 bits before multiplying, so that the area of a large desktop cannot overflow.
    const std::int64_t area = std::int64_t(common.Width()) * common.Height();
    if (!common.IsEmpty() && area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  return best != nullptr ? best : QGuiApplication::primaryScreen();
}

}  // namespace

// Works on the rectangle alone. Left and top are worked out from the original edges and applied in
// one Offset; the size is then tested against the moved rectangle. With 0 to 1000 available, a
// window from 900 to 1200 moves to 700 and keeps its width of 300, while one from 50 to 1250 moves
// to 0 and is cut to 1000.
bool Window::FitInside(SRect& bounds, const SRect& available) {
  const std::int32_t width = bounds.Width();
  const std::int32_t height = bounds.Height();
  std::int32_t left = bounds.Left();
  std::int32_t top = bounds.Top();
  bool moved = false;
  if (bounds.Left() < available.Left()) {
    left = available.Left();
    moved = true;
  }
  if (bounds.Bottom() > available.Bottom()) {
    // A window taller than the area would get a top above it here, so the top of the area is the
    // limit and the shrinking below takes care of the foot.
    top = std::max(available.Bottom() - height, available.Top());
    moved = true;
  }
  if (bounds.Right() > available.Right()) {
    left = std::max(available.Right() - width, available.Left());
    moved = true;
  }
  // Tested after the bottom, so that a window reaching out at both ends keeps its top in view.
  if (bounds.Top() < available.Top()) {
    top = available.Top();
    moved = true;
  }
  if (moved) bounds.Offset(left - bounds.Left(), top - bounds.Top());
  std::int32_t newWidth = width;
  std::int32_t newHeight = height;
  bool resized = false;
  if (bounds.Right() > available.Right()) {
    // Measured from the moved left edge. The lower limit wins over the area: with less than 100
    // pixels available the window still reaches out.
    newWidth = std::max(available.Right() - bounds.Left(), kSmallestSide);
    resized = true;
  }
  if (bounds.Bottom() > available.Bottom()) {
    newHeight = std::max(available.Bottom() - bounds.Top(), kSmallestSide);
    resized = true;
  }
  if (resized) {
    bounds.SetRight(bounds.Left() + newWidth);
    bounds.SetBottom(bounds.Top() + newHeight);
  }
  return moved || resized;
}

bool Window::AllowForDock() {
  SRect bounds;
  window_->GetGlobalBounds(bounds);
  // Without a screen AvailableBounds has no real area to give, and fitting into that would shrink
  // the window for nothing.
  if (QGuiApplication::primaryScreen() == nullptr) return false;
  SRect available = AvailableBounds(window_->GetStructureRect());
  // The window's own menu bar lies above its content and must stay reachable.
  available.SetTop(available.Top() + window_->GetMenuBarHeight());
  const SRect before = bounds;
  if (!FitInside(bounds, available)) return false;
  // Position and size are compared separately, so the window gets only the calls that change
  // something.
  if (bounds.TopLeft() != before.TopLeft()) window_->MoveWindowTo(bounds.Left(), bounds.Top());
  if (bounds.Width() != before.Width() || bounds.Height() != before.Height()) {
    window_->ResizeWindowTo(bounds.Width(), bounds.Height());
  }
  return true;
}

void Window::GetGlobalBounds(SRect& bounds) const {
  window_->GetGlobalBounds(bounds);
}

bool Window::CalcPortFrameRect(SRect& frame) const {
  return window_->CalcPortFrameRect(frame);
}

void Window::PortToGlobalPoint(SPoint& point) const {
  window_->PortToGlobalPoint(point);
}

// PortToGlobalPoint converts one point at a time, so the two corners are converted separately and
// the frame is rebuilt from them.
bool Window::GlobalFrameRect(SRect& frame) const {
  window_->CalcPortFrameRect(frame);
  SPoint topLeft = frame.TopLeft();
  SPoint bottomRight = frame.BotRight();
  window_->PortToGlobalPoint(topLeft);
  window_->PortToGlobalPoint(bottomRight);
  frame = SRect(topLeft, bottomRight);
  return true;
}

bool Window::IsSelected() const {
  return UDesktop::WindowIsSelected(window_);
}

bool Window::IsVisible() const {
  return window_->IsVisible();
}

void Window::MoveWindowTo(std::int32_t h, std::int32_t v) {
  window_->MoveWindowTo(h, v);
}

void Window::ResizeWindowTo(std::int32_t width, std::int32_t height) {
  window_->ResizeWindowTo(width, height);
}

void Window::SetLocation(std::int32_t h, std::int32_t v) {
  // ScreenBounds spans all screens as one rectangle, so a point in a gap beside a smaller screen
  // passes too; AllowForDock then brings the window back onto a single screen.
  if (ScreenBounds().HitBy(SPoint(h, v))) MoveWindowTo(h, v);
  AllowForDock();
}

bool Window::CanAppearInWindowMenu() const {
  return window_->GetLayer() == SWindowInfo::Layer::kRegular;
}

std::string Window::GetTitle() const {
  return window_->GetDescriptor();
}

bool Window::IsIn(const HypertextDoc* document) const {
  if (document == nullptr) return true;
  // A window that is not a DocumentView belongs to no document, and so answers true only for null.
  const auto* view = dynamic_cast<const DocumentView*>(window_);
  return view != nullptr && view->IsIn(document);
}

bool Window::ProcessCommand(CommandT command, void* parameter) {
  return window_->ProcessCommand(command, parameter);
}

void Window::PostAction(std::unique_ptr<LAction> action) {
  window_->PostAction(std::move(action));
}

void Window::Invalidate(const SRect& portRect) {
  window_->InvalPortRect(portRect);
}

void Window::UpdatePort() {
  window_->UpdatePort();
}

void Window::FlushPortBuffer() {
  window_->FlushPortBuffer();
}

void Window::Hide() {
  window_->Hide();
}

void Window::Show() {
  window_->Show();
}

void Window::Select() {
  window_->Select();
}

// Reports an activation that has already happened, so the desktop updates its order without
// raising the window again; Select is the call that raises it.
void Window::Activate() {
  UDesktop::WindowActivated(window_);
}

bool Window::FocusDraw() {
  return window_->FocusDraw();
}

bool Window::IsActive() const {
  return window_->IsActive();
}

bool Window::IsOnDuty() const {
  return window_->IsOnDuty();
}

// Narrower than IsSelected, which asks about the front window of the window's own layer: a
// floating window can be selected but is never the top window.
bool Window::IsTopWindow() const {
  return UDesktop::FetchTopRegular() == window_;
}

LCommander* Window::AsCommander() const {
  return window_;
}

void Window::SetSuperCommander(LCommander* superCommander) {
  window_->SetSuperCommander(superCommander);
}

QWidget* Window::GetMacWindow() const {
  return window_->GetMacWindow();
}

SRect Window::AvailableBounds(const SRect& structure) {
  const QScreen* screen = DominantScreen(structure);
  return screen != nullptr ? ToSRect(screen->availableGeometry()) : SRect();
}

SRect Window::ScreenBounds() {
  SRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // The first screen replaces the empty rectangle instead of being joined to it. Screens of 1920
    // by 1080 and 1280 by 1024 side by side give 3200 by 1080, and 3184 by 1064 after the margin.
    desktop = desktop.IsEmpty() ? ToSRect(screen->geometry())
                                : desktop.Union(ToSRect(screen->geometry()));
  }
  desktop.SetRight(desktop.Right() - kScreenMargin);
  desktop.SetBottom(desktop.Bottom() - kScreenMargin);
  return desktop;
}

void PaletteWindow::Show() {
  if (window_->IsVisible()) return;
  window_->Select();
}

bool PaletteWindow::ToggleIfPalette() {
  // A palette left behind other windows comes back rather than going away.
  // Floating windows count as active whenever shown, so the desktop says
  // whether another window is in front of this one.
  const QWidget* active = QApplication::activeWindow();
  // Qt gives no active window while the program is in the background, and that counts as nothing
  // being in front. With a document window active, a visible palette takes the other branch and is
  // selected.
  if (window_->IsVisible() && (active == nullptr || active == GetMacWindow())) {
    window_->Hide();
  } else {
    window_->Select();
  }
  return true;
}

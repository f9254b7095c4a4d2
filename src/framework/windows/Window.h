// The handle of a view window that the window list and the Window menu work
// with: it passes everything on to the framework window, and keeps windows
// inside the part of the screen where windows belong. Each view window makes
// one over itself; floating palettes (and the Find window) make a
// PaletteWindow, which comes to the front as it opens and which their toggle
// command shows and hides.
#pragma once

#include <memory>
#include <string>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "framework/commanders/Commands.h"

class HypertextDoc;
class LAction;
class LCommander;
class LWindow;
class QWidget;

class Window {
 public:
  explicit Window(LWindow* window) : window_(window) {}
  virtual ~Window() = default;

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Keeps the window inside the available area of its screen (below the
  // window's menu bar): moves it, then shrinks it where it still does not fit
  // (never below 100 pixels); answers whether it moved or shrank.
  virtual bool AllowForDock();
  virtual void GetGlobalBounds(SRect& bounds) const;
  virtual bool CalcPortFrameRect(SRect& frame) const;
  virtual void PortToGlobalPoint(SPoint& point) const;
  // The window's frame with both corners on the screen; answers true.
  virtual bool GlobalFrameRect(SRect& frame) const;
  virtual bool IsSelected() const;
  virtual bool IsVisible() const;
  virtual void MoveWindowTo(std::int32_t h, std::int32_t v);
  virtual void ResizeWindowTo(std::int32_t width, std::int32_t height);
  // Moves the window there when the point is on the screen; then, in every
  // case, AllowForDock.
  virtual void SetLocation(std::int32_t h, std::int32_t v);
  // Regular windows only: not palettes, not dialogs.
  virtual bool CanAppearInWindowMenu() const;
  // The framework window's title.
  virtual std::string GetTitle() const;
  // The window shows a view of the document (a DocumentView says which); every
  // window is in the null document.
  virtual bool IsIn(const HypertextDoc* document) const;
  virtual bool ProcessCommand(CommandT command, void* parameter);
  virtual void PostAction(std::unique_ptr<LAction> action);
  virtual void Invalidate(const SRect& portRect);
  virtual void UpdatePort();
  virtual void FlushPortBuffer();
  virtual void Hide();
  virtual void Show();
  virtual void Select();
  virtual void Activate();
  virtual bool FocusDraw();
  virtual bool IsActive() const;
  virtual bool IsOnDuty() const;
  // The front regular window.
  virtual bool IsTopWindow() const;
  // A palette hides when shown and no other window is active, and otherwise
  // shows in front; it answers true. Any other window does nothing and
  // answers false.
  virtual bool ToggleIfPalette() { return false; }
  virtual LCommander* AsCommander() const;
  virtual void SetSuperCommander(LCommander* superCommander);
  virtual QWidget* GetMacWindow() const;
  virtual LWindow* AsLWindow() const { return window_; }

  // The desktop's bounds, less 16 pixels at the right and the bottom.
  static SRect ScreenBounds();
  // Where a window of the global bounds goes to lie inside the available
  // area: moved first, then shrunk (to no less than 100 pixels). Answers
  // whether it changed.
  static bool FitInside(SRect& bounds, const SRect& available);
  // The area where windows go (without panels and docks) on the screen that
  // holds most of the rectangle, the main screen when none does.
  static SRect AvailableBounds(const SRect& structure);

 protected:
  LWindow* window_;
};

class PaletteWindow : public Window {
 public:
  using Window::Window;
  // A palette that opens comes to the front, before the window it was opened
  // from; one already shown stays where it is.
  void Show() override;
  bool ToggleIfPalette() override;
};

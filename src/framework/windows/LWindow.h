// A window: the root view of a pane tree and a commander. Its frame is its
// content area, whose top left is (0, 0) of its port; its image is always the
// size of its frame. Windows are made by number from the builders registered
// as window resources (CreateWindow), which make the same pane IDs every
// time, so that code finds the panes by ID.
//
// A window belongs to its super commander, which deletes it with itself;
// closing a window (its close box, or the Close command) deletes it when the
// super commander allows. A window without a super commander belongs to
// whoever made it; closing only hides it. Key presses that no widget inside took go to the
// target commander. Drawing done outside painting (copied images, contexts
// made for a pane) lies in the window's port buffer until the panes under it
// are refreshed.
#pragma once

#include <memory>
#include <string>

#include "framework/commanders/Commands.h"
#include "framework/commanders/LCommander.h"
#include "framework/panes/LView.h"

class PortBuffer;
class QImage;
class QKeyEvent;
class QuartzDC;
class WindowFrame;

class LWindow : public LView, public LCommander {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("wind");

  // A hidden window under the super commander (null: none; then whoever made
  // it deletes it).
  LWindow(const SWindowInfo& info, LCommander* superCommander);
  ~LWindow() override;

  // Makes the window registered under the number (its class from the class
  // registrar, its panes from its builder), finishes its creation and shows it
  // when the resource says so. Failure 'nilP' when no window is registered
  // under the number or the registered class is not a window.
  static LWindow* CreateWindow(ResIDT windowID, LCommander* superCommander);
  // The window that a widget belongs to; null when none.
  static LWindow* FetchWindowObject(const QWidget* widget);

  // The top-level widget: frame, title and menu bar.
  QWidget* GetMacWindow() const;
  SWindowInfo::Layer GetLayer() const { return layer_; }

  // The title.
  std::string GetDescriptor() const override;
  void SetDescriptor(const std::string& title) override;

  // The content area in global coordinates.
  void GetGlobalBounds(SRect& bounds) const;
  SPoint PortOriginOnScreen() const;
  // The whole window on the screen: content, menu bar and the desktop's frame.
  SRect GetStructureRect() const;
  // The height of the window's own menu bar above the content (0: none).
  std::int32_t GetMenuBarHeight() const;
  // Places the content area at the global bounds (sizes below the window's
  // minimum grow to it).
  virtual void DoSetBounds(const SRect& globalBounds);
  void MoveWindowTo(std::int32_t h, std::int32_t v);
  void ResizeWindowTo(std::int32_t width, std::int32_t height);

  // An active window hides and gives the activation to the next one.
  void Hide() override;
  bool IsVisible() const override;
  // Shows the window, brings it to the front and activates it.
  void Select();

  // Regular windows may be collapsed (minimized) into the desktop's task bar.
  bool IsCollapsable() const;
  bool IsCollapsed() const;
  // Collapses or expands the window (a window that cannot collapse stays as it
  // is); an active window that collapses gives the activation to the regular
  // window in front.
  void Collapse(bool collapse);

  // Asks the super commander whether the window may go, then DoClose.
  virtual void AttemptClose();
  // Deletes the window.
  virtual void DoClose();

  // Asks for the port rectangle to be drawn again.
  void InvalPortRect(const SRect& portRect);
  // Draws what waits to be drawn now, and shows it.
  void UpdatePort();
  void FlushPortBuffer();
  // Copies an image, scaled, into the port rectangle, over the panes there.
  void CopyImage(const QImage& image, const SRect& portRect);
  // A context that draws over the window outside painting (see PortBuffer).
  std::unique_ptr<QuartzDC> PortBufferContext(const SRect& portClip, SPoint localOrigin);
  // The panes show again in the port rectangle.
  void ForgetPortBuffer(const SRect& portRect);
  PortBuffer& GetPortBuffer();

  void ResizeFrameBy(std::int32_t dWidth, std::int32_t dHeight, bool refresh) override;

  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;

  // From the frame widget: the content's new size; a key press nothing took
  // (answers whether the target's chain handled it).
  void FrameResized(std::int32_t width, std::int32_t height);
  bool KeyPressed(const QKeyEvent& event);
  // Whether the commander is this window or below it.
  bool Commands(const LCommander* commander) const;
  // The user typed in the window: a key or composed text reached it or one of
  // its panes or fields (TypingWatch). Nothing here.
  virtual void KeyTyped() {}

 protected:
  // Regular and modal windows give the target back to the pane that had it.
  void ActivateSelf() override;
  // Key presses come to the window when it is the target itself.
  void BeTarget() override;
  void PlaceWidget() override;
  void ShowWidget(bool show) override;

 private:
  WindowFrame* frame_;
  std::unique_ptr<PortBuffer> portBuffer_;
  SWindowInfo::Layer layer_;
  bool closeBox_;
  bool resizable_;
  std::int32_t minimumWidth_;
  std::int32_t minimumHeight_;
};

// A bevel button: a square button with a title that either pushes (a click
// broadcasts the value message) or toggles (a click flips the value between
// 0 and 1 and broadcasts it). With a menu it pops the menu up instead; the
// chosen item becomes current and the value message is broadcast with a
// pointer to the chosen item's number (std::int32_t). A click first runs the
// button's msg_Click attachments with the modifier keys of the click; a button
// whose hot spot does not take the click (FindHotSpot) does nothing more.
// A button given a drag message sends it, instead of clicking or showing its
// menu, when a press leaves the drag square before the button comes up.
#pragma once

#include <string>
#include <vector>

#include "framework/controls/LControlPane.h"
#include "framework/menus/LMenuController.h"

class QObject;
class QToolButton;

class LBevelButton : public LControlPane, public LMenuController {
 public:
  enum class Behavior { kPushButton, kToggleButton };

  LBevelButton(const SPaneInfo& info, MessageT valueMessage, const std::string& title,
               Behavior behavior = Behavior::kPushButton,
               const std::vector<std::string>& menuItems = {});

  std::string GetDescriptor() const override;
  void SetDescriptor(const std::string& title) override;
  void SimulateHotSpotClick(std::int16_t hotSpot = 1) override;
  // Shows the picture of the image file beside the title; an empty path
  // takes the picture away.
  void SetIconFile(const std::string& path);
  const std::string& GetIconFile() const { return iconFile_; }
  // The message a drag from the button sends (msg_Nothing: the button does
  // not drag).
  void SetDragMessage(MessageT message);
  MessageT GetDragMessage() const { return dragMessage_; }

 protected:
  void ShowValue() override;
  // Whether a click counts; every click does unless a subclass says otherwise.
  virtual bool FindHotSpot() const { return true; }
  // What a click that counts does: pushes or toggles.
  virtual void HotSpotResult();
  void MenuItemChosen(int item) override;
  void MenuItemsChanged() override;

 private:
  void Clicked();
  QToolButton* Button() const;

  Behavior behavior_;
  std::string iconFile_;
  MessageT dragMessage_ = msg_Nothing;
  QObject* dragWatcher_ = nullptr;  // a child of the button's widget
};

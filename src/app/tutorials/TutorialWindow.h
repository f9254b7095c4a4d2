// The floating window a tutorial tells its texts in: the read-only styled text
// (pane 2000), which scrolls and follows the window's size, and the Next
// button (pane 10), whose click the tutorial hears. It opens clear of the
// toolbar and floats in front of the program's document windows. Closing the
// window (its close box or Ctrl+W once it is in front) ends the tutorial.
#pragma once

#include <memory>
#include <string>

#include "app/AppMessages.h"
#include "framework/windows/LWindow.h"

class QObject;
class Tutorial;
class WTextView;

class TutorialWindow : public LWindow {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Ctut");
  static constexpr ResIDT kWindowID = 246;
  static constexpr PaneIDT kTextPane = 2000;
  static constexpr PaneIDT kNextButton = 10;

  static void Register();
  // A shown window under the tutorial, its Next button heard by it, telling " ".
  static TutorialWindow* Create(Tutorial* tutorial);

  TutorialWindow(const SWindowInfo& info, LCommander* super);
  ~TutorialWindow() override;

  // Shows the laid-out text in its style, from the top.
  void Tell(const std::string& text);
  // The text shown, its paragraphs ended by "\r".
  std::string Told();
  void EnableNextButton(bool enable);

  // The text as the window shows it: trimmed of blanks when it has more, a
  // blank line (or a bullet) ends a paragraph ("\r"), and a line break with
  // the indentation after it becomes one space.
  static std::string Layout(const std::string& text);

 protected:
  void FinishCreateSelf() override;

 private:
  // The application font in plain 9 points; paragraphs indented 12 points at
  // both sides with 8 points before each.
  void DefaultStyle();
  void DefaultRuler();

  Tutorial* tutorial_ = nullptr;
  WTextView* text_ = nullptr;
  // Keeps the window in front of the document windows and gives it the keys
  // when the person brings it in front; it goes with the window.
  std::unique_ptr<QObject> floatAbove_;
};

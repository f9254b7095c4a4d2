// The floating window a tutorial tells its texts in: the text (pane 2000) and
// the Next button (pane 10), whose click the tutorial hears. Closing the
// window ends the tutorial.
#pragma once

#include <string>

#include "app/AppMessages.h"
#include "framework/windows/LWindow.h"

class Tutorial;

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

  void Tell(const std::string& text);
  std::string Told();
  void EnableNextButton(bool enable);

  // The text as the window shows it: trimmed of blanks when it has more, a
  // blank line (or a bullet) ends a paragraph ("\r"), and a line break with
  // the indentation after it becomes one space.
  static std::string Layout(const std::string& text);

 private:
  Tutorial* tutorial_ = nullptr;
};

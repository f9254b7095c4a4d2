// The progress placard's window (window 1000): a title, an optional subtitle
// and a progress bar. Changes of its texts redraw the whole window only when
// more than 15 ticks have passed since it was last redrawn, so that a long
// operation that reports often spends its time on the work.
#pragma once

#include <cstdint>
#include <string>

#include "framework/windows/LWindow.h"

class LProgressBar;
class LStaticText;

class CPlacard : public LWindow {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Plcd");
  static constexpr PaneIDT kTitlePane = 1001;
  static constexpr PaneIDT kProgressBarPane = 1002;
  static constexpr PaneIDT kSubtitlePane = 1003;
  // Texts redraw the window only after more ticks than this.
  static constexpr std::uint32_t kRedrawInterval = 15;

  CPlacard(const SWindowInfo& info, LCommander* superCommander);

  // Sets the title and the value 0, and shows the placard in front, drawn.
  void ShowWith(const std::string& title);
  void ChangeTitle(const std::string& title);
  // Sets the subtitle, when the placard has one.
  virtual void Subtitle(const std::string& text);
  // Draws the whole window now and notes the time.
  void Redraw();
  // Ticks since the last whole redraw (modulo 2^32).
  std::uint32_t TicksSinceRedraw() const;
  void NoteRedraw();

  LProgressBar* GetProgressBar() const { return progressBar_; }

 protected:
  // Finds the panes; Failure 'nilP' without the title or the progress bar.
  void FinishCreateSelf() override;

 private:
  LPane* title_ = nullptr;
  LStaticText* subtitle_ = nullptr;
  LProgressBar* progressBar_ = nullptr;
  std::uint32_t lastRedraw_ = 0;
};

// The bridge to the desktop's font panel (the Dialogs seam's modeless panel):
// the one object that shows and hides it, answers the menu command that does
// so, pushes the selection's style into it, and sends each font the user
// chooses there to the command target as a FontPanelData. The panel's
// visibility is asked of the panel each time, never remembered.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/seams/Dialogs.h"
#include "framework/commanders/Commands.h"
#include "textwindow/TextWindowCommands.h"

class FontWindow : public Dialogs::FontPanelListener {
 public:
  static constexpr const char* kShowFonts = "Show Fonts";
  static constexpr const char* kHideFonts = "Hide Fonts";

  // The one instance, made on first use and kept while the program runs.
  static FontWindow* Get();
  // Shows or hides the panel for cmd_ShowFontPanel; false for any other command.
  static bool ObeyCommand(CommandT command, void* parameter);
  // For cmd_ShowFontPanel: enabled while the panel can be had, named for what
  // choosing the item would do; true. False, nothing touched, for any other.
  static bool FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                std::uint16_t& mark, std::string& name);
  // Puts the selection's style into the panel; -1 when there is no panel.
  static int Set(const TextStyle& style);
  static bool IsVisible();

  ~FontWindow() override = default;

  virtual int DoSet(const TextStyle& style);
  // Toggles the panel: 0, or -1 when there is no panel.
  virtual int DoShowHide();
  virtual void Closing() {}
  virtual bool Visible() const;

  void FontPanelChose(const Dialogs::FontStyle& style) override;
  void FontPanelClosed() override;

 private:
  FontWindow() = default;
  // The panel's dialogs when the panel can be had; they then report to this object.
  Dialogs* Panel();

  bool available_ = true;
  static FontWindow* theFontWindow;
};

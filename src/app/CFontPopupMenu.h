// A pop-up menu of font names that answers and takes font numbers, and
// broadcasts the chosen font's name (a PString) rather than its item number.
#pragma once

#include <string>
#include <vector>

#include "framework/controls/LPopupButton.h"
#include "prefs/preferences/PreferenceDialogs.h"

class CFontPopupMenu : public LPopupButton {
 public:
  static constexpr ClassIDT class_ID = PreferenceDialogs::kFontPopup;

  static void Register();

  CFontPopupMenu(const SPaneInfo& info, MessageT valueMessage,
                 const std::vector<std::string>& fontNames);

  // The font number of the chosen item.
  int GetFontValue() const;
  // Chooses the item of the font; else the application font's; else keeps
  // the choice. A later item of the same font wins over an earlier one.
  void SetInitialValue(int fontNumber);
  // Chooses the item; a change broadcasts the chosen font's name.
  void SetValue(std::int32_t value) override;
  // Broadcasts the value message with the chosen font's name.
  void BroadcastValueMessage();
  MessageT GetFontMessage() const { return fontMessage_; }

 private:
  // The value message, which carries the name instead of the item number.
  MessageT fontMessage_;
};

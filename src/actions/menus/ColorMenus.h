// The controller of one colour choice in a dialog or panel: a pop-up of the
// document's named colours, an optional pop-up of modifiers ("dark",
// "lighter" ...) and an optional swatch. It shows a colour text as notes store
// it ("normal", "red", "dark red", "automatic", "transparent", "#rrggbb") in
// the controls, reads the text they show, and broadcasts the colour pop-up's
// ID after every change the user makes in them.
//
// The modifier pop-up's items are the colour table's modifier words, with an
// item " " for no modifier and item 4 the choice for "normal" and
// "transparent".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/PaneTypes.h"

class EPane;
class Hypertext;
class LControl;
class LGAColorSwatchControl;
class LPopupButton;

class ColorMenus : public LListener, public LBroadcaster {
 public:
  // A modifier ID that the pane lacks means no modifier pop-up; a swatch ID of
  // 0 no swatch. The document may be null (then nothing is shown).
  ColorMenus(EPane* pane, Hypertext* document, PaneIDT colorMenuID, PaneIDT modMenuID,
             PaneIDT swatchID);
  ~ColorMenus() override = default;

  void ListenToMessage(MessageT message, void* ioParam) override;
  // Fills the colour pop-up from the document's colour table and starts
  // listening to the controls, once.
  virtual void Initialize();
  // Points the controller at another document, before it is filled.
  virtual ColorMenus& ForHypertext(Hypertext* document);
  // Offer or withdraw the items "transparent" and "automatic".
  virtual void CanBeTransparent();
  virtual void CannotBeTransparent();
  virtual void CanBeAutomatic();
  virtual void CannotBeAutomatic();
  // Shows the colour text in the controls; "custom" asks the colour picker,
  // whose Cancel shows the colour shown before.
  virtual void Set(const std::string& text);
  // The colour text the controls show.
  virtual std::string Get();
  virtual LPopupButton* GetColorMenu();
  virtual LPopupButton* GetModMenu();
  virtual LGAColorSwatchControl* GetColorSwatch();
  // Enables the modifier pop-up only where a modifier fits the colour.
  virtual void Update();
  // Takes the colour chosen in the swatch.
  virtual void Pick(const RGBColor& color);
  // Whether the text is a custom colour: it holds "custom" or begins with "#".
  virtual bool IsCustomColor(const std::string& text) const;
  // The items of a modifier pop-up.
  static std::vector<std::string> ModifierItems();

 private:
  static constexpr const char* kAutomatic = "automatic";
  static constexpr const char* kTransparent = "transparent";
  // The colour pop-up's item 2 shows custom colours.
  static constexpr int kCustomItem = 2;
  // The modifier pop-up's choice for colours that take no modifier.
  static constexpr int kNoModifierItem = 4;

  // The item reading the text in the pop-up; 0 when none.
  static int ItemOf(LPopupButton& popup, const std::string& text);
  // Whether the message is the value message of the control.
  static bool Says(const LControl* control, MessageT message);
  void ShowSwatch(const std::string& text, const std::string& name);
  // The colour picker's choice, from the swatch's colour; nothing when cancelled.
  std::optional<PColor> PickStartingAtSwatch();

  EPane* pane_;
  Hypertext* document_;
  PaneIDT colorMenuID_;
  PaneIDT modMenuID_;
  PaneIDT swatchID_;
  bool initialized_ = false;
  // The colour text last shown, which a cancelled "custom" shows again.
  std::string shown_;
};

// Typed access to the panes of a window, dialog or view by pane ID: texts of
// edit fields and static texts, values of controls and check boxes, choices
// of pop-up menus, titles, enabling, showing, redrawing, the keyboard target
// and listening. Every operation looks the pane up in the owner's pane tree
// and does nothing (or answers the empty text, 0 or false) when there is no
// pane with the ID or it is not of the kind the operation needs.
#pragma once

#include <cstdint>
#include <string>

#include "framework/panes/LPane.h"

class LControl;
class LPopupButton;
class UnicodeString;

class EPane {
 public:
  explicit EPane(LPane* owner) : owner_(owner) {}
  virtual ~EPane() = default;

  // The pane with the ID anywhere below the owner; null when none.
  virtual LPane* GetPane(PaneIDT paneID);
  virtual LPopupButton* GetPopupButton(PaneIDT paneID);
  virtual LControl* GetControl(PaneIDT paneID);

  // The pane with the ID as a T; null when there is none or it is no T.
  template <typename T>
  T* Get(PaneIDT paneID) {
    return dynamic_cast<T*>(GetPane(paneID));
  }

  // A pane's title: a length-prefixed text, or a text.
  virtual void SetPaneDescriptor(PaneIDT paneID, const unsigned char* text);
  virtual void SetPaneDescriptor(PaneIDT paneID, const std::string& text);
  // An edit field's text: left alone when it already reads so (its selection
  // stays); the UnicodeString form always sets it; a number in decimal.
  virtual void SetEditText(PaneIDT paneID, const std::string& text);
  virtual void SetEditText(PaneIDT paneID, const UnicodeString& text);
  virtual void SetEditText(PaneIDT paneID, int number);
  virtual void SetCheckbox(PaneIDT paneID, bool on);
  virtual std::string GetEditText(PaneIDT paneID);
  virtual void SetStaticText(PaneIDT paneID, const std::string& text);
  // At most 255 bytes, cut at a character.
  virtual std::string GetStaticText(PaneIDT paneID);
  virtual bool GetCheckbox(PaneIDT paneID);
  // The current item of a pop-up menu (any menu controller); 0 when none.
  virtual int GetCurrentMenuItem(PaneIDT paneID);
  virtual std::string GetPopupButtonChoice(PaneIDT paneID);
  // Makes current the first item reading the text; for an empty text the
  // first item reading " "; item 1 when no item matches.
  virtual void SelectPopupButtonChoice(PaneIDT paneID, const std::string& text);
  // Makes the item current when it is one of the menu's; otherwise nothing.
  virtual void SelectPopupButtonChoice(PaneIDT paneID, int item);
  virtual void SetCtlValue(PaneIDT paneID, std::int32_t value);
  virtual std::int32_t GetCtlValue(PaneIDT paneID);
  // Controls only. In a class that is a pane too, the pane's own Enable()
  // hides this one: call EnablePane there.
  virtual void Enable(PaneIDT paneID, bool on);
  virtual void EnablePane(PaneIDT paneID, bool on);
  // A control's title, from UTF-8.
  virtual void SetTitle(PaneIDT paneID, const std::string& text);
  // A link button's address, then its title.
  virtual void SetCURLPane(PaneIDT paneID, const std::string& title, const std::string& url);
  // Gives a control the port's present colours for its text and background,
  // so that it blends with what its owner drew behind it.
  virtual void BeTransparent(PaneIDT paneID);
  virtual void ShowPane(PaneIDT paneID, bool show);
  // A hook for the owner; nothing here.
  virtual void SelectAll() {}
  virtual void SelectAll(PaneIDT paneID);
  // When this object and the pane are both commanders: the pane becomes the
  // commander this one hands the target to.
  virtual void LatentSub(PaneIDT paneID);
  // Makes the pane (a commander) the target; answers whether it became it.
  virtual bool SwitchTargetTo(PaneIDT paneID);
  virtual void Redraw(PaneIDT paneID);
  // When this object is a listener: it hears the control from now on;
  // answers whether it does.
  virtual bool ListenToControl(PaneIDT paneID);

 protected:
  LPane* GetOwner() const { return owner_; }

 private:
  LPane* owner_;
};

// One pane (tab) of the preferences dialog: the view made from the pane's view
// resource (500 + its number) and the preference items whose pane number is
// its own, in registration order. It fills the view's controls from the items'
// fields and, when a control changes, hands the control's value to the items
// that show it. The items and their fields belong to the preferences object;
// the view, once built, belongs to the dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/commanders/Commands.h"
#include "framework/panes/PaneTypes.h"

class AbstractPrefs;
class Hypertext;
class LCommander;
class LListener;
class LView;
class PreferenceItem;

class PreferencePane {
 public:
  // The view resource of pane 0; pane n's is this + n.
  static constexpr ResIDT kFirstViewID = 500;
  // The controls that only the application's preferences use.
  static constexpr PaneIDT kAutoOpen = 9144;
  static constexpr PaneIDT kReopenLastDocument = 9153;

  // Takes the pane's items from the preferences.
  PreferencePane(int number, AbstractPrefs& prefs);
  virtual ~PreferencePane() = default;
  PreferencePane(const PreferencePane&) = delete;
  PreferencePane& operator=(const PreferencePane&) = delete;

  // Builds the view inside the super view and lets the listener hear its
  // controls; false when the view cannot be built (the pane then shows nothing).
  virtual bool InstallIn(LView* superView, LCommander* commander, LListener* listener);
  // Lets the listener (none: nothing) hear every control of the view.
  virtual void AddListener(LListener* listener);
  virtual void Show();
  virtual void Hide();
  // Shows each item's value in its control.
  virtual void Setup();
  // The items whose control sent the message take the control's value.
  virtual void Respond(MessageT message);
  // A document's preferences cannot open documents at start-up: AutoOpen is
  // disabled and ReopenLastDocument hidden.
  virtual void BeGlobalPreferencesPanel(bool global);
  virtual void AddPreference(PreferenceItem* item);
  virtual void ForHypertext(Hypertext* document) { document_ = document; }
  virtual Hypertext* GetHypertext() const { return document_; }

  int Number() const { return number_; }
  ResIDT ViewID() const { return viewID_; }
  // The built view; null before InstallIn or when it could not be built.
  LView* GetView() const { return view_; }
  bool IsInstalled() const { return installed_; }
  const std::vector<PreferenceItem*>& Items() const { return items_; }

 protected:
  // A pane without a view or number, for code that only gathers items.
  PreferencePane() = default;

 private:
  // Fills the pop-up of a helper control with the names of the helpers.
  void FillHelpers(PaneIDT control) const;
  // The mail fields follow the CheckMail box.
  void EnableMailFields() const;

  LView* view_ = nullptr;
  ResIDT viewID_ = 0;
  int number_ = -1;
  bool installed_ = false;
  Hypertext* document_ = nullptr;
  std::vector<PreferenceItem*> items_;
};

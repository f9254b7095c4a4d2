// A pane of the preferences dialog as the preferences see it: it is handed the
// items whose pane number is its own, in registration order.
#pragma once

class PreferenceItem;

class PreferencePane {
 public:
  virtual ~PreferencePane() = default;
  virtual void AddPreference(PreferenceItem* item) = 0;
};

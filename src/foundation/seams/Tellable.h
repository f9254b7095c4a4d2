// What a view that takes type-to-select offers the type-ahead buffer
// (Typeaheader): showing the typed prefix, selecting what it names, and its own
// handling of backspace.
#pragma once

class Tellable {
 public:
  virtual ~Tellable() = default;
  // Shows the typed text (also when it has just become empty).
  virtual void ShowTypeahead() = 0;
  // Selects the item that the typed text names.
  virtual void DoTypeahead() = 0;
  virtual void HandleBackspace() {}
  virtual void ClearTypeahead() {}
};

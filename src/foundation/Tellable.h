// The interface of a view that selects by typing: the type-ahead buffer asks
// it to show the typed prefix and to select the item that the prefix names,
// and tells it of Backspace and of the buffer's clearing.
#pragma once

class Tellable {
 public:
  virtual ~Tellable() = default;

  virtual void ShowTypeahead() = 0;
  virtual void DoTypeahead() = 0;
  virtual void HandleBackspace() {}
  virtual void ClearTypeahead() {}
};

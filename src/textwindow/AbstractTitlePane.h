// What a text window asks of its title strip, whichever kind of strip its
// template holds: the note and attribute it shows, the text, font, size,
// margins, alignment and colours, and whether the user is editing it.
// Optional operations do nothing here; a strip implements the rest.
#pragma once

#include <string>

class HypertextView;
class LPane;
class Node;
class PColor;

class AbstractTitlePane {
 public:
  virtual ~AbstractTitlePane() = default;

  // The strip as a pane.
  virtual LPane* View();
  // Shows the attribute of the note (null: nothing).
  virtual void Set(Node* note, const std::string& attribute) {}
  virtual void Font(const std::string& name) {}
  virtual std::string Font() const { return {}; }
  virtual void TextSize(int points) {}
  virtual int TextSize() const { return 0; }
  virtual void TopMargin(int pixels) {}
  virtual void LeftMargin(int pixels) {}
  // 0 left, 1 centred, -1 right.
  virtual void Align(int alignment) {}
  virtual void SetView(HypertextView* view) {}
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() = 0;
  virtual void Clear() = 0;
  virtual void SetColors(const PColor& foreground, const PColor& background, bool swap) = 0;
  virtual void CloseEditor() = 0;
  virtual Node* Viewing() const { return nullptr; }
  virtual bool IsEditing() const { return false; }
};

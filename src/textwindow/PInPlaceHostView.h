// The text part of a value editor: an in-place host that shows one note's
// value of one attribute in the note's "NameFont" at 12 points, opens an edit
// field over itself when clicked, and, for editable string, action, set and
// list attributes, shows a small arrow whose menu offers the values already
// used in the document ("normal" gives the attribute's default). A choice
// from the menu ends like an edit: the value message goes out with the host.
#pragma once

#include <string>
#include <vector>

#include "framework/tables/LInPlaceHostView.h"

class Attribute;
class Node;
class SMenu;

class PInPlaceHostView : public LInPlaceHostView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("inp2");
  static constexpr int kMaxChars = 8192;
  static constexpr ResIDT kValueMenu = 1101;
  static constexpr int kTextPoints = 12;

  PInPlaceHostView(const SPaneInfo& info, LCommander* commander);

  virtual void For(Node* note, const Attribute* attribute);
  virtual bool HasWidget() const;
  // The square at the right end of the frame, in local coordinates.
  virtual SRect GetWidgetRect() const;
  virtual std::int32_t GetSelectionStart() const;
  virtual std::int32_t GetSelectionEnd() const;
  // Byte offsets of the UTF-8 text; nothing while no field is open.
  virtual void Select(std::int32_t start, std::int32_t end);
  // The font of an open field; nothing without one.
  virtual void SetFont(const std::string& font);
  // Fills the menu with "normal", a separator and the values in use; answers
  // the value each item stands for (the default's first).
  virtual std::vector<std::string> BuildMenu(SMenu* menu);
  // Sets and lists toggle the value among their items; others take it whole.
  virtual void ChosenValue(const std::string& value);

 protected:
  void ClickSelf(const SMouseDownEvent& event) override;
  void DrawSelf() override;
  void ChooseFontFor(LInPlaceEditField* field) override;
  virtual void DrawWidget(const SRect& rect);

 private:
  std::string NameFont() const;

  Node* note_ = nullptr;
  const Attribute* attribute_ = nullptr;
};

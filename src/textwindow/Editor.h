// The in-place editor of a one-line text (a note's name in a title strip): a
// small spell-checking text pane that a label (EditorPane) places exactly over
// itself while the user edits. Every typed key passes its text filter, which
// turns the keys that end or steer an edit into messages for the label; it
// reports each change, grows by a line when the text no longer fits (when its
// host lets it), and checks spelling as the user types.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/geometry/SRect.h"
#include "framework/text/WText.h"
#include "model/content/TextSpan.h"
#include "textwindow/TextWindowMessages.h"
#include "views/map/NameEditor.h"
#include "views/text/CSpellCheckingWaste.h"

class LView;
class Node;

class Editor : public CSpellCheckingWaste, public TextEditedListener, public NameEditor {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cmlt");


  Editor(const SPaneInfo& info, const SViewInfo& viewInfo, const STextViewInfo& textInfo,
         LCommander* superCommander);
  ~Editor() override;

  // Places the editor over the rectangle (in the view's local coordinates)
  // and remembers the column and attribute the host edits.
  virtual void At(LView* view, const SRect& rect, int column, const std::string& attribute);
  // Empties the text; the host's OnAdd request goes with it.
  virtual void Clear();
  // The whole text in the font (by name) and size; the selection stays.
  virtual void SetFont(const std::string& name, int size);
  // The text the edit starts from (Revert comes back to it).
  virtual void SetText(const std::string& text);
  // The colour of the whole text and of the caret.
  virtual void SetColor(const PColor& color);
  virtual std::string Get();  // UTF-8
  virtual void Current(Node* note) { current_ = note; }
  virtual Node* Current() const { return current_; }
  // Hides the editor and forgets its note.
  virtual void Cancel();
  // The text filter's decision for one typed character: true swallows it.
  virtual bool DoKey(char32_t key, std::uint16_t modifiers);
  virtual TextSpan Selection();
  virtual void Select(const TextSpan& span);
  // A negative end counts from the end: -1 is the end of the text.
  virtual void Select(std::int32_t start, std::int32_t end);
  // The insertion point at the offset under the local point.
  virtual void SetSelection(SPoint point);
  virtual void AtEnd();
  // Resizes to the rectangle (super view coordinates) when it is wider than
  // 49 and higher than 9 pixels.
  virtual void Reframe(const SRect& rect);
  virtual void SpaceBefore(int points);
  virtual void LeftMargin(int points);
  virtual bool NeedsOnAddAction() const { return needsOnAddAction_; }
  virtual void NeedsOnAddAction(bool needs) { needsOnAddAction_ = needs; }
  // TextEditedListener: the engine's text changed.
  void Edited(std::int32_t offset, std::int32_t delta) override;
  // Grows by one line when the text has outgrown the frame.
  virtual void Scrolled();
  virtual void CanGrow(bool can) { canGrow_ = can; }
  virtual SRect Bounds() const { return bounds_; }
  virtual std::string GetAttribute() const { return attribute_; }
  virtual int GetColumn() const { return column_; }
  virtual void Revert();
  virtual void DeleteSelectedText();

  // The face the map pane drives.
  bool Composing() override { return InlineSession(); }
  bool IsShowing() const override { return IsVisible(); }
  void ShowEditing() override;
  void HideEditing() override;
  void Colors(const PColor& foreground, const PColor& background) override;
  void Centred(bool centred) override { SetAlignment(centred ? 1 : 0); }
  void CheckSpellingWhileTyping(bool check) override { SetCheckAsYouType(check); }
  void ScrollSelectionIntoView() override { SelView(); }
  void ForView(HypertextView* view) override { SetView(view); }
  SRect FrameSize() const override;
  void ListenedBy(LListener* listener) override { AddListener(listener); }
  void NotListenedBy(LListener* listener) override { RemoveListener(listener); }

  void Show() override;
  bool HandleKeyPress(const EventRecord& event) override;
  void CheckScroll() override;
  // Edits report themselves through msg_Edited only.
  void UserChangedText() override;

 protected:
  void FinishCreateSelf() override;
  void DontBeTarget() override;

 private:
  static bool MyTextFilter(const std::u16string& keyText, std::uint16_t modifiers, TextEngine* engine);
  // Applies one paragraph setting to the whole text.
  void SetWholeRuler(std::int16_t mode, const TextRuler& ruler);

  std::string startingText_;
  Node* current_ = nullptr;
  bool needsOnAddAction_ = false;
  bool canGrow_ = false;
  bool growing_ = false;
  int column_ = 0;
  std::string attribute_ = "Name";
  SRect bounds_;
};

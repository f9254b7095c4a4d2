// The in-place name editor as a map pane uses it: a one-line text pane that
// the pane places over a note's title (or one of its column cells), fills
// with the note's value, shows with the keyboard, and reads back when the
// edit ends. The editor itself lives with the text windows, above the views;
// it implements this face so the pane can drive it. It reports keys that end
// or steer an edit as broadcast messages (msg_EditEnded ... msg_ControlReturn) to its listeners.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"
#include "model/content/TextSpan.h"

class HypertextView;
class LListener;
class LView;
class Node;

class NameEditor {
 public:
  virtual ~NameEditor() = default;

  // The note being edited; null while none.
  virtual Node* Current() const = 0;
  virtual void Current(Node* note) = 0;
  virtual std::string GetAttribute() const = 0;
  virtual int GetColumn() const = 0;
  // The text, UTF-8.
  virtual std::string Get() = 0;
  virtual TextSpan Selection() = 0;
  virtual void Select(const TextSpan& span) = 0;
  // Places the editor over the rectangle of the view's local coordinates.
  virtual void At(LView* view, const SRect& rect, int column, const std::string& attribute) = 0;
  // Where At placed it, in the view's local coordinates.
  virtual SRect Bounds() const = 0;
  virtual void SetFont(const std::string& name, int size) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetColor(const PColor& color) = 0;
  virtual void CanGrow(bool can) = 0;
  virtual void LeftMargin(int points) = 0;
  // The caret at the offset under a point of the editor.
  virtual void SetSelection(SPoint point) = 0;
  virtual void AtEnd() = 0;
  // Hides the editor and forgets its note; nothing is posted.
  virtual void Cancel() = 0;
  virtual void Clear() = 0;

  // An input-method composition is under way.
  virtual bool Composing() = 0;
  virtual bool IsShowing() const = 0;
  // Shown, and the keyboard target.
  virtual void ShowEditing() = 0;
  virtual void HideEditing() = 0;
  virtual void Colors(const PColor& foreground, const PColor& background) = 0;
  virtual void Centred(bool centred) = 0;
  virtual void CheckSpellingWhileTyping(bool check) = 0;
  virtual void ScrollSelectionIntoView() = 0;
  virtual void ForView(HypertextView* view) = 0;
  // The editor's size now (it may have grown since At).
  virtual SRect FrameSize() const = 0;
  virtual void ListenedBy(LListener* listener) = 0;
  virtual void NotListenedBy(LListener* listener) = 0;
};

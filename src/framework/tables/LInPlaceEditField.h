// The one-line edit field that an in-place host (LInPlaceHostView) opens over
// itself while the user edits a value in place. Besides what a text field
// does, it tells its host of the keys that steer the edit: Backspace (before
// the key deletes), the up and down arrows (in place of moving the caret),
// and Return, Enter or the loss of the keyboard, which end the edit. Tab goes
// up the command chain, so the table around the host can move on.
#pragma once

#include <memory>

#include "framework/controls/LEditText.h"

class LInPlaceHostView;
class QObject;

class LInPlaceEditField : public LEditText {
 public:
  // Messages the field broadcasts, null argument: the text changed (each
  // user change), Backspace, up arrow, down arrow.
  struct Messages {
    MessageT edited = msg_Nothing;
    MessageT backspace = msg_Nothing;
    MessageT upArrow = msg_Nothing;
    MessageT downArrow = msg_Nothing;
  };

  LInPlaceEditField(const SPaneInfo& info, LInPlaceHostView* host, LCommander* superCommander,
                    const Messages& messages, int maxChars);
  ~LInPlaceEditField() override;

  std::int32_t SelectionStart() const;
  std::int32_t SelectionEnd() const;
  // Selects [start, end) in characters, clamped to the text.
  void Select(std::int32_t start, std::int32_t end);
  // The font by family name, at the size in points.
  void SetFont(const std::string& family, int points);

  // From the field's widget: whether the key was taken.
  bool KeyPressed(int key, std::uint16_t modifiers);
  void FocusLost();

 protected:
  void DontBeTarget() override;

 private:
  LInPlaceHostView* host_;
  Messages messages_;
  std::unique_ptr<QObject> filter_;
};

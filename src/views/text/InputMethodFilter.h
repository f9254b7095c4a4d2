// Hands what an input method sends a text pane's widget to the pane: the
// composed text (QInputMethodEvent) and the method's questions about the text
// around the caret (QInputMethodQueryEvent), which the pane answers in place
// of the widget.
#pragma once

#include <QObject>

class QEvent;
class WTextView;

class InputMethodFilter : public QObject {
 public:
  // Enables input methods on the pane's widget and watches it.
  explicit InputMethodFilter(WTextView* pane);
  ~InputMethodFilter() override;
  InputMethodFilter(const InputMethodFilter&) = delete;
  InputMethodFilter& operator=(const InputMethodFilter&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WTextView* pane_;
};

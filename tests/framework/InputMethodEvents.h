// The events an input method sends the widget with the keyboard focus: a
// composition shown before it is committed (dead keys, compose sequences,
// the kana and candidates of CJK methods), and the committed text, which may
// replace a range around the caret.
#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QVariant>
#include <QWidget>

// A composition with its caret at an offset into it (the end unless told),
// in the method's own look over all of it when one is given.
inline QInputMethodEvent Composing(const QString& text, int caret = -1, const QTextCharFormat& look = {}) {
  QList<QInputMethodEvent::Attribute> attributes;
  attributes.append({QInputMethodEvent::Cursor, caret < 0 ? int(text.size()) : caret, 1, QVariant()});
  if (look.isValid()) attributes.append({QInputMethodEvent::TextFormat, 0, int(text.size()), look});
  return QInputMethodEvent(text, attributes);
}

// Committed text, replacing replaceLength units from replaceFrom units after
// the caret.
class Committing : public QInputMethodEvent {
 public:
  explicit Committing(const QString& text, int replaceFrom = 0, int replaceLength = 0) {
    setCommitString(text, replaceFrom, replaceLength);
  }
};

// Sends the event to the widget as Qt sends it to the focus widget.
inline void SendInputMethodEvent(QWidget* widget, QInputMethodEvent&& event) {
  QCoreApplication::sendEvent(widget, &event);
}

// Asks the widget what the input method asks its focus widget.
inline QVariant AskInputMethodQuery(QWidget* widget, Qt::InputMethodQuery query) {
  QInputMethodQueryEvent event(query);
  QCoreApplication::sendEvent(widget, &event);
  return event.value(query);
}

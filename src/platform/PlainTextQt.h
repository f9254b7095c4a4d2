// Texts shown exactly as typed. A QLabel or QMessageBox in Qt's automatic
// format, and any tooltip, read a text that looks like markup as HTML, and an
// <img> in it makes Qt open the file named: a note's or a document's name
// could read a pipe or a device, or hide the words around it. Every label,
// message and tooltip the program fills is made here, plain, whatever its text
// holds.
#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QWidget;

class PlainTextQt {
 public:
  // A label showing the text as typed.
  static QLabel* NewLabel(const QString& text);
  // Shows every label below the widget as typed, from then on: the labels
  // Qt's own dialogs make for a prompt they are given.
  static void MakeLabelsPlain(QWidget& widget);
  // The message box's text, shown as typed.
  static void SetText(QMessageBox& box, const QString& text);
  // A tooltip that shows the text as typed.
  static void SetToolTip(QWidget& widget, const QString& text);
};

// The underlined letters of menus (mnemonics): the letter a person types,
// with Alt in the menu bar or alone in an open menu, to choose a title or an
// item. Each title and fixed item gets one, unique within its menu, the
// desktop's usual letter first (Save As, Page Setup, Cut), else the first
// free letter that starts a word, else any free letter or digit. In a menu of
// more items than letters, an item whose every letter is taken shares the one
// fewest items have; its press then steps among them. Only the Qt
// texts carry the mark ("&"): the menu code reads every text without it, and
// items added from data (fonts, stamps, recent files) get none.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

class QAction;

class Mnemonics {
 public:
  // One letter (lower case) for each text, null for a text without letters;
  // the texts are plain.
  static std::vector<QChar> Choose(const std::vector<QString>& texts);
  // Gives each item (separators passed over) a letter of its own.
  static void Give(const std::vector<QAction*>& items);
  // Shows the plain text with the item's letter underlined: at the first word
  // that starts with it, else its first place; no mark when the text lacks it.
  static void SetText(QAction& item, const QString& plain);
  // The text with the letter's mark in place of the letter ("Save &As" for
  // 'a'); "&" in the text is doubled, so that Qt shows it.
  static QString Marked(const QString& plain, QChar letter);
  // The text as Qt shows it without its mark: "&&" as "&", a lone "&" dropped.
  static QString Plain(const QString& shown);
  // The item's letter; null for none.
  static QChar LetterOf(const QAction& item);
};

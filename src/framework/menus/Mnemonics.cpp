/*
 * Picks a letter for each menu item, keeps it on the QAction as a dynamic property and writes it
 * into the Qt text as an "&" mark. Give strips old marks, has Choose hand out letters in three
 * passes (usual, free, shared), stores each and rewrites the text. Because the letter stays with
 * the item, SetText can later change the wording and mark it again.
 */
#include "framework/menus/Mnemonics.h"

#include <QAction>
#include <map>
#include <set>

namespace {

constexpr char kLetterProperty[] = "lorrimondMnemonic";

// The letters desktops give their common items, whatever else the menu holds.
const std::map<QString, QChar>& UsualLetters() {
  static const std::map<QString, QChar> letters = {
      {QStringLiteral("Save As"), u'a'},    {QStringLiteral("Page Setup"), u'u'},
      {QStringLiteral("Cut"), u't'},        {QStringLiteral("Find Again"), u'g'},
      {QStringLiteral("Preferences"), u'e'}, {QStringLiteral("Select All"), u'a'},
      {QStringLiteral("Open Recent"), u'r'}, {QStringLiteral("Revert"), u'v'},
      {QStringLiteral("Minimize"), u'n'},   {QStringLiteral("Quit"), u'q'},
  };
  return letters;
}

// Lets "Save As..." and its form with a one-character ellipsis match the table's "Save As"; the
// lookup is otherwise exact, case included.
QString WithoutEllipsis(const QString& text) {
  QString trimmed = text.trimmed();
  if (trimmed.endsWith(QChar(0x2026))) trimmed.chop(1);
  if (trimmed.endsWith(QLatin1String("..."))) trimmed.chop(3);
  return trimmed;
}

bool StartsWord(const QString& text, qsizetype at) {
  return at == 0 || !text.at(at - 1).isLetterOrNumber();
}

// Where the letter is underlined in the text; -1 when the text lacks it.
qsizetype PlaceOf(const QString& text, QChar letter) {
  // Remembers the first occurrence in case none starts a word: 'a' in "Save As" is first met at 1,
  // but the one at 5 starts a word and wins.
  qsizetype first = -1;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text.at(at).toLower() != letter) continue;
    if (StartsWord(text, at)) return at;
    if (first < 0) first = at;
  }
  return first;
}

// Tries word starts before other places: with 'p' used, "Paste Special" gives 's' from its second
// word, not 'a'. Null when every letter and digit is taken.
QChar FreeLetter(const QString& text, const std::set<QChar>& used) {
  for (const bool wordStarts : {true, false}) {
    for (qsizetype at = 0; at < text.size(); ++at) {
      const QChar letter = text.at(at).toLower();
      if (!letter.isLetterOrNumber() || used.count(letter) != 0) continue;
      if (!wordStarts || StartsWord(text, at)) return letter;
    }
  }
  return {};
}

// For a text whose every letter is taken: the letter, word starts first, that
// the fewest items share; a press of it then steps among them.
QChar LeastSharedLetter(const QString& text, const std::map<QChar, int>& uses) {
  QChar best;
  int fewest = 0;
  for (const bool wordStarts : {true, false}) {
    for (qsizetype at = 0; at < text.size(); ++at) {
      const QChar letter = text.at(at).toLower();
      if (!letter.isLetterOrNumber() || (wordStarts && !StartsWord(text, at))) continue;
      const auto used = uses.find(letter);
      const int count = used != uses.end() ? used->second : 0;
      // Strictly fewer, so on a tie the earlier letter stays.
      if (best.isNull() || count < fewest) {
        best = letter;
        fewest = count;
      }
    }
    if (!best.isNull()) return best;
  }
  return best;
}

}  // namespace

std::vector<QChar> Mnemonics::Choose(const std::vector<QString>& texts) {
  std::vector<QChar> letters(texts.size());
  std::set<QChar> used;
  // Usual letters are reserved across the whole menu first, so an earlier item can't take them:
  // with "Add" before "Save As", 'a' goes to "Save As" and "Add" gets 'd'.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto usual = UsualLetters().find(WithoutEllipsis(texts[i]));
    if (usual == UsualLetters().end() || used.count(usual->second) != 0) continue;
    letters[i] = usual->second;
    used.insert(usual->second);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!letters[i].isNull()) continue;
    letters[i] = FreeLetter(texts[i], used);
    if (!letters[i].isNull()) used.insert(letters[i]);
  }
  // A menu longer than the alphabet: the items left over share.
  std::map<QChar, int> uses;
  for (const QChar letter : letters) {
    if (!letter.isNull()) ++uses[letter];
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!letters[i].isNull()) continue;
    letters[i] = LeastSharedLetter(texts[i], uses);
    // Each share is counted at once, so that further leftover items spread over the letters.
    if (!letters[i].isNull()) ++uses[letters[i]];
  }
  return letters;
}

void Mnemonics::Give(const std::vector<QAction*>& items) {
  std::vector<QString> texts;
  // An empty text for a separator keeps the indices in step and yields no letter.
  for (const QAction* item : items) texts.push_back(item->isSeparator() ? QString() : Plain(item->text()));
  const std::vector<QChar> letters = Choose(texts);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (letters[i].isNull()) continue;
    // Stored before SetText, which reads the letter back from the item.
    items[i]->setProperty(kLetterProperty, letters[i]);
    SetText(*items[i], texts[i]);
  }
}

void Mnemonics::SetText(QAction& item, const QString& plain) {
  item.setText(Marked(plain, LetterOf(item)));
}

// The letter must be lower case, as PlaceOf lowers only the text. "Cut & Paste" with 'p' gives
// "Cut && &Paste": the literal sign is doubled, the mark stays single.
QString Mnemonics::Marked(const QString& plain, QChar letter) {
  const qsizetype place = letter.isNull() ? -1 : PlaceOf(plain, letter);
  QString shown;
  for (qsizetype at = 0; at < plain.size(); ++at) {
    if (at == place) shown += QLatin1Char('&');
    shown += plain.at(at);
    if (plain.at(at) == QLatin1Char('&')) shown += QLatin1Char('&');
  }
  return shown;
}

QString Mnemonics::Plain(const QString& shown) {
  QString plain;
  for (qsizetype at = 0; at < shown.size(); ++at) {
    if (shown.at(at) != QLatin1Char('&')) {
      plain += shown.at(at);
    } else if (at + 1 < shown.size() && shown.at(at + 1) == QLatin1Char('&')) {
      plain += QLatin1Char('&');
      // Steps over the pair's second sign, so that "&&&P" reads as a literal "&" followed by a
      // marked P.
      ++at;
    }
  }
  return plain;
}

QChar Mnemonics::LetterOf(const QAction& item) {
  const QVariant letter = item.property(kLetterProperty);
  return letter.isValid() ? letter.toChar() : QChar();
}

// The one registry of font numbers: installed families get small numbers (2 to
// 32767, never 1024) that depend only on the family's name, so that a number stored
// in a document reads back to the same family in later sessions. Two names that
// would share a number are told apart by probing upwards in the order of their
// names. 0 is the system font, 1 the application font, 1024 an unknown family.
#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

class FontRegistry {
 public:
  static constexpr int kSystemFont = 0;
  static constexpr int kApplicationFont = 1;
  static constexpr int kUnknownFont = 1024;

  // The registry of the installed families; empty without a GUI application.
  static FontRegistry& Installed();

  explicit FontRegistry(const QStringList& families);

  // The number of a family, matched without regard to case; 1024 when unknown.
  int Number(const QString& family) const;
  // The family of a number, in the platform's spelling; empty when unknown.
  QString Family(int number) const;
  // The family's own spelling; empty when there is no such family.
  QString Canonical(const QString& family) const;
  // A font of the family of a number, the size in pixels (0 means 12) and the face
  // bits (1 bold, 2 italic, 4 underline, 32 condensed, 64 extended).
  QFont FontFor(int number, int size, int face) const;

 private:
  // What a made font was asked for. The family is named rather than numbered,
  // since the system and application fonts follow the desktop.
  struct Made {
    QString family;
    int size;
    int face;
    bool operator==(const Made&) const = default;
  };
  friend size_t qHash(const Made& made, size_t seed) { return qHashMulti(seed, made.family, made.size, made.face); }

  void Assign(const QStringList& families);
  static QFont MakeFont(const Made& made);

  QMap<int, QString> families_;
  QHash<QString, int> numbers_;  // by case-folded name
  // Fonts as made: making a QFont costs more than a long outline's layout
  // can spend on a row.
  mutable QHash<Made, QFont> made_;
};

/*
 * Maps family names to numbers and back, and makes fonts from the numbers. Assign fills both maps
 * once, at construction; lookups fold the case of the name first, as Assign did. FontFor turns the
 * number into a family and keeps the fonts it has made.
 */
#include "platform/FontRegistry.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>

namespace {

constexpr int kFirstNumber = 2;
constexpr int kLastNumber = 32767;
constexpr int kDefaultSize = 12;
// A document names few fonts; more kept than this means sizes without end.
constexpr qsizetype kMostMade = 256;

// FNV-1a of the case-folded UTF-8 name: the same on every run and machine.
std::uint32_t NameHash(const QString& folded) {
  std::uint32_t hash = 2166136261u;
  for (char byte : folded.toUtf8()) {
    hash ^= std::uint8_t(byte);
    hash *= 16777619u;
  }
  return hash;
}

// Steps round the range and over the unknown number: 32767 goes to 2, and 1023 to 1025.
int NextNumber(int number) {
  number = number == kLastNumber ? kFirstNumber : number + 1;
  return number == FontRegistry::kUnknownFont ? number + 1 : number;
}

int HomeNumber(const QString& folded) {
  // The remainder runs from 0 to 32765, which gives 2 to 32767.
  int number = kFirstNumber + int(NameHash(folded) % std::uint32_t(kLastNumber - kFirstNumber + 1));
  return number == FontRegistry::kUnknownFont ? NextNumber(number) : number;
}

}  // namespace

FontRegistry& FontRegistry::Installed() {
  static FontRegistry empty{QStringList()};
  // Returns before the second static is built, so a call made too early does not fix the list as
  // empty for good.
  if (QGuiApplication::instance() == nullptr) return empty;
  static FontRegistry installed(QFontDatabase::families());
  return installed;
}

FontRegistry::FontRegistry(const QStringList& families) {
  Assign(families);
}

void FontRegistry::Assign(const QStringList& families) {
  QStringList sorted = families;
  sorted.removeDuplicates();
  // Names that differ only in case are ordered by the plain comparison, so the result does not
  // depend on the order of the input.
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  for (const QString& family : sorted) {
    QString folded = family.toCaseFolded();
    // Of names that differ only in case the first is kept: "Arial" wins over "arial".
    if (numbers_.contains(folded)) continue;
    int number = HomeNumber(folded);
    while (families_.contains(number)) number = NextNumber(number);
    families_.insert(number, family);
    numbers_.insert(folded, number);
  }
}

int FontRegistry::Number(const QString& family) const {
  return numbers_.value(family.toCaseFolded(), kUnknownFont);
}

QString FontRegistry::Family(int number) const {
  if (number == kSystemFont) return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  if (number == kApplicationFont) return QGuiApplication::font().family();
  return families_.value(number);
}

QString FontRegistry::Canonical(const QString& family) const {
  int number = Number(family);
  return number == kUnknownFont ? QString() : families_.value(number);
}

QFont FontRegistry::FontFor(int number, int size, int face) const {
  const Made made{Family(number), size, face};
  auto found = made_.constFind(made);
  if (found != made_.constEnd()) return *found;
  // The whole store is dropped when full, and the fonts still in use are made again when asked
  // for.
  if (made_.size() >= kMostMade) made_.clear();
  QFont font = MakeFont(made);
  made_.insert(made, font);
  return font;
}

QFont FontRegistry::MakeFont(const Made& made) {
  QFont font(made.family);
  // Negative sizes become 12 as well, since Qt takes only pixel sizes above zero.
  font.setPixelSize(made.size > 0 ? made.size : kDefaultSize);
  font.setBold(made.face & 1);
  font.setItalic(made.face & 2);
  font.setUnderline(made.face & 4);
  if (made.face & 32) font.setStretch(QFont::Condensed);
  // With both width bits set, as in face 96, this later call wins and the font is expanded.
  if (made.face & 64) font.setStretch(QFont::Expanded);
  return font;
}

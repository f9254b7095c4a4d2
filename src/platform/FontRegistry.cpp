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

int NextNumber(int number) {
  number = number == kLastNumber ? kFirstNumber : number + 1;
  return number == FontRegistry::kUnknownFont ? number + 1 : number;
}

int HomeNumber(const QString& folded) {
  int number = kFirstNumber + int(NameHash(folded) % std::uint32_t(kLastNumber - kFirstNumber + 1));
  return number == FontRegistry::kUnknownFont ? NextNumber(number) : number;
}

}  // namespace

FontRegistry& FontRegistry::Installed() {
  static FontRegistry empty{QStringList()};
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
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  for (const QString& family : sorted) {
    QString folded = family.toCaseFolded();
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
  // The system and application fonts follow the desktop, so they are made afresh.
  if (number == kSystemFont || number == kApplicationFont) return MakeFont(number, size, face);
  const quint64 key = (quint64(quint32(number)) << 40) ^ (quint64(quint32(size)) << 8) ^ quint64(quint8(face));
  auto found = made_.constFind(key);
  if (found != made_.constEnd()) return *found;
  if (made_.size() >= kMostMade) made_.clear();
  QFont font = MakeFont(number, size, face);
  made_.insert(key, font);
  return font;
}

QFont FontRegistry::MakeFont(int number, int size, int face) const {
  QFont font(Family(number));
  font.setPixelSize(size > 0 ? size : kDefaultSize);
  font.setBold(face & 1);
  font.setItalic(face & 2);
  font.setUnderline(face & 4);
  if (face & 32) font.setStretch(QFont::Condensed);
  if (face & 64) font.setStretch(QFont::Expanded);
  return font;
}

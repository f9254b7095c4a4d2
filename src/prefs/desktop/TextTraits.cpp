#include "prefs/desktop/TextTraits.h"

#include <QGuiApplication>
#include <map>
#include <utility>

namespace {

std::map<ResIDT, TextTraits>& Registry() {
  static std::map<ResIDT, TextTraits> registry;
  return registry;
}

}  // namespace

int TextTraits::BoxJustification() const {
  switch (justification) {
    case kCenterJustification:
      return 1;
    case kRightJustification:
      return -1;
    case kLeftJustification:
      return 0;
    default:
      return QGuiApplication::layoutDirection() == Qt::RightToLeft ? -1 : 0;
  }
}

void TextTraits::Register(ResIDT traitsID, TextTraits traits) {
  Registry()[traitsID] = std::move(traits);
}

const TextTraits* TextTraits::Find(ResIDT traitsID) {
  if (traitsID < 0) return nullptr;
  const auto found = Registry().find(traitsID);
  return found != Registry().end() ? &found->second : nullptr;
}

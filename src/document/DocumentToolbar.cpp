#include "document/DocumentToolbar.h"

#include <utility>

#include "foundation/core/InstallPoint.h"

namespace {

InstallPoint<DocumentToolbar::Maker>& Point() {
  static InstallPoint<DocumentToolbar::Maker> point;
  return point;
}

}  // namespace

DocumentToolbar::Maker DocumentToolbar::Install(Maker maker) {
  return Point().Install(std::move(maker));
}

void DocumentToolbar::Make(LCommander* commander) {
  if (const Maker& maker = Point().Installed()) maker(commander);
}

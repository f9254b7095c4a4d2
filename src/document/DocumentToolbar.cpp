/*
 * Keeps the one toolbar maker in a slot built on first use, so a call during static initialization
 * finds it built, and registers that slot as a required service. Make does nothing while the maker
 * is empty.
 */
#include "document/DocumentToolbar.h"

#include <utility>

#include "foundation/core/InstallPoint.h"

namespace {

InstallPoint<DocumentToolbar::Maker>& Point() {
  static InstallPoint<DocumentToolbar::Maker> point(install_point::Required{});
  return point;
}
const RequiredService required("DocumentToolbar::Maker", Point);

}  // namespace

DocumentToolbar::Maker DocumentToolbar::Install(Maker maker) {
  return Point().Install(std::move(maker));
}

const DocumentToolbar::Maker& DocumentToolbar::Installed() {
  return Point().Installed();
}

void DocumentToolbar::Make(LCommander* commander, int kind) {
  if (const Maker& maker = Installed()) maker(commander, kind);
}

/*
 * Holds the one installed view maker and passes requests to open a view on to it.
 */
#include "views/ViewMaker.h"

#include "foundation/core/InstallPoint.h"

namespace {

InstallPoint<ViewMaker>& Point() {
  // Built on first use, so `required` can name Point whatever the order of static initialisation.
  static InstallPoint<ViewMaker> point(install_point::Required{});
  return point;
}
const RequiredService required("ViewMaker", Point);

}  // namespace

std::unique_ptr<ViewMaker> ViewMaker::Install(std::unique_ptr<ViewMaker> maker) {
  return Point().Install(std::move(maker));
}

ViewMaker* ViewMaker::Installed() {
  return Point().Installed();
}

HypertextView* ViewMaker::OpenView(int kind, Node* note) {
  ViewMaker* maker = Installed();
  return maker != nullptr ? maker->Open(kind, note) : nullptr;
}

/*
 * Keeps a single reader slot for the whole program, which Install replaces and Installed reads.
 */
#include "views/map/ColorSchemeDrop.h"

#include <utility>

#include "foundation/core/InstallPoint.h"

namespace {

InstallPoint<ColorSchemeDrop::Reader>& Point() {
  // Built on first call, so start-up order between files does not matter.
  static InstallPoint<ColorSchemeDrop::Reader> point(install_point::Required{});
  return point;
}
const RequiredService required("ColorSchemeDrop", Point);

}  // namespace

ColorSchemeDrop::Reader ColorSchemeDrop::Install(Reader reader) {
  return Point().Install(std::move(reader));
}

const ColorSchemeDrop::Reader& ColorSchemeDrop::Installed() {
  return Point().Installed();
}

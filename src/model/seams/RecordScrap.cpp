/*
 * Holds the record scrap codec in one slot shared by Install and Installed.
 */
#include "model/seams/RecordScrap.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<RecordScrap>& Point() {
  static InstallPoint<RecordScrap> point(install_point::Required{});
  return point;
}
const RequiredService required("RecordScrap", Point);
}  // namespace

// Ownership passes both ways: a caller that drops the result destroys the replaced codec.
std::unique_ptr<RecordScrap> RecordScrap::Install(std::unique_ptr<RecordScrap> scrap) {
  return Point().Install(std::move(scrap));
}

RecordScrap* RecordScrap::Installed() {
  return Point().Installed();
}

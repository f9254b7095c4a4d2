#include "model/seams/RecordScrap.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<RecordScrap>& Point() {
  static InstallPoint<RecordScrap> point;
  return point;
}
}  // namespace

std::unique_ptr<RecordScrap> RecordScrap::Install(std::unique_ptr<RecordScrap> scrap) {
  return Point().Install(std::move(scrap));
}

RecordScrap* RecordScrap::Installed() {
  return Point().Installed();
}

#include "foundation/core/Platform.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SPointImpl.h"
#include "platform/PlatformFactoryQt.h"
#include "support/ScopedInstall.h"

namespace {
// Points whose mouse never leaves one place.
class StillMouse : public SPointImpl {
 public:
  SPoint GetMouse() override { return SPoint(7, 9); }
  SPoint LocalToGlobal(const SPoint* point) override { return *point; }
};

class StillMousePlatform : public PlatformFactoryQt {
 public:
  std::unique_ptr<SPointImpl> MakeSPointImpl() override { return std::make_unique<StillMouse>(); }
};
}  // namespace

TEST(PlatformTest, TestMainInstallsThePlatform) {
  EXPECT_NE(Platform::Installed(), nullptr);
}

TEST(PlatformTest, AFactoryInstalledAfterFirstUseTakesEffectUntilItIsReplaced) {
  // This makes the ordinary helper first, so the factory installed below has one to displace.
  SPoint::GetMouse();
  ASSERT_EQ(dynamic_cast<StillMouse*>(&Platform::SPointHelper()), nullptr);
  {
    ScopedInstall<StillMousePlatform, Platform> still;
    EXPECT_EQ(SPoint::GetMouse(), SPoint(7, 9));
    EXPECT_EQ(&Platform::SPointHelper(), &Platform::SPointHelper()) << "made once per factory";
  }
  EXPECT_EQ(dynamic_cast<StillMouse*>(&Platform::SPointHelper()), nullptr);
}

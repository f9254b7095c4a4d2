#include "foundation/core/InstallPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {
struct Service {
  explicit Service(std::string name) : name(std::move(name)) {}
  std::string name;
};

std::unique_ptr<Service> MakePlain() {
  return std::make_unique<Service>("plain");
}
}  // namespace

TEST(InstallPointTest, InstallingGivesBackTheObjectItReplaces) {
  InstallPoint<Service> point;
  EXPECT_EQ(point.Installed(), nullptr);
  EXPECT_EQ(point.Install(std::make_unique<Service>("first")), nullptr);
  std::unique_ptr<Service> first = point.Install(std::make_unique<Service>("second"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "first");
  EXPECT_EQ(point.Installed()->name, "second");
  EXPECT_EQ(point.Install(nullptr)->name, "second");
  EXPECT_EQ(point.Installed(), nullptr);
}

TEST(InstallPointTest, TheDefaultStandsWheneverNothingIsInstalled) {
  InstallPoint<Service> point(MakePlain);
  Service* plain = point.Installed();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name, "plain");
  EXPECT_EQ(point.Installed(), plain) << "made once";
  std::unique_ptr<Service> previous = point.Install(std::make_unique<Service>("mine"));
  EXPECT_EQ(previous.get(), plain);
  EXPECT_EQ(point.Installed()->name, "mine");
  point.Install(nullptr);
  EXPECT_EQ(point.Installed()->name, "plain");
}

TEST(InstallPointTest, CallablesAndObjectsNotOwnedAreHeldAsTheyAre) {
  InstallPoint<std::function<int()>> callable;
  EXPECT_FALSE(callable.Installed());
  callable.Install([] { return 1; });
  EXPECT_EQ(callable.Install([] { return 2; })(), 1);
  EXPECT_EQ(callable.Installed()(), 2);

  Service kept("kept");
  InstallPoint<Service*> notOwned;
  EXPECT_EQ(notOwned.Install(&kept), nullptr);
  EXPECT_EQ(notOwned.Installed(), &kept);
  EXPECT_EQ(notOwned.Install(nullptr), &kept);
}

/*
 * Checks a slot that holds one replaceable object and the listing that tells which required slots
 * are still empty. Slots come in three shapes: an owned object, a callable and a pointer to
 * something not owned. Installing hands back what was there before, so ownership passes to the
 * caller. A RequiredService ties a name to the function that reaches a slot, and it is listed only
 * while it lives.
 */
#include "foundation/core/InstallPoint.h"

#include <gmock/gmock.h>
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

// A slot start-up must fill, as a service's own file makes it.
InstallPoint<Service>& RequiredPoint() {
  // A function-local static is made at the first call and is the same slot at each later one, so
  // whatever one test installs is still there for the next.
  static InstallPoint<Service> point(install_point::Required{});
  return point;
}

// The slots of each shape of held object, listed as their files list them.
InstallPoint<std::function<int()>>& RequiredCallable() {
  static InstallPoint<std::function<int()>> point(install_point::Required{});
  return point;
}
InstallPoint<Service*>& RequiredNotOwned() {
  static InstallPoint<Service*> point(install_point::Required{});
  return point;
}
}  // namespace

TEST(InstallPointTest, InstallingGivesBackTheObjectItReplaces) {
  InstallPoint<Service> point(install_point::Optional{});
  EXPECT_EQ(point.Installed(), nullptr);
  EXPECT_EQ(point.Install(std::make_unique<Service>("first")), nullptr);
  std::unique_ptr<Service> first = point.Install(std::make_unique<Service>("second"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "first");
  EXPECT_EQ(point.Installed()->name, "second");
  // The returned owner is a temporary that lives to the end of the statement, which is long enough
  // to read its name.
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
  // The default is handed over like any installed object: previous now owns it, and the slot no
  // longer does.
  EXPECT_EQ(previous.get(), plain);
  EXPECT_EQ(point.Installed()->name, "mine");
  point.Install(nullptr);
  // The first default belongs to previous, so the slot has to call MakePlain again and this is a
  // second object with the same name.
  EXPECT_EQ(point.Installed()->name, "plain");
}

TEST(InstallPointTest, CallablesAndObjectsNotOwnedAreHeldAsTheyAre) {
  InstallPoint<std::function<int()>> callable(install_point::Optional{});
  EXPECT_FALSE(callable.Installed());
  callable.Install([] { return 1; });
  // Install returns the earlier callable, which is called at once: 1 comes from the one replaced,
  // 2 below from the one now held.
  EXPECT_EQ(callable.Install([] { return 2; })(), 1);
  EXPECT_EQ(callable.Installed()(), 2);

  Service kept("kept");
  InstallPoint<Service*> notOwned(install_point::Optional{});
  EXPECT_EQ(notOwned.Install(&kept), nullptr);
  EXPECT_EQ(notOwned.Installed(), &kept);
  EXPECT_EQ(notOwned.Install(nullptr), &kept);
}

TEST(InstallPointTest, ARequiredSlotIsListedAsEmptyUntilSomethingIsInstalledInIt) {
  using testing::Contains;
  using testing::Not;
  // The slot that gets its address is static and outlives this local, so the emptying loop at the
  // end also keeps a dangling pointer from staying behind.
  Service kept("kept");
  const struct {
    const char* name;
    std::function<void()> fill;
  } cases[] = {
      {"owned", [] { RequiredPoint().Install(std::make_unique<Service>("mine")); }},
      {"callable", [] { RequiredCallable().Install([] { return 1; }); }},
      {"not owned", [&kept] { RequiredNotOwned().Install(&kept); }},
  };
  // The names must match those in cases, because the loop looks each slot up by its case name.
  const RequiredService owned("owned", RequiredPoint);
  const RequiredService callable("callable", RequiredCallable);
  const RequiredService notOwned("not owned", RequiredNotOwned);
  EXPECT_THAT(RequiredService::All(), Contains(&owned));
  for (const auto& slot : cases) {
    SCOPED_TRACE(slot.name);
    EXPECT_THAT(RequiredService::EmptyOnes(), Contains(slot.name)) << "never made, so empty";
    slot.fill();
    EXPECT_THAT(RequiredService::EmptyOnes(), Not(Contains(slot.name)));
  }
  for (const RequiredService* slot : {&owned, &callable, &notOwned}) {
    slot->Empty();
    EXPECT_THAT(RequiredService::EmptyOnes(), Contains(slot->Name()));
  }
}

TEST(InstallPointTest, ARequiredSlotIsNoLongerListedOnceItsListingIsGone) {
  // The slot is shared with the test above, so it is emptied first and the result does not depend
  // on which test ran before.
  RequiredPoint().Install(nullptr);
  {
    const RequiredService listed("gone", RequiredPoint);
    EXPECT_THAT(RequiredService::EmptyOnes(), testing::Contains("gone"));
  }
  EXPECT_THAT(RequiredService::EmptyOnes(), testing::Not(testing::Contains("gone")));
}

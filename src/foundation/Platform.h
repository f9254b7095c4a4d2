// The factories of the platform objects behind the portable types. Portable code
// asks Platform for an implementation object and never calls the platform itself.
// The platform layer installs its factory at start-up (PlatformFactoryQt); tests
// may install fakes instead, as LevelDB does with its Env.
#pragma once

#include <memory>

class STimeImpl;

class Platform {
 public:
  // Makes the implementation objects. Each call returns a new object that the
  // caller owns.
  class Factory {
   public:
    virtual ~Factory() = default;
    // The clock, time zone and locale date texts behind STime.
    virtual std::unique_ptr<STimeImpl> MakeSTimeImpl() = 0;
  };

  // Installs the factory used from now on; replaces any earlier one.
  static void Install(std::unique_ptr<Factory> factory);
  static bool IsInstalled();

  static std::unique_ptr<STimeImpl> STimeHelper();

 private:
  // The installed factory; throws Failure 'nilP' when there is none.
  static Factory& Current();
};

// Installs a fake in place of a service's current object for the life of a
// test (a scope) and puts the previous object back at its end. The service is
// the class with the static Install the fake goes to: by default the fake's own
// (inherited from the service it implements), else the one named, as in
// ScopedInstall<ScriptedMouse, SMouse>.
#pragma once

#include <memory>
#include <utility>

template <typename Fake, typename Service = Fake>
class ScopedInstall {
 public:
  ScopedInstall() : ScopedInstall(std::make_unique<Fake>()) {}
  explicit ScopedInstall(std::unique_ptr<Fake> fake)
      : fake_(fake.get()), previous_(Service::Install(std::move(fake))) {}
  ~ScopedInstall() { Service::Install(std::move(previous_)); }

  ScopedInstall(const ScopedInstall&) = delete;
  ScopedInstall& operator=(const ScopedInstall&) = delete;

  Fake& operator*() const { return *fake_; }
  Fake* operator->() const { return fake_; }

 private:
  Fake* fake_;
  decltype(Service::Install(nullptr)) previous_;
};

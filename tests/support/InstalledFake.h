// Installs a fake in place of a seam's current object for the life of a test
// (a scope) and puts the previous object back at its end. The seam is the
// fake's `Seam` type, which has the static `Install` of the seams of this
// program (Dialogs, Questions).
#pragma once

#include <memory>

template <typename Fake>
class InstalledFake {
 public:
  using Seam = typename Fake::Seam;

  InstalledFake() {
    auto fake = std::make_unique<Fake>();
    fake_ = fake.get();
    previous_ = Seam::Install(std::move(fake));
  }
  ~InstalledFake() { Seam::Install(std::move(previous_)); }

  InstalledFake(const InstalledFake&) = delete;
  InstalledFake& operator=(const InstalledFake&) = delete;

  Fake& operator*() const { return *fake_; }
  Fake* operator->() const { return fake_; }

 private:
  Fake* fake_;
  std::unique_ptr<Seam> previous_;
};

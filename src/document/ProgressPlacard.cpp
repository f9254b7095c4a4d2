#include "document/ProgressPlacard.h"

#include "framework/windows/StPlacard.h"

namespace {
// The framework's placard window, hidden until it is given a title.
class WindowPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string& title) override { placard_.SetTitle(title); }
  void SetRange(std::int32_t low, std::int32_t high) override { placard_.SetRange(low, high); }
  void Bump(std::int32_t delta) override { placard_.Bump(delta); }

 private:
  StPlacard placard_;
};

ProgressPlacard::Maker WindowMaker() {
  return [] { return std::make_unique<WindowPlacard>(); };
}

ProgressPlacard::Maker& Installed() {
  static ProgressPlacard::Maker maker = WindowMaker();
  return maker;
}
}  // namespace

std::unique_ptr<ProgressPlacard> ProgressPlacard::Make() {
  return Installed()();
}

ProgressPlacard::Maker ProgressPlacard::Install(Maker maker) {
  Maker previous = std::move(Installed());
  Installed() = maker ? std::move(maker) : WindowMaker();
  return previous;
}

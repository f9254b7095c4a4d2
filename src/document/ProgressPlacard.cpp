/*
 * Keeps the installed placard maker in a function-local static that falls back on WindowMaker;
 * Make asks for the current maker when called, so a new maker affects later placards and leaves
 * those already made alone.
 */
#include "document/ProgressPlacard.h"

#include "foundation/core/InstallPoint.h"
#include "framework/windows/StPlacard.h"

namespace {
// The framework's placard window, hidden until it is given a title.
class WindowPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string& title) override { placard_.SetTitle(title); }
  void SetRange(std::int32_t low, std::int32_t high) override { placard_.SetRange(low, high); }
  void Bump(std::int32_t delta) override { placard_.Bump(delta); }
  void SetSubtitle(const std::string& subtitle) override { placard_.Subtitle(subtitle); }

 private:
  StPlacard placard_;
};

ProgressPlacard::Maker WindowMaker() {
  return [] { return std::make_unique<WindowPlacard>(); };
}

InstallPoint<ProgressPlacard::Maker>& Point() {
  static InstallPoint<ProgressPlacard::Maker> point(WindowMaker);
  return point;
}
}  // namespace

std::unique_ptr<ProgressPlacard> ProgressPlacard::Make() {
  // The first call fetches the maker and the second runs it, which gives the caller a placard of
  // its own.
  return Installed()();
}

ProgressPlacard::Maker ProgressPlacard::Install(Maker maker) {
  return Point().Install(std::move(maker));
}

const ProgressPlacard::Maker& ProgressPlacard::Installed() {
  return Point().Installed();
}

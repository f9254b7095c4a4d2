/*
 * Forwards static calls to the one installed toolbar, which is looked up afresh on each call.
 * Without a toolbar, commands do nothing and queries answer false or a default point.
 */
#include "foundation/seams/ToolbarUpdater.h"

#include "foundation/core/InstallPoint.h"

namespace {
// Being local to the function, the install point is built on the first call, so it is ready
// however early that call comes.
InstallPoint<ToolbarUpdater*>& Point() {
  // None while no toolbar exists.
  static InstallPoint<ToolbarUpdater*> point(install_point::Optional{});
  return point;
}
}  // namespace

ToolbarUpdater* ToolbarUpdater::Install(ToolbarUpdater* toolbar) {
  return Point().Install(toolbar);
}

ToolbarUpdater* ToolbarUpdater::Installed() {
  return Point().Installed();
}

void ToolbarUpdater::Update(const Node* note) {
  if (ToolbarUpdater* toolbar = Installed()) toolbar->UpdateSelf(note);
}

void ToolbarUpdater::DocumentClosing(const Hypertext* document) {
  if (ToolbarUpdater* toolbar = Installed()) toolbar->ForgetDocument(document);
}

bool ToolbarUpdater::ToolbarIsVisible() {
  ToolbarUpdater* toolbar = Installed();
  return toolbar != nullptr && toolbar->IsVisibleSelf();
}

void ToolbarUpdater::Show() {
  if (ToolbarUpdater* toolbar = Installed()) toolbar->ShowSelf();
}

void ToolbarUpdater::Hide() {
  if (ToolbarUpdater* toolbar = Installed()) toolbar->HideSelf();
}

SPoint ToolbarUpdater::Location() {
  const ToolbarUpdater* toolbar = Installed();
  return toolbar != nullptr ? toolbar->LocationSelf() : SPoint();
}

void ToolbarUpdater::MoveTo(std::int16_t h, std::int16_t v) {
  ToolbarUpdater* toolbar = Installed();
  // MoveTo(40, 0) is dropped and leaves the toolbar where it is; MoveTo(40, 1) reaches MoveToSelf.
  if (toolbar != nullptr && v >= 1) toolbar->MoveToSelf(h, v);
}

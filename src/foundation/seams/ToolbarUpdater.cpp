#include "foundation/seams/ToolbarUpdater.h"

ToolbarUpdater* ToolbarUpdater::installed_ = nullptr;

void ToolbarUpdater::Install(ToolbarUpdater* toolbar) {
  installed_ = toolbar;
}

void ToolbarUpdater::Update(const Node* note) {
  if (installed_ != nullptr) installed_->UpdateSelf(note);
}

bool ToolbarUpdater::ToolbarIsVisible() {
  return installed_ != nullptr && installed_->IsVisibleSelf();
}

void ToolbarUpdater::Show() {
  if (installed_ != nullptr) installed_->ShowSelf();
}

void ToolbarUpdater::Hide() {
  if (installed_ != nullptr) installed_->HideSelf();
}

/*
 * Each guard saves a flag of the model, turns it off, and puts the saved value back when it ends.
 * Guards on one model must therefore end in the reverse order of their making, as scopes do.
 */
#include "model/document/ModelGuards.h"

#include <algorithm>
#include <new>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/ReportException.h"
#include "model/document/Hypertext.h"

StInhibitScripts::StInhibitScripts(Hypertext* model) : model_(model) {
  if (model_ == nullptr) return;
  saved_ = model_->AllowScripts();
  model_->SetAllowScripts(false);
}

StInhibitScripts::~StInhibitScripts() {
  if (model_ != nullptr) model_->SetAllowScripts(saved_);
}

StInhibitBrowser::StInhibitBrowser(Hypertext* model) : model_(model) {
  if (model_ == nullptr) return;
  saved_ = model_->AllowBrowser();
  model_->SetAllowBrowser(false);
}

StInhibitBrowser::~StInhibitBrowser() {
  if (model_ != nullptr) model_->SetAllowBrowser(saved_);
}

namespace {
// The models whose outermost guard lives.
std::vector<const Hypertext*>& Holding() {
  static std::vector<const Hypertext*> models;
  return models;
}
}  // namespace

StLayoutEnabled::StLayoutEnabled(Hypertext* model) : model_(model), saved_(false) {
  ThrowIfNot(model_ != nullptr, "layout guard without a model");
  saved_ = model_->GetLayoutIsEnabled();
  model_->LayoutIsEnabled(false);
  // Only a guard that found layout on is the outermost; one nested in it finds it off and adds
  // nothing, so a model is listed once at most.
  if (saved_) Holding().push_back(model_);
}

bool StLayoutEnabled::Holds(const Hypertext* model) {
  return std::find(Holding().begin(), Holding().end(), model) != Holding().end();
}

StLayoutEnabled::~StLayoutEnabled() {
  // The flag is restored and the model taken off the list before the deferred layouts run, so
  // during them layout is on and Holds answers false.
  model_->LayoutIsEnabled(saved_);
  if (!saved_) return;
  Holding().erase(std::find(Holding().begin(), Holding().end(), model_));
  try {
    model_->DoDeferredLayouts();
  } catch (const Failure&) {
    ReportCurrentException();
  } catch (const std::bad_alloc&) {
    ReportCurrentException();
  }
}

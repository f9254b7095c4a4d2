#include "model/document/ModelGuards.h"

#include <new>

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

StLayoutEnabled::StLayoutEnabled(Hypertext* model) : model_(model), saved_(false) {
  ThrowIfNot(model_ != nullptr, "layout guard without a model");
  saved_ = model_->GetLayoutIsEnabled();
  model_->LayoutIsEnabled(false);
}

StLayoutEnabled::~StLayoutEnabled() {
  model_->LayoutIsEnabled(saved_);
  if (!saved_) return;
  try {
    model_->DoDeferredLayouts();
  } catch (const Failure&) {
    ReportCurrentException();
  } catch (const std::bad_alloc&) {
    ReportCurrentException();
  }
}

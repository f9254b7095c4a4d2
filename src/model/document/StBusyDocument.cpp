/*
 * Holds the model's busy flag up for the guard's lifetime.
 */
#include "model/document/StBusyDocument.h"

#include "model/document/Hypertext.h"

StBusyDocument::StBusyDocument(Hypertext* model) : model_(model) {
  if (model_ == nullptr) return;
  // Read before the flag is set: read after, it would be true and the document would stay busy.
  saved_ = model_->IsBusy();
  model_->SetBusy(true);
}

StBusyDocument::~StBusyDocument() {
  if (model_ != nullptr) model_->SetBusy(saved_);
}

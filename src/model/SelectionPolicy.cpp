/*
 * Reaches the document services through the model, answering null when there is no model.
 */
#include "model/SelectionPolicy.h"

#include "model/Hypertext.h"

DocumentServices* SelectionPolicy::GetDocument() const {
  return model_ != nullptr ? model_->GetDocument() : nullptr;
}

/*
 * Reaches the document through the model on each call, holding no pointer to it.
 */
#include "model/document/SelectionPolicy.h"

#include "model/document/Hypertext.h"

DocumentServices* SelectionPolicy::GetDocument() const {
  return model_ != nullptr ? model_->GetDocument() : nullptr;
}

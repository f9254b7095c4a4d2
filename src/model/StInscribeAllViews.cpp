/*
 * Brackets a scope: construction inscribes the document's views, destruction runs the update that
 * follows, and a null document makes both do nothing.
 */
#include "model/StInscribeAllViews.h"

#include "model/InscribingDocument.h"

StInscribeAllViews::StInscribeAllViews(InscribingDocument* document) : document_(document) {
  if (document_ != nullptr) document_->InscribeAllViews();
}

StInscribeAllViews::~StInscribeAllViews() {
  if (document_ != nullptr) document_->UpdateAfterInscribe();
}

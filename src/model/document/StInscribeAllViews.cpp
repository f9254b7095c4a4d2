/*
 * Ties the two calls to a scope, so the closing update also runs when an exception leaves it.
 */
#include "model/document/StInscribeAllViews.h"

#include "model/seams/InscribingDocument.h"

StInscribeAllViews::StInscribeAllViews(InscribingDocument* document) : document_(document) {
  if (document_ != nullptr) document_->InscribeAllViews();
}

StInscribeAllViews::~StInscribeAllViews() {
  if (document_ != nullptr) document_->UpdateAfterInscribe();
}

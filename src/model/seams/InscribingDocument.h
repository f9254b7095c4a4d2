// The document object as the model asks it to keep its views in step around a
// change: first every view writes its pending edits (text being typed, values
// being edited) back into the notes, and afterwards the views are brought up to
// date. The document object implements it.
#pragma once

class InscribingDocument {
 public:
  virtual ~InscribingDocument() = default;
  virtual void InscribeAllViews() = 0;
  // Runs as a scope closes, so it must not throw.
  virtual void UpdateAfterInscribe() = 0;
};

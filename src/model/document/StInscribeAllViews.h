// Brings every view of a document in step around a change of the model: when the
// scope opens every view writes its pending edits back into the notes, and when
// it closes the views are brought up to date. Nothing without a document object.
#pragma once

class InscribingDocument;

class StInscribeAllViews {
 public:
  explicit StInscribeAllViews(InscribingDocument* document);
  StInscribeAllViews(const StInscribeAllViews&) = delete;
  StInscribeAllViews& operator=(const StInscribeAllViews&) = delete;
  virtual ~StInscribeAllViews();

 private:
  InscribingDocument* document_;
};

// A document as the framework sees it: a commander between the windows that
// show it and the application, which knows whether it has changes not yet
// saved and whether it has a file of its own yet.
#pragma once

#include "framework/commanders/LCommander.h"

class LDocument : public LCommander {
 public:
  explicit LDocument(LCommander* superCommander) : LCommander(superCommander) {}

  virtual bool IsModified() const { return modified_; }
  virtual void SetModified(bool modified) { modified_ = modified; }
  // Whether the document has a file of its own (it was opened or saved).
  bool IsSpecified() const { return specified_; }
  void SetSpecified(bool specified) { specified_ = specified; }

 private:
  bool modified_ = false;
  bool specified_ = false;
};

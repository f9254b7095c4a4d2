// The application's preferences, which a model without a document reads, for
// the scope: a FakeDocumentPrefs installed as the global preferences, the
// previous ones put back at the end.
#pragma once

#include "model/seams/DocumentPrefs.h"
#include "support/FakeDocumentPrefs.h"

class ApplicationPrefs {
 public:
  ApplicationPrefs() : previous_(DocumentPrefs::InstallGlobal(&prefs)) {}
  ~ApplicationPrefs() { DocumentPrefs::InstallGlobal(previous_); }
  ApplicationPrefs(const ApplicationPrefs&) = delete;
  ApplicationPrefs& operator=(const ApplicationPrefs&) = delete;

  FakeDocumentPrefs prefs;

 private:
  const DocumentPrefs* previous_;
};

#include "model/seams/DocumentPrefs.h"

#include "foundation/core/Failure.h"

namespace {
const DocumentPrefs*& Installed() {
  static const DocumentPrefs* prefs = nullptr;
  return prefs;
}
}  // namespace

const DocumentPrefs& DocumentPrefs::Global() {
  return *ThrowIfNil(Installed(), "no application preferences installed");
}

void DocumentPrefs::InstallGlobal(const DocumentPrefs* prefs) {
  Installed() = prefs;
}

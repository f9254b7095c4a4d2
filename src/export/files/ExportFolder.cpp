#include "export/files/ExportFolder.h"

#include "model/document/Hypertext.h"
#include "model/seams/DocumentPrefs.h"

SFile ExportFolder::Get() const {
  return document_ != nullptr ? document_->GetPreferences().GetExportFolder() : SFile();
}

bool ExportFolder::IsValid() const {
  const SFile folder = Get();
  return folder.IsValid() && folder.IsDirectory();
}

std::string ExportFolder::Name() const {
  return Get().Name();
}

bool ExportFolder::Choose() {
  DocumentPrefs* prefs = document_ != nullptr ? document_->GetEditablePreferences() : nullptr;
  if (prefs == nullptr) return false;
  SFile chosen(Get());
  if (!chosen.ChooseFolder("Choose export folder", "Export")) return false;
  prefs->SetExportFolder(chosen);
  return true;
}

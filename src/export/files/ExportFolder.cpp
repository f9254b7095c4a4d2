/*
 * Reads and changes the export folder kept in a document's preferences. Nothing is cached: Get
 * asks the preferences on each call, and the other methods build on it. Choose warns with the text
 * from Problem before it opens the dialog, and stores the answer only when the user confirms.
 */
#include "export/files/ExportFolder.h"

#include <filesystem>
#include <system_error>

#include "foundation/seams/Warn.h"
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
  // Whoever is asked for another folder learns first what is wrong with this one.
  if (const std::string problem = Problem(); !problem.empty()) warn(problem + " Choose another folder.");
  // The dialog works on a copy, so cancelling leaves the preference as it was.
  SFile chosen(Get());
  if (!chosen.ChooseFolder("Choose export folder", "Export")) return false;
  prefs->SetExportFolder(chosen);
  return true;
}

std::string ExportFolder::Problem() const {
  const SFile folder = Get();
  // No folder set is not a problem to report, so Choose then asks without a warning.
  if (!folder.IsValid()) return {};
  std::error_code error;
  std::string why;
  // With an error code passed, status reports a failure through its result instead of throwing. It
  // follows symbolic links, so a link to a folder counts as a folder.
  switch (std::filesystem::status(folder.GetSpecifier(), error).type()) {
    case std::filesystem::file_type::directory:
      return {};
    case std::filesystem::file_type::regular:
      why = "it is a file, not a folder";
      break;
    case std::filesystem::file_type::not_found:
      why = "it does not exist";
      break;
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::unknown:
      why = std::string("it cannot be reached (") + error.message() + ")";
      break;
    default:
      why = "it is a pipe, a device or a socket, not a folder";
      break;
  }
  return "The export folder \"" + folder.UnixPath() + "\" cannot be used: " + why + ".";
}

// Exporting a document as HTML pages, and saying why an export failed.
#include <cerrno>
#include <cstring>
#include <string>

#include "document/HypertextDoc.h"
#include "export/exporters/HTMLExporter.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/Warn.h"
#include "model/document/StInscribeAllViews.h"
#include "model/notes/Node.h"

namespace {

std::string ReasonFor(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "unable to write to the directory you selected.";
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
      return "one of the exported files has an illegal name.";
    case ENOSPC:
    case EDQUOT:
      return " that disk is full";
    case 0:
      return "the export stopped before it was done.";
    default:
      return std::string(std::strerror(error)) + ".";
  }
}

}  // namespace

void HypertextDoc::ExportHTML(bool ask) {
  UpdateAgents(true);
  DoExportHTML(ask);
}

void HypertextDoc::DoExportHTML(bool ask) {
  if (GetHypertext() == nullptr) return;
  StInscribeAllViews inscribe(this);
  HTMLExporter exporter(GetHypertext());
  try {
    exporter.Export(ask);
    // The folder chosen could not take the export: nothing was written.
    if (!exporter.FolderProblem().empty()) warn(exporter.FolderProblem());
  } catch (const Failure& failure) {
    // Pages that could not be written did not stop the rest: the message says which and why.
    if (exporter.FailedWrites() > 0) {
      warn(exporter.FailedWritesMessage());
      return;
    }
    const int error = exporter.GetErrorCode() != 0 ? exporter.GetErrorCode() : failure.GetOSError();
    warn(ExportFailedWarning(exporter.Exporting(), error));
  } catch (const std::exception&) {
    warn(ExportFailedWarning(exporter.Exporting(), 0));
  }
}

std::string HypertextDoc::ExportFailedWarning(const Node* exporting, int error) {
  std::string warning = "Export failed.";
  warning += exporting != nullptr ? " (" + exporting->Name() + "):" : ":";
  return warning + ReasonFor(error);
}

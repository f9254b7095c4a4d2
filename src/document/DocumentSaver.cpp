#include "document/DocumentSaver.h"

#include <cerrno>
#include <new>

#include "document/TovraWriter.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Warn.h"

namespace {
constexpr const char* kOutOfMemory = "you may be out of memory or disk space.";

std::string ReasonFor(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return " you don't have permission to write in that folder.";
    case EROFS:
      return " that volume won't allow writing.";
    case EIO:
      return " a disk error occurred.";
    case ENOSPC:
    case EDQUOT:
      return "you may have a disk error, or be out of space.";
    case ENOENT:
    case ENOTDIR:
      return "the file has moved or been renamed; use SaveAs instead.";
    default:
      return "you may be out of memory or disk space. (" + std::to_string(error) + ")";
  }
}
}  // namespace

void DocumentSaver::Save(TovraWriter& writer, SFile& file) {
  try {
    writer.Write(file);
  } catch (const Failure& failure) {
    warn(WarningFor(failure));
    throw;
  } catch (const std::bad_alloc&) {
    warn(std::string(kUnableToSave) + kOutOfMemory);
    throw Failure::OSError(-1, "\rCouldn't save");
  }
}

std::string DocumentSaver::WarningFor(const Failure& failure) {
  if (failure.HasCode()) return std::string(kUnableToSave) + kOutOfMemory;
  return kUnableToSave + ReasonFor(failure.GetOSError());
}

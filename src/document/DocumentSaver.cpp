/*
 * Runs a save and turns whatever it raises into one warning and one Failure. Save writes through
 * the writer; on an error WarningFor picks the wording, by way of ReasonFor when there is an OS
 * error number, and the user is warned before the exception leaves.
 */
#include "document/DocumentSaver.h"

#include <cerrno>
#include <new>
#include <system_error>

#include "document/TovraWriter.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Warn.h"

namespace {
constexpr const char* kOutOfMemory = "you may be out of memory or disk space.";
// The error of a save that failed for any reason but an OS error.
constexpr int kCouldNotSave = -1;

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
      // The number is shown for errors without wording of their own: -1 ends in "(-1)".
      return "you may be out of memory or disk space. (" + std::to_string(error) + ")";
  }
}
}  // namespace

void DocumentSaver::Save(TovraWriter& writer, SFile& file) {
  try {
    writer.Write(file);
  } catch (const Failure& failure) {
    warn(WarningFor(failure));
    // Rethrown as it is, so the caller still sees the original code or OS error.
    throw;
  } catch (...) {
    warn(WarningFor(std::current_exception()));
    throw Failure::OSError(kCouldNotSave, "\rCouldn't save");
  }
}

std::string DocumentSaver::WarningFor(const Failure& failure) {
  if (failure.HasCode()) return std::string(kUnableToSave) + kOutOfMemory;
  return kUnableToSave + ReasonFor(failure.GetOSError());
}

std::string DocumentSaver::WarningFor(const std::exception_ptr& raised) {
  // Rethrowing inside a try reveals the type behind the exception_ptr. The handlers run from
  // specific to general, since std::exception placed first would catch the system and memory
  // errors too.
  try {
    std::rethrow_exception(raised);
  } catch (const Failure& failure) {
    return WarningFor(failure);
  } catch (const std::system_error& error) {
    // The file system's own errors (std::filesystem among them) carry an OS error.
    if (error.code().category() == std::generic_category() ||
        error.code().category() == std::system_category()) {
      return kUnableToSave + ReasonFor(error.code().value());
    }
    // Numbers of other categories are not errno values, so the error's own text is shown instead.
    return std::string(kUnableToSave) + kOutOfMemory + " (" + error.what() + ")";
  } catch (const std::bad_alloc&) {
    return std::string(kUnableToSave) + kOutOfMemory;
  } catch (const std::exception& other) {
    return std::string(kUnableToSave) + kOutOfMemory + " (" + other.what() + ")";
  } catch (...) {
    return std::string(kUnableToSave) + kOutOfMemory;
  }
}

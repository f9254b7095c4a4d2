// Saves a document through its writer and tells the user when that fails: the
// warning begins "Unable to save:" and says what the failure means, whatever
// the writer raised, and the failure goes on to the caller as a Failure, so
// that the document stays modified. The old file is never touched by a failed
// save (TovraWriter::Write).
#pragma once

#include <exception>
#include <string>

class Failure;
class SFile;
class TovraWriter;

class DocumentSaver {
 public:
  static constexpr const char* kUnableToSave = "Unable to save: ";

  // Writes the file; on a failure warns and raises it again as a Failure
  // (anything but a Failure is raised as the Failure -1 "\rCouldn't save").
  static void Save(TovraWriter& writer, SFile& file);
  // The warning for a failure of saving.
  static std::string WarningFor(const Failure& failure);
  // The warning for whatever a save raised.
  static std::string WarningFor(const std::exception_ptr& raised);
};

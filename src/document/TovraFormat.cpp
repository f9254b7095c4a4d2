/*
 * Connects the program's document format to the general document code. Install registers the
 * format with its note kinds, clipboard and paste helpers. Read parses a file into a separate
 * model and hands it to the document only when the parse succeeds, followed by the saved windows.
 * Write sends the document's model, sections and open windows through a writer to DocumentSaver.
 */
#include "document/TovraFormat.h"

#include <memory>
#include <optional>

#include "document/DocumentSaver.h"
#include "document/DocumentViewWindows.h"
#include "document/HypertextDoc.h"
#include "document/ClipboardScrap.h"
#include "document/TovraClipReader.h"
#include "document/TovraClipWriter.h"
#include "document/TovraNoteKinds.h"
#include "document/TovraReader.h"
#include "document/TovraSections.h"
#include "document/TovraWriter.h"
#include "document/import/PasteRecognizers.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/document/Tovra.h"
#include "prefs/preferences/Prefs.h"

namespace {

// The windows read, kept until the document has the model they show.
class ReadWindows : public DocumentWindows {
 public:
  std::vector<SavedWindow> WindowsToSave() const override { return windows; }
  // False because no window is opened here; the record is only collected for Read to pass on.
  bool RestoreWindow(const SavedWindow& window) override {
    windows.push_back(window);
    return false;
  }

  std::vector<SavedWindow> windows;
};

}  // namespace

void TovraFormat::Install() {
  DocumentFormat::Install(std::make_unique<TovraFormat>());
  NoteKinds::Install(std::make_unique<TovraNoteKinds>());
  ClipWriter::Install(std::make_unique<TovraClipWriter>());
  ClipReader::Install(std::make_unique<TovraClipReader>());
  RecordScrap::Install(std::make_unique<ClipboardScrap>());
  PastedTextImporter::Install(std::make_unique<PasteRecognizers>());
}

bool TovraFormat::Read(HypertextDoc& document, SFile& file) {
  std::unique_ptr<Hypertext> model = document.CreateHypertext(file);
  if (model->Root() == nullptr) {
    // The root made here is part of setting up the model, so it must not count as a change.
    StIgnoreChanges ignore(model.get());
    model->SetRoot(model->MakeNode());
  }
  // The window comes first: the notes' word profiles are built from idle time.
  model->DeferProfiles();
  TovraReader reader(model->Root(), nullptr, true);
  // Declared outside the test because the reader keeps a pointer to it through Parse.
  std::optional<TovraSections> sections;
  if (auto* tovra = dynamic_cast<Tovra*>(model.get()))
    reader.SetSections(&sections.emplace(*tovra));
  reader.SetPreferences(&document.GetPreferences());
  ReadWindows windows;
  reader.SetWindows(&windows);
  if (!reader.Parse(file)) return false;
  // Asked before the move, which leaves model null.
  const bool untitled = model->OpenAsUntitled();
  document.SetFile(std::move(model));
  document.KeepSavedWindows(std::move(windows.windows));
  document.SetSpecified(!untitled);
  return true;
}

bool TovraFormat::Write(HypertextDoc& document, SFile& file) {
  Hypertext* model = ThrowIfNil(document.GetHypertext(), "the document has no model");
  std::optional<TovraSections> sections;
  if (auto* tovra = dynamic_cast<Tovra*>(model)) sections.emplace(*tovra);
  DocumentViewWindows windows(document);
  TovraWriter writer(*model, sections ? &*sections : nullptr, &windows);
  try {
    // A Failure becomes the result false; other exceptions pass on to the caller.
    DocumentSaver::Save(writer, file);
  } catch (const Failure&) {
    return false;
  }
  return true;
}

/*
 * Builds a one-note model, lets the caller fill the note, and writes it to a file together with a
 * window record. The writer asks TextWindowSaved for the windows to save, so no real window has to
 * be opened.
 */
#include "NoteWindowDocument.h"

#include <fstream>
#include <vector>

#include "DocumentBench.h"
#include "document/DocumentWindows.h"
#include "document/TovraWriter.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

// The note's text window, saved open and active.
class TextWindowSaved : public DocumentWindows {
 public:
  explicit TextWindowSaved(Node* note) {
    window_.note = note;
    window_.kind = "text";
    window_.frame = SRect(80, 80, 680, 580);
    window_.active = true;
  }
  std::vector<SavedWindow> WindowsToSave() const override { return {window_}; }
  bool RestoreWindow(const SavedWindow&) override { return false; }

 private:
  SavedWindow window_;
};

}  // namespace

void WriteNoteWindowDocument(const std::filesystem::path& file, const std::function<void(Node&)>& fill) {
  SetUpDocumentBench();
  BenchModel bench;
  // The stem drops folder and extension: "a/Long.x" names the note "Long".
  Node* note = bench.model.MakeNode(file.stem().string(), bench.model.Root(), nullptr, 0, 0);
  fill(*note);
  // Passed to the writer by address, so it has to live until Write returns.
  const TextWindowSaved windows(note);
  std::ofstream out(file, std::ios::binary);
  TovraWriter(bench.model, nullptr, &windows).Write(out);
}

#include "RTFNoteDocument.h"

#include <fstream>
#include <map>
#include <vector>

#include "DocumentBench.h"
#include "document/DocumentWindows.h"
#include "document/TovraWriter.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {

// The note's text window, saved open and active where the benchmark opens it.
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

std::optional<std::pair<RTFNoteShape, int>> RTFNoteShapeNamed(const std::string& name) {
  static const std::map<std::string, std::pair<RTFNoteShape, int>> kNamed = {
      {"rtf-fonts", {kFontRuns, 100'000}},
      {"rtf-mixed", {kMixedRuns, 100'000}},
      {"rtf-indents", {kHangingIndents, 30'000}},
      {"rtf-plain", {kPlain, 0}},
  };
  const auto found = kNamed.find(name);
  if (found == kNamed.end()) return std::nullopt;
  return found->second;
}

void WriteRTFNoteDocument(const std::filesystem::path& file, RTFNoteShape shape, int count) {
  SetUpDocumentBench();
  BenchModel bench;
  Node* note = bench.model.MakeNode(file.stem().string(), bench.model.Root(), nullptr, 0, 0);
  note->SetText("placeholder");
  if (shape != kPlain) note->GetContent().SetRTF(NoteOfShape(shape, count));
  const TextWindowSaved windows(note);
  std::ofstream out(file, std::ios::binary);
  TovraWriter(bench.model, nullptr, &windows).Write(out);
}

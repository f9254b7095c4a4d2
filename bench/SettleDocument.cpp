#include "SettleDocument.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "DocumentBench.h"
#include "document/DocumentWindows.h"
#include "document/TovraWriter.h"
#include "foundation/changes/StChanges.h"
#include "foundation/files/WellKnownFolders.h"
#include "model/adornments/Adornment.h"
#include "model/agents/Agent.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"

namespace {

// Each note that is no container has a Cost of its number and a quarter: the
// agents gather a tenth, a hundredth and a fiftieth of the notes.
void AddAgents(Hypertext& model, int notes) {
  const StChanges batch(&model);
  // The bare model knows only the attributes it is given: unknown, the
  // queries would be dropped and the agents gather nothing.
  Props& props = *model.Attributes();
  if (!props.GetAttribute("AgentQuery")->IsValid()) {
    props.CreateBasicAttribute("AgentQuery", "System", true, Value::kText);
  }
  const std::string half = std::to_string(notes / 2);
  const std::pair<std::string, std::string> agents[] = {
      {"Costly", "$Cost>" + std::to_string(notes - notes / 10)},
      {"Cheap", "$Cost<" + std::to_string(notes / 100)},
      {"Middle", "$Cost>" + half + "&$Cost<" + std::to_string(notes / 2 + notes / 50)},
  };
  double y = 0;
  Node* first = nullptr;
  for (const auto& [name, query] : agents) {
    Node* agent = Agent::Create(name.c_str(), model.Root(), model.Root()->YoungestSon(), -10, y, false);
    agent->Set("AgentQuery", query);
    if (first == nullptr) first = agent;
    y += 4;
  }
  // A tray in the first agent that gathers the dearest of its aliases.
  Adornment* tray = Adornment::Create(first, first->YoungestSon(), 40, 40, false);
  tray->SetName("Dearest");
  tray->SetDouble("Width", 5);
  tray->SetDouble("Height", 5);
  tray->Set("AgentQuery", "$Cost>" + std::to_string(notes - notes / 100));
}

// The windows the file keeps open: the whole document's map, as a person
// leaves it, and its word cloud when asked.
class SavedWindows : public DocumentWindows {
 public:
  SavedWindows(Node* root, bool cloud) {
    Add(root, "map").active = true;
    if (cloud) Add(root, "cloud");
  }
  std::vector<SavedWindow> WindowsToSave() const override { return windows_; }
  bool RestoreWindow(const SavedWindow&) override { return false; }

 private:
  SavedWindow& Add(Node* note, const char* kind) {
    SavedWindow& window = windows_.emplace_back();
    window.note = note;
    window.kind = kind;
    return window;
  }

  std::vector<SavedWindow> windows_;
};

}  // namespace

void WriteSettleDocument(const std::filesystem::path& file, int notes, bool cloud) {
  SetUpDocumentBench();
  BenchModel bench;
  FillLinkedBenchModel(bench.model, notes);
  AddAgents(bench.model, notes);
  const SavedWindows windows(bench.model.Root(), cloud);
  std::ofstream out(file, std::ios::binary);
  TovraWriter(bench.model, nullptr, &windows).Write(out);
}

std::filesystem::path SettleDocumentFile(int notes) {
  const std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "settle-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / ("settle-" + std::to_string(notes) + ".lrd");
  if (!std::filesystem::exists(file)) WriteSettleDocument(file, notes);
  return file;
}

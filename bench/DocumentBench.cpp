#include "DocumentBench.h"

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "document/ProgressPlacard.h"
#include "document/TovraWriter.h"
#include "foundation/files/WellKnownFolders.h"
#include "model/notes/CNode.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"
#include "platform/PlatformFactoryQt.h"

namespace {
class QuietPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};
}  // namespace

BenchModel::BenchModel() : model((SetUpDocumentBench(), &services)) {
  Props& props = *model.Attributes();
  props.CreateBasicAttribute("ID", "System", true, Value::kUnsigned)->CanInherit(false);
  props.CreateBasicAttribute("Creator", "System", true, Value::kText)->CanInherit(false);
  props.CreateBasicAttribute("Cost", "User", true, Value::kNumber);
  props.CreateBasicAttribute("Tags", "User", true, Value::kSet);
}

void SetUpDocumentBench() {
  static const bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "document_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    PlatformFactoryQt::InstallPlatform();
    ProgressPlacard::Install([] { return std::make_unique<QuietPlacard>(); });
    return true;
  }();
  (void)done;
}

void FillBenchModel(Hypertext& model, int notes) {
  Node* parent = model.Root();
  Node* section = nullptr;
  Node* previous = nullptr;
  for (int i = 0; i < notes; ++i) {
    Node* under = i % 100 == 0 ? model.Root() : (i % 10 == 0 ? section : parent);
    Node* note = CNode::Create(("Note " + std::to_string(i)).c_str(), under, under->YoungestSon(),
                               i % 50, i / 50, false);
    note->SetName("Note " + std::to_string(i) + " & <friends>");
    note->Set("Cost", std::to_string(i) + ".25");
    note->Set("Tags", "alpha;beta;gamma");
    note->SetText("Some text of note " + std::to_string(i) +
                  ", with \xC3\xA9 accents and a second sentence.");
    if (i % 100 == 0) section = note;
    if (i % 10 == 0) parent = note;
    if (previous != nullptr && i % 10 == 5) {
      LinkRecord record;
      record.source = note;
      record.dest = previous;
      record.name = "follows";
      model.Links()->Add(model.CreateLink(record));
    }
    previous = note;
  }
}

const std::filesystem::path& BenchDocumentFile() {
  static const std::filesystem::path path = [] {
    SetUpDocumentBench();
    BenchModel bench;
    FillBenchModel(bench.model);
    std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "document-bench";
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "bench.lrd";
    std::ofstream out(file, std::ios::binary);
    TovraWriter(bench.model).Write(out);
    return file;
  }();
  return path;
}

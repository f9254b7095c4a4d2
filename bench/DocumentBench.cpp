/*
 * Builds in-memory note documents for the benchmarks and writes one of them to a file.
 * Constructing a BenchModel runs the process-wide set-up first, then adds the attributes that the
 * fill functions set on notes. Either fill function then adds notes and links inside one change
 * batch; both are deterministic, so the same count gives the same document. The benchmark file
 * comes from the plain fill, passed through the writer on the first request, and later requests
 * get the same path.
 */
#include "DocumentBench.h"

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/ProgressPlacard.h"
#include "document/TovraWriter.h"
#include "foundation/changes/StChanges.h"
#include "foundation/files/WellKnownFolders.h"
#include "model/notes/CNode.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"
#include "platform/PlatformFactoryQt.h"

namespace {
// Overrides the progress calls with empty bodies, so that showing progress adds nothing to the
// timings.
class QuietPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};
}  // namespace

// The comma expression runs the set-up before the model is constructed. The services are declared
// ahead of the model, so their address already points to a finished object.
BenchModel::BenchModel() : model((SetUpDocumentBench(), &services)) {
  Props& props = *model.Attributes();
  props.CreateBasicAttribute("ID", "System", true, Value::kUnsigned)->CanInherit(false);
  props.CreateBasicAttribute("Creator", "System", true, Value::kText)->CanInherit(false);
  props.CreateBasicAttribute("Cost", "User", true, Value::kNumber);
  props.CreateBasicAttribute("Tags", "User", true, Value::kSet);
  // The program's own text colour: text written from this model shows as a
  // person's does, not white on white.
  services.prefs.values["TextColor"] = "#000000";
}

void SetUpDocumentBench() {
  // The static initialiser runs the set-up on the first call only; later calls find it done.
  static const bool done = [] {
    // A benchmark of the whole program has set it up as the program does.
    if (QCoreApplication::instance() != nullptr) return true;
    // Qt picks its platform plugin when the application is constructed, so this has to come first.
    // Offscreen needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QGuiApplication keeps references to argc and argv, so they are static and outlive this call.
    // The application itself is never deleted and lasts as long as the process.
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
  // One delivery of notices for the whole set-up, as a document being read has.
  const StChanges batch(&model);
  Node* parent = model.Root();
  Node* section = nullptr;
  Node* previous = nullptr;
  for (int i = 0; i < notes; ++i) {
    // Note 0 goes under the root, 1 to 9 under note 0, 10 under note 0 and 11 to 19 under note 10;
    // note 100 starts the next section at the root.
    Node* under = i % 100 == 0 ? model.Root() : (i % 10 == 0 ? section : parent);
    Node* note = CNode::Create(("Note " + std::to_string(i)).c_str(), under, under->YoungestSon(),
                               i % 50, i / 50, false);
    // The ampersand and angle brackets make the writer escape text and the reader decode it.
    note->SetName("Note " + std::to_string(i) + " & <friends>");
    note->Set("Cost", std::to_string(i) + ".25");
    note->Set("Tags", "alpha;beta;gamma");
    note->SetText("Some text of note " + std::to_string(i) +
                  ", with \xC3\xA9 accents and a second sentence.");
    if (i % 100 == 0) section = note;
    if (i % 10 == 0) parent = note;
    // Notes 5, 15, 25 and so on link back to 4, 14, 24: 2,000 links in 20,000 notes.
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

namespace {

// About three hundred characters naming the note, with the word the link from
// it is anchored on at `anchor`.
std::string LinkedText(int i, std::int32_t& anchor) {
  std::string text = "Note " + std::to_string(i) +
                     " keeps what was said at the meeting about the garden, the roof and the "
                     "budget for the spring, with \xC3\xA9 accents. ";
  // A byte offset, in which the accented letter counts as two. It moves with the digits of the
  // number: note 10's anchor lies one byte beyond note 9's.
  anchor = std::int32_t(text.size());
  text += "See also the next part of the plan, which follows on from this one and says who "
          "does what, by when, and what it costs; the list of open questions closes it, "
          "and each answer is kept where it belongs.";
  return text;
}

// The default start of -1 with length 0 makes a link without an anchor.
void AddLink(Hypertext& model, Node* from, Node* to, const std::string& name,
             std::int32_t start = -1, std::int32_t length = 0) {
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.name = name;
  record.sourceStart = start;
  record.sourceLength = length;
  model.Links()->Add(model.CreateLink(record));
}

}  // namespace

void FillLinkedBenchModel(Hypertext& model, int notes) {
  const StChanges batch(&model);
  Props& props = *model.Attributes();
  // BenchModel has already made these two attributes; a model from elsewhere may not have them.
  if (props.GetAttribute("Cost") == nullptr)
    props.CreateBasicAttribute("Cost", "User", true, Value::kNumber);
  if (props.GetAttribute("Tags") == nullptr)
    props.CreateBasicAttribute("Tags", "User", true, Value::kSet);
  std::vector<Node*> prototypes;
  for (int k = 0; k < 3; ++k) {
    Node* prototype = CNode::Create(("Kind " + std::to_string(k)).c_str(), model.Root(),
                                    model.Root()->YoungestSon(), 0, k, false);
    prototype->Set("Cost", std::to_string(k) + ".5");
    prototype->Set("Tags", "kind;" + std::to_string(k));
    prototypes.push_back(prototype);
  }
  std::vector<Node*> made;
  Node* container = nullptr;
  for (int i = 0; i < notes; ++i) {
    const bool opens = i % 20 == 0;
    Node* under = opens ? model.Root() : container;
    Node* note = CNode::Create(("Note " + std::to_string(i)).c_str(), under, under->YoungestSon(),
                               i % 20, i / 20, false);
    note->SetName("Note " + std::to_string(i));
    std::int32_t anchor = 0;
    note->SetText(LinkedText(i, anchor));
    note->Set("Tags", "alpha;beta");
    if (opens) {
      container = note;
      // Containers take the prototypes in turn: note 0 gets Kind 0, note 20 Kind 1, note 40 Kind
      // 2, note 60 Kind 0 again. The link runs from prototype to container.
      AddLink(model, prototypes[std::size_t(i / 20) % prototypes.size()], note, "prototype");
    } else {
      note->Set("Cost", std::to_string(i) + ".25");
    }
    made.push_back(note);
  }
  // One link from each note that is no container, to a note some way off: nine
  // in ten anchored on a word of its text, the rest plain.
  for (int i = 0; i < notes; ++i) {
    // Containers already have their prototype link, so 19 links here and that one make 20 for
    // every 20 notes.
    if (i % 20 == 0) continue;
    // Needs every note made, as the target may come later: note 1 links to note 10. With an even
    // count no note links to itself, because the distance 6i + 3 is odd.
    Node* to = made[std::size_t(i * 7 + 3) % made.size()];
    if (i % 10 == 9) {
      AddLink(model, made[std::size_t(i)], to, "see");
    } else {
      std::int32_t anchor = 0;
      // Called only for the anchor, which must come from the same number as the note's text. The
      // length 8 below covers "See also".
      LinkedText(i, anchor);
      AddLink(model, made[std::size_t(i)], to, "next", anchor, 8);
    }
  }
}

const std::filesystem::path& BenchDocumentFile() {
  // Written once per process: after a caller removes the folder, further calls still return the
  // old path and do not write the file again.
  static const std::filesystem::path path = [] {
    SetUpDocumentBench();
    BenchModel bench;
    FillBenchModel(bench.model);
    std::filesystem::path folder = WellKnownFolders::PrivateTemporary() / "document-bench";
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "bench.lrd";
    std::ofstream out(file, std::ios::binary);
    TovraWriter(bench.model).Write(out);
    // The stream closes as the lambda returns, so the file is flushed before any caller gets its
    // path.
    return file;
  }();
  return path;
}

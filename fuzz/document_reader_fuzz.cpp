// Reads arbitrary bytes as a whole document and as pasted notes. Nothing may
// crash or leak; text that does not parse builds nothing; a document that was
// read writes text that settles: read and written again, it stays the same,
// and every value keeps the type of its definition; pasted notes all get
// identities of their own and change no definition the document has. The program's own model reads
// it too, with the repairs it makes once a document is read (identities,
// aliases without an original).
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <QGuiApplication>

#include "FuzzSetUp.h"
#include "document/ProgressPlacard.h"
#include "document/TovraReader.h"
#include "document/TovraWriter.h"
#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/values/Value.h"
#include "support/FakeDocumentServices.h"
#include "support/ReadDocument.h"

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// No windows: the placard of large inputs stays invisible.
class QuietPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};

void SetUp() {
  static const bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "document_reader_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    SetUpOnce();
    ProgressPlacard::Install([] { return std::make_unique<QuietPlacard>(); });
    return true;
  }();
  (void)done;
}

// A model with the attributes a document's identities and aliases use.
struct Model {
  Model() : model(&services) {
    Props& props = *model.Attributes();
    props.CreateBasicAttribute("ID", "System", true, Value::kUnsigned)->CanInherit(false);
    props.CreateBasicAttribute("Creator", "System", true, Value::kText)->CanInherit(false);
    props.CreateBasicAttribute("Alias", "System", true, Value::kUnsigned)->CanInherit(false);
    props.CreateBasicAttribute("Words", "User", true, Value::kText);
  }
  std::string Written() {
    std::ostringstream out;
    TovraWriter(model).Write(out);
    return out.str();
  }

  FakeDocumentServices services;
  Hypertext model;
};

bool ReadWhole(Model& into, const std::string& text) {
  TovraReader reader(into.model.Root(), nullptr, true);
  const bool read = reader.Parse(text);
  if (!read) Check(into.model.Root()->Son() == nullptr);
  return read;
}

// The type of the definition of each value the notes hold, by name.
std::map<std::string, int> ValueTypes(Hypertext& model) {
  std::map<std::string, int> types;
  for (Node* note : model.GetAllNodes()) {
    for (const auto& entry : note->Properties()) {
      if (entry.first->IsValid()) types[entry.first->Name()] = entry.first->GetType();
    }
  }
  return types;
}

void CheckSettles(const std::string& text) {
  Model first;
  if (!ReadWhole(first, text)) return;
  Model second;
  Check(ReadWhole(second, first.Written()));
  for (const auto& [name, type] : ValueTypes(first.model)) {
    Check(second.model.GetAttribute(name)->GetType() == type);
  }
  const std::string settled = second.Written();
  Model third;
  Check(ReadWhole(third, settled));
  Check(third.Written() == settled);
}

void CheckProgramModel(const std::string& text) {
  ReadDocument document;
  if (!document.Read(text)) return;
  Check(document.model.Root() != nullptr);
  static_cast<void>(document.Written());
}

void CheckPaste(const std::string& text) {
  Model target;
  TovraReader reader(target.model.Root(), nullptr, false);
  if (!reader.Parse(text)) return;
  std::set<std::uint64_t> numbers;
  for (Node* note = target.model.Root()->Son(); note != nullptr; note = note->Next()) {
    Check(numbers.insert(note->GetID().GetID()).second);
  }
  const Attribute* words = target.model.GetAttribute("Words");
  Check(words->GetType() == Value::kText && words->CanInherit() &&
        words->GetDefaultValueAsXML(&target.model).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUp();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Failures of the model (an identity past the last number, say) reach the
  // caller, as they do when a document is opened.
  try {
    CheckSettles(text);
    CheckProgramModel(text);
    CheckPaste(text);
  } catch (const Failure&) {
  }
  return 0;
}

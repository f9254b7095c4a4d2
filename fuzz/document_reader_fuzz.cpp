// Reads arbitrary bytes as a whole document and as pasted notes. Nothing may
// crash or leak; text that does not parse builds nothing; a document that was
// read writes text that settles: read and written again, it stays the same,
// and every value keeps the type of its definition; pasted notes all get
// identities of their own and change no definition the document has, and,
// pasted into a document whose notes they may name by identity, leave every
// note that was there with the same own and inherited values, text and
// prototype. The program's own model reads it too, with the repairs it makes
// once a document is read (identities, aliases without an original).
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The document a clip is pasted into: a prototype, a note that inherits from
// it, one with a value of its own and an alias, numbered 1 to 5 by "fuzz".
const char* const kPastedInto = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="fuzz" ><attribute name="Name" >Desk</attribute>
<item ID="2" Creator="fuzz" ><attribute name="Name" >Form</attribute><attribute name="IsPrototype" >true</attribute><attribute name="Color" >blue</attribute></item>
<item ID="3" Creator="fuzz" ><attribute name="Name" >Letter</attribute><text >Dear reader</text></item>
<item ID="4" Creator="fuzz" ><attribute name="Name" >Plain</attribute><attribute name="Width" >5</attribute></item>
<item ID="5" Creator="fuzz" ><attribute name="Alias" >3</attribute></item>
</item>
<links >
<link name="prototype" sourceid="2" sourcecreator="fuzz" sstart="-1" slen="0" style="0" destid="3" destcreator="fuzz" />
</links>
</lorrimond>
)";

// What a note holds and inherits: its own values, the values of the
// editable definitions that inherit, its text and its prototype.
struct NoteState {
  NoteState(const Node& note, const std::vector<const Attribute*>& inherited)
      : text(note.GetText()), prototype(note.GetPrototype()) {
    for (const auto& [attribute, value] : note.Properties()) own[attribute] = value->AsXML();
    for (const Attribute* attribute : inherited) {
      const Value* value = note.Get(attribute);
      values.push_back(value != nullptr ? value->AsXML() : std::string());
    }
  }
  bool operator==(const NoteState&) const = default;

  std::map<const Attribute*, std::string> own;
  std::vector<std::string> values;
  std::string text;
  const Node* prototype;
};

// A paste adds notes and changes none it did not bring.
void CheckPasteChangesNoNoteItDidNotBring(const std::string& text) {
  ReadDocument document;
  Check(document.Read(kPastedInto));
  std::vector<const Attribute*> inherited;
  const Props& props = *document.model.Attributes();
  for (const Attribute* attribute = props.Root(); attribute != nullptr; attribute = attribute->Next()) {
    // Those not editable are worked out from the tree and the links (a
    // parent's child count), which a paste adds to.
    if (attribute->CanInherit() && attribute->IsEditable() && !attribute->IsAttributeCategory()) {
      inherited.push_back(attribute);
    }
  }
  std::vector<std::pair<Node*, NoteState>> before;
  for (Node* note : document.model.GetAllNodes()) before.emplace_back(note, NoteState(*note, inherited));
  Node* root = document.model.Root();
  TovraReader reader(root, root->YoungestSon(), false);
  static_cast<void>(reader.Parse(text));
  for (const auto& [note, state] : before) Check(NoteState(*note, inherited) == state);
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
    CheckPasteChangesNoNoteItDidNotBring(text);
  } catch (const Failure&) {
  }
  return 0;
}

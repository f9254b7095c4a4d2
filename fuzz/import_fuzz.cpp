// Reads arbitrary bytes with the importers: as an OPML outline, a FreeMind map,
// text pasted on a note (card, table or indented outline) and an import
// template, chosen by the first byte. Nothing may crash, hang or leak; a file
// that does not read builds nothing; an import that is not recognised leaves
// the note as it was; a template writes what its value says.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <QGuiApplication>

#include "FuzzSetUp.h"
#include "foundation/core/Failure.h"
#include "document/import/FreemindReader.h"
#include "document/import/ImportElement.h"
#include "document/import/ImportManager.h"
#include "document/import/OPMLReader.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "support/FakeCreationDialogs.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeEditingActions.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void SetUp() {
  static const bool done = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "import_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    SetUpOnce();
    return true;
  }();
  (void)done;
}

struct World {
  ScopedInstall<FakeCreationDialogs> dialogs;
  ScopedInstall<ScriptedQuestions> questions;
  ScopedInstall<FakeEditingActions> editing;
  FakeDocumentServices services;
  Tovra model{&services};
};

void ReadOutline(const std::string& text) {
  World world;
  Node* root = world.model.Root();
  if (!OPMLReader(root).Parse(text)) Check(root->Son() == nullptr);
}

void ReadMap(const std::string& text) {
  World world;
  Node* root = world.model.Root();
  if (!FreemindReader(root).Parse(text)) Check(root->Son() == nullptr);
}

void Paste(const std::string& text) {
  World world;
  Node* note = world.model.MakeNode("", world.model.Root(), nullptr, 0, 0);
  note->SetText("before");
  if (!ImportManager(text, note).IsValid()) Check(note->Son() == nullptr);
}

void WriteTemplate(const std::string& text) {
  std::istringstream in(text);
  const auto root = ImportElement::FromStream(in);
  const ImportMap map = {{"title", "T"}, {"", "E"}};
  std::ostringstream out;
  root->Import(out, map);
  Check(out.str() == root->ImportValue(map));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUp();
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 4) {
      case 0:
        ReadOutline(text);
        break;
      case 1:
        ReadMap(text);
        break;
      case 2:
        Paste(text);
        break;
      default:
        WriteTemplate(text);
        break;
    }
  } catch (const Failure&) {
    // The model's own refusals reach the caller, as they do when a user imports.
  }
  return 0;
}

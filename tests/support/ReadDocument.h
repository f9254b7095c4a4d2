// A document of real notes for tests: the program's own model (Tovra), filled by
// reading a fixture text in the document format, with the model's colours,
// stamps and link types and its real note kinds (aliases, agents, adornments).
// Only the edges are fakes: the document object and the questions the model asks.
// Fixture texts live in tests/support/documents.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "document/NoteKinds.h"
#include "document/TovraNoteKinds.h"
#include "document/TovraReader.h"
#include "document/TovraSections.h"
#include "document/TovraWriter.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "support/Contents.h"
#include "support/FakeDocumentServices.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

class ReadDocument {
 public:
  // Reads the text as a whole document; a text that does not read fails the test.
  explicit ReadDocument(const std::string& text) {
    TovraReader reader(model.Root(), nullptr, true);
    TovraSections sections(model);
    reader.SetSections(&sections);
    EXPECT_TRUE(reader.Parse(text)) << "the fixture document does not read";
  }
  ReadDocument(const ReadDocument&) = delete;
  ReadDocument& operator=(const ReadDocument&) = delete;

  // The text of a fixture document in tests/support/documents.
  static std::string Fixture(const std::string& name) {
    return Contents(std::filesystem::path(TEST_DOCUMENTS) / name);
  }

  // The note of that name; a missing note stops the test.
  Node& Note(const std::string& name) {
    Node* note = model.FindNodeNamed(name);
    if (note == nullptr) throw std::runtime_error("no note named " + name);
    return *note;
  }
  Node& Root() const { return *model.Root(); }
  // The whole document as the program writes it: equal texts, equal documents.
  std::string Written() {
    TovraSections sections(model);
    TovraWriter writer(model, &sections);
    std::ostringstream out;
    writer.Write(out);
    return out.str();
  }

  FakeDocumentServices services;
  ScopedInstall<ScriptedQuestions> questions;

 private:
  // Installed before the model reads, put back when the document goes.
  ScopedInstall<TovraNoteKinds> kinds_;

 public:
  Tovra model{&services};
};

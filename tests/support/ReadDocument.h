// A document of real notes for tests: the program's own model (Tovra), filled by
// reading a fixture text in the document format, with the model's colours,
// stamps and link types and its real note kinds (aliases, agents, adornments).
// Only the edges are fakes: the document object and the questions the model asks.
// Fixture texts live in tests/support/documents.
//
// The tests of the document format also read and write a document's own
// preferences and saved windows, and read texts that may not read: for them a
// document can start empty, hold the program's preferences and be given windows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "document/DocumentWindows.h"
#include "document/NoteKinds.h"
#include "document/TovraNoteKinds.h"
#include "document/TovraReader.h"
#include "document/TovraSections.h"
#include "document/TovraWriter.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/Contents.h"
#include "support/FakeDocumentServices.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

class ReadDocument {
 public:
  // Reads the text as a whole document; a text that does not read fails the test.
  explicit ReadDocument(const std::string& text, std::unique_ptr<Prefs> own = nullptr)
      : ReadDocument(std::move(own)) {
    EXPECT_TRUE(Read(text)) << "the fixture document does not read";
  }
  // A new document with nothing read into it. With preferences of its own, the
  // model asks for them, the reader fills them and the writer writes them.
  explicit ReadDocument(std::unique_ptr<Prefs> own = nullptr)
      : preferences(std::move(own)), services(preferences.get()) {}
  ReadDocument(const ReadDocument&) = delete;
  ReadDocument& operator=(const ReadDocument&) = delete;

  // The text of a fixture document in tests/support/documents.
  static std::string Fixture(const std::string& name) {
    return Contents(std::filesystem::path(TEST_DOCUMENTS) / name);
  }

  // Reads the text as a whole document into this one; answers whether it read.
  bool Read(const std::string& text) {
    TovraReader reader(model.Root(), nullptr, true);
    Attach(reader);
    return reader.Parse(text);
  }
  // Gives the reader this document's sections, windows and preferences.
  void Attach(TovraReader& reader) {
    reader.SetSections(&sections);
    reader.SetWindows(windows);
    reader.SetPreferences(preferences.get());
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
    TovraWriter writer(model, &sections, windows);
    std::ostringstream out;
    writer.Write(out);
    return out.str();
  }

  // The document's own preferences, or none (the fake ones of `services`).
  std::unique_ptr<Prefs> preferences;

  // The document object, answering the document's own preferences when it has them.
  class Services : public FakeDocumentServices {
   public:
    explicit Services(Prefs* own) : own_(own) {}
    const DocumentPrefs& GetPreferences() const override {
      return own_ != nullptr ? *own_ : FakeDocumentServices::GetPreferences();
    }
    DocumentPrefs& GetEditablePreferences() override {
      return own_ != nullptr ? *own_ : FakeDocumentServices::GetEditablePreferences();
    }

   private:
    Prefs* own_;
  };
  Services services;
  ScopedInstall<ScriptedQuestions> questions;
  // The windows the reader restores and the writer saves; none unless given.
  DocumentWindows* windows = nullptr;

 private:
  // Installed before the model reads, put back when the document goes.
  ScopedInstall<TovraNoteKinds> kinds_;

 public:
  Tovra model{&services};
  TovraSections sections{model};
};

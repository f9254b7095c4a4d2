// The document of the document-format benchmarks: 20,000 notes in a tree of
// three levels, each with a few values and a line of styled text, every tenth
// with a link to the note before it, written to a file in a private temporary
// folder. A real model of the program's notes, with the Qt platform behind it.
#pragma once

#include <filesystem>
#include <memory>

#include "model/document/Hypertext.h"
#include "support/FakeDocumentServices.h"

constexpr int kBenchNotes = 20'000;

struct BenchModel {
  BenchModel();
  FakeDocumentServices services;
  Hypertext model;
};

// Installs the platform and a quiet placard; once, and not where the
// benchmark has made its application already (the program's own set-up).
void SetUpDocumentBench();
// Fills the model with the benchmark's notes and links.
void FillBenchModel(Hypertext& model, int notes = kBenchNotes);
// Fills the model as a person's document might be: containers of twenty notes
// made from three prototypes, a few hundred characters of text and two user
// values each, and as many links as notes, most of them anchored in the text.
void FillLinkedBenchModel(Hypertext& model, int notes);
// The benchmark document, written once; the caller removes its folder.
const std::filesystem::path& BenchDocumentFile();

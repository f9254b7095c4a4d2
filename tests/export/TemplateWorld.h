// The export tests' world: the language tests' document of real notes
// (ProjectsWorld), a fake exporter at the edge, and helpers that export a
// template text for a note and check tables of template text -> output.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/templates/ExportTemplate.h"
#include "export/templates/Exporter.h"
#include "foundation/files/SFile.h"
#include "model/notes/Node.h"
#include "support/ProjectsWorld.h"

// An exporter that answers from fields and converts note text to HTML by
// wrapping it in a paragraph.
class FakeExporter : public Exporter {
 public:
  const Node* exporting = nullptr;
  std::string host = "http://";
  std::string rootPath;
  bool useHTML = true;
  mutable std::vector<std::string> converted;
  std::filesystem::path folder;

  const Node* Exporting() const override { return exporting; }
  std::string Host() const override { return host; }
  bool HasRootPath() const override { return !rootPath.empty(); }
  std::string RootPath() const override { return rootPath; }
  void RootPath(const std::string& path) const override {}
  std::string RelativeURL(const Node* note, const Node* from) const override {
    return "../" + note->Name() + ".html";
  }
  std::string FileNameFor(const Node* note) const override { return note->Name() + ".html"; }
  std::string NameOfFile(const Node* note) const override { return FileNameFor(note); }
  bool CanExport(const Node* note) const override { return true; }
  SFile GetExportFolder() const override { return SFile::NoFile(); }
  bool UseHTML() const override { return useHTML; }
  std::string NoteTextAsHTML(const Node* note, const Node* pageNote,
                             const ExportTemplate* context, long count) const override {
    converted.push_back(note->Name() + " " + std::to_string(count));
    std::string text = note->GetText();
    if (count > 0) text = text.substr(0, static_cast<std::size_t>(count));
    return "<p>" + text + "</p>";
  }
  bool HasChildLinks() const override { return false; }
  bool HasTextLinks() const override { return false; }
  bool HasLinkNames() const override { return false; }
  bool HasBasicLinks() const override { return false; }
  std::string AuxFileName(const Node* note) const override { return "aux.html"; }
  std::string ImageFileName(const Node* note, int index) const override { return {}; }
  std::string ImageLocalFileName(const Node* note, int index) const override { return {}; }
  std::string ImageFileType(const Node* note, int index) const override { return {}; }
  // Opens the file below `folder`; fails while there is none.
  int OpenFileFor(const std::string& path, SFile& file) const override {
    if (folder.empty()) return -1;
    file = SFile::At(folder / path);
    if (const int made = file.CreateFile(0, 0); made != 0) return made;
    return file.Open(2);
  }
  int MakeFile(const std::string& path, unsigned long creator, unsigned long type,
               SFile& file) const override {
    return -1;
  }
};

struct TemplateCase {
  std::string text;
  std::string output;
};

class TemplateWorld : public ProjectsWorld {
 public:
  // The page the template text writes for the note, with the fake exporter.
  std::string Export(const std::string& text, const Node* note) {
    ExportTemplate page(text, &exporter, nullptr);
    std::ostringstream out;
    page.Export(out, note, note, nullptr);
    return out.str();
  }
  // The same with no exporter, as the action language builds templates.
  std::string ExportAlone(const std::string& text, const Node* note) {
    ExportTemplate page(text, nullptr, nullptr);
    std::ostringstream out;
    page.Export(out, note, note, nullptr);
    return out.str();
  }
  void ExpectPages(const Node* note, const std::vector<TemplateCase>& cases) {
    for (const TemplateCase& c : cases) EXPECT_EQ(Export(c.text, note), c.output) << c.text;
  }

  FakeExporter exporter;
};

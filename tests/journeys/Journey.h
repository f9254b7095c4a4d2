// The fixture of the journeys: a person with a user of their own, and what a
// journey reads back from the program and its files.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/windows/LWindow.h"
#include "journeys/Person.h"
#include "model/notes/Node.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/MapPane.h"

class Journey : public testing::Test {
 protected:
  // The notes below the note as the outline shows them: "A(B C) D".
  static std::string Outline(const Node* parent) {
    std::string outline;
    for (const Node* note = parent->Son(); note != nullptr; note = note->Brother()) {
      if (!outline.empty()) outline += " ";
      outline += note->Name();
      if (note->Son() != nullptr) outline += "(" + Outline(note) + ")";
    }
    return outline;
  }

  // Starts the program, whose start screen the answers lined up get past; its
  // only document, or null (and a failure) where a step fails.
  HypertextDoc* StartOnTheDocument() {
    if (!person.Start()) {
      ADD_FAILURE() << "the program did not start";
      return nullptr;
    }
    return person.OnlyDocument();
  }
  // The program started on a new document from the start screen.
  HypertextDoc* StartOnANewDocument() {
    person.WillClickOnStartScreen("Start Lorrimond");
    return StartOnTheDocument();
  }
  // The program started on the file, opened from the start screen.
  HypertextDoc* StartOnTheDocumentOf(const std::filesystem::path& file) {
    WillOpenFromTheStartScreen(file);
    return StartOnTheDocument();
  }

  // As StartOnTheDocument, its only document then switched to the map; the
  // map pane, or null (and a failure) where a step fails.
  MapPane* StartOnTheMap() { return OnTheMap(StartOnTheDocument()); }
  MapPane* StartOnTheMapOfANewDocument() { return OnTheMap(StartOnANewDocument()); }
  MapPane* StartOnTheMapOf(const std::filesystem::path& file) { return OnTheMap(StartOnTheDocumentOf(file)); }
  // The program started on the map of a copy, at that path, of the small test
  // document of designators, opened from the start screen.
  MapPane* StartOnTheMapOfACopy(const std::filesystem::path& file) {
    std::filesystem::copy_file(std::filesystem::path(TEST_DOCUMENTS) / "Designators.lrd", file);
    return StartOnTheMapOf(file);
  }
  MapPane* OnTheMap(const HypertextDoc* document) { return document != nullptr ? person.SwitchToMap() : nullptr; }
  // Top-level notes of those names typed into the outline in front, in order.
  void TypeNotesIntoTheOutline(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      person.Press(Qt::Key_Return);
      person.Type(name);
      person.Press(Qt::Key_Return);
    }
  }
  void WillOpenFromTheStartScreen(const std::filesystem::path& file) {
    person.WillClickOnStartScreen("Open a Document\u2026");
    person.WillChooseFile(file);
  }

  // A note of a small document: its name, where given its place on the map,
  // and any other attributes it holds (name, value).
  struct SmallNote {
    std::string name;
    int x = -1, y = -1;
    std::vector<std::pair<std::string, std::string>> attributes = {};
  };
  // A link of a small document from one of its notes to another, each by its
  // place among the notes (0: the first).
  struct SmallLink {
    std::string name;
    int from, to;
  };
  // A document of the notes under one container named `container`, and of
  // the links between them.
  static std::string SmallDocument(const std::string& container, const std::vector<SmallNote>& notes,
                                   const std::vector<SmallLink>& links = {}) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
        << "<item ID=\"1\" Creator=\"test\" >\n<attribute name=\"Name\" >" << container << "</attribute>\n";
    int id = 1;
    for (const SmallNote& note : notes) {
      out << "<item ID=\"" << ++id << "\" Creator=\"test\" >\n<attribute name=\"Name\" >" << note.name << "</attribute>\n";
      if (note.x >= 0) out << "<attribute name=\"Xpos\" >" << note.x << "</attribute>\n";
      if (note.y >= 0) out << "<attribute name=\"Ypos\" >" << note.y << "</attribute>\n";
      for (const auto& [name, value] : note.attributes) {
        out << "<attribute name=\"" << name << "\" >" << value << "</attribute>\n";
      }
      out << "</item>\n";
    }
    out << "</item>\n";
    if (!links.empty()) {
      out << "<links >\n";
      // The container is item 1; the notes follow from 2.
      for (const SmallLink& link : links) {
        out << "<link name=\"" << link.name << "\" sourceid=\"" << link.from + 2
            << "\" sourcecreator=\"test\" sstart=\"-1\" slen=\"0\" style=\"0\" destid=\"" << link.to + 2
            << "\" destcreator=\"test\" />\n";
      }
      out << "</links>\n";
    }
    out << "</lorrimond>\n";
    return out.str();
  }
  // Writes that document as "<container>.lrd" in the person's files; its path.
  std::filesystem::path WriteSmallDocument(const std::string& container, const std::vector<SmallNote>& notes,
                                           const std::vector<SmallLink>& links = {}) {
    const std::filesystem::path file = person.Files() / (container + ".lrd");
    std::ofstream(file) << SmallDocument(container, notes, links);
    return file;
  }

  // Saves the only document through File > Save As… under the name in the
  // person's files and opens that file again; the document opened, or null
  // (and a failure) where a step fails.
  HypertextDoc* SaveAsAndReopen(const std::string& name) {
    const std::filesystem::path saved = person.Files() / name;
    person.WillChooseFile(saved);
    if (!person.ChooseMenuItem("File", "Save As\u2026") ||
        !Person::WaitUntil([&] { return std::filesystem::exists(saved); })) {
      ADD_FAILURE() << "Save As did not write " << saved;
      return nullptr;
    }
    return person.Reopen(saved);
  }

  static bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }

  // The note's window, opened as a person opens it: a click on the note in the
  // pane, then Note > Open Selected; the window named after the note, once it
  // shows; null (and a failure) when it does not.
  TovraTextSpace* OpenNoteWindow(MapPane& pane, const Node* note) {
    const std::string from = Person::TitleOf(*pane.GetWidget()->window());
    person.WindowNamed(from);
    Person::Click(pane.GetWidget(), Person::NoteOnMap(pane, note));
    if (!person.ChooseMenuItem("Note", "Open Selected")) {
      ADD_FAILURE() << "Note > Open Selected for " << note->Name() << " in " << person.FrontWindowTitle();
      return nullptr;
    }
    QWidget* opened = person.WindowTitled(
        [&from, note](const std::string& title) { return EndsWith(title, note->Name()) && title != from; },
        "of " + note->Name());
    return opened != nullptr ? dynamic_cast<TovraTextSpace*>(LWindow::FetchWindowObject(opened)) : nullptr;
  }

  // A document of two notes, Harbour above Market, and a link of that name
  // from Harbour to Market.
  static std::string HarbourToMarket(const std::string& link) {
    return SmallDocument("Trip", {{"Harbour", 1, 1}, {"Market", 1, 10}}, {{link, 0, 1}});
  }

  static std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
  }

  // What showed in dialogs, so that a failure says what the person saw.
  void TearDown() override {
    if (!HasFailure()) return;
    for (const Person::Shown& shown : person.ShownModally()) {
      std::cerr << "shown: \"" << shown.title << "\" " << shown.Text() << "\n";
    }
  }

  Person person;
};

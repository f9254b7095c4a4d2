// The site the export code tests write: a small document of real notes with
// word profiles, exported through a fake exporter whose file names mirror the
// outline ("Aboutus/Team.html") and whose relative URLs climb from the page
// being written, as the real naming does.
//
//   root
//     Home          text "Welcome to the rose garden"
//     About us
//       Team        text "roses roses roses tulips tulips daisies"
//       History
//       alias of Alpha
//     Projects      Budget-like container of priced notes
//       Alpha       Price 1.5, Done, Status "open", Due 10 May 2024
//       Beta        Price 2, not Done, Status "Open", Due never
//       Gamma       Price 0, Done, Status "closed", Due 2 June 2024
//       (separator without name or text)
//         Delta
//       Hidden      HTMLDontExport
//         Inner
//     Templates
//       Item        template "[^title^]"
//       Loop        template "<^title^>^include(current,Loop)^"
//       Tree        template "(^title^^children(Tree)^)"
//       Here        template "^url(current)^|^url^"
//     Circle
//       alias of Circle
//     Garden        text "rose" 4 times, "tulip" 9 times
//       Bed         text "daisy" 12 times
//
// Links, in order: Alpha to Beta "response" (class, title and frame set),
// Alpha to Gamma "agree", Home's text "Welcome" to Alpha "correspondence",
// Team's "roses" and "tulips" both to Alpha "note", Beta to Alpha untitled,
// Alpha's web link "web" anchored at "Alpha" of its text, Gamma to Alpha
// "prototype".
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "export/TemplateWorld.h"
#include "export/templates/ExportTemplate.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/notes/Node.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/WordProfiles.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"

inline constexpr const char* kSiteDocument = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Status" parent="User" editable="1" type="0" default="" />
<attrib Name="Price" parent="User" editable="1" type="2" default="" />
<attrib Name="Done" parent="User" editable="1" type="4" default="" />
<attrib Name="Due" parent="User" editable="1" type="5" default="" />
<item ID="1" Creator="test" >
<attribute name="Name" >root</attribute>
<item ID="2" Creator="test" >
<attribute name="Name" >Home</attribute>
<text >Welcome to the rose garden</text>
</item>
<item ID="3" Creator="test" >
<attribute name="Name" >About us</attribute>
<item ID="4" Creator="test" >
<attribute name="Name" >Team</attribute>
<text >roses roses roses tulips tulips daisies</text>
</item>
<item ID="5" Creator="test" >
<attribute name="Name" >History</attribute>
</item>
<item ID="16" Creator="test" >
<attribute name="Alias" >7</attribute>
</item>
</item>
<item ID="6" Creator="test" >
<attribute name="Name" >Projects</attribute>
<item ID="7" Creator="test" >
<attribute name="Name" >Alpha</attribute>
<text >Alpha grows roses</text>
<attribute name="Price" >1.5</attribute>
<attribute name="Done" >true</attribute>
<attribute name="Status" >open</attribute>
<attribute name="Due" >2024-05-10T12:00:00+00:00</attribute>
</item>
<item ID="8" Creator="test" >
<attribute name="Name" >Beta</attribute>
<attribute name="Price" >2</attribute>
<attribute name="Done" >false</attribute>
<attribute name="Status" >Open</attribute>
<attribute name="Due" >never</attribute>
</item>
<item ID="9" Creator="test" >
<attribute name="Name" >Gamma</attribute>
<attribute name="Price" >0</attribute>
<attribute name="Done" >true</attribute>
<attribute name="Status" >closed</attribute>
<attribute name="Due" >2024-06-02T12:00:00+00:00</attribute>
</item>
<item ID="10" Creator="test" >
<attribute name="Name" ></attribute>
<attribute name="Separator" >true</attribute>
<item ID="11" Creator="test" >
<attribute name="Name" >Delta</attribute>
</item>
</item>
<item ID="12" Creator="test" >
<attribute name="Name" >Hidden</attribute>
<attribute name="HTMLDontExport" >true</attribute>
<item ID="17" Creator="test" >
<attribute name="Name" >Inner</attribute>
</item>
</item>
</item>
<item ID="13" Creator="test" >
<attribute name="Name" >Templates</attribute>
<item ID="14" Creator="test" >
<attribute name="Name" >Item</attribute>
<attribute name="IsTemplate" >true</attribute>
<text >[^title^]</text>
</item>
<item ID="15" Creator="test" >
<attribute name="Name" >Loop</attribute>
<attribute name="IsTemplate" >true</attribute>
<text >&lt;^title^&gt;^include(current,Loop)^</text>
</item>
<item ID="18" Creator="test" >
<attribute name="Name" >Tree</attribute>
<attribute name="IsTemplate" >true</attribute>
<text >(^title^^children(Tree)^)</text>
</item>
<item ID="21" Creator="test" >
<attribute name="Name" >Here</attribute>
<attribute name="IsTemplate" >true</attribute>
<text >^url(current)^|^url^</text>
</item>
</item>
<item ID="19" Creator="test" >
<attribute name="Name" >Circle</attribute>
<item ID="20" Creator="test" >
<attribute name="Alias" >19</attribute>
</item>
</item>
<item ID="22" Creator="test" >
<attribute name="Name" >Garden</attribute>
<text >rose rose rose rose tulip tulip tulip tulip tulip tulip tulip tulip tulip</text>
<item ID="23" Creator="test" >
<attribute name="Name" >Bed</attribute>
<text >daisy daisy daisy daisy daisy daisy daisy daisy daisy daisy daisy daisy</text>
</item>
</item>
</item>
<links >
<link name="response" sourceid="7" sourcecreator="test" sstart="-1" slen="0" style="0" destid="8" destcreator="test" class="hot" title="Say &quot;hi&quot;" target="_blank" />
<link name="agree" sourceid="7" sourcecreator="test" sstart="-1" slen="0" style="0" destid="9" destcreator="test" />
<link name="correspondence" sourceid="2" sourcecreator="test" sstart="0" slen="7" style="0" destid="7" destcreator="test" />
<link name="note" sourceid="4" sourcecreator="test" sstart="0" slen="5" style="0" destid="7" destcreator="test" />
<link name="note" sourceid="4" sourcecreator="test" sstart="18" slen="6" style="0" destid="7" destcreator="test" />
<link name="" sourceid="8" sourcecreator="test" sstart="-1" slen="0" style="0" destid="7" destcreator="test" />
<link name="web" sourceid="7" sourcecreator="test" sstart="0" slen="5" style="0" destid="1" destcreator="test" URL="https://example.org/a?b=&quot;c&quot;" />
<link name="prototype" sourceid="9" sourcecreator="test" sstart="-1" slen="0" style="0" destid="7" destcreator="test" />
</links>
</lorrimond>
)";

// Pages named after the outline: each note's name without blanks, inside the
// folders of its ancestors below the root.
class SiteExporter : public FakeExporter {
 public:
  bool childLinks = true;

  bool HasRootPath() const override { return rootSet_; }
  std::string RootPath() const override { return root_; }
  void RootPath(const std::string& path) const override {
    root_ = path;
    rootSet_ = true;
  }
  // A new page starts without a root path.
  void Start(const Node* page) {
    exporting = page;
    root_.clear();
    rootSet_ = false;
  }
  std::string FileNameFor(const Node* note) const override {
    return Folder(note) + NameOfFile(note);
  }
  std::string NameOfFile(const Node* note) const override {
    std::string name;
    for (const char c : note->Name()) {
      if (c != ' ') name += c;
    }
    return name + ".html";
  }
  std::string RelativeURL(const Node* note, const Node* from) const override {
    if (note == from) return "#";
    std::string climb;
    const std::string folder = from != nullptr ? Folder(from) : std::string();
    for (const char c : folder) {
      if (c == '/') climb += "../";
    }
    return climb + FileNameFor(note);
  }
  bool HasChildLinks() const override { return childLinks; }

 private:
  // "Aboutus/" for a child of About us; empty for a top-level note.
  std::string Folder(const Node* note) const {
    std::string folder;
    for (const Node* above = note->Father(); above != nullptr && above->Father() != nullptr;
         above = above->Father()) {
      folder = NameOfFile(above).substr(0, NameOfFile(above).size() - 5) + "/" + folder;
    }
    return folder;
  }

  mutable std::string root_;
  mutable bool rootSet_ = false;
};

class SiteWorld {
 public:
  SiteWorld() { AgentActionLanguage::Install(); }

  // The page the template text writes as the note's own page.
  std::string Page(const std::string& text, const Node* note) {
    exporter.Start(note);
    ExportTemplate page(text, &exporter, nullptr);
    std::ostringstream out;
    page.Export(out, note, note, nullptr);
    return out.str();
  }
  void ExpectPages(const Node* note, const std::vector<TemplateCase>& cases) {
    for (const TemplateCase& c : cases) EXPECT_EQ(Page(c.text, note), c.output) << c.text;
  }
  // The condition tested by an if: "T" when true, else "F".
  std::string Truth(const std::string& condition, const Node* note) {
    return Page("^if(" + condition + ")^T^else^F^endif^", note);
  }

  // The notes keep the engine's profiles: the engine goes after them.
  ScopedInstall<LynxProfiles, WordProfiles> engine;
  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  ReadDocument document{kSiteDocument};
  Node &root = document.Root(), &home = document.Note("Home"), &about = document.Note("About us"),
       &team = document.Note("Team"), &history = document.Note("History"),
       &projects = document.Note("Projects"), &alpha = document.Note("Alpha"),
       &beta = document.Note("Beta"), &gamma = document.Note("Gamma"),
       &separator = *gamma.Brother(), &delta = document.Note("Delta"),
       &hidden = document.Note("Hidden"), &alias = *history.Brother(),
       &circle = document.Note("Circle"), &garden = document.Note("Garden"),
       &bed = document.Note("Bed");
  SiteExporter exporter;
};

// A document of real notes for the tests of the document format: a real model
// with the attributes the format carries, the program's preferences, links
// that keep their style and class, test notes of the special kinds (agents,
// adornments with a picture, aliases), and fakes of the colour, stamp and
// link-type tables and of the saved windows.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/DocumentSections.h"
#include "document/DocumentWindows.h"
#include "document/NoteKinds.h"
#include "document/ProgressPlacard.h"
#include "document/TovraReader.h"
#include "document/TovraWriter.h"
#include "foundation/xml/XMLItem.h"
#include "model/attributes/Props.h"
#include "model/content/Picture.h"
#include "model/document/Hypertext.h"
#include "model/document/MacroList.h"
#include "model/links/Link.h"
#include "model/notes/CNode.h"
#include "model/records/QnsLink.h"
#include "model/values/Value.h"
#include "prefs/PrefsTest.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/FakeDocumentServices.h"
#include "support/ScopedInstall.h"

namespace format_test {

// The program's links keep their own style and CSS class.
class FormatLink : public QnsLink {
 public:
  explicit FormatLink(const LinkRecord& record) : QnsLink(record) {}
  LinkStyle GetStyleImmediate() const override { return style_; }
  void SetStyle(const LinkStyle& style) override { style_ = style; }
  std::string GetCSSClass() const override { return cssClass_; }
  void SetCSSClass(const std::string& cssClass) override { cssClass_ = cssClass; }

 private:
  LinkStyle style_;
  std::string cssClass_;
};

class TestAgent : public CNode {
 public:
  TestAgent(Node* parent, Node* after) : CNode("", parent, after, 0, 0) {}
  std::string XMLKind() const override { return "agent"; }
  bool IsAgent() const override { return true; }
  bool CanBeAliased() const override { return false; }
};

class TestAdornment : public CNode {
 public:
  TestAdornment(Node* parent, Node* after) : CNode("", parent, after, 0, 0) {}
  std::string XMLKind() const override { return "adornment"; }
  bool IsAdornment() const override { return true; }
  std::unique_ptr<Picture> GetPicture() const override {
    return picture_.Size() != 0 ? std::make_unique<Picture>(picture_) : nullptr;
  }
  void ForPicture(const Picture& picture) override { picture_ = picture; }

 private:
  Picture picture_;
};

// Stands for its original, whose number its "Alias" holds.
class TestAlias : public CNode {
 public:
  explicit TestAlias(Node* original)
      : CNode("", original->Father(), original, 0, 0), original_(original) {
    SetUnsigned("Alias", original->GetID().GetID());
  }
  bool IsAlias() const override { return true; }
  Node* GetOriginal() override { return original_; }
  const Node* GetOriginal() const override { return original_; }
  std::string Name() const override { return original_->Name(); }

 private:
  Node* original_;
};

class TestNoteKinds : public NoteKinds {
 public:
  Node* MakeAgent(Node* parent, Node* after) override { return new TestAgent(parent, after); }
  Node* MakeAdornment(Node* parent, Node* after) override {
    return new TestAdornment(parent, after);
  }
  Node* MakeAlias(Node* original) override {
    return original->CanBeAliased() ? new TestAlias(original->GetOriginal()) : nullptr;
  }
};

// Colours, stamps and link types as plain tables.
class FakeSections : public DocumentSections {
 public:
  std::map<std::string, PColor> colors;
  std::vector<StampEntry> stamps;
  std::map<std::string, LinkTypeEntry> linkTypes;
  int checks = 0;

  bool HasColorTable() const override { return true; }
  std::vector<NamedColor> Colors() const override {
    std::vector<NamedColor> list;
    for (const auto& [name, color] : colors) list.push_back({name, color});
    return list;
  }
  void AddColor(const XMLItem& element) override {
    colors[element.Get("name")] = element.GetColor("color");
  }
  std::vector<StampEntry> Stamps() const override { return stamps; }
  void ClearStamps() override { stamps.clear(); }
  void AddStamp(const XMLItem& element) override {
    stamps.push_back({element.Get("name"), element.Get("attribute"), element.Text()});
  }
  bool HasLinkTypes() const override { return true; }
  std::vector<LinkTypeEntry> LinkTypes() const override {
    std::vector<LinkTypeEntry> list;
    for (const auto& [name, type] : linkTypes) list.push_back(type);
    return list;
  }
  void ResetLinkTypes() override { linkTypes.clear(); }
  void AddLinkType(const XMLItem& element) override {
    LinkTypeEntry type;
    type.name = element.Get("name");
    type.label = element.Has("label") ? element.Get("label") : type.name;
    type.visible = !element.Has("visible") || element.GetBoolean("visible");
    type.showLabel = !element.Has("showLabel") || element.GetBoolean("showLabel");
    type.color = element.GetColor("color");
    type.colorString = element.Get("colorString");
    type.style = element.GetLong("style");
    linkTypes[type.name] = type;
  }
  void Check(Hypertext&) override { ++checks; }
};

// The windows to save, and those restored.
class FakeWindows : public DocumentWindows {
 public:
  std::vector<SavedWindow> open;
  std::vector<SavedWindow> restored;

  std::vector<SavedWindow> WindowsToSave() const override { return open; }
  bool RestoreWindow(const SavedWindow& window) override {
    restored.push_back(window);
    return true;
  }
};

// Records the placards made and what each was told.
struct PlacardLog {
  std::vector<std::string> titles;
  std::vector<std::pair<int, int>> ranges;
  std::vector<int> bumps;
  int made = 0;
};

class RecordingPlacard : public ProgressPlacard {
 public:
  explicit RecordingPlacard(PlacardLog& log) : log_(log) { ++log_.made; }
  void SetTitle(const std::string& title) override { log_.titles.push_back(title); }
  void SetRange(std::int32_t low, std::int32_t high) override {
    log_.ranges.emplace_back(low, high);
  }
  void Bump(std::int32_t delta) override { log_.bumps.push_back(delta); }

 private:
  PlacardLog& log_;
};

// The program's model as far as the format goes: macros kept, links of the
// program's kind, prototype links caching the prototype.
class FormatModel : public Hypertext {
 public:
  explicit FormatModel(DocumentServices* document) : Hypertext(document) { FillCatalogue(); }
  bool IsTovra() const override { return true; }
  std::string GetMacro(const std::string& name) override { return Macros().Get(name); }
  bool SetMacro(const std::string& name, const std::string& text) override {
    Macros()[name] = text;
    return true;
  }
  std::unique_ptr<Link> CreateLink(const LinkRecord& record) override {
    return std::make_unique<FormatLink>(record);
  }
  void LinkAdded(Link* link) override {
    if (link->IsPrototype() && link->DestNode() != nullptr) {
      link->DestNode()->SetPrototypeCache(link);
    }
  }
  void LinkRemoved(Link* link) override {
    if (link->IsPrototype() && link->DestNode() != nullptr) link->DestNode()->ClearPrototypeCache();
  }

 private:
  void FillCatalogue() {
    Props& props = *Attributes();
    struct Entry {
      const char* name;
      const char* category;
      int type;
      bool inherits;
    };
    const Entry entries[] = {
        {"ID", "System", Value::kUnsigned, false},
        {"Creator", "System", Value::kText, false},
        {"Alias", "System", Value::kUnsigned, false},
        {"Width", "System", Value::kNumber, true},
        {"Height", "System", Value::kNumber, true},
        {"IsPrototype", "System", Value::kBoolean, true},
        {"Words", "User", Value::kText, true},
        {"Cost", "User", Value::kNumber, true},
        {"Done", "User", Value::kBoolean, true},
        {"Due", "User", Value::kDate, true},
        {"Shade", "User", Value::kColor, true},
        {"Place", "User", Value::kRectangle, true},
        {"Source", "User", Value::kFile, true},
        {"Tags", "User", Value::kSet, true},
        {"Count", "User", Value::kUnsigned, true},
        {"Home", "User", Value::kURL, true},
    };
    for (const Entry& entry : entries) {
      Attribute* made = props.CreateBasicAttribute(entry.name, entry.category, true, entry.type);
      if (made != nullptr) made->CanInherit(entry.inherits);
    }
    props.CreatePrototypeAttribute("Prototype", "System");
    // As the program's model has them: never taken from a prototype.
    for (const char* name : {"Xpos", "Ypos", "Created", "Modified"}) {
      props.GetAttribute(name)->CanInherit(false);
    }
    for (const char* name : {"ID", "Alias", "Count"}) props.GetAttribute(name)->SetDefault("0");
    props.GetAttribute("Cost")->SetDefault("1.5");
    props.GetAttribute("Words")->SetDefault("line one\rline two \"quoted\"");
  }
};

// One document: its preferences, its object, its model and tables.
struct Document {
  Document() {
    prefs = TovraPrefs::Create(nullptr);
    services.real = prefs.get();
    model = std::make_unique<FormatModel>(&services);
  }

  class Services : public FakeDocumentServices {
   public:
    const DocumentPrefs& GetPreferences() const override { return *real; }
    DocumentPrefs& GetEditablePreferences() override { return *real; }
    Prefs* real = nullptr;
  };

  Node& Root() const { return *model->Root(); }
  // The whole document as the writer writes it.
  std::string Written() {
    TovraWriter writer(*model, &sections, &windows);
    std::ostringstream out;
    writer.Write(out);
    return out.str();
  }
  // Reads text as a whole document into this (empty) document.
  bool Read(const std::string& text) {
    TovraReader reader(model->Root(), nullptr, true);
    Attach(reader);
    return reader.Parse(text);
  }
  void Attach(TovraReader& reader) {
    reader.SetSections(&sections);
    reader.SetWindows(&windows);
    reader.SetPreferences(prefs.get());
  }
  Node* Named(const std::string& name) const { return model->FindNodeNamed(name); }

  std::unique_ptr<Prefs> prefs;
  Services services;
  std::unique_ptr<FormatModel> model;
  FakeSections sections;
  FakeWindows windows;
};

// A note made under the parent (the root when none), last among its children.
inline Node* Add(Document& document, const std::string& name, Node* parent = nullptr) {
  if (parent == nullptr) parent = document.model->Root();
  Node* note = CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, false);
  note->SetName(name);
  return note;
}

// Tests of the format: a user of their own, the Qt application fonts need, the
// test note kinds and a placard that records.
class FormatTest : public PrefsTest {
 protected:
  FormatTest() {
    previousPlacard_ =
        ProgressPlacard::Install([this] { return std::make_unique<RecordingPlacard>(placards); });
  }
  ~FormatTest() override { ProgressPlacard::Install(std::move(previousPlacard_)); }

  PlacardLog placards;

 private:
  ScopedInstall<TestNoteKinds> kinds_;
  ProgressPlacard::Maker previousPlacard_;
};

}  // namespace format_test

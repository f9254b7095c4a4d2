#include "document/TovraWriter.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <unordered_map>
#include <unordered_set>

#include "document/DocumentSections.h"
#include "document/DocumentWindows.h"
#include "document/ProgressPlacard.h"
#include "foundation/text/Base64.h"
#include "foundation/files/SFile.h"
#include "foundation/drawing/SFont.h"
#include "foundation/files/SafeSave.h"
#include "model/attributes/Attribute.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/document/MacroList.h"
#include "model/notes/Node.h"
#include "model/notes/NodeID.h"
#include "model/content/Picture.h"
#include "model/attributes/Props.h"
#include "model/content/ScriptingPolicy.h"
#include "foundation/text/NumberText.h"
#include "prefs/AbstractPrefs.h"
#include "prefs/Prefs.h"

namespace {
constexpr const char* kRoot = "lorrimond";
// The permission bits of a new document: readable by all, as the umask allows.
constexpr mode_t kNewDocumentMode = 0666;

constexpr std::size_t kCacheLine = 64;

// Asks for the bytes ahead of their use.
void FetchBytes(const void* start, std::size_t size) {
  const char* bytes = static_cast<const char*>(start);
  for (std::size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
}

// Markup of short pieces made in place and handed over whole: each piece
// appended alone costs a call and a check for room. The line is made in `room`,
// which is grown to `most` bytes first, the most the caller's pieces can take.
class MarkupLine {
 public:
  MarkupLine(std::string& room, std::size_t most) {
    if (room.size() < most) room.resize(most);
    start_ = at_ = room.data();
  }
  MarkupLine& Add(std::string_view piece) {
    std::memcpy(at_, piece.data(), piece.size());
    at_ += piece.size();
    return *this;
  }
  // name="value" and a space, as XMLWriter puts a value that needs no escaping.
  MarkupLine& Put(std::string_view name, std::string_view value) {
    return Add(name).Add("=\"").Add(value).Add("\" ");
  }
  MarkupLine& Put(std::string_view name, std::integral auto number) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    return Put(name, std::string_view(digits, std::size_t(end - digits)));
  }
  MarkupLine& PutBoolean(std::string_view name, bool flag) { return Put(name, flag ? "1" : "0"); }
  std::string_view Text() const { return {start_, std::size_t(at_ - start_)}; }

 private:
  char* start_;
  char* at_;
};

// The most `<`, a blank and `ID="number" ` take.
constexpr std::size_t kNumberRoom = 40;

// The end tag of a value.
constexpr std::string_view kValueEnd = "</attribute>\n";

// The most a style run's line takes besides its font: the names, nine values
// of at most 21 bytes each, quotes and blanks.
constexpr std::size_t kStyleLineRoom = 320;

// Where each note lies in the tree's preorder, for sorting a selection.
std::unordered_map<const Node*, std::size_t> TreeOrder(const Node* root) {
  std::unordered_map<const Node*, std::size_t> order;
  std::size_t place = 0;
  for (const Node* note = root; note != nullptr; note = note->Next()) order[note] = place++;
  return order;
}

// Notes and everything below them. Asked once for each note and link of a
// clip of thousands, so it walks up from the note instead of down each tree.
class Subtrees {
 public:
  Subtrees() = default;
  explicit Subtrees(const NodeVector& tops) : tops_(tops.begin(), tops.end()) {}
  void Add(const Node* top) { tops_.insert(top); }
  bool Hold(const Node* note) const {
    for (; note != nullptr; note = note->Father()) {
      if (tops_.count(note) != 0) return true;
    }
    return false;
  }

 private:
  std::unordered_set<const Node*> tops_;
};
}  // namespace

TovraWriter::TovraWriter(Hypertext& model, const DocumentSections* sections,
                         const DocumentWindows* windows)
    : model_(model), sections_(sections), windows_(windows) {}

TovraWriter::~TovraWriter() = default;

int TovraWriter::Write(SFile& file) {
  placard_ = ProgressPlacard::Make();
  placard_->SetTitle("Saving " + file.Name());
  placard_->SetRange(0, std::int32_t(model_.CellCount() + 8));
  bumpCount_ = 0;
  const std::filesystem::path& path = file.GetSpecifier();
  // Room for a block and the note that crosses its end: the text goes to the
  // file block by block as it is made.
  SafeSave::Buffer saving(path, SafeSave::ModeFor(path, kNewDocumentMode),
                          2 * SafeSave::Buffer::kBlockSize);
  std::ostream out(&saving);
  // The stream's buffer is that text, so pieces may go straight onto it.
  AppendStraightTo(&saving.Text());
  saving_ = &saving;
  try {
    Write(out);
  } catch (...) {
    AppendStraightTo(nullptr);
    saving_ = nullptr;
    throw;
  }
  AppendStraightTo(nullptr);
  saving_ = nullptr;
  saving.Commit();
  file.SetLocation(path);
  placard_.reset();
  return 0;
}

std::ostream& TovraWriter::Write(std::ostream& out) {
  Begin(out);
  WriteAttributes(out);
  WriteColorTable(out);
  WriteStamps(out);
  WriteLinkTypes(out);
  Bump(1);
  std::uint64_t counter = 0;
  WriteNodes(out, model_.Root(), counter);
  WriteLinks(out);
  WriteMacros(out);
  WritePreferences(out);
  WriteWindows(out);
  if (placard_ != nullptr) placard_->Bump(1);
  End(out);
  out.flush();
  return out;
}

void TovraWriter::ToClip(std::ostream& out, const Node* note) {
  if (note == nullptr) return;
  note = note->GetOriginal();
  if (note == nullptr) return;
  Begin(out);
  std::uint64_t counter = NodeID::NextFreeNumber();
  // Taking the number keeps it from every later note.
  NodeID taken(counter, std::string());
  idMap_.clear();
  std::uint64_t numbering = counter;
  NumberForClip(note, numbering);
  WriteNode(out, note, counter);
  WriteLinks(out, note);
  End(out);
}

void TovraWriter::ToClip(std::ostream& out, const NodeVector& notes) {
  std::vector<Node*> sorted(notes.begin(), notes.end());
  std::erase(sorted, nullptr);
  const auto order = TreeOrder(model_.Root());
  auto place = [&order](const Node* note) {
    auto found = order.find(note);
    return found != order.end() ? found->second : order.size();
  };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const Node* a, const Node* b) { return place(a) < place(b); });
  NodeVector kept;
  Subtrees keptTrees;
  for (Node* note : sorted) {
    if (keptTrees.Hold(note)) continue;
    kept.Add(note);
    keptTrees.Add(note);
  }
  Begin(out);
  idMap_.clear();
  std::uint64_t numbering = NodeID::NextFreeNumber();
  for (const Node* note : kept) {
    NumberForClip(note, numbering);
    ++numbering;
  }
  std::uint64_t counter = NodeID::NextFreeNumber();
  for (const Node* note : kept) {
    WriteNode(out, note, counter);
    ++counter;
  }
  WriteLinks(out, notes);
  End(out);
}

void TovraWriter::Begin(std::ostream& out) {
  XMLHeader(out);
  Open(out, kRoot);
  Put(out, "version", kVersion);
  Put(out, "revision", kRevision);
  Put(out, "savedBy", Prefs::ProgramVersion());
  EndTag(out);
}

void TovraWriter::End(std::ostream& out) {
  Close(out, kRoot);
}

void TovraWriter::Bump(int count) {
  bumpCount_ += count;
  if (bumpCount_ < kBumpStep) return;
  bumpCount_ = 0;
  if (placard_ != nullptr) placard_->Bump(kBumpStep);
}

void TovraWriter::WriteNodes(std::ostream& out, const Node* note, std::uint64_t& counter) {
  for (; note != nullptr; note = note->Brother()) WriteNode(out, note, counter);
}

bool TovraWriter::IsWritten(const Node* note) {
  if (note == nullptr || note->IsHidden()) return false;
  if (!note->IsAlias()) return true;
  const Node* original = note->GetOriginal();
  return original != nullptr && original != note && !original->IsHidden();
}

void TovraWriter::NumberForClip(const Node* note, std::uint64_t& counter) {
  if (!IsWritten(note)) return;
  idMap_[note->GetID().GetID()] = counter++;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    NumberForClip(child, counter);
  }
}

std::uint64_t TovraWriter::Renumbered(std::uint64_t number) const {
  auto found = idMap_.find(number);
  return found != idMap_.end() ? found->second : number;
}

std::uint64_t TovraWriter::NumberOf(const Node* note) const {
  return Renumbered(note->GetID().GetID());
}

void TovraWriter::WriteNode(std::ostream& out, const Node* note, std::uint64_t& counter) {
  Bump(1);
  if (saving_ != nullptr) saving_->Drain();
  // The note written next, most often, is fetched in steps while this one is
  // written (the note itself one note earlier still): where its values are
  // listed, the list, then the values.
  const Node* next = Following(note);
  if (next != nullptr) {
    __builtin_prefetch(Following(next));
    FetchValueList(next);
  }
  if (!IsWritten(note)) return;
  const std::string kind = note->XMLKind();
  MarkupLine start(line_, kind.size() + kNumberRoom);
  start.Add("<").Add(kind).Add(" ").Put("ID", counter != 0 ? counter++ : note->GetID().GetID());
  PutMarkup(out, start.Text());
  // The identity's creator: the one links and windows refer to.
  Put(out, "Creator", note->GetID().GetCreator());
  const Node* prototype = note->GetPrototype();
  if (prototype != nullptr && !prototype->IsHidden() && !note->IsAlias()) {
    Put(out, "proto", prototype->Name());
  }
  EndTag(out);
  WriteValues(out, note);
  if (next != nullptr) FetchValueEntries(next);
  if (note->HasText() && !note->IsAlias()) WriteContent(out, note);
  WriteScript(out, note);
  if (next != nullptr) FetchValues(next);
  if (note->Son() != nullptr) WriteNodes(out, note->Son(), counter);
  WriteAdornmentPicture(out, note);
  Close(out, kind);
}

const Node* TovraWriter::Following(const Node* note) {
  return note->Son() != nullptr ? note->Son() : note->Brother();
}

void TovraWriter::FetchValueList(const Node* note) {
  FetchBytes(&note->Properties(), sizeof(Node::PropertyMap));
}

void TovraWriter::FetchValueEntries(const Node* note) {
  const Node::PropertyMap& values = note->Properties();
  FetchBytes(values.begin(), values.size() * sizeof(Node::Property));
}

void TovraWriter::FetchValues(const Node* note) {
  for (const Node::Property& entry : note->Properties()) __builtin_prefetch(entry.second);
}

void TovraWriter::WriteValues(std::ostream& out, const Node* note) {
  FetchValues(note);
  // The values are kept by name, so that a file reads back to the same text
  // however its definitions came to be made.
  std::size_t skip = kValueEnd.size();
  for (const Node::Property& entry : note->Properties()) {
    if (!note->NeedToWrite(entry)) continue;
    PutMarkup(out, std::string_view(ValueJoint(entry.first)).substr(skip));
    skip = 0;
    PutText(out, ValueText(entry.first, *entry.second));
  }
  if (skip == 0) PutMarkup(out, kValueEnd);
}

const std::string& TovraWriter::ValueText(const Attribute* definition, const Value& value) {
  // A text value is escaped from where it is kept, without a copy.
  const std::string* kept = value.KeptText();
  if (kept != nullptr && idMap_.empty()) return *kept;
  valueText_.clear();
  value.AppendXML(valueText_);
  // An alias of a copied note follows its original's new number.
  if (!idMap_.empty() && definition->Name() == "Alias") {
    std::uint64_t original = 0;
    std::from_chars(valueText_.data(), valueText_.data() + valueText_.size(), original);
    valueText_ = NumberText::WriteUnsigned(Renumbered(original));
  }
  return valueText_;
}

const std::string& TovraWriter::ValueJoint(const Attribute* definition) {
  // Definitions made one after another lie a few cache lines apart: a
  // multiplicative hash spreads them over the table where their low bits would not.
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
  const std::uint64_t hash = std::uint64_t(reinterpret_cast<std::uintptr_t>(definition)) * kSpread;
  RecentJoint& recent = recentJoints_[(hash >> 32) % recentJoints_.size()];
  if (recent.definition == definition) return *recent.joint;
  auto found = valueJoints_.find(definition);
  if (found == valueJoints_.end()) {
    const std::string joint =
        std::string(kValueEnd) + "<attribute " + AttributeText("name", definition->Name()) + '>';
    found = valueJoints_.emplace(definition, joint).first;
  }
  recent = {definition, &found->second};
  return found->second;
}

void TovraWriter::WriteContent(std::ostream& out, const Node* note) {
  // The text is escaped from where the note keeps it, without a copy.
  const Content& content = note->GetContent();
  PutMarkup(out, "<text >");
  PutText(out, content.GetText());
  PutMarkup(out, "</text>\n");
  if (content.HasStyle()) WriteStyles(out, content);
  if (content.HasRTF()) {
    Open(out, "rtf");
    EndTag(out, true);
    PutText(out, content.GetRTF());
    Close(out, "rtf");
  } else {
    WritePictures(out, content);
  }
  const std::vector<TextSpan> spans = content.GetStrike();
  if (spans.empty()) return;
  Open(out, "strike");
  EndTag(out, true);
  for (const TextSpan& span : spans) out << span.Start() << ' ' << span.Length() << ' ';
  Close(out, "strike");
}

void TovraWriter::WriteScript(std::ostream& out, const Node* note) {
  const ScriptingPolicy* policy = note->GetScriptingPolicy();
  const Bytes* script = policy != nullptr ? policy->GetScript() : nullptr;
  if (script == nullptr) return;
  Open(out, "script");
  EndTag(out, true);
  Base64::Encode(out, script);
  Close(out, "script");
}

void TovraWriter::WriteAdornmentPicture(std::ostream& out, const Node* note) {
  const std::unique_ptr<Picture> picture = note->GetPicture();
  if (picture == nullptr) return;
  Open(out, "picture");
  EndTag(out, true);
  Base64::Encode(out, &picture->Data());
  Close(out, "picture");
}

void TovraWriter::WriteAttributes(std::ostream& out) {
  WriteAttributes(out, model_.Attributes()->Root());
}

void TovraWriter::WriteAttributes(std::ostream& out, const Attribute* definition) {
  for (; definition != nullptr; definition = definition->Brother()) {
    if (!definition->IsValid() || definition->IsHidden()) continue;
    WriteAttribute(out, definition);
    if (definition->Son() != nullptr) WriteAttributes(out, definition->Son());
    Close(out, "attrib");
  }
}

void TovraWriter::WriteAttribute(std::ostream& out, const Attribute* definition) {
  Open(out, "attrib");
  Put(out, "Name", definition->Name());
  if (!definition->IsRoot()) Put(out, "parent", definition->Father()->Name());
  PutBoolean(out, "editable", definition->IsEditable());
  PutBoolean(out, "visibleInEditor", definition->VisibleInEditor());
  if (definition->IsPreferenceAttribute())
    PutUnsigned(out, "kind", unsigned(definition->GetKind()));
  if (definition->GetType() != 0) PutUnsigned(out, "type", unsigned(definition->GetType()));
  if (definition->IsSequential()) PutBoolean(out, "sequential", true);
  if (!definition->CanInherit()) PutBoolean(out, "canInherit", false);
  Put(out, "default", definition->GetDefaultValueAsXML(&model_));
  EndTag(out);
}

void TovraWriter::WriteColorTable(std::ostream& out) {
  if (sections_ == nullptr || !sections_->HasColorTable()) return;
  Open(out, "colors");
  EndTag(out);
  for (const DocumentSections::NamedColor& entry : sections_->Colors()) {
    Open(out, "color");
    Put(out, "name", entry.name);
    Put(out, "color", entry.color.Channels());
    Close(out);
  }
  Close(out, "colors");
}

void TovraWriter::WriteStamps(std::ostream& out) {
  if (!model_.IsTovra()) return;
  Open(out, "menu");
  Put(out, "name", "Value");
  Put(out, "kind", "stamps");
  EndTag(out);
  if (sections_ != nullptr) {
    for (const DocumentSections::StampEntry& stamp : sections_->Stamps()) {
      Open(out, "stamp");
      Put(out, "name", stamp.name);
      Put(out, "attribute", stamp.attribute);
      EndTag(out, true);
      PutText(out, stamp.action);
      Close(out, "stamp");
    }
  }
  Close(out, "menu");
}

void TovraWriter::WriteLinkTypes(std::ostream& out) {
  if (sections_ == nullptr || !sections_->HasLinkTypes()) return;
  Open(out, "linkTypes");
  EndTag(out);
  for (const DocumentSections::LinkTypeEntry& type : sections_->LinkTypes()) {
    Open(out, "linkType");
    Put(out, "name", type.name);
    if (type.label != type.name) Put(out, "label", type.label);
    PutBoolean(out, "visible", type.visible);
    PutBoolean(out, "showLabel", type.showLabel);
    Put(out, "color", type.color.Channels());
    Put(out, "colorString", type.colorString);
    Put(out, "style", type.style);
    Close(out);
  }
  Close(out, "linkTypes");
}

void TovraWriter::WriteMacros(std::ostream& out) {
  if (!model_.IsTovra()) return;
  Open(out, "macros");
  EndTag(out);
  for (const auto& [name, text] : model_.GetMacros()) {
    Open(out, "macro");
    Put(out, "name", name);
    EndTag(out, true);
    PutText(out, text);
    Close(out, "macro");
  }
  Close(out, "macros");
}

void TovraWriter::WritePreferences(std::ostream& out) {
  // The font map names the fonts of the text this file holds.
  model_.UpdateFontmap();
  const auto* prefs = dynamic_cast<const AbstractPrefs*>(&model_.GetPreferences());
  if (prefs != nullptr) prefs->ToXML(out);
}

void TovraWriter::WriteWindows(std::ostream& out) {
  Open(out, "windows");
  EndTag(out);
  if (windows_ != nullptr) {
    for (const SavedWindow& window : windows_->WindowsToSave()) WriteWindow(out, window);
  }
  Close(out, "windows");
}

void TovraWriter::WriteWindow(std::ostream& out, const SavedWindow& window) {
  if (window.kind.empty()) return;
  Open(out, "window");
  if (window.note != nullptr) {
    PutUnsigned(out, "ID", window.note->GetID().GetID());
    Put(out, "Creator", window.note->GetID().GetCreator());
  }
  Put(out, "type", window.kind);
  if (window.frame.has_value()) Put(out, "bounds", *window.frame);
  Put(out, "x", window.x);
  Put(out, "y", window.y);
  Put(out, "scale", window.scale);
  if (window.checkbox) PutBoolean(out, "checkbox", true);
  if (!window.columns.empty()) Put(out, "columns", window.columns);
  if (window.split != 0) Put(out, "split", window.split);
  WriteIDList(out, "expanded", window.expanded);
  WriteIDList(out, "collapsed", window.collapsed);
  Close(out);
}

void TovraWriter::WriteIDList(std::ostream& out, const char* name, const NodeVector& notes) {
  std::string list;
  for (const Node* note : notes) {
    if (note != nullptr) list += NumberText::WriteUnsigned(note->GetID().GetID()) + ' ';
  }
  if (!list.empty()) Put(out, name, list);
}

template <typename Keep>
void TovraWriter::WriteLinksWhere(std::ostream& out, Keep keep) {
  Open(out, "links");
  EndTag(out);
  for (const Link* link : model_.Links()->All()) {
    if (keep(link)) WriteLink(out, link);
  }
  Close(out, "links");
}

void TovraWriter::WriteLinks(std::ostream& out) {
  WriteLinksWhere(out, [](const Link*) { return true; });
}

void TovraWriter::WriteLinks(std::ostream& out, const Node* note) {
  WriteLinksWhere(out, [note](const Link* link) {
    const Node* source = link->SourceNode();
    return source != nullptr && source->IsDescendedFrom(note);
  });
}

void TovraWriter::WriteLinks(std::ostream& out, const NodeVector& notes) {
  const Subtrees copied(notes);
  WriteLinksWhere(out, [&copied](const Link* link) { return copied.Hold(link->SourceNode()); });
}

void TovraWriter::WriteLink(std::ostream& out, const Link* link) {
  const Node* source = link->SourceNode();
  const Node* dest = link->DestNode();
  if (link->IsHidden() || source == nullptr || dest == nullptr) return;
  Open(out, "link");
  Put(out, "name", link->Name());
  PutUnsigned(out, "sourceid", NumberOf(source));
  Put(out, "sourcecreator", source->GetID().GetCreator());
  Put(out, "sstart", long(link->GetSourceStart()));
  Put(out, "slen", long(link->GetSourceLength()));
  Put(out, "style", long(link->GetStyleImmediate().Bits()));
  PutUnsigned(out, "destid", NumberOf(dest));
  Put(out, "destcreator", dest->GetID().GetCreator());
  if (link->IsWebLink()) {
    Put(out, "URL", link->URL());
  } else if (link->GetDestLength() > 0) {
    Put(out, "dstart", long(link->GetDestStart()));
    Put(out, "dlen", long(link->GetDestLength()));
  }
  if (!link->Title().empty()) Put(out, "title", link->Title());
  if (!link->GetCSSClass().empty()) Put(out, "class", link->GetCSSClass());
  if (!link->Target().empty()) Put(out, "target", link->Target());
  Close(out);
}

void TovraWriter::WriteStyles(std::ostream& out, const Content& content) {
  PutMarkup(out, "<styles >\n");
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    const StyleElement& run = content.GetStyle(i);
    const std::string& font = FontAttribute(run.Font());
    MarkupLine line(line_, kStyleLineRoom + font.size());
    line.Add(" <tstyle ").Add(font);
    line.PutBoolean("bold", run.Bold())
        .PutBoolean("italic", run.Italic())
        .PutBoolean("underline", run.Underline());
    line.Put("start", long(run.Start()))
        .Put("size", long(run.Size()))
        .Put("height", long(run.LineHeight()))
        .Put("ascent", long(run.Ascent()));
    line.Put("color", PColor::ToString(run.Color().Channels())).Add(" />\n");
    PutMarkup(out, line.Text());
  }
  PutMarkup(out, "</styles>\n");
}

const std::string& TovraWriter::FontAttribute(int font) {
  auto found = fontAttributes_.find(font);
  if (found == fontAttributes_.end()) {
    found = fontAttributes_.emplace(font, AttributeText("font", SFont(font).Name())).first;
  }
  return found->second;
}

void TovraWriter::WritePictures(std::ostream& out, const Content& content) {
  const int count = content.CountPictures();
  if (count <= 0) return;
  Open(out, "pictures");
  EndTag(out);
  for (int i = 0; i < count; ++i) {
    const std::optional<Picture> picture = content.GetPicture(i);
    if (!picture.has_value()) continue;
    const SRect frame = content.GetPictureFrame(i);
    Open(out, "picture");
    Put(out, "position", long(content.GetPicturePosition(i)));
    Put(out, "left", long(frame.Left()));
    Put(out, "top", long(frame.Top()));
    Put(out, "right", long(frame.Right()));
    Put(out, "bottom", long(frame.Bottom()));
    Put(out, "compressed", "jpeg");
    EndTag(out, true);
    Base64::Encode(out, &picture->Data());
    Close(out, "picture");
  }
  Close(out, "pictures");
}

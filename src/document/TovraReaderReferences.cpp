// The references between the notes of a document file, resolved once every note
// exists: aliases (read as plain stand-ins carrying their original's number),
// links (both ends by identity) and the saved windows.
#include <algorithm>
#include <charconv>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

#include "document/DocumentWindows.h"
#include "document/NoteKinds.h"
#include "document/TovraReader.h"
#include "foundation/text/UnicodeString.h"
#include "foundation/seams/Warn.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/links/LinkStyle.h"
#include "model/notes/Node.h"

namespace {
// The type of the links that make prototypes (Link::IsPrototype).
constexpr std::string_view kPrototypeLink = "prototype";

// Keeps an anchor inside a text of `size` characters: a negative start means no
// anchor (-1, 0); a start past the end moves to the end; the anchor stops where
// the text does. Answers whether anything changed. The size is worked out only
// for an anchor.
template <typename Size>
bool KeepInside(std::int32_t& start, std::int32_t& length, Size textSize) {
  const std::int32_t oldStart = start;
  const std::int32_t oldLength = length;
  if (start < 0) {
    start = -1;
    length = 0;
  } else {
    const long size = textSize();
    start = std::int32_t(std::min<long>(start, size));
    length = std::int32_t(std::clamp<long>(length, 0, size - start));
  }
  return start != oldStart || length != oldLength;
}

std::uint64_t AliasTarget(const Node* note) {
  const std::string text = note->GetString("Alias");
  std::uint64_t id = 0;
  std::from_chars(text.data(), text.data() + text.size(), id);
  return id;
}

// The numbers of an ID list, up to the first that does not read.
std::vector<std::uint64_t> ReadIDList(const std::string& text) {
  std::vector<std::uint64_t> ids;
  std::istringstream in(text);
  for (std::uint64_t id = 0; in >> id;) ids.push_back(id);
  return ids;
}
}  // namespace

TovraReader::IndexedNodeVector::IndexedNodeVector(const NodeVector& notes) {
  index_.reserve(notes.size());
  for (Node* note : notes) {
    if (note != nullptr) index_.emplace_back(note->GetID().GetID(), note);
  }
  // Stable: notes of one number stay in the vector's order. A document's notes
  // mostly come in number order already.
  auto before = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  if (!std::is_sorted(index_.begin(), index_.end(), before)) {
    std::stable_sort(index_.begin(), index_.end(), before);
  }
}

Node* TovraReader::IndexedNodeVector::Find(std::uint64_t id, const std::string& creator) const {
  auto entry = std::lower_bound(index_.begin(), index_.end(), id,
                                [](const Entry& a, std::uint64_t number) { return a.first < number; });
  for (; entry != index_.end() && entry->first == id; ++entry) {
    if (entry->second->GetID().GetCreator() == creator) return entry->second;
  }
  return nullptr;
}

// The note read into (a whole document's root) stands for no alias, whatever
// its values say: it cannot be replaced.
bool TovraReader::IsProxyForAlias(const Node* note) const {
  return note != nullptr && note != readParent_ && !note->IsAlias() && note->Son() == nullptr &&
         AliasTarget(note) != 0;
}

Node* TovraReader::FindOriginal(std::uint64_t id) const {
  auto renumbered = renumbered_.find(id);
  return renumbered != renumbered_.end() ? renumbered->second : model_->FindNode(id);
}

Node* TovraReader::FindRenumbered(std::uint64_t id, const std::string& creator) const {
  auto [first, last] = renumbered_.equal_range(id);
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second->GetID().GetCreator() == creator) return entry->second;
  }
  return nullptr;
}

void TovraReader::MakeAliases() {
  if (!readAliases_) return;
  droppedAliases_ = 0;
  if (wholeDocument_ && AliasTarget(readParent_) != 0) {
    readParent_->Remove("Alias");
    ++droppedAliases_;
  }
  for (Node* note = model_->Root(); note != nullptr;) {
    if (!IsProxyForAlias(note)) {
      note = note->Next();
      continue;
    }
    // A stand-in for an alias (itself, or one still to come) is no original: an
    // alias of it would go with it.
    Node* original = FindOriginal(AliasTarget(note));
    if (original == nullptr || IsProxyForAlias(original)) {
      note = DeleteUnresolvableAlias(note);
      continue;
    }
    Node* alias = NoteKinds::Current().MakeAlias(original);
    if (alias == nullptr) {
      note = note->Next();
      continue;
    }
    alias->CanForward(false);
    CopyIDToAlias(note, alias);
    double x = 0;
    double y = 0;
    note->GetPosition(x, y);
    alias->DoMoveToInternal(note->Father(), note, x, y);
    CopyAttributesToAlias(note, alias);
    alias->CanForward(true);
    if (firstNode_ == note) firstNode_ = alias;
    std::vector<Node*> list(nodeList_.begin(), nodeList_.end());
    std::replace(list.begin(), list.end(), note, alias);
    nodeList_ = NodeVector(list);
    note = DeleteProxy(note);
  }
  if (droppedAliases_ != 0) warn(wholeDocument_ ? kDroppedAliases : kDroppedPastedAliases);
}

void TovraReader::CopyIDToAlias(Node* proxy, Node* alias) {
  const NodeID id = proxy->GetID();
  proxy->SetID(0, std::string());
  alias->SetID(id);
  for (auto& [number, note] : renumbered_) {
    if (note == proxy) note = alias;
  }
}

// An alias has no name of its own: the stand-in's empty one stays behind.
void TovraReader::CopyAttributesToAlias(Node* proxy, Node* alias) {
  alias->CopyAttributesFrom(proxy);
  alias->DoRemove(proxy->NameAttribute());
}

Node* TovraReader::DiscardProxy(Node* proxy) {
  Node* next = proxy->Next();
  while (next != nullptr && next->GetOriginal() == proxy) next = next->Next();
  proxy->Hide(true);
  delete proxy;
  return next;
}

Node* TovraReader::DeleteProxy(Node* proxy) {
  return DiscardProxy(proxy);
}

Node* TovraReader::DeleteUnresolvableAlias(Node* proxy) {
  ++droppedAliases_;
  nodeList_.Remove(proxy);
  for (auto entry = renumbered_.begin(); entry != renumbered_.end();) {
    entry = entry->second == proxy ? renumbered_.erase(entry) : std::next(entry);
  }
  Node* next = DiscardProxy(proxy);
  if (firstNode_ == proxy) firstNode_ = nodeList_.empty() ? nullptr : nodeList_.at(0);
  return next;
}

Node* TovraReader::FindEnd(std::uint64_t id, const std::string& creator,
                           const IndexedNodeVector& index) const {
  Node* renumbered = FindRenumbered(id, creator);
  return renumbered != nullptr ? renumbered : index.Find(id, creator);
}

// Every link kind but a prototype link leaves its destination's values,
// text and prototype as they were: a prototype link's destination inherits
// from its source, and its source becomes a prototype.
bool TovraReader::Keeps(const std::string& type, const Node& source, const Node& dest) const {
  return type != kPrototypeLink || (Brought(source) && Brought(dest));
}

bool TovraReader::Brought(const Node& note) const {
  return brought_.count(note.IsAlias() ? note.GetOriginal() : &note) != 0;
}

void TovraReader::MakeLinks(const XMLItem& element) {
  const IndexedNodeVector index(model_->GetAllNodesFast());
  brought_.clear();
  if (!wholeDocument_) {
    for (const auto& entry : renumbered_) brought_.insert(entry.second);
  }
  repairedLinks_ = 0;
  for (const XMLItem* child : element.Children()) {
    MakeLink(*child, index);
    Bump();
  }
  textSizes_.clear();
  if (repairedLinks_ != 0) warn(kRepairedAnchors);
}

long TovraReader::TextSize(const Node* note) {
  auto [place, added] = textSizes_.try_emplace(note, 0);
  if (added) place->second = UnicodeString(note->GetText(), true).size();
  return place->second;
}

void TovraReader::MakeLink(const XMLItem& element, const IndexedNodeVector& index) {
  const std::uint64_t sourceID = element.GetUnsignedLong("sourceid");
  const std::string& sourceCreator = element.Get("sourcecreator");
  // A pasted link leaves a pasted note: the document's own notes keep their links.
  Node* source = wholeDocument_ ? FindEnd(sourceID, sourceCreator, index)
                                : FindRenumbered(sourceID, sourceCreator);
  Node* dest = FindEnd(element.GetUnsignedLong("destid"), element.Get("destcreator"), index);
  const std::string& url = element.Get("URL");
  if (!url.empty()) dest = model_->Root();
  if (source == nullptr || dest == nullptr) return;
  if (!wholeDocument_ && !Keeps(element.Get("name"), *source, *dest)) return;
  LinkRecord record;
  record.source = source;
  record.dest = dest;
  record.sourceStart = std::int32_t(element.GetLong("sstart"));
  record.sourceLength = std::int32_t(element.GetLong("slen"));
  record.destStart = std::int32_t(element.GetLong("dstart"));
  record.destLength = std::int32_t(element.GetLong("dlen"));
  const bool sourceRepaired =
      KeepInside(record.sourceStart, record.sourceLength, [&] { return TextSize(source); });
  if (KeepInside(record.destStart, record.destLength, [&] { return TextSize(dest); }) ||
      sourceRepaired) {
    ++repairedLinks_;
  }
  record.name = element.Get("name");
  record.url = url;
  record.target = element.Get("target");
  record.title = element.Get("title");
  record.cssClass = element.Get("class");
  record.style = LinkStyle(std::uint32_t(element.GetLong("style")));
  std::unique_ptr<Link> link = model_->CreateLink(record);
  if (link == nullptr) return;
  link->SetURL(record.url);
  link->SetTarget(record.target);
  link->SetTitle(record.title);
  link->SetCSSClass(record.cssClass);
  link->SetStyle(record.style);
  model_->Links()->Add(std::move(link));
}

void TovraReader::MakeWindows(const XMLItem& element) {
  model_->UpdateRootName();
  for (const XMLItem* child : element.Children()) {
    MakeWindow(*child);
    Bump();
  }
}

void TovraReader::MakeWindow(const XMLItem& element) {
  if (windows_ == nullptr) return;
  SavedWindow window;
  window.kind = element.Get("type");
  if (!element.Get("bounds").empty()) {
    SRect frame = ParseRect(element.Get("bounds"));
    if (frame.Top() < 20) frame.Offset(0, 20 - frame.Top());
    if (frame.Left() < 0) frame.Offset(-frame.Left(), 0);
    window.frame = frame;
  }
  window.note = model_->FirstNode();
  if (!element.Get("ID").empty()) {
    const std::uint64_t id = element.GetUnsignedLong("ID");
    const std::string& creator = element.Get("Creator");
    Node* shown = FindRenumbered(id, creator);
    if (shown == nullptr) shown = model_->FindNode(id, creator);
    if (shown != nullptr) window.note = shown;
  }
  window.x = element.GetLong("x");
  window.y = element.GetLong("y");
  window.scale = element.GetLong("scale");
  window.checkbox = element.GetBoolean("checkbox");
  window.columns = element.Get("columns");
  window.split = element.GetLong("split");
  for (std::uint64_t id : ReadIDList(element.Get("collapsed"))) {
    if (Node* note = FindOriginal(id)) window.collapsed.Add(note);
  }
  for (std::uint64_t id : ReadIDList(element.Get("expanded"))) {
    if (Node* note = FindOriginal(id)) window.expanded.Add(note);
  }
  windows_->RestoreWindow(window);
}

SRect TovraReader::ParseRect(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  long sides[4] = {0, 0, 0, 0};
  for (long& side : sides) {
    if (!(in >> side)) break;
  }
  return SRect(std::int32_t(sides[0]), std::int32_t(sides[1]), std::int32_t(sides[2]),
               std::int32_t(sides[3]));
}

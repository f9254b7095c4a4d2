// A note that can be made in model tests: it answers from plain fields the test
// sets, and records the calls that would change it. Node's hooks keep their base
// answers. Tests keep test notes on the stack, so a test note leaves the tree
// when it dies rather than letting Node destroy its children.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "model/attributes/Attribute.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"

// Stands in for a real note by keeping attributes in two separate stores. Access by name mostly
// reads and writes the text in `values`, while DoGet, DoSet and DoRemove work on `stored_`, which
// holds Value objects by attribute definition. Neither store is copied into the other here, so a
// test must fill the one that the code under test reads. Many of the changing operations also
// append their name to `calls`, in the order they happen. Tree operations come from Node, and
// lookups that need a document go through `document`.
class TestNode : public Node {
 public:
  explicit TestNode(std::string name = "note") : name_(std::move(name)) {}
  // The loop relies on Unhook taking the first son out of the tree, so that Son() gives the next
  // one and finally null. Values are released last, since this note owns what `stored_` points to.
  ~TestNode() override {
    while (Node* son = Son()) son->Unhook();
    Unhook();
    for (auto& [attribute, value] : stored_) Value::Release(value);
  }

  using Node::Changed;
  using Node::GetBoolean;
  using Node::GetColor;
  using Node::GetLong;
  using Node::GetShortString;
  using Node::GetString;
  using Node::Remove;
  using Node::Set;
  using Node::SetText;

  // Every call of an operation that would change the note or raise a notice.
  std::vector<std::string> calls;
  // Attribute values as text.
  std::map<std::string, std::string> values;
  // Not owned. While it is null, attribute lookups, FindNodeNamed and GetPreferences answer null,
  // and TranslateColor builds the colour from the name alone.
  Hypertext* document = nullptr;
  std::uint64_t id = 7;
  std::string creator = "test";
  // What FindAdornment answers.
  Node* lyingOn = nullptr;
  Content content;
  double x = 0, y = 0;
  SRect window;
  STime created{0}, modified{0};
  int justification = 0;
  bool hidden = false;
  bool linksNeedRestoring = false;
  std::uint32_t outlineOrder = 0;

  bool IsHidden() const override { return hidden; }
  // Only records the call; `hidden` keeps its value. MarkHidden does the reverse, setting the flag
  // without a record.
  void Hide(bool hide) override { calls.push_back("Hide"); }
  void Set(const std::string& name, const std::string& text) override {
    calls.push_back("Set");
    values[name] = text;
  }
  std::uint64_t GetQuennscapeID() const override { return id; }
  std::string Creator() const override { return creator; }
  std::string Name() const override { return name_; }
  // Both overloads record the same word, so `calls` shows that a change was announced but not
  // which attribute or mask it carried.
  void Changed(ChangeMask mask) override { calls.push_back("Changed"); }
  void Changed(const Attribute* attribute) override { calls.push_back("Changed"); }
  Hypertext* GetHypertext() const override { return document; }
  bool CanEdit() const override { return true; }
  // A missing name reads as empty text, so the getters built on this one give 0 for a long and
  // false for a boolean.
  std::string GetString(const std::string& attributeName) const override {
    auto found = values.find(attributeName);
    return found != values.end() ? found->second : std::string();
  }
  // Values are kept as text, so every form is that text.
  std::string GetExactString(const std::string& attributeName) const override {
    return GetString(attributeName);
  }
  std::string GetExactString(const Attribute* attribute) const override {
    return GetExactString(attribute->Name());
  }
  Content& GetContent() override { return content; }
  const Content& GetContent() const override { return content; }
  int Justification() const override { return justification; }
  void GetPosition(double& px, double& py) const override {
    px = x;
    py = y;
  }
  SRect GetWindowPosition() const override { return window; }
  STime Created() const override { return created; }
  STime Modified() const override { return modified; }
  void Remove(const std::string& name) override {
    calls.push_back("Remove");
    values.erase(name);
  }
  std::string DefaultFileName() const override { return name_ + ".html"; }

  long GetLong(const std::string& name) const override {
    return std::atol(GetString(name).c_str());
  }
  // Only the exact text "true" counts; "True" and "1" read as false.
  bool GetBoolean(const std::string& name) const override { return GetString(name) == "true"; }
  STime GetDate(const std::string& name) const override {
    return STime(std::atoll(GetString(name).c_str()));
  }
  PColor GetColor(const std::string& name) const override { return PColor(GetString(name)); }
  // The prefix shows which getter the code used: "Red" comes back as "short Red", and a missing
  // value as "short " alone.
  std::string GetShortString(const std::string& name) const override {
    return "short " + GetString(name);
  }
  std::string DisplayName() const override { return name_; }
  void SetName(const std::string& name) override {
    calls.push_back("SetName");
    name_ = name;
  }
  Node* FindAdornment() const override { return lyingOn; }

  // Values of attribute definitions are kept in a plain map; the note inherits
  // nothing.
  const Value* Get(const std::string& attributeName) const override {
    if (document == nullptr || !document->Attributes()) return nullptr;
    return document->Attributes()->GetAttribute(attributeName)->ValueFor(this);
  }
  // The pointer is borrowed from `stored_`; a later DoSet or DoRemove of the same attribute
  // releases this note's hold on it.
  const Value* DoGet(const Attribute* attribute) const override {
    auto found = stored_.find(attribute);
    return found != stored_.end() ? found->second : nullptr;
  }
  void DoSet(const Attribute* attribute, OwnedValue value) override {
    // A reference into the map, so the last assignment replaces the entry itself. An attribute not
    // stored before starts as a null pointer.
    const Value*& stored = stored_[attribute];
    Value::Release(stored);
    // Ownership passes from the OwnedValue to the map, which must release it later.
    stored = value.release();
    Changed(attribute);
  }
  void DoRemove(const Attribute* attribute) override {
    auto found = stored_.find(attribute);
    if (found != stored_.end()) {
      Value::Release(found->second);
      stored_.erase(found);
    }
    // Recorded even when nothing was stored under the attribute.
    Changed(attribute);
  }
  std::string GetText() const override { return content.GetText(); }
  void SetText(const std::string& text) override {
    calls.push_back("SetText");
    content.SetText(text);
  }
  std::string PathName() const override {
    std::string path = "/";
    for (const Node* step = this; step != nullptr && !step->IsRoot(); step = step->Father()) {
      // Walking upwards, each name goes in just after the leading slash, ahead of those already
      // there. For note b inside a, "/" becomes "/b/" and then "/a/b/". The root adds no name, so
      // its own path is "/".
      path.insert(1, step->Name() + "/");
    }
    return path;
  }
  Node* FindNodeNamed(const std::string& name) const override {
    return document != nullptr ? document->FindNodeNamed(name) : nullptr;
  }
  const DocumentPrefs* GetPreferences() const override {
    return document != nullptr ? &document->GetPreferences() : nullptr;
  }
  bool Find(const char* text, long& position, bool caseSensitive) const override {
    // The position is 0 whatever the outcome, even when the match lies further on; only the
    // returned flag tells whether the text was found.
    position = 0;
    if (*text == '\0') return true;
    std::string haystack = GetText(), needle = text;
    if (!caseSensitive) {
      for (std::string* side : {&haystack, &needle}) {
        // Both strings are copies, so the note's text keeps its case. The cast matters because
        // tolower is undefined for negative char values.
        for (char& c : *side) c = char(std::tolower(static_cast<unsigned char>(c)));
      }
    }
    return haystack.find(needle) != std::string::npos;
  }
  using Node::HasKeyword;
  bool HasKeyword(const Attribute* attribute) const override {
    // Reads the text in `values` under the attribute's name, not `stored_`; a hidden note has no
    // keywords.
    return attribute != nullptr && !IsHidden() && GetBoolean(attribute->Name());
  }
  bool IsTemplate() const override { return GetBoolean("IsTemplate"); }
  using Node::CanBePrototype;
  bool CanBePrototype() const override { return GetBoolean("IsPrototype"); }
  bool CanBeDeleted() const override { return CanEdit() && !IsRoot(); }
  void SetLong(const std::string& name, long value) override {
    calls.push_back("SetLong");
    values[name] = std::to_string(value);
  }
  void DoMoveTo(Node* parent, Node* after) override {
    calls.push_back("DoMoveTo");
    // `parent` is used only when `after` is null, and the note then becomes its first son.
    if (after != nullptr) {
      after->AddBrother(this);
    } else {
      parent->AddFirstSon(this);
    }
  }

  // What identity, attribute access and names supply, from the fields above.
  Attribute* GetAttribute(const std::string& name) const override {
    if (document == nullptr || !document->Attributes()) return nullptr;
    // One leading dollar sign is dropped, so "$Width" and "Width" find the same attribute. The
    // empty check must come before the first character is read.
    return document->Attributes()->GetAttribute(!name.empty() && name[0] == '$' ? name.substr(1)
                                                                                : name);
  }
  void Set(const Attribute* attribute, OwnedValue value) override {
    // Handed to the attribute with this note as the target, rather than written to a map here; a
    // null attribute changes nothing.
    if (attribute != nullptr) attribute->Set(this, std::move(value));
  }
  void Set(const Attribute* attribute, const std::string& text) override {
    Set(attribute, Value::Create(text));
  }
  void Set(const std::string& name, OwnedValue value) override {
    calls.push_back("Set");
    // Only the value's text is kept. SetDouble and SetBoolean end here too, so they appear in
    // `calls` as "Set".
    values[name] = value->AsString();
  }
  void SetDouble(const std::string& name, double number) override {
    Set(name, Value::ForDouble(number));
  }
  void SetBoolean(const std::string& name, bool flag) override {
    Set(name, Value::ForBoolean(flag));
  }
  double GetDouble(const std::string& name) const override {
    auto found = values.find(name);
    return found != values.end() ? std::atof(found->second.c_str()) : 0.0;
  }
  const Value* DoGetImmediate(const Attribute* attribute) const override {
    auto found = stored_.find(attribute);
    return found != stored_.end() ? found->second : nullptr;
  }
  bool HasText() const override { return !content.GetText().empty(); }
  bool IsSeparator() const override {
    auto found = values.find("Separator");
    return found != values.end() && found->second == "true";
  }
  const NodeID& GetID() const override {
    // Built afresh on each call, because tests may change `id` or `creator` at any time. The
    // reference returned is to the member, so a later call can change what an earlier caller
    // holds.
    identity_ = NodeID(id, creator);
    return identity_;
  }
  std::uint32_t GetOutlineOrder() const override { return outlineOrder; }
  // Test notes are not copied.
  std::unique_ptr<Node> Clone(bool withLinks) const override { return nullptr; }
  void LinksNeedToBeRestored(bool restore) override { linksNeedRestoring = restore; }

 protected:
  void AdoptHypertext(Hypertext* newDocument) override { document = newDocument; }
  void MarkHidden(bool flag) override { hidden = flag; }
  bool LinksNeedRestoring() const override { return linksNeedRestoring; }
  // What actions ask, from the fields above: dates as seconds, sets as their
  // usual text.
  void ChangedAttribute(const std::string& name) override {
    calls.push_back("ChangedAttribute " + name);
  }
  // Looks only in `values`; a name set to empty text still counts as present.
  bool HasImmediate(const std::string& name) const override { return values.contains(name); }
  void Set(const std::string& name, const STime& time) override {
    Set(name, std::to_string(time.GetNew()));
  }
  void SetSet(const std::string& name, const std::string& text) override {
    // Passing the text through a set value stores it in the form that Value writes for sets, which
    // may differ from what the caller gave.
    Set(name, Value::Create(Value::kSet, text)->AsString());
  }
  PColor TranslateColor(const std::string& name) const override {
    return document != nullptr ? document->TranslateColor(name) : PColor(name);
  }

 private:
  mutable NodeID identity_{0, ""};
  std::string name_;
  // Owns its values: each pointer stays valid until DoSet, DoRemove or the destructor releases it.
  // The attribute keys are not owned.
  std::map<const Attribute*, const Value*> stored_;
};

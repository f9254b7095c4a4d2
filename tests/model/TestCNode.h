// A concrete note for model tests, with what identity, attribute access, text
// and names will supply: values stored through the document's attribute
// registry, own value then prototype then default on reading, notices told to
// the document unless hidden, a name, a text and an identity of its own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Failure.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "model/Hypertext.h"
#include "model/Props.h"
#include "model/Value.h"

// A note enters its document's list on construction and leaves it on destruction, so the document
// must outlive it. Without a document it can still exist, but reading an attribute by name throws.
class TestCNode : public CNode {
 public:
  // Registers with the document; copies made by Clone go into `copies`.
  TestCNode(Hypertext* document, std::string name,
            std::vector<std::unique_ptr<Node>>* copies = nullptr)
      : document_(document), name_(std::move(name)), id_(document), copies_(copies) {
    if (document_ != nullptr) document_->AddNode(this);
  }
  // The stored values belong to the note and are released here, before the document is told that
  // the note is gone.
  ~TestCNode() override {
    for (auto& [attribute, value] : stored_) Value::Release(value);
    if (document_ != nullptr) document_->RemoveNode(this);
  }

  bool adornment = false;
  bool alias = false;
  bool agent = false;
  // Every Index call.
  int indexed = 0;

  bool IsAdornment() const override { return adornment; }
  bool IsAlias() const override { return alias; }
  bool IsAgent() const override { return agent; }
  // Read from the attribute rather than from a field, so a test locks a note by setting "Lock",
  // and a prototype or default can lock it too.
  bool IsLocked() const override { return GetBool("Lock"); }
  void Index() override { ++indexed; }

  // Linked.
  bool IsHidden() const override { return hidden_; }
  std::uint64_t GetQuennscapeID() const override { return id_.GetID(); }
  std::string Creator() const override { return id_.GetCreator(); }
  std::string Name() const override { return name_; }
  // Nothing is passed on for an empty mask, a hidden note or a note without a document.
  void Changed(ChangeMask mask) override {
    if (mask != 0 && !hidden_ && document_ != nullptr) document_->Changed(this, mask);
  }
  // Turns the attribute into the facets it affects and goes through the method above, so the same
  // cases stay silent.
  void Changed(const Attribute* attribute) override {
    if (attribute != nullptr) Changed(attribute->GetChangeFacets());
  }
  Hypertext* GetHypertext() const override { return document_; }
  bool CanEdit() const override { return document_ != nullptr && document_->CanEdit(); }

  // Attribute access.
  Attribute* GetAttribute(const std::string& name) const override {
    ThrowIfNot(document_ != nullptr && document_->Attributes() != nullptr, "no registry");
    // One leading $ is dropped, so "$Color" and "Color" find the same attribute.
    return document_->Attributes()->GetAttribute(name.starts_with('$') ? name.substr(1) : name);
  }
  const Value* Get(const std::string& name) const override {
    return GetAttribute(name)->ValueFor(this);
  }
  // The note's own value wins; without one the lookup goes to the prototype. The cast is needed
  // because the inheriting lookup is not const.
  const Value* DoGet(const Attribute* attribute) const override {
    const Value* own = DoGetImmediate(attribute);
    return own != nullptr ? own : const_cast<TestCNode*>(this)->InheritFromPrototype(attribute);
  }
  // Only what was set on this note; null means it has no value of its own, which DoGet takes as
  // the sign to inherit.
  const Value* DoGetImmediate(const Attribute* attribute) const override {
    auto found = stored_.find(attribute);
    return found != stored_.end() ? found->second : nullptr;
  }
  // The note takes over the value, which it releases when it is replaced, removed or when the note
  // dies. The reference is to the map's slot, so assigning to it stores the value. The notice goes
  // out last, so whoever reacts to it reads the new value.
  void DoSet(const Attribute* attribute, const Value* value) override {
    const Value*& stored = stored_[attribute];
    Value::Release(stored);
    stored = value;
    Changed(attribute);
  }
  // Removing a value the note does not have raises no notice. Otherwise the entry is gone before
  // the notice, so a reader then sees the inherited value.
  void DoRemove(const Attribute* attribute) override {
    auto found = stored_.find(attribute);
    if (found == stored_.end()) return;
    Value::Release(found->second);
    stored_.erase(found);
    Changed(attribute);
  }
  void Remove(const std::string& name) override { GetAttribute(name)->Remove(this); }
  std::string GetString(const std::string& name) override { return Text(name); }
  std::string GetShortString(const std::string& name) override { return Text(name); }
  // Like the typed reads below, gives a neutral answer when there is no value: 0, an empty string,
  // false or, for colours, black.
  double GetDouble(const std::string& name) const override {
    const Value* value = Get(name);
    return value != nullptr ? value->AsDouble() : 0.0;
  }
  long GetLong(const std::string& name) override {
    const Value* value = Get(name);
    return value != nullptr ? value->AsLong() : 0;
  }
  bool GetBoolean(const std::string& name) override { return GetBool(name); }
  STime GetDate(const std::string& name) override {
    const Value* value = Get(name);
    return value != nullptr ? value->AsTime() : STime(0);
  }
  PColor GetColor(const std::string& name) override {
    const Value* value = Get(name);
    return value != nullptr ? value->AsColor() : PColor::Black();
  }
  void SetDouble(const std::string& name, double number) override {
    Set(GetAttribute(name), Value::ForDouble(number));
  }
  void SetBoolean(const std::string& name, bool flag) override {
    Set(name, Value::ForBoolean(flag));
  }
  bool IsSeparator() const override { return GetBool("Separator"); }

  // Text, names and the rest.
  Content& GetContent() override { return content_; }
  const Content& GetContent() const override { return content_; }
  int Justification() const override { return content_.Justification(); }
  SRect GetWindowPosition() const override { return {}; }
  STime Created() const override { return STime(0); }
  STime Modified() const override { return STime(0); }
  std::string DefaultFileName() const override { return name_ + ".html"; }
  std::string DisplayName() const override { return name_; }
  void SetName(const std::string& name) override { name_ = name; }
  // Adornments do not count: a note with nothing but adornments inside is no container.
  bool IsContainer() const override {
    for (Node* child = Son(); child != nullptr; child = child->Brother()) {
      if (!child->IsAdornment()) return true;
    }
    return false;
  }
  std::string GetText() const override { return content_.GetText(); }
  void SetText(const std::string& text) override { content_.SetText(text); }
  bool HasText() const override { return !content_.GetText().empty(); }
  std::string PathName() const override { return "/" + name_ + "/"; }
  // Searches the whole document, not just the notes below this one.
  Node* FindNodeNamed(const std::string& name) const override {
    return document_ != nullptr ? document_->FindNodeNamed(name) : nullptr;
  }
  const DocumentPrefs* GetPreferences() const override {
    return document_ != nullptr ? &document_->GetPreferences() : nullptr;
  }
  const NodeID& GetID() const override { return id_; }
  std::uint32_t GetOutlineOrder() const override { return outlineOrder_; }
  void SetOutlineOrder(std::uint32_t order) { outlineOrder_ = order; }
  // A copy with the values and text, named as its source, started like a new
  // note; owned by the copies list.
  Node* Clone(bool withLinks) const override {
    // A copy needs an owner, so cloning a note made without a copies list throws before anything
    // is built. The withLinks flag has no effect.
    ThrowIfNil(copies_, "no place for copies");
    // The constructor enters the copy in the same document, and the list is handed on so that the
    // copy can be cloned in turn.
    auto copy = std::make_unique<TestCNode>(document_, name_, copies_);
    // Each value is cloned because both notes release their own.
    for (const auto& [attribute, value] : stored_) copy->Set(attribute, value->Clone());
    copy->content_ = content_;
    // The plain pointer is taken before the move empties the owner. The list owns the copy before
    // the start-up steps run, so it stays owned even if one of them throws.
    TestCNode* made = copy.get();
    copies_->push_back(std::move(copy));
    made->Initialize();
    made->OnAddAction(made->Father());
    made->AdornmentActions();
    return made;
  }
  void LinksNeedToBeRestored(bool restore) override { linksNeedRestoring_ = restore; }

 protected:
  // Moving to another document gives the note an ID that is unique there; moving to none keeps the
  // old one. The documents' note lists are not touched here.
  void AdoptHypertext(Hypertext* document) override {
    document_ = document;
    if (document_ != nullptr) id_.MakeUnique(document_);
  }
  // Besides the answer of IsHidden, this silences the notices in Changed.
  void MarkHidden(bool hidden) override { hidden_ = hidden; }
  bool LinksNeedRestoring() const override { return linksNeedRestoring_; }

 private:
  std::string Text(const std::string& name) const {
    const Value* value = Get(name);
    return value != nullptr ? value->AsString() : std::string();
  }
  bool GetBool(const std::string& name) const {
    const Value* value = Get(name);
    return value != nullptr && value->AsBoolean();
  }

  Hypertext* document_;
  std::string name_;
  NodeID id_;
  // Not owned; may be null, in which case Clone throws.
  std::vector<std::unique_ptr<Node>>* copies_;
  Content content_;
  // Keyed by the attribute object itself, so two names for one attribute share an entry. The
  // values are owned by the note.
  std::map<const Attribute*, const Value*> stored_;
  bool hidden_ = false;
  bool linksNeedRestoring_ = false;
  std::uint32_t outlineOrder_ = 0;
};

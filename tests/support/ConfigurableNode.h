// A test note whose kind, original, prototype and export setting the test sets;
// it inherits the values it lacks from its prototype.
#pragma once

#include <string>

#include "support/TestNode.h"

class ConfigurableNode : public TestNode {
 public:
  using TestNode::TestNode;

  ConfigurableNode* prototype = nullptr;
  // The note an alias stands for; null for any other note.
  Node* original = nullptr;
  bool adornment = false;
  bool agent = false;
  bool locked = false;
  bool exportable = true;
  // The note's word profile; none unless the test gives one.
  Lynx* lynx = nullptr;

  std::string GetString(const std::string& name) const override {
    const std::string* stored = Stored(name);
    return stored != nullptr ? *stored : std::string();
  }
  // A stored value stands for itself by its address.
  const Value* InheritFromPrototype(const std::string& name) const override {
    const std::string* stored = prototype != nullptr ? prototype->Stored(name) : nullptr;
    return reinterpret_cast<const Value*>(stored);
  }
  Node* GetPrototype() const override { return prototype; }
  bool IsAlias() const override { return original != nullptr; }
  Node* GetOriginal() override { return original != nullptr ? original : this; }
  const Node* GetOriginal() const override { return original != nullptr ? original : this; }
  bool IsAdornment() const override { return adornment; }
  bool IsAgent() const override { return agent; }
  bool IsLocked() const override { return locked; }
  bool IsExportable() const override { return exportable; }
  Lynx* GetLynx() const override { return lynx; }

 private:
  // The note's own value, else its prototypes'.
  const std::string* Stored(const std::string& name) const {
    for (const ConfigurableNode* note = this; note != nullptr; note = note->prototype) {
      auto found = note->values.find(name);
      if (found != note->values.end()) return &found->second;
    }
    return nullptr;
  }
};

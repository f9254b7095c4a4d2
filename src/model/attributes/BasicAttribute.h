// The definition of an attribute whose values live in the notes themselves, with
// a default for notes that have none. The special kinds derive from it and read
// or write something else of the note.
#pragma once

#include <string>

#include "model/attributes/Attribute.h"
#include "model/values/Value.h"

class BasicAttribute : public Attribute {
 public:
  // The default starts as false for booleans, never for dates, 0 for numbers and
  // the empty text for every other type.
  BasicAttribute(const std::string& name, Attribute* category, bool editable, int type);

  // The note's own or inherited value, else the default for the note.
  const Value* ValueFor(const Node* note) const override;
  const Value* ImmediateValue(const Node* note) const override;
  void Set(Node* note, OwnedValue value) const override;
  void Remove(Node* note) const override;
  void SetDefault(OwnedValue value) override;
  using Attribute::SetDefault;
  const Value* GetDefaultValue(const Node* note) const override { return default_.get(); }
  const Value* GetTheDefaultValue() const override { return default_.get(); }
  // Numbers a new note when sequential; fixes a date default other than never
  // into the note.
  void NewlyCreated(Node* note) override;
  // Drops the value last made for an answer.
  void Changed() override { held_.reset(); }
  // This kind alone: the special kinds read or write something else.
  bool IsStoredOnly() const override;

 protected:
  // Keeps a value made for an answer until the next one, and lends it.
  const Value* Hold(OwnedValue value) const;
  // Puts a default worked out on reading in place of the stored one.
  void ReplaceDefault(OwnedValue value) const { default_ = std::move(value); }

 private:
  mutable OwnedValue default_;
  mutable OwnedValue held_;
};

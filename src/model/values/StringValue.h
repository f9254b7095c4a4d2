// A text value: the value of text, action, set and URL attributes, and whatever
// the expression language computes. It compiles its text as an action, or parses
// it as an expression, once on first request and keeps the result, because rules,
// agents and display expressions run the same text for many notes.
#pragma once

#include <memory>
#include <string>

#include "model/values/Value.h"

class AAValue;

class StringValue : public Value {
 public:
  explicit StringValue(std::string text);

  // A new text value; for the empty text a reference to the shared one.
  static OwnedValue CreateFor(const std::string& text);

  OwnedValue Clone() const override;
  std::string AsString() const override { return text_; }
  const std::string* KeptText() const override { return &text_; }
  void AppendXML(std::string& text) const override { text += text_; }
  // The text read as a number.
  std::int32_t AsLong() const override;
  std::uint32_t AsUnsignedLong() const override;
  double AsDouble() const override;
  // False only for the empty text, "false" and "0", byte for byte.
  bool AsBoolean() const override;
  // The first successful compilation is kept and answered from then on,
  // whatever document later calls pass; a failure is not kept. The action is
  // discarded with the value.
  Action* AsAgentAction(Hypertext* document) const override;
  // The empty text when the text does not parse as an expression, or its
  // evaluation fails.
  std::string EvaluateFor(const Node* note) const override;
  // Against another text value byte-wise without copying either text.
  int compare(const Value* other) const override;
  // Byte-wise on the keys of both stored texts, then on the texts themselves.
  int compare(const Value* other, const Transformer* key) const override;

 protected:
  ~StringValue() override;

 private:
  std::string text_;
  // Shared with a run of the action in progress, which may outlive the value.
  mutable std::shared_ptr<Action> action_;
  mutable std::unique_ptr<AAValue> expression_;
};

// The text value shared by count; the empty text is one.
class CountedStringValue : public Counted<StringValue> {
 public:
  using Counted::Counted;

 protected:
  ~CountedStringValue() override = default;
};

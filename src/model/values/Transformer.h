// Sort keys: what a comparison actually looks at. A transform turns a text, or a
// note, into its key; containers and agents choose one by name for their sort
// attributes, and text functions and export filters make the others directly.
#pragma once

#include <memory>
#include <string>

class Node;

// The text and the note unchanged.
class Transformer {
 public:
  virtual ~Transformer() = default;
  virtual std::string operator()(const std::string& text) const { return text; }
  // The note whose value is read.
  virtual Node* Do(Node* note) const { return note; }
  virtual const Node* Do(const Node* note) const { return note; }

  // The transform for a sort name ("lowercase", "case-insensitive", "last word",
  // "original note"); names are exact and any other name leaves keys unchanged.
  static std::unique_ptr<Transformer> Create(const std::string& name);
};

// The note an alias stands for; any other note itself.
class TransformerOriginal : public Transformer {
 public:
  Node* Do(Node* note) const override;
  const Node* Do(const Node* note) const override;
};

// The text lower-cased by Unicode rules.
class TransformerLowerCase : public Transformer {
 public:
  std::string operator()(const std::string& text) const override;
};

// The text upper-cased by Unicode rules.
class TransformerUpperCase : public Transformer {
 public:
  std::string operator()(const std::string& text) const override;
};

// The words of the text, each with an ASCII first letter upper-cased, joined by
// single spaces.
class TransformerCapitalize : public Transformer {
 public:
  std::string operator()(const std::string& text) const override;
};

// The first word of the text; empty when there is none.
class TransformerFirstWord : public Transformer {
 public:
  std::string operator()(const std::string& text) const override;
};

// The last word of the text; empty when there is none.
class TransformerLastWord : public Transformer {
 public:
  std::string operator()(const std::string& text) const override;
};

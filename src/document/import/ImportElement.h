// The element tree of an import template: the text a feed reader fills to
// turn a feed's channel or item into note text. A template is literal runs
// and field references written ^name^ (or ^name(arguments)^); a field writes
// the value the import map holds under its name, nothing when the map has
// none. In the template text a backslash takes the byte after it literally
// (backslash-n and backslash-r give a carriage return) and two carets in a
// row stand for one literal caret.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Element name -> the text of the feed element's children.
using ImportMap = std::map<std::string, std::string>;

// The container and base of the family; a template's root is a plain one.
class ImportElement {
 public:
  ImportElement() = default;
  virtual ~ImportElement() = default;
  ImportElement(const ImportElement&) = delete;
  ImportElement& operator=(const ImportElement&) = delete;

  // The template read from the stream; null when the stream has failed already.
  static std::unique_ptr<ImportElement> FromStream(std::istream& in);
  // One byte of template text, its escape resolved, and whether it was
  // escaped (an escaped caret or parenthesis is literal); false at the end.
  static bool Read(std::istream& in, char& c, bool& escaped);

  virtual int Type() const { return 0; }
  // Writes the element's output; always 0.
  virtual std::int16_t Import(std::ostream& out, const ImportMap& map) const;
  virtual std::string ImportValue(const ImportMap& map) const;
  // A container or field answers true without children, else as its first child.
  virtual bool Eval(const ImportMap& map) const;
  // The family has no conditionals: nothing is an else or an endif.
  virtual bool IsElse() const { return false; }
  virtual bool IsEndif() const { return false; }
  virtual bool HasElse() const;
  // Adds the element as the last child; a null one is not added.
  virtual void Add(std::unique_ptr<ImportElement> element);

  const std::vector<std::unique_ptr<ImportElement>>& Children() const { return children_; }

 protected:
  // Arguments are read as templates to this depth of fields inside fields;
  // deeper ones keep their text alone, so no template recurses without end.
  static constexpr int kDeepestArguments = 32;

  // Adds the elements of the template text to `into`, fields `depth` deep.
  static void ReadInto(std::istream& in, ImportElement& into, int depth);

 private:
  std::vector<std::unique_ptr<ImportElement>> children_;
};

// A run of literal text.
class LiteralImport : public ImportElement {
 public:
  static constexpr int kType = 4;

  explicit LiteralImport(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  int Type() const override { return kType; }
  std::int16_t Import(std::ostream& out, const ImportMap& map) const override;
  std::string ImportValue(const ImportMap& map) const override { return text_; }
  bool Eval(const ImportMap& map) const override { return !text_.empty(); }

 private:
  std::string text_;
};

// One field reference; its arguments, read again as a template, are its
// children, and never change what it writes.
class ImportFieldElement : public ImportElement {
 public:
  // A field read after its opening caret; null at the end of the text with no name.
  static std::unique_ptr<ImportFieldElement> FromStream(std::istream& in, int depth = 0);
  static std::unique_ptr<ImportFieldElement> Create(const std::string& name,
                                                    const std::string& arguments, int depth = 0);

  const std::string& Name() const { return name_; }
  const std::string& Arguments() const { return arguments_; }
  std::int16_t Import(std::ostream& out, const ImportMap& map) const override;
  // The map's text under the name (exact case), else the empty text.
  std::string ImportValue(const ImportMap& map) const override;
  // Whether the arguments hold the text, both compared in lower case.
  virtual bool HasArgument(const std::string& text) const;

 private:
  ImportFieldElement(std::string name, std::string arguments);
  // The arguments after the opening parenthesis, up to the balancing one,
  // their escapes as written.
  static std::string ReadArguments(std::istream& in);

  std::string name_;
  std::string arguments_;
};

// The note's text: text writes it whole or cut after a number of words,
// paragraphs after a number of paragraphs, converted to HTML by the export or
// plain (with "plain", or for template notes and notes that ask for raw text);
// randomline writes one line of it chosen at random.
#pragma once

#include <string>
#include <vector>

#include "export/templates/MarkupNodeRelative.h"

class MarkupText : public MarkupNodeRelative {
 public:
  MarkupText(std::string name, std::string arguments);
  int Type() const override { return kText; }
  // There is a target and its text is not empty.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
  // How many characters of the text hold the first `count` words (paragraphs);
  // 0 when nothing is to be cut.
  virtual std::size_t FindFirstWordsOf(const std::string& text, int count) const;
  // The character separates words: white space.
  virtual bool IsWordDelimiter(char32_t c, bool inDelimiters) const;

 private:
  // The target asks for its text as it is: a template note, or one that turns
  // HTML markup off.
  static bool IsRaw(const Node* target);
  // The text, cut, through the template's entity filter; raw text keeps its ampersands.
  void AppendPlainText(std::string& out, const Node* target, const ExportTemplate* context) const;
  std::string MarkedUpText(const Node* target, const ExportTemplate* context) const;

  bool plain_ = false;
  int count_ = 0;
};

class MarkupFirstParagraphs : public MarkupText {
 public:
  using MarkupText::MarkupText;
  // Line ends, and white space that follows a line end.
  bool IsWordDelimiter(char32_t c, bool inDelimiters) const override;
};

class MarkupRandomLine : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  int Type() const override { return kText; }
  // The target has text.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // The text's lines: no empty line after a final line end.
  static std::vector<std::string> Lines(const std::string& text);
};

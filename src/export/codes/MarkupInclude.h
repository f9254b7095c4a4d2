// ^include(note,template)^ writes another note's page text, through the named
// template or the note's own, into the page being written; ^randomchildof(name)^
// does the same for a child of the named note picked at random. The include
// guard stops a note that includes itself, directly or around a cycle.
#pragma once

#include "export/templates/MarkupExportElement.h"

class MarkupInclude : public MarkupExportElement {
 public:
  MarkupInclude(std::string name, std::string arguments);

  int Type() const override { return kInclude; }
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // The note to write; none when the argument names none.
  virtual const Node* ChosenNode(const Node* note, const ExportTemplate* context) const;

 protected:
  const std::string& NoteArgument() const { return noteArgument_; }

 private:
  std::string noteArgument_;
  std::string templateName_;
};

class MarkupRandomChild : public MarkupInclude {
 public:
  using MarkupInclude::MarkupInclude;
  // A random child of the note the argument names exactly; the note itself when
  // it has none.
  const Node* ChosenNode(const Node* note, const ExportTemplate* context) const override;
};

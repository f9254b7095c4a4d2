// The base of every template code: its lower-case name, its argument text as
// scanned and that text split at top-level commas. It holds the operations the
// codes share: nested evaluation of argument texts, note designators, the
// entity filter, the include guard and the lookup of templates. The factory
// Create makes the element of a code through the code table.
#pragma once

#include <istream>
#include <map>
#include <memory>
#include <string>

#include "export/templates/ExportElement.h"
#include "foundation/files/SFile.h"
#include "foundation/text/ArgList.h"

class ExportTemplate;
class HTPath;

class MarkupExportElement : public ExportElement {
 public:
  MarkupExportElement(std::string name, std::string arguments);

  // Writes ExportValue, reporting it to the view.
  short Export(std::ostream& out, const Node* note, const ExportTemplate* context,
               AbstractHTMLView* view) const override;
  // The code's own name; every code of the table overrides it.
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // ExportValue appended; codes on the hot path append without a string of their own.
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;

  virtual bool AlreadyIncluded(const Node* note, const ExportTemplate* context) const;
  // The note a designator names from the note: "current" is the page being
  // written, "source" and "destination" the ends of the link being exported,
  // anything else a designator that may hold codes. For nothing: null when
  // strict, else the note itself.
  virtual const Node* GetNodeNamed(const Node* note, const std::string& designator,
                                   const ExportTemplate* context, bool strict) const;
  // A designator that is a plain word or name, the same for every note: no
  // quotes or blanks to trim and no codes to evaluate.
  static bool IsPlainDesignator(const std::string& designator);
  // The same with the designator's codes evaluated without a template first.
  virtual const Node* GetNodeNamedUntemplated(const Node* note, const std::string& designator,
                                              const ExportTemplate* context, bool strict) const;
  // The note whose page is being written; none without a template.
  virtual const Node* GetCurrentNode(const ExportTemplate* context) const;
  // The nearest exportable note after the note in outline order. Notes that
  // may not be exported are passed over only below the note: the first one
  // outside it ends the walk with none.
  virtual const Node* Next(const Node* note) const;
  // The nearest exportable note before the note in outline order, after it
  // among its siblings, before it among its siblings; none when there is none.
  virtual const Node* Previous(const Node* note) const;
  virtual const Node* NextSibling(const Node* note) const;
  virtual const Node* PrevSibling(const Node* note) const;
  // The note's "HTMLEntities"; true without a note.
  virtual bool EncodeEntities(const Node* note) const;
  // The template's switch; true without a template.
  virtual bool UsingEntities(const ExportTemplate* context) const;
  // A value prepared for the page: its codes expanded and its characters
  // escaped, as the note and the template ask.
  virtual std::string EntityFilter(std::string text, const Node* note,
                                   const ExportTemplate* context) const;
  // The same, appended to `out`.
  void AppendEntityFiltered(std::string& out, const std::string& text, const Node* note,
                            const ExportTemplate* context) const;
  // The text evaluated as a template for the note, at most 20 levels deep; a
  // text without a caret is its own value. A failure gives the empty text. The
  // trees of the first few texts are kept: a code's own arguments are the
  // same for every note.
  virtual std::string EvaluateArgument(const std::string& text, const Node* note,
                                       const ExportTemplate* context) const;
  // The same value appended to `out`; a failure appends nothing.
  void AppendArgument(std::string& out, const std::string& text, const Node* note,
                      const ExportTemplate* context) const;
  virtual void Including(const Node* note, const ExportTemplate* context) const;
  // The template file the note's "HTMLExportTemplate" names; no file without a note.
  virtual SFile ExportTemplateFor(const Node* note) const;
  // The template file a name designates for the note's document; no file
  // without a note.
  virtual SFile ExportTemplateFor(const std::string& name, const Node* note, const Node* current,
                                  const ExportTemplate* context) const;
  // A new template for the name, whose codes are evaluated first: the text of
  // the template note it designates from the note, else the file it names. An
  // empty name gives the note's own template. The new template exports with
  // the current template's exporter and is included by it. None without a note.
  virtual std::unique_ptr<ExportTemplate> LoadExportTemplate(const std::string& name,
                                                             const Node* note, const Node* current,
                                                             const ExportTemplate* context) const;
  // The note's own template: its template note's text, else its template file.
  virtual std::unique_ptr<ExportTemplate> LoadExportTemplate(const Node* note,
                                                             const ExportTemplate* context) const;
  // The note the note's "HTMLExportTemplate" designates; none when it is empty.
  virtual const Node* ExportTemplateInNote(const Node* note) const;
  // One pair of enclosing quotes removed.
  virtual std::string TrimQuotes(const std::string& text) const;

  const std::string& Name() const { return name_; }
  const std::string& Arguments() const { return arguments_; }
  const ArgList& ArgumentList() const { return argumentList_; }

  // The element of the code; a name outside the table gives the literal "^",
  // a blank before a name that begins with a letter, the name and the
  // parenthesised arguments. The stream is the parser's, for codes that read on.
  static std::unique_ptr<ExportElement> Create(const std::string& name,
                                               const std::string& arguments, std::istream& in);
  // One code read from a stream whose caret has been taken; not added anywhere.
  static std::unique_ptr<ExportElement> FromStream(std::istream& in);
  // Each byte folded by the C library.
  static std::string lowercase(const std::string& text);

 protected:
  // The note as the action language takes it: actions a template runs may
  // change the notes it exports.
  static Node* Changeable(const Node* note) { return const_cast<Node*>(note); }
  // The whole argument text parsed as one condition into the children: blanks
  // skipped, then codes after carets and literal runs between them.
  void ParseArgument();
  // The entity filter gives the text back whatever the switches say: no switch
  // need be read.
  bool Unfiltered(const std::string& text, const Node* note) const;
  // The entity filter's work for a note that asks for entities.
  std::string Escaped(const std::string& text, const Node* note,
                      const ExportTemplate* context) const;
  void AppendEscaped(std::string& out, const std::string& text, const Node* note,
                     const ExportTemplate* context) const;
  // A text lent by a note, copied into `scratch` when it holds codes:
  // evaluating them may change the note and end the loan.
  static const std::string& Unlent(const std::string& text, std::string& scratch);

  std::string name_;
  std::string arguments_;
  ArgList argumentList_;

 private:
  static constexpr std::size_t kKeptArguments = 8;
  // The tree of the text, parsed now or kept from an earlier evaluation. Only
  // outermost evaluations keep trees: the codes of a kept tree, evaluated
  // deeper, would otherwise keep trees of their own without end.
  const ExportElement& ArgumentTree(const std::string& text, bool keep,
                                    std::unique_ptr<ExportElement>& parsedNow) const;

  // The designator of the name, parsed once while codes keep asking for the same name.
  std::shared_ptr<const HTPath> Designator(const std::string& name) const;

  mutable std::map<std::string, std::unique_ptr<ExportElement>> keptArguments_;
  mutable std::shared_ptr<const HTPath> designator_;
  mutable std::string designatorText_;
};

// Word filters: the first argument item, evaluated as a template for the note,
// changed by a transformer: lower or upper case, capitalized words, the first
// or the last word. Their output skips the entity filter.
#pragma once

#include <memory>

#include "export/templates/MarkupExportElement.h"

class Transformer;

class MarkupFilter : public MarkupExportElement {
 public:
  MarkupFilter(std::string name, std::string arguments, std::unique_ptr<Transformer> transformer);
  ~MarkupFilter() override;
  // The output is not empty.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // The argument evaluated aside, appended transformed.
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
  // Installs the transformer; the one it replaces goes.
  void SetTransform(std::unique_ptr<Transformer> transformer);
  // The first argument item, quotes kept, evaluated; empty without one.
  std::string GetArgument(const Node* note, const ExportTemplate* context) const;
  // The text unchanged without a transformer.
  std::string Transform(const std::string& text) const;

 private:
  std::unique_ptr<Transformer> transformer_;
};

class MarkupFilterLowercase : public MarkupFilter {
 public:
  MarkupFilterLowercase(std::string name, std::string arguments);
};

class MarkupFilterUppercase : public MarkupFilter {
 public:
  MarkupFilterUppercase(std::string name, std::string arguments);
};

class MarkupFilterCapitalize : public MarkupFilter {
 public:
  MarkupFilterCapitalize(std::string name, std::string arguments);
};

class MarkupFilterFirstWord : public MarkupFilter {
 public:
  MarkupFilterFirstWord(std::string name, std::string arguments);
};

class MarkupFilterLastWord : public MarkupFilter {
 public:
  MarkupFilterLastWord(std::string name, std::string arguments);
};

// The colour table, stamps and link types of the program's model as the
// document format reads and writes them, and its repair after reading.
#pragma once

#include "document/DocumentSections.h"

class Tovra;

class TovraSections : public DocumentSections {
 public:
  explicit TovraSections(Tovra& model) : model_(model) {}

  bool HasColorTable() const override;
  std::vector<NamedColor> Colors() const override;
  void AddColor(const XMLItem& element) override;

  std::vector<StampEntry> Stamps() const override;
  void ClearStamps() override;
  void AddStamp(const XMLItem& element) override;

  bool HasLinkTypes() const override;
  std::vector<LinkTypeEntry> LinkTypes() const override;
  void ResetLinkTypes() override;
  void AddLinkType(const XMLItem& element) override;

  // The model's own consistency check; a model other than this one is left alone.
  void Check(Hypertext& model) override;

 private:
  Tovra& model_;
};

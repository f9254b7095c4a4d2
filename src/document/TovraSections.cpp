/*
 * Carries the model's colour table, stamps and link types between the model and the plain records
 * the document format works with. Reading copies each table's entries out in the order the table
 * gives them; adding hands the XML element on to the model. The colour and link type tables may be
 * absent: lists then come back empty and additions are dropped without a sign, so only
 * HasColorTable and HasLinkTypes tell an absent table from an empty one.
 */
#include "document/TovraSections.h"

#include "model/document/Colors.h"
#include "model/links/LinkTypes.h"
#include "model/document/Tovra.h"

bool TovraSections::HasColorTable() const {
  return model_.GetColors() != nullptr;
}

std::vector<DocumentSections::NamedColor> TovraSections::Colors() const {
  std::vector<NamedColor> colors;
  // The leading :: is needed: inside this class the bare name finds the method Colors, not the
  // table's type.
  if (const ::Colors* table = model_.GetColors()) {
    for (const auto& [name, color] : *table) colors.push_back({name, PColor(color)});
  }
  return colors;
}

void TovraSections::AddColor(const XMLItem& element) {
  if (::Colors* table = model_.GetColors()) table->Add(&element);
}

std::vector<DocumentSections::StampEntry> TovraSections::Stamps() const {
  std::vector<StampEntry> stamps;
  for (const Stamp& stamp : model_.GetStamps()) {
    stamps.push_back({stamp.GetName(), stamp.GetAttribute(), stamp.GetAction()});
  }
  return stamps;
}

void TovraSections::ClearStamps() {
  model_.ClearStamps();
}

void TovraSections::AddStamp(const XMLItem& element) {
  model_.AddStamp(&element);
}

bool TovraSections::HasLinkTypes() const {
  return model_.GetLinkTypes() != nullptr;
}

std::vector<DocumentSections::LinkTypeEntry> TovraSections::LinkTypes() const {
  std::vector<LinkTypeEntry> types;
  if (const ::LinkTypes* table = model_.GetLinkTypes()) {
    for (const auto& [name, type] : *table) {
      types.push_back({name, type.Label(), type.Visible(), type.ShowLabel(), type.Color(),
                       type.ColorString(), long(type.Style().Bits())});
    }
  }
  return types;
}

void TovraSections::ResetLinkTypes() {
  if (::LinkTypes* table = model_.GetLinkTypes()) table->Reset();
}

void TovraSections::AddLinkType(const XMLItem& element) {
  if (::LinkTypes* table = model_.GetLinkTypes()) table->Add(&element);
}

void TovraSections::Check(Hypertext& model) {
  if (&model == &model_) model_.Check();
}

/*
 * Fills one shared table with the families' makers on first use; Make then looks a name up and
 * runs its maker.
 */
#include "export/templates/CodeTable.h"

#include "export/templates/ExportElement.h"

CodeTable& CodeTable::Codes() {
  // The table is complete before a caller sees it. A registering function must use the table it is
  // passed, since calling Codes() there would re-enter this initialisation.
  static CodeTable table = [] {
    CodeTable codes;
    RegisterConditionCodes(codes);
    RegisterValueCodes(codes);
    RegisterDateCodes(codes);
    RegisterTextCodes(codes);
    RegisterEncodingCodes(codes);
    RegisterWordFilterCodes(codes);
    RegisterPredicateCodes(codes);
    RegisterStructureCodes(codes);
    RegisterAddressCodes(codes);
    RegisterLinkListCodes(codes);
    RegisterGroupCodes(codes);
    RegisterCloudCodes(codes);
    return codes;
  }();
  return table;
}

void CodeTable::Register(const std::string& name, Maker maker) {
  makers_[name] = std::move(maker);
}

std::unique_ptr<ExportElement> CodeTable::Make(const std::string& name,
                                               const std::string& arguments) const {
  const auto found = makers_.find(name);
  if (found == makers_.end()) return nullptr;
  return found->second(name, arguments);
}

// The table of template codes: each code name with the maker of its element.
// Each family of codes registers its names in its own file through Register,
// so new codes join without any change to the parser or the factory. A name
// the table does not hold is written back as literal text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class ExportElement;

class CodeTable {
 public:
  // Makes the element of a code from its lower-case name and argument text.
  using Maker =
      std::function<std::unique_ptr<ExportElement>(const std::string&, const std::string&)>;

  // The table every template uses, with every code of the library registered.
  static CodeTable& Codes();

  // Adds or replaces the code of that name.
  void Register(const std::string& name, Maker maker);
  template <typename Element>
  void Register(const std::string& name) {
    Register(name, [](const std::string& code, const std::string& arguments) {
      return std::make_unique<Element>(code, arguments);
    });
  }
  // The element of a known code; null for a name the table does not hold.
  std::unique_ptr<ExportElement> Make(const std::string& name, const std::string& arguments) const;

 private:
  std::map<std::string, Maker> makers_;
};

// What each family's file defines: puts its codes into the table.
void RegisterConditionCodes(CodeTable& table);
void RegisterValueCodes(CodeTable& table);
void RegisterDateCodes(CodeTable& table);
void RegisterTextCodes(CodeTable& table);
void RegisterEncodingCodes(CodeTable& table);
void RegisterWordFilterCodes(CodeTable& table);
void RegisterPredicateCodes(CodeTable& table);
void RegisterStructureCodes(CodeTable& table);
void RegisterAddressCodes(CodeTable& table);
void RegisterLinkListCodes(CodeTable& table);
void RegisterGroupCodes(CodeTable& table);
void RegisterCloudCodes(CodeTable& table);

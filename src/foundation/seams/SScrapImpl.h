// The platform's clipboard behind SScrap: one item of typed byte flavours, which
// this process may clear and then write flavour by flavour. Operations answer the
// platform status (SScrap's codes; 0 for success).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SScrapImpl {
 public:
  virtual ~SScrapImpl() = default;
  // Empties the clipboard and makes this process its writer.
  virtual std::int32_t Clear() = 0;
  // The number of items: 1 when the clipboard holds anything, else 0.
  virtual long Count() = 0;
  // Adds a flavour to the item; refused unless this process wrote the clipboard
  // last, and for a flavour the item has already.
  virtual std::int32_t AddFlavor(const std::string& flavor, const std::string& bytes) = 0;
  // The item's flavours, each once.
  virtual std::int32_t GetFlavors(std::vector<std::string>& flavors) = 0;
  virtual std::int32_t GetFlavorData(const std::string& flavor, std::string& bytes) = 0;
  // Whether this process put the clipboard's contents there.
  virtual bool IsFromThisProcess() = 0;
};

// The resources of a Mac file's resource fork, as copies of the earlier
// product's files carry it here: in the AppleDouble companion "._name" beside
// the file, the form archivers and foreign file systems give resource forks.
// Every offset and length is checked; a damaged fork reads as empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "foundation/core/Failure.h"
#include "model/content/Bytes.h"

class BigEndianReader;

class ResourceFork {
 public:
  // The AppleDouble entry that holds the resource fork.
  static constexpr std::uint32_t kResourceForkEntry = 2;
  // Companions larger than this are not read.
  static constexpr std::uintmax_t kMaxCompanionSize = 64 * 1024 * 1024;

  ResourceFork() = default;

  // The fork of the file from its companion; empty when there is none or it is
  // damaged or too large.
  static ResourceFork Of(const std::filesystem::path& file);
  // The companion's path: "._" and the file's name, in the file's folder.
  static std::filesystem::path CompanionOf(const std::filesystem::path& file);
  // The fork inside an AppleDouble (or AppleSingle) file; empty when damaged.
  static ResourceFork FromAppleDouble(const Bytes& bytes);
  // The fork from its own bytes; empty when damaged.
  static ResourceFork FromForkData(const Bytes& bytes);

  bool Empty() const { return resources_.empty(); }
  bool Has(FourCharCode type, std::int16_t id) const;
  // The resource's bytes; empty when the fork has no such resource.
  Bytes Get(FourCharCode type, std::int16_t id) const;

 private:
  using Key = std::pair<FourCharCode, std::int16_t>;

  // Throws 'crpt' for a damaged fork.
  void ReadFork(const BigEndianReader& fork);
  // Reads the resources of one type-list entry, taking their number from budget.
  void ReadType(const BigEndianReader& fork, std::size_t typeList, std::size_t entry,
                std::size_t data, std::size_t& budget);

  std::map<Key, Bytes> resources_;
};

// The resources of a Mac file's resource fork, as copies of the earlier
// product's files carry it here: in the AppleDouble companion "._name" beside
// the file, the form archivers and foreign file systems give resource forks.
// Every offset and length is checked; a damaged fork reads as empty. Names are
// read (Mac OS Roman, held as UTF-8), for the resources found by name. A fork
// is written back whole into the companion (resources keep their type, id and
// bytes; names and attributes are not kept).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/content/Bytes.h"
#include "model/records/ByteOrder.h"

class ResourceFork {
 public:
  // The AppleDouble entry that holds the resource fork.
  static constexpr std::uint32_t kResourceForkEntry = 2;
  // Companions larger than this are not read.
  static constexpr std::uintmax_t kMaxCompanionSize = 64 * 1024 * 1024;

  ResourceFork() = default;

  // The fork of the file from its companion; empty when there is none or it is
  // damaged or too large, or for an empty path.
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
  // The resource of the type with the lowest id; null when the fork has none.
  const Bytes* First(FourCharCode type) const;
  // The first resource of the type with exactly that name, in id order; null
  // when the fork has none.
  const Bytes* FindNamed(FourCharCode type, const std::string& name) const;
  // The names and bytes of the resources of the type that have a name, in id order.
  std::vector<std::pair<std::string, const Bytes*>> Named(FourCharCode type) const;
  // Adds the resource, replacing one of the same type and id.
  void Set(FourCharCode type, std::int16_t id, Bytes bytes);

  // The fork's own bytes, as FromForkData reads them.
  Bytes ToForkData() const;
  // Makes this the fork of the file: its companion is replaced safely, keeping
  // the companion's other entries. Failure 'crpt' when a companion is there
  // that is not an AppleDouble file or is too large to read; the OS error when
  // it cannot be written (ENOENT for an empty path).
  void WriteTo(const std::filesystem::path& file) const;

 private:
  using Key = std::pair<FourCharCode, std::int16_t>;

  // Throws 'crpt' for a damaged fork.
  void ReadFork(const BigEndianReader& fork);
  // Reads the resources of one type-list entry, taking their number from budget.
  void ReadType(const BigEndianReader& fork, std::size_t typeList, std::size_t nameList,
                std::size_t entry, std::size_t data, std::size_t& budget);

  std::map<Key, Bytes> resources_;
  std::map<Key, std::string> names_;
};

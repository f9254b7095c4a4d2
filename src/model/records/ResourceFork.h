// The resources of a Mac file's resource fork, as copies of the earlier
// product's files carry it here: in the AppleDouble companion "._name" beside
// the file, the form archivers and foreign file systems give resource forks.
// Every offset and length is checked; a damaged fork reads as empty. Names are
// read (Mac OS Roman, held as UTF-8), for the resources found by name. The
// bytes of resources whose references share them are held once, and shared
// with whoever keeps them (a sound many notes play); a fork whose resources
// and names would come to more than twice its bytes is refused, as a crafted
// one may make its references copy overlapping large resources. A fork is
// written back whole into the companion (resources keep their type, id and
// bytes; names and attributes are not kept), never through a link there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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
  // The resources and names read from a fork hold at most this many bytes for
  // each of its bytes.
  static constexpr std::size_t kHeldPerByte = 2;

  ResourceFork() = default;

  // The fork of the file from its companion; empty when there is none or it is
  // damaged or too large, or for an empty path. A companion that is no regular
  // file is never opened to wait on.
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
  // when the fork has none. Its bytes are shared, never to be changed.
  std::shared_ptr<const Bytes> FindNamed(FourCharCode type, const std::string& name) const;
  // The names and bytes of the resources of the type that have a name, in id order.
  std::vector<std::pair<std::string, const Bytes*>> Named(FourCharCode type) const;
  // Adds the resource, replacing one of the same type and id.
  void Set(FourCharCode type, std::int16_t id, Bytes bytes);
  // The bytes the resources and their names hold, each shared block once.
  std::size_t HeldBytes() const;
  // Why the fork read was refused, to tell the user; empty when it was read,
  // was missing or was merely damaged.
  const std::string& Refusal() const { return refusal_; }

  // The fork's own bytes, as FromForkData reads them.
  Bytes ToForkData() const;
  // Makes this the fork of the file: its companion is replaced safely, keeping
  // the companion's other entries. Failure 'crpt' when a companion is there
  // that is not an AppleDouble file or is too large to read; the OS error when
  // it cannot be written (ENOENT for an empty path, ELOOP when the companion is
  // a symbolic link, which may lead anywhere).
  void WriteTo(const std::filesystem::path& file) const;

 private:
  using Key = std::pair<FourCharCode, std::int16_t>;

  // What a read may still take: references, and bytes of resources and names;
  // the blocks read so far by their offset, so that references share them.
  struct Budget {
    std::size_t references = 0;
    std::size_t bytes = 0;
    std::map<std::size_t, std::shared_ptr<const Bytes>> blocks;
  };

  // Throws 'crpt' for a damaged fork, 'nmem' for one that holds too much.
  void ReadFork(const BigEndianReader& fork);
  // Reads the resources of one type-list entry, taking from budget.
  void ReadType(const BigEndianReader& fork, std::size_t typeList, std::size_t nameList,
                std::size_t entry, std::size_t data, Budget& budget);
  // The block of bytes at offset, read once.
  static std::shared_ptr<const Bytes> Block(const BigEndianReader& fork, std::size_t offset,
                                            Budget& budget);
  // Takes bytes from the budget; Failure 'nmem' when there are not so many.
  static void Take(const BigEndianReader& fork, std::size_t bytes, Budget& budget);

  std::map<Key, std::shared_ptr<const Bytes>> resources_;
  std::map<Key, std::string> names_;
  std::string refusal_;
};

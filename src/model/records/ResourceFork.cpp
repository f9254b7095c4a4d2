#include "model/records/ResourceFork.h"

#include <fstream>
#include <iterator>

#include "model/records/BigEndian.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kAppleSingleMagic = 0x00051600;
constexpr std::uint32_t kAppleDoubleMagic = 0x00051607;
// Magic, version and filler come before the entry count.
constexpr std::size_t kAppleDoubleHeader = 24;
constexpr std::size_t kAppleDoubleEntry = 12;
constexpr std::size_t kForkHeader = 16;
// The map repeats the fork header and adds a handle, a file number and attributes
// before the offsets of the type list and the name list.
constexpr std::size_t kMapTypeListOffset = 24;
constexpr std::size_t kTypeEntry = 8;
constexpr std::size_t kReferenceEntry = 12;

}  // namespace

fs::path ResourceFork::CompanionOf(const fs::path& file) {
  return file.parent_path() / ("._" + file.filename().string());
}

ResourceFork ResourceFork::Of(const fs::path& file) {
  const fs::path companion = CompanionOf(file);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(companion, error);
  if (error || size > kMaxCompanionSize) return {};
  std::ifstream in(companion, std::ios::binary);
  const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return FromAppleDouble(bytes);
}

ResourceFork ResourceFork::FromAppleDouble(const Bytes& bytes) {
  try {
    const BigEndianReader file(bytes, "The AppleDouble file");
    const std::uint32_t magic = file.U32(0);
    if (magic != kAppleDoubleMagic && magic != kAppleSingleMagic) return {};
    const std::size_t entries = file.U16(kAppleDoubleHeader);
    for (std::size_t i = 0; i < entries; ++i) {
      const std::size_t entry = kAppleDoubleHeader + 2 + i * kAppleDoubleEntry;
      if (file.U32(entry) != kResourceForkEntry) continue;
      const std::size_t offset = file.U32(entry + 4);
      const std::size_t length = file.U32(entry + 8);
      const std::uint8_t* fork = file.At(offset, length);
      return FromForkData(Bytes(fork, fork + length));
    }
  } catch (const Failure&) {
  }
  return {};
}

ResourceFork ResourceFork::FromForkData(const Bytes& bytes) {
  ResourceFork result;
  try {
    result.ReadFork(BigEndianReader(bytes, "The resource fork"));
  } catch (const Failure&) {
    return {};
  }
  return result;
}

void ResourceFork::ReadFork(const BigEndianReader& fork) {
  if (fork.Size() < kForkHeader) return;
  const std::size_t data = fork.U32(0);
  const std::size_t map = fork.U32(4);
  const std::size_t typeList = map + fork.U16(map + kMapTypeListOffset);
  // The stored count is one less than the number of types; 0xFFFF means none.
  const int types = fork.I16(typeList) + 1;
  // Reference lists may not overlap, so a fork holds no more references than fit
  // in it; a crafted one must not make the reader loop for long.
  std::size_t budget = fork.Size() / kReferenceEntry;
  for (int t = 0; t < types; ++t) {
    ReadType(fork, typeList, typeList + 2 + std::size_t(t) * kTypeEntry, data, budget);
  }
}

void ResourceFork::ReadType(const BigEndianReader& fork, std::size_t typeList, std::size_t entry,
                            std::size_t data, std::size_t& budget) {
  const FourCharCode type = fork.U32(entry);
  const std::size_t count = std::size_t(fork.U16(entry + 4)) + 1;
  if (count > budget) ThrowCorrupt(fork.What(), "has more references than fit in it");
  budget -= count;
  const std::size_t references = typeList + fork.U16(entry + 6);
  for (std::size_t r = 0; r < count; ++r) {
    const std::size_t reference = references + r * kReferenceEntry;
    const std::int16_t id = fork.I16(reference);
    const std::size_t offset = data + (fork.U32(reference + 4) & 0x00FFFFFF);
    const std::size_t length = fork.U32(offset);
    const std::uint8_t* bytes = fork.At(offset + 4, length);
    resources_.try_emplace(Key(type, id), bytes, bytes + length);
  }
}

bool ResourceFork::Has(FourCharCode type, std::int16_t id) const {
  return resources_.count(Key(type, id)) != 0;
}

Bytes ResourceFork::Get(FourCharCode type, std::int16_t id) const {
  auto found = resources_.find(Key(type, id));
  return found == resources_.end() ? Bytes() : found->second;
}

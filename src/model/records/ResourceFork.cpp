#include "model/records/ResourceFork.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "foundation/files/SafeSave.h"
#include "foundation/text/UnicodeString.h"
#include "model/records/ByteOrder.h"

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
// A written fork leaves the header's 256 bytes (of which the rest is reserved)
// before the data; a reference holds a data offset of 24 bits.
constexpr std::uint32_t kForkDataOffset = 256;
constexpr std::size_t kMaxForkData = 0x00FFFFFF;
constexpr std::uint16_t kNoName = 0xFFFF;
constexpr std::uint16_t kTypeListOffset = 28;
// A companion written where none was, when the file itself has no mode to copy.
constexpr mode_t kCompanionMode = 0600;
// A fork that would hold more bytes than it has is refused with this code.
constexpr FourCharCode kHoldsTooMuch = MakeFourCharCode("rang");

using Entry = std::pair<std::uint32_t, Bytes>;

// The bytes of the companion, a regular file of at most the largest size: a
// pipe or device named so is never waited on. None when it is missing; the OS
// error (EFBIG for one too large, EINVAL for no regular file) otherwise.
std::optional<Bytes> ReadRegular(const fs::path& companion, int& error) {
  error = 0;
  const int fd = open(companion.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errno == ENOENT ? 0 : errno;
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      std::uintmax_t(info.st_size) > ResourceFork::kMaxCompanionSize) {
    error = !S_ISREG(info.st_mode) ? EINVAL : EFBIG;
    close(fd);
    return std::nullopt;
  }
  Bytes bytes(std::size_t(info.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t count = read(fd, bytes.data() + got, bytes.size() - got);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    got += std::size_t(count);
  }
  close(fd);
  bytes.resize(got);
  return bytes;
}

// The bytes of the companion; none when there is no companion. Failure 'crpt'
// when it cannot be read or is too large to read.
std::optional<Bytes> ReadCompanion(const fs::path& companion) {
  int error = 0;
  std::optional<Bytes> bytes = ReadRegular(companion, error);
  if (error != 0) ThrowCorrupt(companion.string(), "cannot be read");
  return bytes;
}

// The entries of an AppleDouble file other than the resource fork, in order;
// Failure 'crpt' when it is damaged.
std::vector<Entry> OtherEntries(const Bytes& bytes) {
  const BigEndianReader file(bytes, "The AppleDouble file");
  const std::uint32_t magic = file.U32(0);
  if (magic != kAppleDoubleMagic && magic != kAppleSingleMagic) {
    ThrowCorrupt(file.What(), "is not one");
  }
  std::vector<Entry> entries;
  const std::size_t count = file.U16(kAppleDoubleHeader);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kAppleDoubleHeader + 2 + i * kAppleDoubleEntry;
    const std::uint32_t id = file.U32(entry);
    const std::size_t length = file.U32(entry + 8);
    const std::uint8_t* data = file.At(file.U32(entry + 4), length);
    if (id != ResourceFork::kResourceForkEntry) entries.emplace_back(id, Bytes(data, data + length));
  }
  return entries;
}

Bytes AppleDouble(const std::vector<Entry>& entries) {
  Bytes out;
  BigEndianWriter writer(out);
  writer.U32(kAppleDoubleMagic);
  writer.U32(0x00020000);
  writer.Zeros(kAppleDoubleHeader - 8);
  writer.U16(std::uint16_t(entries.size()));
  std::size_t offset = kAppleDoubleHeader + 2 + entries.size() * kAppleDoubleEntry;
  for (const auto& [id, data] : entries) {
    writer.U32(id);
    writer.U32(std::uint32_t(offset));
    writer.U32(std::uint32_t(data.size()));
    offset += data.size();
  }
  for (const auto& entry : entries) writer.Append(entry.second.data(), entry.second.size());
  return out;
}

// The companion keeps the mode it has, or takes the file's.
mode_t CompanionMode(const fs::path& companion, const fs::path& file) {
  struct stat status {};
  if (stat(companion.c_str(), &status) == 0 || stat(file.c_str(), &status) == 0) {
    return status.st_mode & 07777;
  }
  return kCompanionMode;
}

}  // namespace

fs::path ResourceFork::CompanionOf(const fs::path& file) {
  return file.parent_path() / ("._" + file.filename().string());
}

ResourceFork ResourceFork::Of(const fs::path& file) {
  if (file.empty()) return {};
  int error = 0;
  const std::optional<Bytes> bytes = ReadRegular(CompanionOf(file), error);
  return bytes ? FromAppleDouble(*bytes) : ResourceFork();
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
  } catch (const Failure& failure) {
    ResourceFork refused;
    if (failure.GetCode() == kHoldsTooMuch) refused.refusal_ = failure.Detail();
    return refused;
  }
  return result;
}

void ResourceFork::ReadFork(const BigEndianReader& fork) {
  if (fork.Size() < kForkHeader) return;
  const std::size_t data = fork.U32(0);
  const std::size_t map = fork.U32(4);
  const std::size_t typeList = map + fork.U16(map + kMapTypeListOffset);
  const std::size_t nameList = map + fork.U16(map + kMapTypeListOffset + 2);
  // The stored count is one less than the number of types; 0xFFFF means none.
  const int types = fork.I16(typeList) + 1;
  // Reference lists may not overlap, so a fork holds no more references than fit
  // in it; a crafted one must not make the reader loop for long. Nor do
  // resources and names overlap, so they hold no more bytes than it, but for
  // names that grow as UTF-8.
  Budget budget{fork.Size() / kReferenceEntry, ResourceFork::kHeldPerByte * fork.Size(), {}};
  for (int t = 0; t < types; ++t) {
    ReadType(fork, typeList, nameList, typeList + 2 + std::size_t(t) * kTypeEntry, data, budget);
  }
}

void ResourceFork::ReadType(const BigEndianReader& fork, std::size_t typeList,
                            std::size_t nameList, std::size_t entry, std::size_t data,
                            Budget& budget) {
  const FourCharCode type = fork.U32(entry);
  const std::size_t count = std::size_t(fork.U16(entry + 4)) + 1;
  if (count > budget.references) ThrowCorrupt(fork.What(), "has more references than fit in it");
  budget.references -= count;
  const std::size_t references = typeList + fork.U16(entry + 6);
  for (std::size_t r = 0; r < count; ++r) {
    const std::size_t reference = references + r * kReferenceEntry;
    const Key key(type, fork.I16(reference));
    if (resources_.count(key) != 0) continue;
    resources_.emplace(key, Block(fork, data + (fork.U32(reference + 4) & 0x00FFFFFF), budget));
    const std::uint16_t name = fork.U16(reference + 2);
    if (name == kNoName) continue;
    const std::size_t at = nameList + name;
    const std::uint8_t* text = fork.At(at + 1, fork.U8(at));
    const std::string macRoman(reinterpret_cast<const char*>(text), fork.U8(at));
    std::string utf8 = UnicodeString(macRoman, false).UTF8();
    Take(fork, utf8.size(), budget);
    names_.emplace(key, std::move(utf8));
  }
}

std::shared_ptr<const Bytes> ResourceFork::Block(const BigEndianReader& fork, std::size_t offset,
                                                 Budget& budget) {
  std::shared_ptr<const Bytes>& block = budget.blocks[offset];
  if (block != nullptr) return block;
  const std::size_t length = fork.U32(offset);
  const std::uint8_t* bytes = fork.At(offset + 4, length);
  Take(fork, length, budget);
  block = std::make_shared<const Bytes>(bytes, bytes + length);
  return block;
}

void ResourceFork::Take(const BigEndianReader& fork, std::size_t bytes, Budget& budget) {
  if (bytes > budget.bytes) {
    throw Failure::Code(kHoldsTooMuch, "Its resources overlap so that reading them would take "
                                       "more memory than the " + std::to_string(fork.Size()) +
                                       " bytes of the fork allow.");
  }
  budget.bytes -= bytes;
}

const Bytes* ResourceFork::First(FourCharCode type) const {
  const auto found = resources_.lower_bound(Key(type, INT16_MIN));
  return found != resources_.end() && found->first.first == type ? found->second.get() : nullptr;
}

std::shared_ptr<const Bytes> ResourceFork::FindNamed(FourCharCode type, const std::string& name) const {
  for (const auto& [key, each] : names_) {
    if (key.first == type && each == name) return resources_.at(key);
  }
  return nullptr;
}

std::vector<std::pair<std::string, const Bytes*>> ResourceFork::Named(FourCharCode type) const {
  std::vector<std::pair<std::string, const Bytes*>> named;
  for (const auto& [key, name] : names_) {
    if (key.first == type) named.emplace_back(name, resources_.at(key).get());
  }
  return named;
}

std::size_t ResourceFork::HeldBytes() const {
  std::size_t held = 0;
  std::set<const Bytes*> counted;
  for (const auto& [key, bytes] : resources_) {
    if (counted.insert(bytes.get()).second) held += bytes->size();
  }
  for (const auto& [key, name] : names_) held += name.size();
  return held;
}

bool ResourceFork::Has(FourCharCode type, std::int16_t id) const {
  return resources_.count(Key(type, id)) != 0;
}

Bytes ResourceFork::Get(FourCharCode type, std::int16_t id) const {
  auto found = resources_.find(Key(type, id));
  return found == resources_.end() ? Bytes() : *found->second;
}

void ResourceFork::Set(FourCharCode type, std::int16_t id, Bytes bytes) {
  resources_[Key(type, id)] = std::make_shared<const Bytes>(std::move(bytes));
}

Bytes ResourceFork::ToForkData() const {
  Bytes data;
  BigEndianWriter dataWriter(data);
  std::map<FourCharCode, std::vector<std::pair<std::int16_t, std::uint32_t>>> types;
  for (const auto& [key, held] : resources_) {
    const Bytes& bytes = *held;
    if (data.size() + 4 + bytes.size() > kMaxForkData) {
      ThrowCorrupt("The resource fork", "would be too large");
    }
    types[key.first].emplace_back(key.second, std::uint32_t(data.size()));
    dataWriter.U32(std::uint32_t(bytes.size()));
    dataWriter.Append(bytes.data(), bytes.size());
  }
  Bytes map;
  BigEndianWriter mapWriter(map);
  mapWriter.Zeros(kMapTypeListOffset);
  mapWriter.U16(kTypeListOffset);
  mapWriter.U16(0);  // the name list's offset, set below
  // The count of types less one: 0xFFFF for none.
  mapWriter.U16(std::uint16_t(types.size() - 1));
  std::size_t references = 2 + types.size() * kTypeEntry;
  for (const auto& [type, ids] : types) {
    mapWriter.U32(type);
    mapWriter.U16(std::uint16_t(ids.size() - 1));
    mapWriter.U16(std::uint16_t(references));
    references += ids.size() * kReferenceEntry;
  }
  for (const auto& [type, ids] : types) {
    for (const auto& [id, offset] : ids) {
      mapWriter.U16(std::uint16_t(id));
      mapWriter.U16(kNoName);
      mapWriter.U32(offset);
      mapWriter.U32(0);
    }
  }
  // No names: the name list starts, empty, where the map ends.
  map[kMapTypeListOffset + 2] = std::uint8_t(map.size() >> 8);
  map[kMapTypeListOffset + 3] = std::uint8_t(map.size());

  Bytes header;
  BigEndianWriter headerWriter(header);
  headerWriter.U32(kForkDataOffset);
  headerWriter.U32(kForkDataOffset + std::uint32_t(data.size()));
  headerWriter.U32(std::uint32_t(data.size()));
  headerWriter.U32(std::uint32_t(map.size()));
  // The map begins with a copy of the header.
  std::copy(header.begin(), header.end(), map.begin());
  headerWriter.Zeros(kForkDataOffset - kForkHeader);
  headerWriter.Append(data.data(), data.size());
  headerWriter.Append(map.data(), map.size());
  return header;
}

void ResourceFork::WriteTo(const fs::path& file) const {
  if (file.empty()) throw Failure::OSError(ENOENT, "no file to write the resource fork of");
  const fs::path companion = CompanionOf(file);
  // Saving replaces where a link leads, which may be any file of the user's.
  std::error_code linkError;
  if (fs::is_symlink(fs::symlink_status(companion, linkError))) {
    throw Failure::OSError(ELOOP, companion.string() + " is a symbolic link");
  }
  std::vector<Entry> entries;
  if (const std::optional<Bytes> existing = ReadCompanion(companion)) {
    entries = OtherEntries(*existing);
  }
  entries.emplace_back(kResourceForkEntry, ToForkData());
  const Bytes bytes = AppleDouble(entries);
  SafeSave::WriteHere(companion,
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      CompanionMode(companion, file));
}

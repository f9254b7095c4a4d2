// Builds the files by which copies of Mac files carry resource forks: a
// resource fork holding given resources, and the AppleDouble file around it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "foundation/core/Failure.h"
#include "model/content/Bytes.h"

namespace apple_double {

inline void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(std::uint8_t(value >> 8));
  out.push_back(std::uint8_t(value));
}

inline void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value >> 16);
  Put16(out, value & 0xFFFF);
}

inline void Set32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = std::uint8_t(value >> (24 - 8 * i));
}

using Resources = std::map<std::pair<FourCharCode, std::int16_t>, std::string>;

// A resource fork: header, the data of each resource, then the map with one
// type entry per type, one reference per resource and the names given.
inline Bytes Fork(const Resources& resources, const Resources& names = {}) {
  constexpr std::uint32_t kDataOffset = 16;
  Bytes fork(kDataOffset, 0);
  std::map<FourCharCode, std::map<std::int16_t, std::uint32_t>> offsets;
  for (const auto& [key, bytes] : resources) {
    offsets[key.first][key.second] = std::uint32_t(fork.size() - kDataOffset);
    Put32(fork, std::uint32_t(bytes.size()));
    fork.insert(fork.end(), bytes.begin(), bytes.end());
  }
  const std::uint32_t mapOffset = std::uint32_t(fork.size());
  fork.resize(fork.size() + 24, 0);
  Put16(fork, 28);
  Put16(fork, 0);
  Put16(fork, std::uint32_t(offsets.size()) - 1);
  std::size_t references = 2 + offsets.size() * 8;
  for (const auto& [type, ids] : offsets) {
    Put32(fork, type);
    Put16(fork, std::uint32_t(ids.size()) - 1);
    Put16(fork, std::uint32_t(references));
    references += ids.size() * 12;
  }
  Bytes nameList;
  for (const auto& [type, ids] : offsets) {
    for (const auto& [id, offset] : ids) {
      Put16(fork, std::uint16_t(id));
      const auto name = names.find({type, id});
      Put16(fork, name == names.end() ? 0xFFFF : std::uint32_t(nameList.size()));
      if (name != names.end()) {
        nameList.push_back(std::uint8_t(name->second.size()));
        nameList.insert(nameList.end(), name->second.begin(), name->second.end());
      }
      Put32(fork, offset & 0x00FFFFFF);
      Put32(fork, 0);
    }
  }
  fork[mapOffset + 26] = std::uint8_t((fork.size() - mapOffset) >> 8);
  fork[mapOffset + 27] = std::uint8_t(fork.size() - mapOffset);
  fork.insert(fork.end(), nameList.begin(), nameList.end());
  Set32(fork, 0, kDataOffset);
  Set32(fork, 4, mapOffset);
  Set32(fork, 8, mapOffset - kDataOffset);
  Set32(fork, 12, std::uint32_t(fork.size() - mapOffset));
  return fork;
}

// An AppleDouble file whose one entry is the fork.
inline Bytes File(const Bytes& fork) {
  Bytes file;
  Put32(file, 0x00051607);
  Put32(file, 0x00020000);
  file.resize(file.size() + 16, 0);
  Put16(file, 1);
  Put32(file, 2);
  Put32(file, 24 + 2 + 12);
  Put32(file, std::uint32_t(fork.size()));
  file.insert(file.end(), fork.begin(), fork.end());
  return file;
}

}  // namespace apple_double

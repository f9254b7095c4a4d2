/*
 * Converts between a word list and length-prefixed records, and moves those records to and from
 * disk. Read loads the whole file before Decode walks it; Write makes the folder, runs Encode and
 * gives SafeSave the finished bytes.
 */
#include "views/text/UserDictionary.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/core/Failure.h"
#include "foundation/files/SafeSave.h"
#include "foundation/files/WellKnownFolders.h"
#include "foundation/text/UTF8.h"

namespace UserDictionary {

std::filesystem::path File() {
  return WellKnownFolders::UserPreferences() / "Lorrimond user dictionary";
}

std::vector<std::string> Decode(std::string_view bytes) {
  std::vector<std::string> words;
  // One to three bytes left at the end cannot hold a length and are dropped; the words already
  // read are kept.
  while (bytes.size() >= sizeof(std::uint32_t)) {
    std::uint32_t length = 0;
    // Copied rather than cast, because after a three-byte word the next length starts at an
    // unaligned address.
    std::memcpy(&length, bytes.data(), sizeof length);
    bytes.remove_prefix(sizeof length);
    if (length > bytes.size()) break;
    const std::string_view word = bytes.substr(0, length);
    // Consumed before the word is judged, so a skipped record still leaves the next length at the
    // front.
    bytes.remove_prefix(length);
    if (!word.empty() && word.size() <= kLongestWord && UTF8::IsValid(word)) {
      words.emplace_back(word);
    }
  }
  return words;
}

std::string Encode(const std::vector<std::string>& words) {
  std::string bytes;
  for (const std::string& word : words) {
    const auto length = static_cast<std::uint32_t>(word.size());
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(word);
  }
  return bytes;
}

std::vector<std::string> Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Decode(bytes);
}

void Write(const std::filesystem::path& file, const std::vector<std::string>& words) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) throw Failure::OSError(error.value());
  SafeSave::Write(file, Encode(words));
}

}  // namespace UserDictionary

// The file of the words the user taught the spell checker, "Lorrimond user
// dictionary" in the user's preferences folder: one record per word, a 32-bit
// length in the machine's own byte order followed by that many bytes of UTF-8.
// Reading trusts no length: a record that runs past the end of the file ends
// the reading, and a word that is empty, too long or not UTF-8 is skipped.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace UserDictionary {

// No word is longer; a longer record is damage, not a word.
constexpr std::size_t kLongestWord = 1024;

// The file in the user's preferences folder.
std::filesystem::path File();

// The words of the records in the bytes, in order.
std::vector<std::string> Decode(std::string_view bytes);
// The records of the words.
std::string Encode(const std::vector<std::string>& words);

// The words of the file; none when it is missing or cannot be read.
std::vector<std::string> Read(const std::filesystem::path& file);
// Makes the words the whole content of the file, making its folder when
// missing; an old file stays as it was when this fails (the OS error is
// thrown as a Failure).
void Write(const std::filesystem::path& file, const std::vector<std::string>& words);

}  // namespace UserDictionary

// What an importer built, as short texts the import tests compare: the
// children of a note as "A{B, C}, D", and the files the tests read and write.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "model/notes/Node.h"

namespace imported_tree {

// The names of the note's children and, in braces, of theirs.
inline std::string Tree(const Node* note) {
  std::string text;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (!text.empty()) text += ", ";
    text += child->Name();
    if (child->Son() != nullptr) text += "{" + Tree(child) + "}";
  }
  return text;
}

inline int CountBelow(const Node* note) {
  int count = 0;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    count += 1 + CountBelow(child);
  }
  return count;
}

inline std::filesystem::path Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(IMPORT_FIXTURES) / name;
}

}  // namespace imported_tree

// Which files are tutorials (XML whose root element is `tutorial`), which
// are assistant scripts (root `wizard`, or a package folder holding
// "Contents/MacOS/wizard.lwiz") and which hold binary data: the program
// recognises them so that a tutorial plays, an assistant runs and a binary
// file is refused plainly instead of being read as a document or as text.
#pragma once

#include <filesystem>
#include <string>

class ScriptFiles {
 public:
  // Only this much of a file's start is looked at for its root element.
  static constexpr std::size_t kPrefixBytes = 4096;

  static bool IsTutorialFile(const std::filesystem::path& file);
  static bool IsWizardFile(const std::filesystem::path& file);
  // A NUL byte in the file's start: no text, no XML.
  static bool IsBinaryFile(const std::filesystem::path& file);
  // The name of the first element of an XML file, after its declaration,
  // comments and document type; empty when there is none or it can't be read.
  static std::string RootElement(const std::filesystem::path& file);
};

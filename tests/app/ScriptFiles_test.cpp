/*
 * Writes small files into a temporary folder and asks the script classifiers what they are.
 * Content decides, not the file name: the root element marks a tutorial or a wizard, a NUL byte
 * marks a binary file, and a package folder is judged by the script inside it. The last test turns
 * to names instead and reads a folder's tutorials as the Help menu lists them.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CHelpMenuAttachment.h"
#include "app/ScriptFiles.h"
#include "foundation/files/SFile.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

TEST(ScriptFilesTest, TutorialsAndAssistantsAreKnownByTheirRootElement) {
  struct Case {
    const char* text;
    const char* root;
    bool tutorial;
    bool wizard;
  };
  const std::vector<Case> cases = {
      {"<tutorial><scene/></tutorial>", "tutorial", true, false},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a <tutorial> -->\n<!DOCTYPE wizard>\n<wizard/>",
       "wizard", false, true},
      {"<?xml version=\"1.0\" ?>\n<lorrimond version=\"2\" ></lorrimond>", "lorrimond", false,
       false},
      {"plain text that mentions <tutorial>", "", false, false},
      {"<tutorials/>", "tutorials", false, false},
      {"", "", false, false},
  };
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const fs::path file = folder / "file";
    // The stream is a temporary, so it is flushed and closed when this statement ends, before the
    // path is read back. The cases share one path, and trunc clears the text of the case before.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_EQ(ScriptFiles::RootElement(file), c.root);
    EXPECT_EQ(ScriptFiles::IsTutorialFile(file), c.tutorial);
    EXPECT_EQ(ScriptFiles::IsWizardFile(file), c.wizard);
  }
}

TEST(ScriptFilesTest, ANulByteInTheStartMakesAFileBinary) {
  TemporaryFolder folder;
  const fs::path picture = folder / "picture.png";
  // The length of 16 is given because the literal holds NUL bytes: from the bare pointer the
  // string would end after the 8 signature bytes and contain no NUL.
  std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const fs::path text = folder / "notes.txt";
  std::ofstream(text) << "caf\xC3\xA9 and <tags>\n";
  EXPECT_TRUE(ScriptFiles::IsBinaryFile(picture));
  EXPECT_FALSE(ScriptFiles::IsBinaryFile(text));
  EXPECT_FALSE(ScriptFiles::IsBinaryFile(folder / "missing"));
}

TEST(ScriptFilesTest, AnAssistantPackageIsKnownByTheScriptInside) {
  TemporaryFolder folder;
  const fs::path package = folder / "Setup.wizard";
  fs::create_directories(package / "Contents/MacOS");
  // The folder is named like a wizard but holds no script yet, so the name alone must not be
  // enough.
  EXPECT_FALSE(ScriptFiles::IsWizardFile(package));
  std::ofstream(package / "Contents/MacOS/wizard.lwiz") << "<wizard></wizard>";
  EXPECT_TRUE(ScriptFiles::IsWizardFile(package));
  EXPECT_FALSE(ScriptFiles::IsTutorialFile(package));
}

TEST(HelpMenuTest, EachTutorialFileIsNamedUpToItsFirstPoint) {
  TemporaryFolder folder;
  for (const char* name : {"Basics.tut", "Maps.v2.tut", "notes.txt", "tut.md", "Agents.tut"}) {
    std::ofstream(folder / name) << "<tutorial/>";
  }
  // The names come sorted, not in creation order. Maps.v2.tut is cut to Maps, and the two names
  // without the .tut ending are absent.
  const std::vector<std::string> expected = {"Agents", "Basics", "Maps"};
  EXPECT_EQ(CHelpMenuAttachment::TutorialNames(SFile::At(folder.Path())), expected);
  EXPECT_TRUE(CHelpMenuAttachment::TutorialNames(SFile::At(folder / "none")).empty());
}

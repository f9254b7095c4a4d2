// A text file copied from a Mac carries its styles in its "._" companion:
// dropped on the map from the file manager, alone or inside a folder, its
// note keeps them, as when the file is opened.
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "journeys/Journey.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "support/AppleDouble.h"
#include "views/map/MapPane.h"

namespace {

// A 'styl' resource: a count, then 20 bytes a run (start, line height and
// ascent, font, face, size, colour), most significant byte first.
std::string StyleResource() {
  Bytes out;
  const auto put16 = [&out](std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
  };
  const struct {
    std::uint32_t start;
    std::uint8_t face;
  } runs[] = {{0, 0}, {5, StyleElement::kBold}};
  put16(2);
  for (const auto& run : runs) {
    put16(run.start >> 16);
    put16(run.start & 0xFFFF);
    for (std::uint32_t v : {16u, 12u, 3u}) put16(v);
    out.push_back(run.face);
    out.push_back(0);
    for (std::uint32_t v : {12u, 0u, 0u, 0u}) put16(v);
  }
  return std::string(out.begin(), out.end());
}

// The file and its companion in the folder.
void WriteStyledFile(const std::filesystem::path& folder, const std::string& name) {
  std::ofstream(folder / name) << "Dear friend";
  const Bytes fork = apple_double::File(apple_double::Fork({{{MakeFourCharCode("styl"), 128}, StyleResource()}}));
  std::ofstream(folder / ("._" + name), std::ios::binary) << std::string(fork.begin(), fork.end());
}

std::string Address(const std::filesystem::path& file) {
  return QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
}

// The faces of the note's runs from their starts.
std::vector<std::pair<long, int>> Runs(const Node* note) {
  std::vector<std::pair<long, int>> runs;
  const Content& content = note->GetContent();
  for (int i = 0; i < content.GetStyleCount(); ++i) {
    runs.emplace_back(content.GetStyleElement(i).Start(), content.GetStyleElement(i).Face());
  }
  return runs;
}

TEST_F(Journey, AStyledTextFileDroppedAloneOrInAFolderKeepsItsStyles) {
  WriteStyledFile(person.Files(), "letter.txt");
  const std::filesystem::path folder = person.Files() / "Post";
  std::filesystem::create_directories(folder);
  WriteStyledFile(folder, "card.txt");
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  const QPoint first(120, 120), second(420, 320);
  const std::vector<std::pair<long, int>> styled = {{0, 0}, {5, StyleElement::kBold}};

  Person::DropFromElsewhere(map->GetWidget(), first, {Address(person.Files() / "letter.txt")});
  ASSERT_TRUE(Person::WaitUntil([&] { return model.FindNodeNamed("letter.txt") != nullptr; }))
      << Outline(model.Root());
  EXPECT_EQ(model.FindNodeNamed("letter.txt")->GetText(), "Dear friend");
  EXPECT_EQ(Runs(model.FindNodeNamed("letter.txt")), styled);

  Person::DropFromElsewhere(map->GetWidget(), second, {Address(folder)});
  ASSERT_TRUE(Person::WaitUntil([&] { return model.FindNodeNamed("card.txt") != nullptr; }))
      << Outline(model.Root());
  EXPECT_EQ(Runs(model.FindNodeNamed("card.txt")), styled);
  EXPECT_EQ(model.FindNodeNamed("._card.txt"), nullptr) << "the companion became a note";
}

}  // namespace

/*
 * Reads an earlier-product document built in memory, with three notes whose scripts name one
 * sound, and checks that each note's sound policy returns the very same buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/QnsBuilder.h"
#include "document/QnsFile.h"
#include "foundation/files/SFile.h"
#include "model/content/SoundPolicy.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/records/ResourceFork.h"
#include "support/AppleDouble.h"
#include "support/FakeDocumentServices.h"

namespace {

// Many notes of an earlier-product document play one sound of its companion:
// they hold its bytes once between them.
TEST(QnsSharedSoundsTest, NotesThatPlayOneSoundShareItsBytes) {
  const FourCharCode snd = MakeFourCharCode("snd ");
  QnsBuilder file;
  file.notes = {{1, "dosa", "Root", ""}, {2, "dosa", "One", ""}, {3, "dosa", "Two", ""}, {4, "dosa", "Three", ""}};
  file.tree = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
  // Index 0, the root, gets no script. The others ask for the sound by its resource name, while
  // the fork stores it under number 128.
  for (std::size_t i = 1; i < 4; ++i) file.notes[i].entryScript = "PL chime";
  const ResourceFork fork = ResourceFork::FromForkData(
      apple_double::Fork({{{snd, 128}, std::string(100'000, 'x')}}, {{{snd, 128}, "chime"}}));
  FakeDocumentServices services;
  Hypertext model(SFile::At("/tmp/Sounds.qns"), &services);
  QnsFile::Read(&model, file.Build(), fork);
  const Bytes* first = model.FindNode(2, "dosa")->GetSoundPolicy()->GetSound();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), 100'000u);
  for (std::uint32_t id : {3u, 4u}) {
    // Compares pointers, so three equal copies of the 100,000 bytes would fail here.
    EXPECT_EQ(model.FindNode(id, "dosa")->GetSoundPolicy()->GetSound(), first) << id;
  }
}

}  // namespace

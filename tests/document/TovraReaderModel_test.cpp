// The model a read builds, note by note and value by value, against the model
// the fixtures are known to read into: a change in how notes are made while a
// file is read must leave every value where it was, including those the file
// does not give (stamps, colour, position, identity).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "document/FormatTest.h"
#include "document/TovraReader.h"
#include "model/content/Content.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/NodeID.h"
#include "support/Contents.h"
#include "support/FakeClock.h"
#include "support/ScopedInstall.h"
#include "support/ScopedTimeZone.h"
#include "support/ScriptedDialogs.h"

namespace format_test {
namespace {

std::string Visible(std::string text) {
  std::string shown;
  for (char c : text) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else {
      shown += c;
    }
  }
  return shown;
}

// Numbers handed out during the read depend on the tests run before; they are
// shown in the order they first appear. The first free number is one of them.
class Numbers {
 public:
  explicit Numbers(std::uint64_t firstFresh) : firstFresh_(firstFresh) {}
  std::string Show(std::uint64_t id) {
    if (id < firstFresh_) return std::to_string(id);
    auto [place, added] = fresh_.try_emplace(id, fresh_.size() + 1);
    return "fresh#" + std::to_string(place->second);
  }

 private:
  std::uint64_t firstFresh_;
  std::map<std::uint64_t, std::size_t> fresh_;
};

std::string Dump(Hypertext& model, Numbers& numbers) {
  std::ostringstream out;
  for (const Node* note = model.Root(); note != nullptr; note = note->Next()) {
    int depth = 0;
    for (const Node* up = note->Father(); up != nullptr; up = up->Father()) ++depth;
    out << std::string(size_t(depth) * 2, ' ') << note->XMLKind() << " "
        << numbers.Show(note->GetID().GetID()) << "/" << note->GetID().GetCreator()
        << " name=" << Visible(note->Name());
    if (note->IsAlias()) out << " alias-of=" << note->GetOriginal()->Name();
    if (const Node* prototype = note->GetPrototype()) out << " prototype=" << prototype->Name();
    out << "\n";
    for (const auto& entry : note->Properties()) {
      const std::string name = entry.first->Name();
      std::string text = note->PropertyValueAsString(entry);
      if (name == "ID" || name == "Alias") text = numbers.Show(std::stoull(text));
      out << std::string(size_t(depth) * 2, ' ') << "  " << name << "=" << Visible(text) << "\n";
    }
    const Content& content = note->GetContent();
    out << std::string(size_t(depth) * 2, ' ') << "  text=" << Visible(note->GetText())
        << " rtf=" << Visible(note->GetRTF()) << " strike=" << content.GetStrike().size()
        << " styles=" << content.GetStyleCount() << " pictures=" << content.CountPictures()
        << "\n";
  }
  for (const Link* link : model.Links()->All()) {
    out << "link " << link->Name() << " " << link->SourceNode()->Name() << " -> "
        << link->DestNode()->Name() << " " << link->GetSourceStart() << "," << link->GetSourceLength()
        << " " << link->GetDestStart() << "," << link->GetDestLength() << "\n";
  }
  return out.str();
}

class ReadModelTest : public FormatTest {
 protected:
  ScopedInstall<ScriptedDialogs> dialogs;
  ScopedTimeZone zone{"UTC"};
  FakeClockScope clock{STime(int64_t(3'700'000'000))};
};

TEST_F(ReadModelTest, EveryNoteHoldsTheValuesTheFixturesAreKnownToReadInto) {
  for (const char* name : {"small", "rich"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path fixtures(DOCUMENT_FIXTURES);
    ReadDocument document(Preferences());
    Numbers numbers(NodeID::NextFreeNumber());
    ASSERT_TRUE(document.Read(Contents(fixtures / (std::string(name) + ".lrd"))));
    const std::string dumped = Dump(document.model, numbers);
    if (std::getenv("WRITE_MODEL_DUMP")) std::ofstream(fixtures / (std::string(name) + ".model")) << dumped;
    EXPECT_EQ(dumped, Contents(fixtures / (std::string(name) + ".model")));
  }
}

}  // namespace
}  // namespace format_test

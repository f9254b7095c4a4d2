// Notes a file gives no place: read into the map where new notes would go, so
// that none hides another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/TovraDoc.h"
#include "foundation/files/SFile.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapWindowTest.h"
#include "mapwindow/TovraMapView.h"

namespace {

// A root with four notes, the third placed by the file, and a container whose
// two children have no place either.
constexpr const char* kUnplaced = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" >
<attribute name="Name" >Desk</attribute>
<item ID="2" Creator="test" >
<attribute name="Name" >One</attribute>
</item>
<item ID="3" Creator="test" >
<attribute name="Name" >Two</attribute>
<attribute name="Width" >6</attribute>
</item>
<item ID="4" Creator="test" >
<attribute name="Name" >Placed</attribute>
<attribute name="Xpos" >9</attribute>
<attribute name="Ypos" >0</attribute>
</item>
<item ID="5" Creator="test" >
<attribute name="Name" >Box</attribute>
<item ID="6" Creator="test" >
<attribute name="Name" >Inner one</attribute>
</item>
<item ID="7" Creator="test" >
<attribute name="Name" >Inner two</attribute>
</item>
</item>
</item>
</lorrimond>
)";

class UnplacedNotesTest : public MapWindowTest {
 protected:
  ~UnplacedNotesTest() override { delete opened; }

  // The document read from the text, as the program opens a file.
  TovraDoc* Read(const std::string& text) {
    const std::filesystem::path path = user.Home() / "Unplaced.lrd";
    std::ofstream(path, std::ios::binary) << text;
    SFile file(path);
    opened = TovraDoc::Create(&application, file, false);
    return opened;
  }

  // The frames of the viewed note's children in a map window over it; every
  // pair overlapping is a failure.
  void ExpectNoneHidden(TovraDoc& document, Node* viewed) {
    auto* window = dynamic_cast<TovraMapView*>(document.ViewFactory(1, viewed, false));
    ASSERT_NE(window, nullptr);
    std::vector<const LayoutInfo*> records;
    for (Node* child = viewed->Son(); child != nullptr; child = child->Brother()) {
      const LayoutInfo* record = window->Pane()->FindInfoFor(child);
      ASSERT_NE(record, nullptr) << child->Name();
      records.push_back(record);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      for (std::size_t j = i + 1; j < records.size(); ++j) {
        EXPECT_FALSE(records[i]->frame.Overlaps(records[j]->frame))
            << records[i]->note->Name() << " and " << records[j]->note->Name();
      }
    }
  }

  TovraDoc* opened = nullptr;
};

TEST_F(UnplacedNotesTest, NotesWithoutAPlaceAreReadWhereNewNotesGoAndHideNone) {
  TovraDoc* read = Read(kUnplaced);
  ASSERT_NE(read, nullptr);
  Hypertext* text = read->GetHypertext();
  Node* root = text->Root();
  ExpectNoneHidden(*read, root);
  Node* box = text->FindNodeNamed("Box");
  ASSERT_NE(box, nullptr);
  ExpectNoneHidden(*read, box);

  // Each right of the one before it, as Return makes them, moved on past a
  // note in its way (wide Two would cover Placed); the file's own place stays.
  struct Case {
    const char* name;
    double x;
    double y;
  };
  const Case cases[] = {{"One", 0, 0}, {"Two", 6.5, 1}, {"Placed", 9, 0}, {"Box", 12.5, 0}};
  for (const Case& c : cases) {
    const Node* note = text->FindNodeNamed(c.name);
    ASSERT_NE(note, nullptr) << c.name;
    EXPECT_EQ(note->GetDouble("Xpos"), c.x) << c.name;
    EXPECT_EQ(note->GetDouble("Ypos"), c.y) << c.name;
  }
}

}  // namespace

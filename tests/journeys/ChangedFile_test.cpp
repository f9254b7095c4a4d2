// A document whose file another program changes while it is open: saving asks
// first, Cancel saves nothing, and Return keeps both versions by saving the
// person's in a file of their choice.
#include "document/HypertextDoc.h"
#include "foundation/files/SFile.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

#include <QApplication>

namespace fs = std::filesystem;

TEST_F(Journey, SavingOverAFileAnotherProgramChangedAsksFirstAndReturnKeepsBoth) {
  const fs::path shared = person.Files() / "Shared.lrd";
  std::ofstream(shared, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"me\" >\n<attribute name=\"Name\" >Desk</attribute>\n"
         "<item ID=\"2\" Creator=\"me\" >\n<attribute name=\"Name\" >Letters</attribute>\n</item>\n"
         "</item>\n</lorrimond>\n";
  ASSERT_TRUE(person.Start({shared.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  Node* letters = document->GetHypertext()->FindNodeNamed("Letters");
  ASSERT_NE(letters, nullptr);

  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, letters));
  person.Press(Qt::Key_Return);
  person.Type("Mine");
  person.Press(Qt::Key_Return);
  ASSERT_EQ(Outline(document->GetHypertext()->Root()), "Letters Mine");

  // Another program writes into the file meanwhile.
  std::ofstream(shared, std::ios::binary | std::ios::app) << "<!-- written by another program -->\n";
  const std::string theirs = Contents(shared);

  const auto save = [this] {
    person.CommandKey('s');
    Person::WaitUntil([this] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; });
  };
  person.WillClickButton("Cancel");
  save();
  ASSERT_FALSE(person.Messages().empty()) << "nothing asked";
  EXPECT_NE(person.Messages().back().find("Another program changed the file of \u201CShared\u201D"),
            std::string::npos)
      << person.Messages().back();
  EXPECT_EQ(Contents(shared), theirs);
  EXPECT_TRUE(document->IsModified());

  // Return: the person's version goes into a file of their own choosing.
  const fs::path mine = person.Files() / "Mine.lrd";
  person.WillAcknowledgeMessage();
  person.WillChooseFile(mine);
  save();
  EXPECT_TRUE(person.AnsweredAll());
  EXPECT_EQ(Contents(shared), theirs);
  ASSERT_TRUE(fs::exists(mine));
  EXPECT_TRUE(document->SameFile(SFile::At(mine)));

  HypertextDoc* reopened = person.Reopen(mine);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Outline(reopened->GetHypertext()->Root()), "Letters Mine");
  person.Stop();
}

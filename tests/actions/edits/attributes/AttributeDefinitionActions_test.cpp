// Defining, deleting and editing attribute definitions as undoable edits,
// checked by the document as written after each step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actions/EditedDocument.h"
#include "actions/edits/attributes/CreateAttributeAction.h"
#include "actions/edits/attributes/DeleteAttributeAction.h"
#include "actions/edits/attributes/EditAttributeAction.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

constexpr std::int32_t kString = 0;
constexpr std::int32_t kNumber = 2;

class AttributeDefinitionTest : public EditedDocument {
 protected:
  // The action is handed over to the document, so the tests keep no pointer to it and reach it
  // again through the undoer.
  void Post(std::unique_ptr<LAction> action) { document->PostAction(std::move(action)); }
  std::string Text() const { return Masked(Written()); }
  Attribute* Definition(const std::string& name) const { return Model().GetAttribute(name); }
  // Relies on GetAttribute giving an object for an undefined name too, one that is not valid.
  bool Defined(const std::string& name) const { return Definition(name)->IsValid(); }
};

TEST_F(AttributeDefinitionTest, UndoingACreationHidesItAndRedoShowsTheSameDefinition) {
  const std::string before = Text();
  Post(std::make_unique<CreateAttributeAction>(&Model(), "Priority", kNumber, false, "3"));
  Attribute* made = Definition("Priority");
  ASSERT_TRUE(made->IsValid());
  EXPECT_TRUE(made->IsUserAttribute());
  EXPECT_EQ(made->GetType(), kNumber);
  // Beta was given no value of its own, so it reads the new default.
  EXPECT_EQ(Note("Beta").GetString("Priority"), "3");
  const std::string created = Text();
  EXPECT_NE(created.find("Name=\"Priority\""), std::string::npos);

  Undoer().UndoAction();
  EXPECT_FALSE(Defined("Priority"));
  EXPECT_EQ(Difference(Text(), before), "");
  Undoer().RedoAction();
  // The same address as before the undo: the definition was hidden and shown again, not destroyed
  // and rebuilt, so pointers to it stay good.
  EXPECT_EQ(Definition("Priority"), made);
  EXPECT_FALSE(made->IsHidden());
  EXPECT_EQ(Difference(Text(), created), "");
  EXPECT_EQ(UndoText(), "Undo New Attribute");
}

TEST_F(AttributeDefinitionTest, ASequentialAttributeNumbersTheNotesAtOnce) {
  Post(std::make_unique<CreateAttributeAction>(&Model(), "Serial", kNumber, true, ""));
  EXPECT_TRUE(Definition("Serial")->IsSequential());
  // Neither note was touched, so different values show that posting the action numbered them.
  EXPECT_NE(Note("Alpha").GetString("Serial"), Note("Beta").GetString("Serial"));
}

TEST_F(AttributeDefinitionTest, CreatingAKnownNameDefinesNothingAndItsUndoKeepsTheDefinition) {
  Attribute* mood = Definition("Mood");
  const std::string before = Text();
  // The type and the default differ from Mood's, so taking either of them over would change the
  // existing definition.
  Post(std::make_unique<CreateAttributeAction>(&Model(), "Mood", kNumber, true, "7"));
  EXPECT_EQ(Definition("Mood"), mood);
  EXPECT_EQ(Difference(Text(), before), "");
  // The undo must know that nothing was made. Hiding the attribute by its name would take away a
  // definition that was there before.
  Undoer().UndoAction();
  EXPECT_EQ(Definition("Mood"), mood);
  EXPECT_FALSE(mood->IsHidden());
  EXPECT_EQ(Difference(Text(), before), "");
}

TEST_F(AttributeDefinitionTest, DeletingKeepsTheValuesAndUndoBringsBackTheSameDefinition) {
  Attribute* mood = Definition("Mood");
  const std::string before = Text();
  Post(std::make_unique<DeleteAttributeAction>(&Note("Alpha"), "Mood"));
  EXPECT_FALSE(Defined("Mood"));
  EXPECT_TRUE(mood->IsHidden());
  // The value is still stored on the note under the hidden definition, though the written document
  // leaves the definition out. That is what lets undo show "sunny" again.
  EXPECT_NE(Note("Proto").DoGetImmediate(mood), nullptr);
  EXPECT_EQ(Text().find("Name=\"Mood\""), std::string::npos);

  Undoer().UndoAction();
  EXPECT_EQ(Definition("Mood"), mood);
  EXPECT_EQ(Note("Proto").GetString("Mood"), "sunny");
  EXPECT_EQ(Difference(Text(), before), "");
  EXPECT_EQ(RedoText(), "Redo Delete Attribute");
}

TEST_F(AttributeDefinitionTest, EditsOfNamesNotDefinedDoNothing) {
  const std::string before = Text();
  Post(std::make_unique<DeleteAttributeAction>(&Note("Alpha"), "Nowhere"));
  Post(std::make_unique<EditAttributeAction>(&Model(), nullptr, "Else", kNumber, true, "1"));
  // One undo for each post, so the text must stay the same whether or not an edit that did nothing
  // left a step behind.
  Undoer().UndoAction();
  Undoer().UndoAction();
  EXPECT_EQ(Difference(Text(), before), "");
}

TEST_F(AttributeDefinitionTest, RenamingCarriesTheValuesAndUndoRestoresNameAndDefault) {
  Attribute* mood = Definition("Mood");
  const std::string before = Text();
  Post(std::make_unique<EditAttributeAction>(&Model(), mood, "Weather", kString, false, "grey"));
  EXPECT_FALSE(Defined("Mood"));
  EXPECT_EQ(Definition("Weather"), mood);
  // Values belong to the definition and not to its name: Proto's "sunny" is read under the new
  // name, while Beta, with no value of its own, goes from the default "calm" to "grey".
  EXPECT_EQ(Note("Proto").GetString("Weather"), "sunny");
  EXPECT_EQ(Note("Beta").GetString("Weather"), "grey");
  EXPECT_EQ(UndoText(), "Undo Attribute Edit");

  Undoer().UndoAction();
  EXPECT_EQ(Definition("Mood"), mood);
  EXPECT_FALSE(Defined("Weather"));
  EXPECT_EQ(mood->GetDefaultValueAsString(), "calm");
  EXPECT_EQ(Difference(Text(), before), "");
}

// The other definition's values would be lost on every note that has both,
// with no undo to bring them back.
TEST_F(AttributeDefinitionTest, RenamingOntoANameAnotherAttributeHoldsIsRefusedWithAMessage) {
  Post(std::make_unique<CreateAttributeAction>(&Model(), "Weather", kString, false, "fair"));
  Attribute* mood = Definition("Mood");
  Attribute* weather = Definition("Weather");
  Note("Proto").Set("Weather", "rain");
  const std::string before = Text();
  // The edit asks for a new type and default as well as the name. It is refused whole, so Mood
  // stays a string attribute.
  Post(std::make_unique<EditAttributeAction>(&Model(), mood, "Weather", kNumber, false, "1"));
  EXPECT_EQ(Definition("Mood"), mood);
  EXPECT_EQ(Definition("Weather"), weather);
  EXPECT_EQ(mood->GetType(), kString);
  EXPECT_EQ(Note("Proto").GetString("Mood"), "sunny");
  EXPECT_EQ(Note("Proto").GetString("Weather"), "rain");
  EXPECT_EQ(Difference(Text(), before), "");
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_NE(dialogs_->Warnings()[0].find("\u201CWeather\u201D"), std::string::npos) << dialogs_->Warnings()[0];

  // Undo of a rename finds its old name taken since: refused the same way.
  Post(std::make_unique<EditAttributeAction>(&Model(), mood, "Climate", kString, false, "calm"));
  // Made directly in the attribute table and not by a posted action, so the rename is still the
  // step that undo takes back.
  Attribute* newMood = Model().Attributes()->CreateBasicAttribute("Mood", "User", true, kString);
  Note("Proto").Set("Mood", "kept");
  Undoer().UndoAction();
  EXPECT_EQ(Definition("Mood"), newMood);
  EXPECT_EQ(Note("Proto").GetString("Mood"), "kept");
  EXPECT_EQ(Note("Proto").GetString("Climate"), "sunny");
  EXPECT_EQ(dialogs_->Warnings().size(), 2u);
}

// Otherwise closing the document, or autosaving it, would pass over the edit.
TEST_F(AttributeDefinitionTest, EveryEditOfADefinitionAndItsUndoMarkTheDocumentChanged) {
  const struct {
    const char* edit;
    // A function and not a ready action, because the definition has to be looked up when the row's
    // turn comes, after the edits before it.
    std::function<std::unique_ptr<LAction>()> make;
  } edits[] = {
      {"creation", [&] { return std::make_unique<CreateAttributeAction>(&Model(), "Weight", kNumber, false, ""); }},
      {"new default", [&] { return std::make_unique<EditAttributeAction>(&Model(), Definition("Mood"), "Mood", kString, false, "grey"); }},
      {"deletion", [&] { return std::make_unique<DeleteAttributeAction>(&Note("Alpha"), "Mood"); }},
  };
  for (const auto& [edit, make] : edits) {
    document->SetModified(false);
    Post(make());
    EXPECT_TRUE(document->IsModified()) << edit;
    // Cleared again so that the flag checked next can come just from the undo.
    document->SetModified(false);
    Undoer().UndoAction();
    EXPECT_TRUE(document->IsModified()) << edit << " undone";
    // Leaves the edit done, so the rows build on each other: the deletion works on Mood with its
    // new default.
    Undoer().RedoAction();
  }
}

TEST_F(AttributeDefinitionTest, RetypingConvertsOwnValuesOnlyAndUndoConvertsThemBack) {
  Post(std::make_unique<CreateAttributeAction>(&Model(), "Weight", kNumber, false, ""));
  Attribute* weight = Definition("Weight");
  // Proto inherits Alpha's value.
  Note("Alpha").Set("Weight", "2.5");
  Note("Gamma").Set("Weight", "12");
  const std::string numbers = Text();

  Post(std::make_unique<EditAttributeAction>(&Model(), weight, "Weight", kString, false, ""));
  // `own` says whether the note holds a value itself. Proto reads "2.5" from Alpha, and the
  // conversion must not give it a copy, which would end the inheritance. Beta reads the empty
  // default.
  const struct {
    const char* note;
    bool own;
    const char* text;
  } cases[] = {{"Alpha", true, "2.5"}, {"Gamma", true, "12"}, {"Proto", false, "2.5"}, {"Beta", false, ""}};
  for (const auto& c : cases) {
    const Value* own = Note(c.note).DoGetImmediate(weight);
    EXPECT_EQ(own != nullptr, c.own) << c.note;
    if (own != nullptr) {
      // GetString gives text for a number as well, so this looks at the stored value: it must have
      // stopped being a number.
      EXPECT_FALSE(own->AsNumber().has_value()) << c.note;
    }
    EXPECT_EQ(Note(c.note).GetString("Weight"), c.text) << c.note;
  }

  Undoer().UndoAction();
  EXPECT_EQ(weight->GetType(), kNumber);
  EXPECT_TRUE(Note("Gamma").DoGetImmediate(weight)->AsNumber().has_value());
  EXPECT_EQ(Difference(Text(), numbers), "");
}

TEST_F(AttributeDefinitionTest, ConvertingValuesNeedsANoteAndADefinition) {
  // Never posted: the method is called directly, so no undo step is involved.
  EditAttributeAction edit(&Model(), Definition("Mood"), "Mood", kString, false, "");
  EXPECT_THROW(edit.UpdateAttributeValues(nullptr, Definition("Mood"), kString), Failure);
  EXPECT_THROW(edit.UpdateAttributeValues(Model().Root(), nullptr, kString), Failure);
}

}  // namespace

/*
 * Checks when the warnings about duplicate names and changed defaults ask the user, and what their
 * answers do. The tests queue answers in a scripted set of questions, call the warning, and then
 * compare the result, the record of questions asked and the document's preference. Ticking the box
 * in an answer switches that preference off, so the order of calls within a test matters.
 */
#include "document/Warnings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actions/edits/undo/ActionTexts.h"
#include "document/HypertextDoc.h"
#include "framework/FrameworkTest.h"
#include "model/document/Hypertext.h"
#include "model/notes/CNode.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Confirmation = Questions::Confirmation;

// The document is made after the global preferences are cleared and destroyed before they are
// cleared again, so neither a test's settings nor its document carry over. Its model starts with
// one note, "Taken", for names to collide with.
class WarningsTest : public FrameworkTest {
 protected:
  WarningsTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    document_ = std::make_unique<HypertextDoc>(nullptr);
    CNode::Create("Taken", document_->GetHypertext()->Root(), nullptr, 0, 0, false);
  }
  ~WarningsTest() override {
    document_.reset();
    Prefs::SetGlobalPrefs(nullptr);
  }
  Hypertext* Model() { return document_->GetHypertext(); }

  std::unique_ptr<HypertextDoc> document_;
};

TEST_F(WarningsTest, ADuplicateNameIsAskedAboutUntilTheBoxIsTicked) {
  struct Step {
    const char* name;
    bool askedBefore;
    Confirmation answer;
    bool goesAhead;
  };
  // A cancelled question with the box ticked refuses this time only.
  for (const Step& step : {Step{"Fresh", false, {}, true},
                           Step{"Taken", true, {true, false}, true},
                           Step{"Taken", true, {false, true}, false},
                           Step{"Taken", false, {}, true}}) {
    SCOPED_TRACE(step.name);
    if (step.askedBefore) questions_->AnswerDuplicateName(step.answer);
    // The record grows over the whole test, so the difference from this count tells whether this
    // step asked.
    const std::size_t asked = questions_->AskedQuestions().size();
    EXPECT_EQ(Warnings::AskAboutDuplicateName(step.name, Model()), step.goesAhead);
    EXPECT_EQ(questions_->AskedQuestions().size() - asked, step.askedBefore ? 1u : 0u);
  }
  EXPECT_FALSE(document_->GetPreferences().warnDuplicateName);
}

TEST_F(WarningsTest, TheDuplicateNameSwitchOffAsksNothing) {
  document_->GetPreferences().warnDuplicateName = false;
  EXPECT_TRUE(Warnings::AskAboutDuplicateName("Taken", Model()));
  EXPECT_THAT(questions_->AskedQuestions(), IsEmpty());
}

TEST_F(WarningsTest, ChangingADefaultIsAskedAboutWhileTheDocumentWantsIt) {
  // Refusing without ticking the box leaves the warning on, which is why the next call asks again.
  questions_->AnswerSetDefault({false, false});
  EXPECT_FALSE(Warnings::AskToSetDefault(Model()));
  questions_->AnswerSetDefault({true, true});
  EXPECT_TRUE(Warnings::AskToSetDefault(Model()));
  EXPECT_FALSE(document_->GetPreferences().warnEditingDefault);
  EXPECT_TRUE(Warnings::AskToSetDefault(Model()));
  // Two questions for three calls: the third went ahead unasked because the second answer had
  // ticked the box.
  EXPECT_THAT(questions_->AskedQuestions(),
              ElementsAre(ScriptedQuestions::Asked{"AskToSetDefault", ""},
                          ScriptedQuestions::Asked{"AskToSetDefault", ""}));
}

TEST_F(WarningsTest, AModelWithoutADocumentAsksNothing) {
  Prefs::Get();
  // A model with no document has no document preferences to consult, and both warnings then let
  // the action go ahead.
  Hypertext model(nullptr);
  EXPECT_TRUE(Warnings::AskToSetDefault(&model));
  EXPECT_TRUE(Warnings::AskAboutDuplicateName("anything", &model));
  EXPECT_THAT(questions_->AskedQuestions(), IsEmpty());
}

}  // namespace

// The rules every creation form follows when it writes a value into a note:
// only a value that differs from what the note would inherit from the form's
// prototype (or the document's default) is kept as the note's own; and what
// the forms read from notes and from the document.
#include "actions/creation/AbstractSpec.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/EditedDocument.h"
#include "actions/creation/AdornmentSpec.h"
#include "actions/creation/AgentSpec.h"
#include "actions/creation/NodeSpec.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/notes/Node.h"
#include "support/FailureCode.h"

namespace {

using edited_document::EditedDocument;

// Checks what the creation forms write into notes and what they read from them. The fixture adds a
// bare AbstractSpec to the small document its base class reads, and the constructor installs the
// action language once that document is open. The first tests drive the bare form's setters,
// boolean reading and validation; the later ones pass notes through NodeSpec, AgentSpec and
// AdornmentSpec and look at the note's own values afterwards.
class AbstractSpecTest : public EditedDocument {
 protected:
  AbstractSpecTest() { AgentActionLanguage::Install(); }
  AbstractSpec form;
};

TEST_F(AbstractSpecTest, ATextValueIsKeptOnlyWhereItDiffersFromTheInheritedOne) {
  // Proto gives Mood "sunny"; the document's default is "calm".
  struct Case {
    const char* what;
    bool withPrototype;
    const char* own;  // null: no value of its own
    const char* value;
    const char* ownAfter;  // null: none
  } cases[] = {
      {"differs from the prototype's", true, nullptr, "rainy", "rainy"},
      {"equals the prototype's, own differs", true, "rainy", "sunny", nullptr},
      {"equals the prototype's, own equals it", true, "sunny", "sunny", "sunny"},
      {"equals the default without prototype", false, "rainy", "calm", nullptr},
      {"differs from the default", false, nullptr, "sunny", "sunny"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node& beta = Note("Beta");
    // The cases share one note, so an own value left by the case before has to go first.
    beta.Remove("Mood");
    if (c.own != nullptr) beta.Set("Mood", std::string(c.own));
    // The prototype is the form's, not the note's: Beta has none in the document, and the form's
    // decides what counts as inherited.
    form.prototype = c.withPrototype ? &Note("Proto") : nullptr;
    // A value the note already shows changes nothing: in the third case the own "sunny" stays,
    // though it equals the prototype's. In the second, "rainy" differs from the "sunny" being
    // written, which is inherited, so the own value is removed.
    form.SetIfNotInherited(&beta, "Mood", std::string(c.value));
    // GetString alone could not tell an own value from an inherited one.
    EXPECT_EQ(beta.HasImmediate("Mood"), c.ownAfter != nullptr);
    if (c.ownAfter != nullptr) {
      EXPECT_EQ(beta.GetString("Mood"), c.ownAfter);
    }
  }
}

TEST_F(AbstractSpecTest, BooleansAndIntegersFollowTheSameRule) {
  Node& beta = Note("Beta");
  beta.SetBoolean("Lock", true);
  // No prototype is set on the form here, so the document's default decides: false is inherited,
  // and the own true is removed.
  form.SetIfNotInherited(&beta, "Lock", false);
  EXPECT_FALSE(beta.HasImmediate("Lock"));
  form.SetIfNotInherited(&beta, "Lock", true);
  EXPECT_TRUE(beta.GetBoolean("Lock"));

  // "AgentPriority" defaults to 1; a value that is no number counts as differing.
  beta.Set("AgentPriority", std::string("often"));
  form.SetIfNotInheritedInt(&beta, "AgentPriority", 1);
  EXPECT_FALSE(beta.HasImmediate("AgentPriority"));
  form.SetIfNotInheritedInt(&beta, "AgentPriority", 4);
  EXPECT_EQ(beta.GetLong("AgentPriority"), 4);
}

TEST_F(AbstractSpecTest, TextsReadAsBooleansAndExpressionsValidate) {
  for (const char* text : {"", "false", "False"}) EXPECT_FALSE(form.ToBoolean(text)) << text;
  // Case matters: "False" reads as false, but "FALSE" as true, and so do "0" and "no".
  for (const char* text : {"FALSE", "0", "no", "true"}) EXPECT_TRUE(form.ToBoolean(text)) << text;
  EXPECT_TRUE(form.ValidateAction(&Model(), ""));
  EXPECT_TRUE(form.ValidateQuery(&Model(), ""));
  EXPECT_TRUE(form.ValidateAction(&Model(), "$Mood=\"rainy\""));
  // The assignment has no left side; the query below lacks its right operand.
  EXPECT_FALSE(form.ValidateAction(&Model(), "=3"));
  EXPECT_TRUE(form.ValidateQuery(&Model(), "$Mood==\"calm\""));
  EXPECT_FALSE(form.ValidateQuery(&Model(), "$Mood=="));
}

TEST_F(AbstractSpecTest, SpecsReadFromANoteWriteItBackUnchanged) {
  Node& alpha = Note("Alpha");
  alpha.Set("KeyAttributes", std::string("Mood"));
  alpha.Set("AgentPriority", std::string("2.9"));
  // IsPrototype is always written as the note's own.
  alpha.SetBoolean("IsPrototype", alpha.CanBePrototype());
  Note("Watcher").SetBoolean("IsPrototype", false);
  // Taken after the setup, so the IsPrototype values that the forms write are already in the text
  // compared against.
  const std::string before = Written();
  NodeSpec(&alpha).Set(&alpha);
  AgentSpec(&Note("Watcher")).Set(&Note("Watcher"));
  EXPECT_EQ(edited_document::Difference(edited_document::Masked(Written()),
                                        edited_document::Masked(before)),
            "");
  // The fraction is cut off, not rounded: "2.9" reads as 2.
  EXPECT_EQ(AgentSpec(&alpha).priority, 2);
  EXPECT_EQ(NodeSpec(&alpha).color, "normal");
  // Beta has no key attributes of its own, which the form shows as "*default".
  EXPECT_EQ(NodeSpec(&Note("Beta")).keyAttributes, "*default");
}

TEST_F(AbstractSpecTest, NewSpecsStartFromTheDocumentsDefaults) {
  const NodeSpec note(&Model());
  EXPECT_FALSE(note.isTemplate);
  EXPECT_FALSE(note.separator);
  EXPECT_FALSE(note.allowSeparator);
  EXPECT_EQ(note.color, "normal");
  const AgentSpec agent(&Model());
  // Agrees with the default of 1 for "AgentPriority" that the integer test relies on.
  EXPECT_EQ(agent.priority, 1);
  EXPECT_FALSE(agent.isPrototype);
  const AdornmentSpec adornment;
  EXPECT_EQ(adornment.nameColor, "automatic");
  EXPECT_TRUE(adornment.caseSensitive);
  EXPECT_EQ(adornment.sortTransform, "normal");
}

TEST_F(AbstractSpecTest, KeyAttributesAndNullNotes) {
  Node& beta = Note("Beta");
  // This local form hides the fixture's bare one.
  NodeSpec form(&beta);
  form.keyAttributes = "*default;Mood";
  form.Set(&beta);
  // The "*default" entry is not stored when other names stand beside it; the note keeps just
  // "Mood".
  EXPECT_EQ(beta.GetString("KeyAttributes"), "Mood");
  form.keyAttributes = "";
  form.Set(&beta);
  // An empty list is a value of its own, unlike "*default" alone, which removes the note's value
  // below. Both checks are needed, since the text alone would not show that the note owns it.
  EXPECT_TRUE(beta.HasImmediate("KeyAttributes"));
  EXPECT_EQ(beta.GetString("KeyAttributes"), "");
  form.keyAttributes = "*default";
  form.Set(&beta);
  EXPECT_FALSE(beta.HasImmediate("KeyAttributes"));
  // A null note has to raise an assertion failure, whose code CodeOf returns for the comparison.
  EXPECT_EQ(CodeOf([&] { form.Set(nullptr); }), kAssertionFailed);
  EXPECT_EQ(CodeOf([] { AdornmentSpec().Set(nullptr); }), kAssertionFailed);
}

TEST_F(AbstractSpecTest, AnAdornmentsAlignmentAndNameColourComeAndGo) {
  AdornmentSpec form;
  Node& beta = Note("Beta");
  // The first pair names its type, and the braces after it are converted to that type.
  for (auto [code, text] : {std::pair{0, "Normal"}, {-2, "Left"}, {-1, "Right"}, {1, "Center"}}) {
    form.alignment = code;
    EXPECT_EQ(form.AlignmentString(), text);
  }
  form.alignment = 1;
  form.nameColor = "red";
  form.Set(&beta);
  EXPECT_EQ(beta.GetString("NameAlignment"), "Center");
  EXPECT_EQ(beta.GetString("NameColor"), "red");
  form.alignment = 0;
  form.nameColor = "automatic";
  // The first Set gave the note both values, so this one has something to remove: 0 and
  // "automatic" are not stored as "Normal" and "automatic" but clear what the note owned.
  form.Set(&beta);
  EXPECT_FALSE(beta.HasImmediate("NameAlignment"));
  EXPECT_FALSE(beta.HasImmediate("NameColor"));
}

}  // namespace

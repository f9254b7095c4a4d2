// Giving a note back what it held: its text, its own values and its
// prototype, as one delivery of notices.
#include "actions/edits/notes/NoteSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "support/NoticeView.h"
#include "support/ReadDocument.h"

namespace {

// Alpha has its own Mood and text; Proto and Beta are prototypes.
const char* const kDocument = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" savedBy="test" >
<attrib Name="Mood" parent="User" editable="1" type="0" default="calm" />
<item ID="1" Creator="me" >
<attribute name="Name" >Desk</attribute>
<item ID="2" Creator="me" >
<attribute name="Name" >Proto</attribute>
<attribute name="IsPrototype" >true</attribute>
</item>
<item ID="3" Creator="me" >
<attribute name="Name" >Alpha</attribute>
<attribute name="Mood" >sunny</attribute>
<text >alpha text</text>
</item>
<item ID="4" Creator="me" >
<attribute name="Name" >Beta</attribute>
<attribute name="IsPrototype" >true</attribute>
</item>
</item>
</lorrimond>
)";

// Alpha, given the prototype Proto.
Node& Alpha(ReadDocument& document) {
  // The prototype is not in the XML, so it is assigned here. Every test that uses Alpha therefore
  // starts with a prototype that Restore can bring back or lose.
  Node& alpha = document.Note("Alpha");
  alpha.SetPrototype(&document.Note("Proto"), false);
  return alpha;
}

// Each case gets a freshly read document, so one kind of change cannot hide behind the leftovers
// of another. The measure is the whole written document, which would also show a change made to
// some other note.
TEST(NoteSnapshotTest, RestoringUndoesEachKindOfChange) {
  struct Case {
    const char* change;
    std::function<void(ReadDocument&, Node&)> edit;
  };
  const Case cases[] = {
      {"text", [](ReadDocument&, Node& note) { note.SetText("other text"); }},
      {"own value changed", [](ReadDocument&, Node& note) { note.Set("Mood", "rainy"); }},
      {"own value removed", [](ReadDocument&, Node& note) { note.Remove("Mood"); }},
      {"own value added", [](ReadDocument&, Node& note) { note.Set("Width", "9"); }},
      {"prototype", [](ReadDocument& document,
                       Node& note) { note.SetPrototype(&document.Note("Beta"), false); }},
  };
  for (const Case& c : cases) {
    ReadDocument document(kDocument);
    Node& alpha = Alpha(document);
    ASSERT_EQ(alpha.GetPrototype(), &document.Note("Proto"));
    // Taken after the prototype is set and before the edit, so it describes the same state as the
    // snapshot on the next line.
    const std::string before = document.Written();
    const NoteSnapshot snapshot(alpha);
    c.edit(document, alpha);
    // Without this check a case could pass for nothing: an edit that left the written document as
    // it was would make the comparison after Restore succeed even if Restore did no work.
    ASSERT_NE(document.Written(), before) << c.change;
    snapshot.Restore(alpha);
    EXPECT_EQ(document.Written(), before) << c.change;
    EXPECT_EQ(alpha.GetPrototype(), &document.Note("Proto")) << c.change;
  }
}

TEST(NoteSnapshotTest, AnEmptySnapshotLeavesTheNoteAlone) {
  ReadDocument document(kDocument);
  Node& alpha = Alpha(document);
  const std::string before = document.Written();
  // A default-constructed snapshot was never taken from a note. Restoring it must not be read as
  // "no text, no values", which would wipe Alpha.
  NoteSnapshot().Restore(alpha);
  EXPECT_EQ(document.Written(), before);
}

TEST(NoteSnapshotTest, RestoringIsOneDeliveryTellingTheTextAndLookChanged) {
  ReadDocument document(kDocument);
  NoticeView view;
  // The view is connected before the edits, so it hears them as well as the restore.
  document.services.views = {&view};
  Node& alpha = Alpha(document);
  const NoteSnapshot snapshot(alpha);
  alpha.SetText("other text");
  alpha.Set("Mood", "rainy");
  alpha.Set("Width", "9");
  // The edits above may have sent notices of their own. Both lists are emptied here so that what
  // follows counts Restore alone.
  view.deliveries.clear();
  view.notices.clear();

  snapshot.Restore(alpha);
  EXPECT_EQ(view.deliveries.size(), 1u) << "one batch of notices";
  ChangeMask told = 0;
  // The kinds of change may be spread over several notices within the one delivery, so the masks
  // for Alpha are joined before testing. Only the text and display bits are required; further bits
  // do not fail the test.
  for (ChangeMask mask : view.For(&alpha)) told |= mask;
  EXPECT_EQ(told & (kChangeText | kChangeDisplay), kChangeText | kChangeDisplay);
}

}  // namespace

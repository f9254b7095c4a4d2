/*
 * Checks the colours, margins, spacing and edit permission that the text policies report for a
 * view. TextPolicy draws on the note and falls back to fixed values when there are no preferences,
 * QuennscapeTextPolicy takes its geometry from the preferences, and NoTextPolicy refuses editing.
 * Values are often set after the policy is built, since it is expected to look them up on each
 * call.
 */
#include "views/TextPolicy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "views/ViewsTest.h"

namespace {

using TextPolicyTest = ViewsTest;

TEST_F(TextPolicyTest, WithoutPreferencesLinksAreGreenRedAndBlackAndPicturesMagnify) {
  auto* view = new RecordingView("bare", log, document.get());
  view->SetPreferences(nullptr);
  const TextPolicy policy(view);

  EXPECT_EQ(policy.TextLinkColor(), PColor(0, 0xCC00, 0));
  EXPECT_EQ(policy.VisitedLinkColor(), PColor(0xCC00, 0, 0));
  EXPECT_EQ(policy.ActiveLinkColor(), PColor::Black());
  EXPECT_EQ(policy.TextColor(), PColor::Black());
  EXPECT_TRUE(policy.MagnifyPictures());
  EXPECT_FALSE(policy.AlwaysShowColoredTextLinks());
  EXPECT_FALSE(policy.ShowLinkFrames());
}

TEST_F(TextPolicyTest, TheViewedNoteGivesTheTextColour) {
  RecordingView* view = View("text", alpha);
  alpha->Set("TextColor", "#FF0000");
  const TextPolicy policy(view);

  EXPECT_EQ(policy.TextColor(), alpha->TextColor());
}

TEST_F(TextPolicyTest, MarginsAreNineTimesTheNotesValuesAndHeldWithinRange) {
  RecordingView* view = View("text", alpha);
  const TextPolicy policy(view);
  alpha->Set("LeftMargin", "4");
  alpha->Set("RightMargin", "4");
  alpha->Set("ParagraphSpacing", "6");

  // 4 times 9 is 36. The right margin is the same distance made negative, while spacing is passed
  // on unscaled.
  EXPECT_EQ(policy.LeftMargin(alpha), 36);
  EXPECT_EQ(policy.RightMargin(alpha), -36);
  EXPECT_EQ(policy.Spacing(alpha), 6);
  EXPECT_EQ(policy.LeftMargin(nullptr), 0);
  EXPECT_EQ(policy.RightMargin(nullptr), 0);
  EXPECT_EQ(policy.Spacing(nullptr), 0);

  // The first three are infinite in effect or no number at all, and the last fits an int but not
  // once multiplied by 9.
  for (const char* absurd : {"1e300", "-1e300", "nan", "2147483647"}) {
    beta->Set("LeftMargin", absurd);
    beta->Set("RightMargin", absurd);
    const int left = policy.LeftMargin(beta);
    // The expectation reduces each margin to its sign, with the right one reversed: left 36 and
    // right -36 both give 1, and two zeros also agree.
    const int right = policy.RightMargin(beta);
    // Held within an int, mirrored: the sanitizers watch the arithmetic.
    EXPECT_EQ((left > 0) - (left < 0), (right < 0) - (right > 0)) << absurd;
  }
}

TEST_F(TextPolicyTest, TheTextWindowsPolicyTakesItsGeometryFromTheNotesPreferences) {
  RecordingView* view = View("text", alpha);
  const QuennscapeTextPolicy policy(view);
  Prefs& prefs = document->GetPreferences();
  prefs.leftMargin = 3;
  prefs.rightMargin = 2;
  prefs.paragraphSpacing = 5;
  alpha->Set("LeftMargin", "7");  // the note's own value is not consulted

  // 3 times 9 is 27 and 2 times 9 is 18, negated on the right; Alpha's own 7 would have given 63.
  EXPECT_EQ(policy.LeftMargin(alpha), 27);
  EXPECT_EQ(policy.RightMargin(alpha), -18);
  EXPECT_EQ(policy.Spacing(alpha), 5);
  // No note means no margin, even though the preferences hold one.
  EXPECT_EQ(policy.LeftMargin(nullptr), 0);
}

TEST_F(TextPolicyTest, WithoutATextPaneTheSelectionIsEmptyAndOnlyTheNoPolicyRefusesEditing) {
  RecordingView* view = View("map", projects);
  const TextPolicy plain(view);
  const NoTextPolicy none(view);

  for (const TextSpan& selection : {plain.GetTextSelection(), none.GetTextSelection()}) {
    EXPECT_EQ(selection.Start(), 0);
    EXPECT_EQ(selection.Length(), 0u);
  }
  EXPECT_TRUE(plain.CanEditContent());
  EXPECT_FALSE(none.CanEditContent());
}

}  // namespace

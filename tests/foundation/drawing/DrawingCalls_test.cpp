// What rectangles, gradients and the context guards ask of a drawing context.
#include <gtest/gtest.h>

#include "foundation/drawing/Gradient.h"
#include "foundation/RecordingDC.h"
#include "foundation/geometry/SRect.h"
#include "foundation/drawing/StDC.h"

using Calls = std::vector<std::string>;

// SRect takes left, top, right and bottom, while the recorder writes left, top, width and height:
// 110 - 10 = 100 and 70 - 20 = 50.
TEST(GradientTest, AxialClipsToTheRectangleInsideASavedState) {
  RecordingDC dc;
  Gradient gradient(PColor(0xFFFF, 0, 0), PColor(0, 0, 0xFFFF), SRect(10, 20, 110, 70),
                    SPoint(60, 20), SPoint(60, 70));
  gradient.Draw(&dc);
  EXPECT_EQ(dc.calls, (Calls{"Save", "ClipToRect [10,20,100,50]",
                             "Linear #ff0000 #0000ff (60,20) (60,70)", "Restore"}));
}

TEST(GradientTest, RadialRunsFromBetweenCornerAndCentreToTheFarCorner) {
  RecordingDC dc;
  // The two points given here play no part once the gradient is radial. The start lies halfway
  // from the corner (0, 0) to the middle (40, 20), and the radius is the root of 60 * 60 + 30 * 30
  // = 4500.
  Gradient gradient(PColor::White(), PColor::Black(), SRect(0, 0, 80, 40), SPoint(1, 2),
                    SPoint(3, 4));
  gradient.Radial(true);
  gradient.Draw(&dc);
  // Centre (20, 10); the corner (80, 40) is 60 across and 30 down.
  EXPECT_EQ(dc.calls[2], "Radial #ffffff #000000 (20,10) 67.082039");
  gradient.Draw(nullptr);
}

TEST(SRectDrawingTest, ContextFormsAskTheContext) {
  RecordingDC dc;
  const SRect rect(1, 2, 11, 22);
  rect.Frame(&dc);
  rect.Paint(&dc);
  rect.Clip(&dc);
  rect.Fill(&dc, PColor::Yellow(), 0.5);
  EXPECT_EQ(dc.calls, (Calls{"StrokeRect [1,2,10,20]", "FillRect [1,2,10,20]",
                             "ClipToRect [1,2,10,20]", "Save", "FillRect [1,2,10,20]", "Restore"}));
  // Without a context these calls must simply return.
  rect.Frame(nullptr);
  rect.Fill(nullptr, PColor::Yellow(), 0.5);
}

namespace {
// Counts into a variable of the test, which can still be read after the context itself is deleted.
class CountingDC : public DC {
 public:
  explicit CountingDC(int& deleted) : deleted_(deleted) {}
  ~CountingDC() override { ++deleted_; }
  void Save() override { ++saves; }
  void Restore() override { ++restores; }
  int saves = 0, restores = 0;

 private:
  int& deleted_;
};
}  // namespace

TEST(StDCTest, OwnsAndReplacesItsContext) {
  int deleted = 0;
  {
    auto* first = new CountingDC(deleted);
    StDC holder(first);
    EXPECT_EQ(holder.Get(), first);
    EXPECT_EQ(holder->IsQuartz(), false);
    // Assigning the context already held must not delete it, or the holder would be left with a
    // dangling pointer.
    holder = first;
    EXPECT_EQ(deleted, 0);
    holder = new CountingDC(deleted);
    // Replacing deletes the first context at once; the second goes when the holder leaves the
    // scope.
    EXPECT_EQ(deleted, 1);
  }
  EXPECT_EQ(deleted, 2);
  StDC empty(nullptr);
  empty = nullptr;
}

TEST(StDrawingStateTest, SavesAndRestoresOnceOrNotAtAll) {
  int deleted = 0;
  CountingDC dc(deleted);
  {
    StDrawingState state(&dc);
    EXPECT_EQ(dc.saves, 1);
    EXPECT_EQ(dc.restores, 0);
  }
  EXPECT_EQ(dc.restores, 1);
  // With no context there is nothing to save, and the destructor must not restore anything either.
  StDrawingState none(nullptr);
}

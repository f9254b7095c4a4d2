// A map pane as the animations see it: it keeps the states they step through,
// draws into an image through a real context, logs each frame shown, and can be
// made slow (each drawing takes ticks of the fake clock).
#pragma once

#include <QImage>

#include <map>
#include <memory>
#include <vector>

#include "foundation/time/STime.h"
#include "platform/QuartzDC.h"
#include "support/FakeClock.h"
#include "views/ViewMapPane.h"
#include "views/enactments/EnactedPane.h"

namespace views_test {

// What the pane shows; two panes that end equal show the same map.
struct PaneState {
  double scale = 1;
  SPoint scroll;
  double hover = 0;
  double neighborhood = 0;
  std::map<const Node*, int> shifts;
  // Doubles are compared exactly, and shifts by its entries, so a note shifted back to 0 still
  // makes a state differ from one where that note was never shifted.
  bool operator==(const PaneState&) const = default;
};

class FakeEnactedPane : public ViewMapPane, public EnactedPane {
 public:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 100;

  // A QImage made from a size alone has undefined pixels, so it is filled here before a test can
  // read one.
  explicit FakeEnactedPane(FakeClock& clock) : clock_(clock) { image.fill(Qt::white); }

  // EnactmentStage
  void TemporaryScale(double scale) override { shown.scale = scale; }
  // Counts the call and leaves shown.scale at the last temporary value, so a test that compares
  // scales afterwards sees that value and not 1.
  void EndTemporaryScale() override { ++endedScales; }
  void ScrollTo(long h, long v, bool) override { shown.scroll = SPoint(int(h), int(v)); }
  SPoint ScrollPosition() const override { return shown.scroll; }
  bool CanAnimateScale() const override { return canAnimateScale; }

  // EnactedPane
  SRect Frame() const override { return SRect(0, 0, kWidth, kHeight); }
  // A note with no entry in noteRects gets a default SRect; tests must enter a rectangle for each
  // note whose place matters.
  SRect GetRect(const Node* note) const override {
    const auto it = noteRects.find(note);
    return it != noteRects.end() ? it->second : SRect();
  }
  bool IsVisible() const override { return visible; }
  DC* ScreenDC() override { return &dc_; }
  // The clock moves by drawTicks at each call: with drawTicks at 3, two drawings cost 6 ticks. At
  // 0 drawing takes no fake time.
  void DrawSelf() override {
    ++drawn;
    image.fill(Qt::white);
    clock_.AdvanceTicks(drawTicks);
  }
  // The state is stored before the clock moves on. The image is deep-copied, because later drawing
  // goes into the same pixels. A shot has the same index as its frame only if keepShots was on
  // from the first frame.
  void ToScreen() override {
    frames.push_back(shown);
    if (keepShots) shots.push_back(image.copy());
    clock_.AdvanceTicks(showTicks);
  }
  void Refresh() override { ++refreshed; }
  void DontRefresh() override { ++refreshesDropped; }
  std::shared_ptr<QImage> DrawItemOffscreen(const Node*) override { return Offscreen(Qt::red); }
  std::shared_ptr<QImage> DrawOffscreen() override { return Offscreen(Qt::blue); }
  // Sets the offset and does not add to it: shifts of 4 and then 6 leave 6.
  void ShiftNode(const Node* note, int pixels) override { shown.shifts[note] = pixels; }
  void Enacting() override { ++enactingFrames; }
  void SetHoverOpacity(double opacity) override { shown.hover = opacity; }
  double NeighborhoodOpacity() const override { return shown.neighborhood; }
  void SetNeighborhoodOpacity(double opacity) override { shown.neighborhood = opacity; }
  bool EnactNeighborhoods() const override { return neighborhoods; }
  void ScrollPinnedImageTo(long h, long v, bool) override { shown.scroll = SPoint(int(h), int(v)); }

  // ViewMapPane: unused by the animations.
  int GetScaleSetting() const override { return 5; }
  void SetScale(int, bool) override {}
  SPoint GetScrollPosition() const override { return shown.scroll; }
  void ScrollToRememberedPlace() override {}
  void ScrollTopLeftTo(const SPoint&) override {}
  void ScrollTo(const Node*, bool) override {}
  void DontRecordScroll(bool) override {}
  bool IsExpanded(const Node*) const override { return false; }
  void ExpandNode(Node*, bool, bool) override {}
  bool IsTarget() const override { return false; }

  QRgb Pixel(int x, int y) const { return image.pixel(x, y); }

  PaneState shown;
  std::vector<PaneState> frames;  // what each ToScreen showed
  bool keepShots = false;
  std::vector<QImage> shots;  // and how it looked, while keepShots is on
  std::map<const Node*, SRect> noteRects;
  bool visible = true;
  bool canAnimateScale = true;
  bool neighborhoods = true;
  bool offscreenFails = false;
  std::uint32_t drawTicks = 0;
  std::uint32_t showTicks = 0;
  int drawn = 0;
  int endedScales = 0;
  int refreshed = 0;
  int refreshesDropped = 0;
  int enactingFrames = 0;
  // Holds no ownership, so it expires once the last user of the offscreen image lets go, which
  // lets a test check that the image was released.
  std::weak_ptr<QImage> lastOffscreen;
  QImage image{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};

 private:
  std::shared_ptr<QImage> Offscreen(Qt::GlobalColor color) {
    // The failing case returns before lastOffscreen is touched, so that still refers to the image
    // made before, if there was one.
    if (offscreenFails) return nullptr;
    auto offscreen = std::make_shared<QImage>(20, 10, QImage::Format_ARGB32_Premultiplied);
    offscreen->fill(color);
    lastOffscreen = offscreen;
    return offscreen;
  }

  FakeClock& clock_;
  // Takes the address of image, so it must stay declared after it: members are built in
  // declaration order and destroyed in reverse.
  QuartzDC dc_{&image};
};

}  // namespace views_test

/*
 * Drives a link button with a scripted mouse and reads the outcome in three places: the messages
 * its listener gets, the drag texts kept by a subclass, and the pixels of the rendered window. The
 * fixture registers blue and green text traits and shows a window with one active button. A test
 * scripts what the mouse will report before it calls Press, because the button follows the mouse
 * to its release within that call.
 */
#include "prefs/desktop/CURLPushButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QMimeData>
#include <QWidget>
#include <functional>

#include "framework/panes/EPane.h"
#include "framework/commanders/LListener.h"
#include "framework/controls/LPushButton.h"
#include "framework/PaneTest.h"
#include "framework/commanders/URegistrar.h"
#include "platform/MimeFlavors.h"
#include "prefs/desktop/TextTraits.h"
#include "support/ScriptedMouse.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr MessageT kOpen = 3501;
constexpr ResIDT kBlueTraits = 3502;
constexpr ResIDT kGreenTraits = 3503;
// The button's frame in the window (port and local coordinates alike).
const SRect kFrame(10, 10, 210, 50);
// One point within the frame and one beyond its right edge at 210, on the same height.
const SPoint kInside(60, 30);
const SPoint kOutside(300, 30);

class MessageLog : public LListener {
 public:
  std::vector<MessageT> messages;
  void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
};

// A button whose drags are kept instead of handed to the desktop.
class KeptDragButton : public CURLPushButton {
 public:
  using CURLPushButton::CURLPushButton;
  std::vector<std::string> dragged;

 protected:
  void DragData(std::unique_ptr<QMimeData> data) override {
    // A drag without the TEXT flavour is noted as "(no text)", which sets it apart from a drag of
    // an empty text.
    dragged.push_back(MimeFlavors::Get(*data, "TEXT").value_or("(no text)"));
  }
};

class URLButtonTest : public PaneTest {
 protected:
  URLButtonTest() {
    TextTraits blue;
    blue.style.font = "DejaVu Sans";
    blue.style.size = 28;
    blue.style.color = PColor(0, 0, 0xFFFF);
    TextTraits::Register(kBlueTraits, blue);
    // Green differs from blue in its colour alone, so counting coloured pixels tells which traits
    // drew the title.
    TextTraits green = blue;
    green.style.color = PColor(0, 0xFFFF, 0);
    TextTraits::Register(kGreenTraits, green);

    window_ = MakeWindow(SRect(50, 50, 350, 150));
    button_ = new KeptDragButton(
        Info(7, kFrame, window_), kOpen,
        {.title = "WWWWWW", .url = "https://example.com/", .textTraitsID = kBlueTraits});
    button_->AddListener(&log_);
    window_->Show();
    button_->Activate();
  }

  // Frame coordinates are used directly as pixel positions in this picture, which holds as long as
  // the window is rendered at one pixel per unit.
  QImage Render() const { return window_->GetWidget()->grab().toImage(); }

  // How many pixels of the button's frame pass the test.
  int CountPixels(const std::function<bool(const QColor&)>& test) const {
    // The window is rendered once for the whole count, so every pixel comes from the same state.
    // The right and bottom edges are left out, which gives 200 by 40 pixels.
    const QImage image = Render();
    int count = 0;
    for (int y = kFrame.Top(); y < kFrame.Bottom(); ++y) {
      for (int x = kFrame.Left(); x < kFrame.Right(); ++x) count += test(image.pixelColor(x, y));
    }
    return count;
  }

  // Presses the button at kInside. Unless the press turns into a drag, the mouse needs a script
  // that ends in a release.
  void Press(std::uint16_t modifiers = 0) {
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.modifiers = modifiers;
    event.wherePort = kInside;
    button_->Click(event);
  }

  // The narrow limits pass only nearly pure colour; the softened edges of letters, mixed with a
  // light background, fall outside.
  static bool Blue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
  static bool Green(const QColor& c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; }

  ScriptedMouseScope mouseScope_;
  // Bound to the mouse inside mouseScope_, which must stay declared before it, since members are
  // initialized in order of declaration.
  ScriptedMouse& mouse_ = mouseScope_.Mouse();
  MessageLog log_;
  LWindow* window_;
  KeptDragButton* button_;
};

TEST_F(URLButtonTest, TheAddressIsTheTitleWhenItIsEmpty) {
  EXPECT_EQ(button_->GetURL(), "https://example.com/");
  button_->SetURL("");
  button_->SetDescriptor("https://example.org/about");
  EXPECT_EQ(button_->GetURL(), "https://example.org/about");
}

TEST_F(URLButtonTest, EPaneGivesALinkButtonItsAddressAndTitle) {
  auto* plain = new LPushButton(Info(8, SRect(10, 60, 100, 80), window_), kOpen, "Plain");
  EPane panes(window_);
  panes.SetCURLPane(7, "Example", "https://example.net/");
  EXPECT_EQ(button_->GetURL(), "https://example.net/");
  EXPECT_EQ(button_->GetDescriptor(), "Example");

  // Neither a plain push button nor a missing pane may be changed or cause a failure; the link
  // button keeps what it was given before.
  panes.SetCURLPane(8, "Other", "https://example.org/");  // Not a link button.
  EXPECT_EQ(plain->GetDescriptor(), "Plain");
  panes.SetCURLPane(99, "None", "https://example.org/");  // No such pane.
  EXPECT_EQ(button_->GetURL(), "https://example.net/");
}

TEST_F(URLButtonTest, TitleAndAddressKeepAtMost255BytesAndWholeCharacters) {
  // The two bytes of the accented letter are the 255th and 256th. A cut at 255 would split it, so
  // the whole letter goes and 254 bytes remain.
  const std::string longText = std::string(254, 'a') + "\xC3\xA9" + "tail";
  button_->SetDescriptor(longText);
  button_->SetURL(longText);
  EXPECT_EQ(button_->GetDescriptor(), std::string(254, 'a'));
  EXPECT_EQ(button_->GetURL(), std::string(254, 'a'));
}

TEST_F(URLButtonTest, ADraggedAddressLosesItsAngleBrackets) {
  // The brackets come off only as a pair with something between them: "<a>" gives "a", while "<>"
  // and an address with a single bracket stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"<https://example.com/>", "https://example.com/"},
      {"<a>", "a"},
      {"<>", "<>"},
      {"<https://example.com/", "<https://example.com/"},
      {"https://example.com/>", "https://example.com/>"},
  };
  for (const auto& [url, dragged] : cases) {
    button_->SetURL(url);
    EXPECT_EQ(button_->DragText(), dragged) << url;
  }
}

TEST_F(URLButtonTest, AShiftPressDragsTheAddressInsteadOfClicking) {
  button_->SetURL("<https://example.com/x>");
  Press(EventRecord::kShiftKey);
  EXPECT_THAT(button_->dragged, ElementsAre("https://example.com/x"));
  EXPECT_THAT(log_.messages, IsEmpty());
  // The drag starts from the press alone; the button never asks where the mouse went.
  EXPECT_EQ(mouse_.Looks(), 0u);

  // Without dragging allowed, a Shift-press is a click.
  button_->SetDoDragAndDrop(false);
  mouse_.Script({{kInside, false}});
  Press(EventRecord::kShiftKey);
  // This is still the drag of the first press; the second added a message instead.
  EXPECT_EQ(button_->dragged.size(), 1u);
  EXPECT_THAT(log_.messages, ElementsAre(kOpen));
}

TEST_F(URLButtonTest, AReleaseInsideBroadcastsAndOneOutsideDoesNot) {
  // The mouse leaves the button and comes back. Only the place of the release decides, so this
  // counts as a click.
  mouse_.Script({{kInside, true}, {kOutside, true}, {kInside, false}});
  Press();
  EXPECT_THAT(log_.messages, ElementsAre(kOpen));

  mouse_.Script({{kInside, true}, {kOutside, false}});
  Press();
  // The one message is left from the first press; the release outside added none.
  EXPECT_THAT(log_.messages, ElementsAre(kOpen));
}

TEST_F(URLButtonTest, TheTitleIsInvertedWhileTheMouseIsPressedInside) {
  // The pixel at 11, 48 lies in the lower left corner of the frame, away from the letters, so it
  // shows the background and its inversion.
  const QColor plainCorner = Render().pixelColor(kFrame.Left() + 1, kFrame.Bottom() - 2);
  std::vector<QColor> corners;
  // The picture is taken as the button asks for the mouse, before it can act on the answer. Each
  // corner therefore shows the state after the look before: the move outside, reported at the
  // second look, is seen at the third.
  mouse_.OnLook(
      [&] { corners.push_back(Render().pixelColor(kFrame.Left() + 1, kFrame.Bottom() - 2)); });
  mouse_.Script({{kInside, true}, {kOutside, true}, {kOutside, false}});
  Press();
  const QColor inverted(255 - plainCorner.red(), 255 - plainCorner.green(),
                        255 - plainCorner.blue());
  ASSERT_EQ(corners.size(), 3u);
  EXPECT_EQ(corners[0], inverted) << "pressed inside";
  EXPECT_EQ(corners[1], inverted) << "still inside at the first look";
  EXPECT_EQ(corners[2], plainCorner) << "left the button";
  EXPECT_EQ(Render().pixelColor(kFrame.Left() + 1, kFrame.Bottom() - 2), plainCorner);
}

TEST_F(URLButtonTest, HighlightTraitsComeBeforeTheHighlightColour) {
  button_->SetUseHiliteColor(true);
  button_->SetHiliteColor(RGBColor{0, 0xFFFF, 0});
  int greenWithColour = 0;
  // The count is made during the press, at the only look, when the title is highlighted.
  mouse_.OnLook([&] { greenWithColour = CountPixels(Green); });
  mouse_.Script({{kInside, false}});
  Press();
  EXPECT_GT(greenWithColour, 20);

  // With the highlight colour switched off, green can come only from the highlight traits. No blue
  // may remain, so the title is drawn anew and not over the plain one.
  button_->SetUseHiliteColor(false);
  button_->SetHiliteTextTraitsID(kGreenTraits);
  int green = 0;
  int blue = 0;
  mouse_.OnLook([&] {
    green = CountPixels(Green);
    blue = CountPixels(Blue);
  });
  mouse_.Script({{kInside, false}});
  Press();
  EXPECT_GT(green, 20);
  EXPECT_EQ(blue, 0);
  EXPECT_GT(CountPixels(Blue), 20) << "plain again after the release";
}

TEST_F(URLButtonTest, AnInactiveButtonMovesItsColoursHalfwayToWhite) {
  EXPECT_GT(CountPixels(Blue), 20);
  button_->Deactivate();
  // Halfway to white the title's red is about 127, well over the limit of 60 in Blue, so no pixel
  // passes although the title is still bluish.
  EXPECT_EQ(CountPixels(Blue), 0);
  // The darkest red of the title is that of (0 + 65535) / 2.
  int darkestRed = 255;
  // CountPixels serves only to visit the pixels here. The test returns false each time, and the
  // lowest red is kept on the side.
  CountPixels([&](const QColor& c) {
    darkestRed = std::min(darkestRed, c.red());
    return false;
  });
  EXPECT_NEAR(darkestRed, 127, 1);
  // The faded title has blue 255 and red 127, a difference of 128, which passes; a grey or white
  // background has none.
  EXPECT_GT(CountPixels([](const QColor& c) { return c.blue() > c.red() + 100; }), 20);
}

TEST_F(URLButtonTest, TheRegistrarMakesButtonsThatDragAndHoldValueZero) {
  CURLPushButton::RegisterClass();
  // The pane is made without a window around it, so the test owns it and deletes it.
  std::unique_ptr<LPane> pane(
      URegistrar::CreatePane(CURLPushButton::class_ID, Info(8, SRect(0, 0, 50, 20), nullptr)));
  auto* made = dynamic_cast<CURLPushButton*>(pane.get());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetDoDragAndDrop());
  EXPECT_EQ(made->GetValue(), 0);
  // A negative ID stands for no highlight traits.
  EXPECT_LT(made->GetHiliteTextTraitsID(), 0);
}

TEST_F(URLButtonTest, ASimulatedClickBroadcasts) {
  button_->SimulateHotSpotClick();
  EXPECT_THAT(log_.messages, ElementsAre(kOpen));
}

}  // namespace

#include "views/text/TypingHold.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/PaneTest.h"
#include "framework/text/TextEngine.h"
#include "support/ScriptedMouse.h"
#include "views/text/WTextView.h"

namespace {

// Two panes alike, in windows of one width: one takes each key laid out
// before the next, the other a burst of keys queued together.
class TypingHoldTest : public PaneTest {
 protected:
  struct Side {
    LWindow* window = nullptr;
    WTextView* pane = nullptr;
  };

  Side MakeSide(std::int32_t width) {
    Side side;
    side.window = MakeWindow(SRect(100, 100, 140 + width, 360));
    side.pane = new WTextView(Info(1, SRect(10, 10, 10 + width, 230), side.window), SViewInfo{}, STextViewInfo{},
                              side.window);
    side.pane->FinishCreate();
    side.window->Show();
    return side;
  }

  static void Start(const Side& side, const std::string& text, std::int32_t start, std::int32_t end,
                    std::int32_t scroll) {
    side.pane->UseText(text);
    side.pane->ScrollImageTo(0, scroll, false);
    side.pane->SetTextSelection(start, end);
    LCommander::SwitchTarget(side.pane);
    QCoreApplication::processEvents();
  }

  static void Press(const Side& side, char c) {
    if (c == '\r')
      Type(side.window, Qt::Key_Return, "\r");
    else
      Type(side.window, Qt::Key_A, QString(QChar(c)));
  }

  // What a person sees of a pane and what reads its layout.
  struct Seen {
    std::string text;
    std::int32_t start = 0, end = 0;
    SPoint scroll;
    SDimension32 image;
    std::int32_t lines = 0;
    std::vector<std::int32_t> places;
    QImage drawn;
    bool operator==(const Seen&) const = default;
  };

  static Seen See(const Side& side) {
    Seen seen;
    WTextView& pane = *side.pane;
    seen.text = pane.GetText();
    pane.GetTextSelection(seen.start, seen.end);
    seen.scroll = pane.GetScrollPosition();
    seen.image = pane.GetImageSize();
    seen.lines = pane.GetWEHandle()->CountLines();
    for (std::int32_t at = 0; at <= pane.GetTextLength(); at += 89) {
      SPoint point;
      std::int16_t height = 0;
      pane.GetPoint(at, 0, point, height);
      seen.places.insert(seen.places.end(), {point.h, point.v, height});
    }
    seen.drawn = QImage(side.pane->GetWidget()->size(), QImage::Format_RGB32);
    seen.drawn.fill(Qt::magenta);
    QPainter painter(&seen.drawn);
    pane.Draw(painter);
    return seen;
  }
};

// Paragraphs of words and of unbroken runs, short and long, so that keys go
// into paragraphs held and not, wrapped between words and anywhere.
std::string Paragraph(std::mt19937& random) {
  std::string paragraph;
  const int length = std::uniform_int_distribution<int>(0, 3)(random) == 0
                         ? std::uniform_int_distribution<int>(0, 400)(random)
                         : std::uniform_int_distribution<int>(4'990, 12'000)(random);
  const int word = std::uniform_int_distribution<int>(0, 2)(random) == 0 ? 1'000'000 : 9;
  while (int(paragraph.size()) < length) {
    paragraph += char('a' + std::uniform_int_distribution<int>(0, 25)(random));
    if (std::uniform_int_distribution<int>(0, word)(random) == 0) paragraph += ' ';
  }
  return paragraph;
}

TEST_F(TypingHoldTest, KeysQueuedTogetherLeaveThePaneAsKeysLaidOutOneByOne) {
  const std::string keys = "abcdefghijklmnopqrstuvwxyz     .,;!?\r";
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const std::int32_t width = std::uniform_int_distribution<std::int32_t>(60, 400)(random);
    std::string text;
    const int paragraphs = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < paragraphs; ++i) text += (i > 0 ? "\r" : "") + Paragraph(random);
    const auto length = std::int32_t(text.size());
    const std::int32_t start = std::uniform_int_distribution<std::int32_t>(0, length)(random);
    const std::int32_t end =
        std::uniform_int_distribution<int>(0, 3)(random) == 0
            ? std::min(length, start + std::uniform_int_distribution<std::int32_t>(1, 300)(random))
            : start;
    const std::int32_t scroll = std::uniform_int_distribution<std::int32_t>(0, 3)(random) * 400;
    std::string typed;
    const int count = std::uniform_int_distribution<int>(1, 12)(random);
    for (int i = 0; i < count; ++i)
      typed += keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];

    const Side whole = MakeSide(width);
    Start(whole, text, start, end, scroll);
    // What the pane did for a key before any waited: the engine types it,
    // then the pane follows the text laid out.
    for (char c : typed) {
      whole.pane->Key(char32_t(c), 0);
      whole.pane->FollowText();
      QCoreApplication::processEvents();
    }
    const Seen a = See(whole);
    const Side burst = MakeSide(width);
    Start(burst, text, start, end, scroll);
    for (char c : typed) Press(burst, c);
    const bool held = TypingHold::Holds(*burst.pane);
    QCoreApplication::processEvents();
    EXPECT_FALSE(TypingHold::Holds(*burst.pane));
    // Only a long paragraph typed into waits; a short one is laid out at once.
    std::int32_t last = 0, unused = 0;
    burst.pane->GetTextSelection(last, unused);
    if (typed.back() != '\r') {
      EXPECT_EQ(held, burst.pane->GetWEHandle()->ParagraphLengthAt(last - 1) >= TypingHold::kLongParagraph);
    }
    const Seen b = See(burst);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.scroll, b.scroll);
    EXPECT_EQ(a.image.height, b.image.height);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.places, b.places);
    EXPECT_TRUE(a.drawn == b.drawn);
  }
}

// Anything but a typed key lays the held text out before it is handled.
TEST_F(TypingHoldTest, AnyOtherEventLaysTheHeldTextOutFirst) {
  const Side side = MakeSide(200);
  const std::string text(20'000, 'x');
  ScriptedMouseScope mouse;
  for (const auto& [name, other] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"a command key", [&] { Type(side.window, Qt::Key_Left, {}, Qt::ControlModifier); }},
           {"an arrow key", [&] { Type(side.window, Qt::Key_Right); }},
           {"a paint", [&] { side.pane->GetWidget()->repaint(); }},
           {"the event loop turning", [] { QCoreApplication::processEvents(); }}}) {
    SCOPED_TRACE(name);
    Start(side, text, 5, 5, 0);
    Press(side, 'q');
    ASSERT_TRUE(TypingHold::Holds(*side.pane));
    other();
    EXPECT_FALSE(TypingHold::Holds(*side.pane));
  }
  // A click lands where the text is laid out after the keys: at the start
  // of the second line.
  const auto typeThree = [&] {
    Start(side, text, 0, 0, 0);
    for (int i = 0; i < 3; ++i) Press(side, 'q');
  };
  typeThree();
  TypingHold::End();
  std::int32_t lineStart = 0, lineEnd = 0;
  side.pane->GetWEHandle()->FindLine(0, 0, lineStart, lineEnd);
  SPoint second;
  std::int16_t height = 0;
  side.pane->GetPoint(lineEnd, 0, second, height);
  const SPoint inside(second.h + 1, second.v + height / 2);
  typeThree();
  ASSERT_TRUE(TypingHold::Holds(*side.pane));
  mouse.Mouse().Script({{inside, false}});
  Click(side.window, SPoint(10 + inside.h, 10 + inside.v));
  EXPECT_FALSE(TypingHold::Holds(*side.pane));
  std::int32_t start = 0, end = 0;
  side.pane->GetTextSelection(start, end);
  EXPECT_EQ(start, lineEnd);
}

// A pane closed while it holds its text gives the hold up with it; the next
// pane typed into holds and lays out its own.
TEST_F(TypingHoldTest, APaneGoingAwayTakesItsHoldWithIt) {
  const Side closing = MakeSide(200);
  Start(closing, std::string(20'000, 'x'), 0, 0, 0);
  Press(closing, 'q');
  ASSERT_TRUE(TypingHold::Holds(*closing.pane));
  delete closing.pane;
  const Side next = MakeSide(200);
  Start(next, std::string(20'000, 'y'), 0, 0, 0);
  Press(next, 'q');
  EXPECT_TRUE(TypingHold::Holds(*next.pane));
  QCoreApplication::processEvents();
  EXPECT_EQ(next.pane->GetText(), "q" + std::string(20'000, 'y'));
}

}  // namespace

// The word cloud as the pane draws it: every word whole, the first one clear
// of the pane's left edge and the largest with its ascenders and
// descenders, whatever line it stands on. Drawn into images saved beside the
// test's temporary files.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "document/ViewWindows.h"
#include "mapwindow/MapWindowTest.h"
#include "model/profiles/LynxProfiles.h"
#include "model/profiles/WordProfiles.h"
#include "otherviews/CloudPane.h"
#include "otherviews/CloudView.h"
#include "platform/QuartzDC.h"
#include "support/ScopedInstall.h"

namespace {

// The program's word profiles, installed before the document is made.
struct ProfilesFirst {
  ScopedInstall<LynxProfiles, WordProfiles> profiles;
};

class CloudDrawingTest : private ProfilesFirst, public MapWindowTest {
 protected:
  CloudDrawingTest() { CloudView::Register(); }
  ~CloudDrawingTest() override { ViewWindows::Register("CloudView", {}); }

  // The note pane of a cloud of the text, drawn; the picture is saved.
  QImage Drawn(const std::string& text, const std::string& name) {
    plans->SetText(text);
    auto* view = dynamic_cast<CloudView*>(ViewWindows::Make("CloudView", "CloudView", *document, plans));
    if (view == nullptr) return QImage();
    pane_ = view->ShownPane();
    QImage image(pane_->GetFrame().Width(), pane_->GetFrame().Height(), QImage::Format_ARGB32);
    {
      QuartzDC dc(&image);
      pane_->DrawOn(&dc);
    }
    image.save(QString::fromStdString(testing::TempDir() + name));
    return image;
  }
  // Whether any pixel in the rows (or the columns) is darker than light grey.
  static bool InkInRows(const QImage& image, int left, int right, int top, int bottom) {
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
      for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x) {
        if (qGray(image.pixel(x, y)) < 200) return true;
      }
    }
    return false;
  }

  CloudPane* pane_ = nullptr;
};

TEST_F(CloudDrawingTest, EveryWordShowsWhole) {
  struct Case {
    const char* what;
    std::string text;
  };
  // "jumpy" leads with a descender and a glyph reaching left; "quip" rises
  // and falls; after many others, "zumpy" is the largest word on the last line.
  std::string crowd;
  for (int i = 0; i < 60; ++i) crowd += std::string(" zo") + char('a' + i / 26) + char('a' + i % 26) + "m";
  const Case cases[] = {
      {"one line", "jumpy jumpy jumpy jumpy jumpy quip quip yolk"},
      {"many lines", "jumpy quip" + crowd + " zumpy zumpy zumpy zumpy zumpy zumpy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage image = Drawn(c.text, std::string("cloud-") + (c.what[0] == 'o' ? "one" : "many") + ".png");
    ASSERT_FALSE(image.isNull());
    ASSERT_FALSE(pane_->Cloud().Lines().empty());
    EXPECT_FALSE(InkInRows(image, 0, 2, 0, image.height())) << "a word touches the pane's left edge";
    std::int32_t top = 0;
    for (const CloudLine& line : pane_->Cloud().Lines()) {
      for (const CloudWord& word : line.words) {
        if (word.TooSmall()) continue;
        SCOPED_TRACE(word.text);
        // The word's own room: its glyphs stay inside it, not cut at its
        // top, at its bottom or by the line above.
        const std::int32_t roomTop = word.y - CloudLine::Room(word.size);
        EXPECT_GE(roomTop, top) << "the word reaches into the line above";
        EXPECT_TRUE(InkInRows(image, word.x, word.x + word.width, roomTop, word.y)) << "the word is not drawn";
        EXPECT_FALSE(InkInRows(image, word.x, word.x + word.width, word.y - 1, word.y))
            << "the word's descenders are cut at the bottom of its room";
      }
      top = line.words.empty() ? top : line.words.front().y;
    }
  }
}

}  // namespace

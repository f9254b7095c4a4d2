/*
 * Writes and reads clipboard flavours by their four-character codes and checks what a missing
 * flavour gives. The contents belong to the application's one Qt clipboard and not to a Clipboard
 * object, so each test that uses it first clears it or puts its own data there.
 */
#include "prefs/desktop/Clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/GuiApplication.h"

namespace {

constexpr FourCharCode kText = MakeFourCharCode("TEXT");
constexpr FourCharCode kUTF8 = MakeFourCharCode("utf8");
constexpr FourCharCode kNotes = MakeFourCharCode("Cxml");
constexpr FourCharCode kStyle = MakeFourCharCode("styl");
constexpr FourCharCode kSound = MakeFourCharCode("snd ");

class ClipboardTest : public testing::Test {
 protected:
  // Qt's clipboard needs a running GUI application, so this comes before any use of it.
  ClipboardTest() { EnsureGuiApplication(); }
};

TEST_F(ClipboardTest, FlavoursAddedAfterClearingAreAllThere) {
  Clipboard clipboard;
  clipboard.Clear();
  clipboard.Add(kText, std::string("Zo\xC3\xAB"));
  clipboard.Add(kUTF8, std::string("Zo\xC3\xAB"));
  clipboard.Add(kNotes, std::string("<tinderbox/>"));
  // Binary data with zeros at the start and in the middle, which would come back short if it were
  // handled as a C string.
  const Bytes style = {0x00, 0x01, 0x00, 0x00, 0x0C};
  clipboard.Add(kStyle, style);

  for (FourCharCode type : {kText, kUTF8, kNotes, kStyle}) {
    EXPECT_TRUE(clipboard.HasFlavor(type)) << ScrapClipboard::FlavorName(type);
  }
  EXPECT_FALSE(clipboard.HasFlavor(kSound));
  EXPECT_EQ(clipboard.GetString(kUTF8), "Zo\xC3\xAB");
  EXPECT_EQ(clipboard.GetString(kNotes), "<tinderbox/>");
  Bytes read;
  EXPECT_EQ(clipboard.GetHandle(kStyle, read), 5);
  EXPECT_EQ(read, style);
  // The zeros inside a flavour are its own.
  EXPECT_EQ(clipboard.GetString(kStyle), std::string("\x00\x01\x00\x00\x0C", 5));
}

TEST_F(ClipboardTest, AMissingFlavourReadsAsNothing) {
  Clipboard clipboard;
  clipboard.Clear();
  clipboard.Add(kText, std::string("plain"));
  // A missing flavour gives the size 0 and leaves the caller's bytes alone, so the size has to be
  // checked before the bytes are used.
  Bytes untouched = {1, 2};

  EXPECT_EQ(clipboard.GetString(kSound), "");
  EXPECT_EQ(clipboard.GetHandle(kSound, untouched), 0);
  EXPECT_EQ(untouched, (Bytes{1, 2}));
  clipboard.Clear();
  EXPECT_FALSE(clipboard.HasFlavor(kText));
}

TEST_F(ClipboardTest, TextFromOtherProgramsReadsAsText) {
  auto* data = new QMimeData;
  data->setText(QString::fromUtf8("from elsewhere \xE2\x80\x94"));
  // The Qt clipboard takes ownership of the data, which is why the test does not delete it.
  QGuiApplication::clipboard()->setMimeData(data);

  Clipboard clipboard;
  EXPECT_TRUE(clipboard.HasFlavor(kText));
  // Only plain text was set, yet it can be read under the utf8 code too.
  EXPECT_EQ(clipboard.GetString(kUTF8), "from elsewhere \xE2\x80\x94");
  EXPECT_FALSE(clipboard.HasFlavor(kNotes));
}

TEST(ScrapClipboardTest, FlavourCodesAreNamedByTheirFourCharacters) {
  EXPECT_EQ(ScrapClipboard::FlavorName(kText), "TEXT");
  // The blank is part of the code and stays in the name.
  EXPECT_EQ(ScrapClipboard::FlavorName(kSound), "snd ");
}

}  // namespace

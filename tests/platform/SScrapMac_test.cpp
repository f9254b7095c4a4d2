// The system clipboard through SScrap: the program's flavours round-tripping as
// MIME types, text shared with other programs, and object tokens honoured only
// for this process's own data.
#include "platform/SScrapMac.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

#include "foundation/seams/LiveObjects.h"
#include "foundation/seams/SScrap.h"
#include "platform/GuiApplication.h"

namespace {

class SScrapMacTest : public testing::Test {
 protected:
  // The clipboard belongs to the GUI application, so that has to exist before a test touches it.
  SScrapMacTest() { EnsureGuiApplication(); }

  // Data that another program put on the clipboard.
  static void PutForeign(QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); }

  static bool Lists(const std::vector<std::string>& flavors, const std::string& flavor) {
    return std::find(flavors.begin(), flavors.end(), flavor) != flavors.end();
  }
};

const std::string kNotes = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><tinderbox/>";
// The length is given because the bytes begin with a zero; without it the string would end there
// and be empty.
const std::string kStyle("\x00\x01\x00\x00\x0c", 5);

}  // namespace

TEST_F(SScrapMacTest, PrivateFlavoursTextAndHTMLRoundTrip) {
  {
    // The writer goes out of scope before anything is read, so what is found later comes from the
    // clipboard and not from this object.
    SScrap writer;
    EXPECT_EQ(writer.Clear(), 0);
    writer.AddFlavor(0, "Cxml", kNotes);
    writer.AddFlavor(0, "utf8", "Zo\xC3\xAB");
    EXPECT_EQ(writer.Status(), 0);
    // 'TEXT' travels as the same text: the first text stays.
    writer.AddFlavor(0, "TEXT", "other text");
    EXPECT_EQ(writer.Status(), SScrap::kDuplicateFlavor);
    writer.AddFlavor(0, "public.html", "<b>Zo\xC3\xAB</b>");
    // Bytes are passed with their length, which lets the zeros among them through.
    writer.AddFlavor(0, "styl", reinterpret_cast<const unsigned char*>(kStyle.data()),
                     kStyle.size());
  }
  // What other programs see.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The program's own four-letter flavours travel under a private MIME type that ends in the
  // flavour's name, while text and HTML use the standard types.
  EXPECT_EQ(data->data("application/x-lorrimond-Cxml").toStdString(), kNotes);
  EXPECT_EQ(data->data("text/plain;charset=utf-8"), QByteArray("Zo\xC3\xAB"));
  EXPECT_EQ(data->text(), QString::fromUtf8("Zo\xC3\xAB"));
  EXPECT_EQ(data->html(), QString::fromUtf8("<b>Zo\xC3\xAB</b>"));

  SScrap reader;
  // All the flavours together make up one item. They are added under 0 but read back as item 1.
  EXPECT_EQ(reader.Count(), 1);
  EXPECT_NE(reader.Identifier(1), 0u);
  SScrapItem item = reader.Item(1);
  EXPECT_EQ(item.GetFlavorDataAsString("Cxml"), kNotes);
  // Three names lead to the one stored text.
  for (const char* text : {"utf8", "TEXT", "public.utf8-plain-text"}) {
    EXPECT_TRUE(item.HasFlavor(text)) << text;
    EXPECT_EQ(item.GetFlavorDataAsString(text), "Zo\xC3\xAB") << text;
  }
  EXPECT_EQ(item.GetFlavorDataAsString("public.html"), "<b>Zo\xC3\xAB</b>");
  EXPECT_EQ(item.GetFlavorDataAsString("styl"), kStyle) << "zero bytes and all";
  const auto flavors = item.GetFlavors();
  ASSERT_TRUE(flavors.has_value());
  // Five were offered, but the second text was refused. The text is listed once, under its public
  // name, although it was added as "utf8".
  EXPECT_EQ(flavors->size(), 4u);
  for (const char* flavor : {"Cxml", "public.utf8-plain-text", "public.html", "styl"}) {
    EXPECT_TRUE(Lists(*flavors, flavor)) << flavor;
  }
  // A flavour the item lacks.
  EXPECT_FALSE(item.HasFlavor("RSSi"));
  EXPECT_FALSE(item.GetFlavorData("RSSi").has_value());
  // The missing flavour is reported through the item's status. The string form gives an empty
  // string for it, so that alone does not tell a missing flavour from an empty one.
  EXPECT_EQ(item.Status(), SScrap::kNoSuchFlavor);
  EXPECT_EQ(item.GetFlavorDataAsString("RSSi"), "");
}

TEST_F(SScrapMacTest, ItemsBeyondTheFirstAndAnEmptyClipboard) {
  SScrap scrap;
  scrap.Clear();
  EXPECT_EQ(scrap.Count(), 0);
  // Asking an empty clipboard for item 1 still yields an item; it just has no list of flavours to
  // give.
  EXPECT_FALSE(scrap.Item(1).GetFlavors().has_value());
  scrap.AddFlavor(0, "utf8", "text");
  EXPECT_EQ(scrap.Count(), 1);
  // 0 stands for no item, and the reason is left in the scrap's status.
  EXPECT_EQ(scrap.Identifier(2), 0u);
  EXPECT_EQ(scrap.Status(), SScrap::kBadIndex);
  // An index past the end gives an item that counts as valid. The failure appears when the item is
  // used, and then in the item's own status rather than the scrap's.
  SScrapItem second = scrap.Item(2);
  EXPECT_TRUE(second.IsValid());
  EXPECT_FALSE(second.HasFlavor("utf8"));
  EXPECT_EQ(second.Status(), SScrap::kBadItem);
  EXPECT_EQ(scrap.Item(1).GetFlavorDataAsString("utf8"), "text");
}

TEST_F(SScrapMacTest, OldMacRomanTextBecomesUTF8) {
  SScrap scrap;
  scrap.Clear();
  // 8E is é in Mac Roman and cannot stand alone in UTF-8; it goes out as C3 A9, and reading it
  // back gives the UTF-8 form.
  scrap.AddFlavor(0, "TEXT", "caf\x8E");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\xC3\xA9"));
  EXPECT_EQ(scrap.Item(1).GetFlavorDataAsString("utf8"), "caf\xC3\xA9");
}

// Copied notes end each name with a carriage return, which the desktop's
// programs do not take for a line's end; the program's own flavours keep them.
TEST_F(SScrapMacTest, TextReachesOtherProgramsWithLineFeeds) {
  // A lone return becomes a line feed, so two in a row become two. A return already followed by a
  // line feed stays as that pair and does not turn into two line ends. The last case needs the Mac
  // Roman conversion as well.
  const struct {
    std::string written;
    std::string offered;
  } cases[] = {{"Characters\rIdeas\r", "Characters\nIdeas\n"},
               {"one\r\ntwo\nthree\r\rfour", "one\r\ntwo\nthree\n\nfour"},
               {"caf\x8E\rbar", "caf\xC3\xA9\nbar"}};
  for (const auto& text : cases) {
    SCOPED_TRACE(text.written);
    {
      SScrap writer;
      writer.Clear();
      // The same return in a private flavour has to come through untouched.
      writer.AddFlavor(0, "Cxml", "<item>\r</item>");
      writer.AddFlavor(0, "TEXT", text.written);
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), text.offered);
    EXPECT_EQ(data->data("text/plain;charset=utf-8").toStdString(), text.offered);
    EXPECT_EQ(data->data("application/x-lorrimond-Cxml").toStdString(), "<item>\r</item>");
    // The program reads its own text back with line feeds too: the returns are not restored.
    EXPECT_EQ(SScrap().Item(1).GetFlavorDataAsString("TEXT"), text.offered);
  }
}

TEST_F(SScrapMacTest, TextFromAnotherProgramIsReadButNotWrittenTo) {
  // The clipboard takes ownership of the data, so the test does not delete it. The pointer is kept
  // only to compare at the end.
  auto* foreign = new QMimeData;
  foreign->setText(QString::fromUtf8("from elsewhere \xE2\x86\x92"));
  foreign->setHtml("<i>from elsewhere</i>");
  foreign->setData("image/bmp", QByteArray("BM"));
  PutForeign(foreign);
  SScrap scrap;
  SScrapItem item = scrap.Item(1);
  EXPECT_EQ(item.GetFlavorDataAsString("utf8"), "from elsewhere \xE2\x86\x92");
  EXPECT_EQ(item.GetFlavorDataAsString("public.html"), "<i>from elsewhere</i>");
  // A type without a flavour name of its own is found under its MIME name.
  EXPECT_TRUE(item.HasFlavor("image/bmp"));
  // Adding to what this process did not write is refused and changes nothing.
  scrap.AddFlavor(0, "Cxml", kNotes);
  EXPECT_EQ(scrap.Status(), SScrap::kNotOwner);
  EXPECT_FALSE(scrap.Item(1).HasFlavor("Cxml"));
  // The clipboard still holds the very same object, so the refused flavour did not cause the data
  // to be replaced by a copy.
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData(), foreign);
}

TEST_F(SScrapMacTest, ObjectTokensAreHonouredOnlyForThisProcessAndWhileLive) {
  int task = 0;
  {
    // The token stands for the address of task, as an object of kind "Sdrg", for as long as this
    // guard lives.
    StLiveObject drag("Sdrg", &task);
    SScrap scrap;
    scrap.Clear();
    scrap.AddFlavor(0, "Sdrg", drag.Token());
    // The token is live and the data is this process's own, so only the mismatch of kinds can make
    // the lookup under "Satr" fail.
    scrap.AddFlavor(0, "Satr", drag.Token());
    SScrapItem item = scrap.Item(1);
    EXPECT_EQ(item.GetFlavorObject("Sdrg"), &task);
    EXPECT_EQ(item.GetFlavorObject("Satr"), nullptr) << "a token for another kind of object";
    EXPECT_EQ(item.GetFlavorObject("Link"), nullptr) << "no such flavour";

    // The same token, and one of another process, in data another program put there.
    for (const std::string& token :
         {drag.Token(), std::string("lorrimond-object:0123456789abcdef0123456789abcdef:"
                                    "0000000000000001")}) {
      auto* foreign = new QMimeData;
      foreign->setData("application/x-lorrimond-Sdrg",
                       QByteArray(token.data(), qsizetype(token.size())));
      PutForeign(foreign);
      // The token's text can still be read as plain data; only turning it into a pointer is
      // refused. The first token is live, so what rules it out is that the data did not come from
      // a scrap of this process.
      EXPECT_EQ(SScrap().Item(1).GetFlavorDataAsString("Sdrg"), token);
      EXPECT_EQ(SScrap().Item(1).GetFlavorObject("Sdrg"), nullptr);
    }
    // Makes the clipboard this process's own again. Otherwise the last check would give null
    // because of the foreign data, and would say nothing about the ended drag.
    scrap.Clear();
    scrap.AddFlavor(0, "Sdrg", drag.Token());
  }
  // The drag is over: its token names nothing any more.
  EXPECT_EQ(SScrap().Item(1).GetFlavorObject("Sdrg"), nullptr);
}

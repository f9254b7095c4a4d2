/*
 * Packs mime data by hand, turns it into a Drag by way of a DragReference, and checks which
 * concrete kind comes out and what that kind reads from the data. The cases go from formats of
 * other programs, through the program's own flavours, to tokens that lead back to live sender
 * objects and to data that must be refused. The tests keep the mime data alive for as long as a
 * Drag is read, since the reference carries only a pointer to it.
 */
#include "views/drag/Drag.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/seams/LiveObjects.h"
#include "framework/commanders/EventRecord.h"
#include "platform/Port.h"
#include "support/NoteWorld.h"
#include "views/drag/DragFlavors.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragSenders.h"
#include "views/drag/DragRecipient.h"

namespace {

using Formats = std::vector<std::pair<std::string, std::string>>;

// Marks a drag as started by this process. Tokens are followed only when it is set, so Make uses
// it by default and the tests of foreign drags pass 0 instead.
constexpr std::uint32_t kOwn = Drag::kInsideSenderApplication;

// The length is passed along with the bytes because a payload may hold zero bytes: in the UTF-16
// from MozURL, half of each ASCII character is zero.
std::unique_ptr<QMimeData> Data(const Formats& formats) {
  auto data = std::make_unique<QMimeData>();
  for (const auto& [type, bytes] : formats) {
    data->setData(QString::fromStdString(type), QByteArray(bytes.data(), qsizetype(bytes.size())));
  }
  return data;
}

// The mime type under which a flavour of the program itself travels, so "Satt" becomes
// "application/x-lorrimond-Satt".
std::string Private(const std::string& flavor) {
  return "application/x-lorrimond-" + flavor;
}

// A browser's "URL, newline, title" in UTF-16.
std::string MozURL(const QString& text) {
  // Two bytes for each UTF-16 unit, in the machine's own byte order and without a terminator, so
  // the result always has an even size.
  return std::string(reinterpret_cast<const char*>(text.utf16()), std::size_t(text.size()) * 2);
}

// Items are numbered from 1. Create hands over a raw pointer, which the unique_ptr takes charge
// of.
std::unique_ptr<Drag> Make(const QMimeData& data, std::uint32_t item = 1,
                           std::uint32_t attributes = kOwn) {
  DragReference reference;
  reference.data = &data;
  reference.attributes = attributes;
  return std::unique_ptr<Drag>(Drag::Create(reference, item));
}

// Throws on the wrong kind, so the test fails with a message instead of following a null pointer.
// The result refers into the drag itself: after As<Kind>(*Make(data)) it must be read within the
// same expression, because the temporary drag dies at its end.
template <typename Kind>
Kind& As(Drag& drag) {
  auto* kind = dynamic_cast<Kind*>(&drag);
  if (kind == nullptr) throw std::runtime_error("the drag is of another kind");
  return *kind;
}

std::string PNG(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer has to be open before save can write the encoded image into the byte array.
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// What other programs drag: each item's kind and what the kind reads from it.
struct ForeignCase {
  std::string name;
  Formats formats;
  std::string kind;
  // May be left empty, in which case only the kind is checked and the expected text is ignored.
  std::function<std::string(Drag&)> read;
  std::string expected;
};

std::string FilePath(Drag& drag) {
  // The starting value shows whether GetFileInfo wrote anything: a call that leaves the path alone
  // yields "untouched" and not an empty string.
  std::string path = "untouched";
  As<FileDrag>(drag).GetFileInfo(path);
  return path;
}

TEST(DragTest, DragsFromOtherProgramsBecomeTheirKinds) {
  const std::string png = PNG(3, 2);
  const std::vector<ForeignCase> cases = {
      {"file manager",
       {{"text/uri-list", "file:///home/ann/notes.txt\r\nfile:///home/ann/a%20b.png\r\n"},
        {"text/plain", "/home/ann/notes.txt\n/home/ann/a b.png"},
        {"x-special/gnome-copied-files", "copy\nfile:///home/ann/notes.txt"}},
       "file",
       FilePath,
       "/home/ann/notes.txt"},
      {"browser link with a title",
       {{"text/x-moz-url", MozURL(QStringLiteral("https://example.org/a\nExample Ä"))},
        {"text/uri-list", "https://example.org/a"},
        {"text/html", "<a href=\"https://example.org/a\">Example</a>"},
        {"text/plain", "https://example.org/a"}},
       "url",
       [](Drag& drag) {
         // The name must come from the second line of the browser's own format, "Example Ä", since
         // the HTML offers just "Example".
         auto& url = As<URLDrag>(drag);
         return url.GetURLData() + " | " + url.GetURLName() + " | " + url.GetText();
       },
       "https://example.org/a | Example Ä | https://example.org/a"},
      {"browser link titled only in HTML",
       {{"text/uri-list", "https://example.org/b"},
        {"text/html", "<meta charset='utf-8'><A HREF=\"x\">Big <b>news</b></A>"}},
       "url",
       [](Drag& drag) { return As<URLDrag>(drag).GetURLName(); },
       "Big news"},
      {"selected text",
       {{"text/plain;charset=utf-8", "naïve text"}, {"text/html", "<p>naïve text</p>"}},
       "text",
       [](Drag& drag) { return As<TextDrag>(drag).Get(); },
       "naïve text"},
      {"text that is a web address",
       {{"text/plain", " \thttp://example.org/c\n"}},
       "url",
       [](Drag& drag) { return As<URLDrag>(drag).GetURLData(); },
       " \thttp://example.org/c\n"},
      {"a secure web address as text", {{"text/plain", "https://example.org"}}, "text", {}, ""},
      {"text holding an address further on", {{"text/plain", "see http://x.org"}}, "text", {}, ""},
      {"a mail message", {{"text/uri-list", "message:%3C1234@mail%3E"}}, "url",
       [](Drag& drag) { return std::to_string(As<URLDrag>(drag).IsEmail()); }, "1"},
      {"an image",
       {{"image/png", png}},
       "picture",
       [](Drag& drag) { return std::to_string(As<PictureDrag>(drag).GetPicture() == drag.GetDataHandle("PICT")); },
       "1"},
      {"a sound", {{"audio/x-wav", "RIFF....WAVE"}}, "sound",
       [](Drag& drag) { return As<SoundDrag>(drag).GetSound(); }, "RIFF....WAVE"},
      {"a contact", {{"text/vcard", "BEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD"}}, "vcard",
       [](Drag& drag) { return As<VCardDrag>(drag).Get().substr(0, 11); }, "BEGIN:VCARD"},
      {"nothing the program reads", {{"application/x-other", "??"}}, "unknown", {}, ""},
  };
  for (const ForeignCase& test : cases) {
    SCOPED_TRACE(test.name);
    const auto data = Data(test.formats);
    // Attributes of 0 make this a drag from another program, so nothing here may depend on the
    // sender being in this process.
    const auto drag = Make(*data, 1, 0);
    EXPECT_EQ(DragRecipient::KindOf(*drag), test.kind);
    if (test.read) {
      EXPECT_EQ(test.read(*drag), test.expected);
    }
  }
}

TEST(DragTest, AnImageOfThisProcessTravelsAsPNG) {
  QMimeData data;
  // setImageData stores the image object and no encoded bytes, so reading the picture has to
  // encode it first. Decoding the result again and finding 5 by 4 shows that the bytes are a
  // complete PNG.
  data.setImageData(QImage(5, 4, QImage::Format_RGB32));
  const auto drag = Make(data);
  QImage image;
  const std::string bytes = As<PictureDrag>(*drag).GetPicture();
  ASSERT_TRUE(image.loadFromData(QByteArray(bytes.data(), qsizetype(bytes.size())), "PNG"));
  EXPECT_EQ(image.size(), QSize(5, 4));
}

// Covers the numbering of items in a URL list, where each item gets its kind separately: files and
// a web address can share one drag.
TEST(DragTest, EachListedFileIsAnItem) {
  const auto data = Data({{"text/uri-list",
                           "# a comment\r\nfile:///tmp/one\r\nhttps://example.org/two\r\n"
                           "file://localhost/tmp/three\r\nfile:///tmp/latin%E9\r\n"}});
  // The list has five lines but four items, because the line starting with # is a comment and
  // takes no number.
  ASSERT_EQ(DragFlavors::CountItems(*data), 4u);
  EXPECT_EQ(FilePath(*Make(*data, 1)), "/tmp/one");
  EXPECT_EQ(As<URLDrag>(*Make(*data, 2)).GetURLData(), "https://example.org/two");
  // The host "localhost" counts as this machine, and the path comes back without it.
  EXPECT_EQ(FilePath(*Make(*data, 3)), "/tmp/three");
  // A file name that is not UTF-8 keeps its own bytes.
  EXPECT_EQ(FilePath(*Make(*data, 4)), "/tmp/latin\xe9");
  // Valid numbers here are 1 to 4. One past the end and 0 still give a Drag, of the unknown kind,
  // so a caller gets an object and not null.
  EXPECT_EQ(DragRecipient::KindOf(*Make(*data, 5)), "unknown");
  EXPECT_EQ(DragRecipient::KindOf(*Make(*data, 0)), "unknown");
}

// The program's own flavours: the first that the item offers decides.
TEST(DragTest, OwnFlavoursChooseTheKindInTheirOrder) {
  // Pairs of flavours show the order. Satr with Satt is a single attribute while Satt alone is a
  // table, so Satr has to be looked for first; likewise a picture stays a picture when style runs
  // come with it.
  const std::vector<std::pair<Formats, std::string>> cases = {
      {{{Private("Satr"), "token"}, {Private("Satt"), "Name"}}, "attribute"},
      {{{Private("Satt"), "Name"}}, "attribute table"},
      {{{Private("Satt"), "Name"}, {Private("clnm"), "\x04Name"}}, "attribute table"},
      {{{Private("Sxml"), "<notes/>"}}, "native"},
      {{{Private("Sclp"), "records"}}, "native"},
      {{{Private("Sdrg"), "token"}, {"text/plain", "A note"}}, "native"},
      {{{Private("Tclr"), "warm red"}}, "colour"},
      {{{Private("Link"), "token"}}, "link"},
      {{{Private("RSSs"), "feed"}}, "syndication"},
      {{{Private("RSSi"), "item"}}, "syndication"},
      {{{Private("Smcr"), "token"}, {"text/plain", "Macro"}}, "macro"},
      {{{Private("vCrd"), "BEGIN:VCARD"}}, "vcard"},
      {{{Private("Tcol"), "token"}}, "column"},
      {{{"text/uri-list", "https://a.org"}, {"text/plain", "other"}}, "url"},
      {{{Private("PICT"), "picture"}, {Private("styl"), "runs"}}, "picture"},
  };
  for (const auto& [formats, kind] : cases) {
    SCOPED_TRACE(kind + " from " + formats.front().first);
    const auto data = Data(formats);
    EXPECT_EQ(DragRecipient::KindOf(*Make(*data)), kind);
  }
}

TEST(DragTest, NameFlavoursReadBack) {
  // The name is read from Satt even though Satr chose the kind; the "x" under Satr never shows up
  // in the result.
  const auto data = Data({{Private("Satr"), "x"}, {Private("Satt"), "Due date"}});
  EXPECT_EQ(As<AttributeDrag>(*Make(*data)).Get(), "Due date");
  const auto table = Data({{Private("Satt"), "Due date"}});
  EXPECT_EQ(As<AttributeTableDrag>(*Make(*table)).Get(), "Due date");
  const auto colour = Data({{Private("Tclr"), "warm red dark"}});
  EXPECT_EQ(As<ColorDrag>(*Make(*colour)).Get(), "warm red dark");
  // Style runs accompany the text without changing its kind, and are read separately from it.
  const auto text = Data({{"text/plain", "abc"}, {Private("styl"), "RUNS"}});
  EXPECT_EQ(As<TextDrag>(*Make(*text)).GetStyle(), "RUNS");
}

// The recipient is asked and agrees, yet Accept still returns false: for data of no known kind the
// drag itself refuses, whatever the recipient answered.
TEST(DragTest, AnUnknownDragIsNeverDropped) {
  QMimeData data;
  const auto drag = Make(data);
  DragRecipient recipient;
  EXPECT_TRUE(drag->IsAcceptable(&recipient));
  EXPECT_EQ(recipient.asked, "unknown");
  EXPECT_FALSE(drag->Accept(&recipient, kOwn, SRect()));
}

// GetSize reports the full 7 bytes of "crimson", while GetData copies at most the capacity it is
// given and returns the number copied, here 4.
TEST(DragTest, DataReadsStopAtTheBuffer) {
  const auto data = Data({{Private("Tclr"), "crimson"}});
  const auto drag = Make(*data);
  char buffer[4] = {};
  EXPECT_EQ(drag->GetSize("Tclr"), 7);
  EXPECT_EQ(drag->GetData("Tclr", buffer, 4), 4);
  // No terminator is added, so the string has to be built with an explicit length.
  EXPECT_EQ(std::string(buffer, 4), "crim");
  EXPECT_EQ(drag->GetData("Tclr", buffer, 0), 0);
  // A flavour the item lacks reads as size 0 and empty data, not as an error.
  EXPECT_EQ(drag->GetSize("Satt"), 0);
  EXPECT_EQ(drag->GetDataHandle("Satt"), "");
}

TEST(DragTest, KeysAndAttributesOfTheDrag) {
  QMimeData data;
  DragReference reference;
  reference.data = &data;
  reference.where = SPoint(40, 50);
  reference.modifiers = EventRecord::kOptionKey;
  reference.attributes = Drag::kLeftSenderWindow;
  const std::unique_ptr<Drag> drag(Drag::Create(reference, 1));
  EXPECT_TRUE(drag->OptionKey());
  EXPECT_FALSE(drag->CommandKey());
  EXPECT_TRUE(drag->HasLeftSenderWindow());
  // The port's origin lies at (10, 20) on the screen, so the drop at (40, 50) becomes (30, 30)
  // locally. The port has to be in place when WhereLocal is called.
  StPort port(nullptr, SPoint(10, 20));
  EXPECT_EQ(drag->WhereLocal(), SPoint(30, 30));
}

// Senders of this process, found through the drag's token.
class Column : public ColumnDragSender {
 public:
  std::int32_t Value() const override { return 7; }
  std::string Name() const override { return "Width"; }
};

class Macro : public MacroDragSender {
 public:
  std::string Name() const override { return "greet"; }
  std::string Value() const override { return "Hello ^0"; }
};

// Holds plain pointers to notes that belong to the test's NoteWorld, which is declared earlier and
// so outlives this sender.
class Notes : public NoteDragSender {
 public:
  Node* dragged = nullptr;
  NodeVector also;
  Node* DraggedNode() const override { return dragged; }
  NodeVector AlsoDragged() const override { return also; }
};

// Each sender is registered under a flavour by a StLiveObject, whose token text is all that
// travels in the mime data. The matching drag kind turns the token back into the sender and calls
// it.
TEST(DragTest, TokensLeadToTheLiveSendersOfThisProcess) {
  NoteWorld world;
  Notes notes;
  notes.dragged = &world.Make("Dragged");
  notes.also.push_back(&world.Make("Also"));
  StLiveObject noteToken("Sdrg", static_cast<NoteDragSender*>(&notes));
  const auto noteData = Data({{Private("Sdrg"), noteToken.Token()}});
  NodeVector also;
  // The note under the mouse is the return value; the notes dragged along with it arrive through
  // the argument.
  EXPECT_EQ(As<NativeDrag>(*Make(*noteData)).GetNodeFlavorRecord(also), notes.dragged);
  ASSERT_EQ(also.size(), 1u);
  EXPECT_EQ(also[0], notes.also[0]);

  Column column;
  StLiveObject columnToken("Tcol", static_cast<ColumnDragSender*>(&column));
  const auto columnData = Data({{Private("Tcol"), columnToken.Token()}});
  // Reading does not use a token up: two separate drags made from the same data both reach the
  // column.
  EXPECT_EQ(As<ColumnDrag>(*Make(*columnData)).GetValue(), 7);
  EXPECT_EQ(As<ColumnDrag>(*Make(*columnData)).GetName(), "Width");

  Macro macro;
  StLiveObject macroToken("Smcr", static_cast<MacroDragSender*>(&macro));
  const auto macroData = Data({{Private("Smcr"), macroToken.Token()}});
  EXPECT_EQ(As<MacroDrag>(*Make(*macroData)).GetValue(), "Hello ^0");
}

TEST(DragTest, TokensThatNameNothingLiveGiveNothing) {
  Macro macro;
  // Held by pointer so that the registration can be ended in the middle of the test while the
  // macro itself lives on.
  auto live = std::make_unique<StLiveObject>("Smcr", static_cast<MacroDragSender*>(&macro));
  const std::string token = live->Token();
  // Keeps the real token's ending from its last colon and replaces what comes before, so only the
  // process part can make it fail.
  const std::string otherProcess =
      "lorrimond-object:0123456789abcdef0123456789abcdef" + token.substr(token.rfind(':'));
  const std::vector<std::pair<std::string, std::pair<std::string, std::uint32_t>>> cases = {
      {"another program's drag", {token, 0}},
      {"a token of another process", {otherProcess, kOwn}},
      {"a truncated token", {token.substr(0, token.size() - 1), kOwn}},
      {"an 8-byte address", {std::string("\x10\x20\x30\x40\x50\x60\x70\x80", 8), kOwn}},
      {"an empty flavour", {"", kOwn}},
  };
  for (const auto& [name, test] : cases) {
    SCOPED_TRACE(name);
    const auto data = Data({{Private("Smcr"), test.first}});
    const auto drag = Make(*data, 1, test.second);
    // The drag is still a MacroDrag, because the flavour's presence alone decides the kind. The
    // token matters only on reading, where a dead one gives empty strings.
    EXPECT_EQ(As<MacroDrag>(*drag).GetName(), "");
    EXPECT_EQ(As<MacroDrag>(*drag).GetValue(), "");
  }
  // A token under another flavour than its own names nothing either.
  const auto wrongFlavor = Data({{Private("Tcol"), token}});
  EXPECT_EQ(As<ColumnDrag>(*Make(*wrongFlavor)).GetValue(), 0);
  // Once the sender is gone, its token is dead.
  const auto data = Data({{Private("Smcr"), token}});
  // Proves the token works just before the registration ends, so the empty name afterwards can
  // only come from the reset.
  EXPECT_EQ(As<MacroDrag>(*Make(*data)).GetName(), "greet");
  live.reset();
  EXPECT_EQ(As<MacroDrag>(*Make(*data)).GetName(), "");
  NodeVector untouched;
  // An XML clipping makes a native drag without any token, so there is no live note to return and
  // the vector stays empty.
  const auto notes = Data({{Private("Sxml"), "<notes/>"}});
  EXPECT_EQ(As<NativeDrag>(*Make(*notes)).GetNodeFlavorRecord(untouched), nullptr);
  EXPECT_EQ(untouched.size(), 0u);
}

// Bad data must not be used in part: one invalid byte or entry makes the item unknown, rather than
// a shortened text or list.
TEST(DragTest, MalformedDataIsRefusedWhole) {
  std::string longList;
  for (int i = 0; i < 100000; ++i) longList.append("file:///tmp/f\r\n");
  const std::vector<std::pair<std::string, Formats>> cases = {
      {"a URL list of 100,000 entries", {{"text/uri-list", longList}}},
      {"text that is not UTF-8", {{"text/plain", "ab\xff\xfe"}}},
      {"UTF-8 text cut inside a character", {{"text/plain;charset=utf-8", "caf\xc3"}}},
      {"a URL that does not parse", {{"text/uri-list", "http://[::1"}}},
      {"a file on another host", {{"text/uri-list", "file://elsewhere/tmp/x"}}},
      {"a relative file", {{"text/uri-list", "file:relative"}}},
      {"an odd-sized browser URL", {{"text/x-moz-url", "\x68"}}},
  };
  for (const auto& [name, formats] : cases) {
    SCOPED_TRACE(name);
    const auto data = Data(formats);
    // Refused data still counts as one item, even the list of 100,000 entries, so there is an item
    // to answer "unknown" for.
    EXPECT_EQ(DragFlavors::CountItems(*data), 1u);
    EXPECT_EQ(DragRecipient::KindOf(*Make(*data)), "unknown");
  }
}

}  // namespace

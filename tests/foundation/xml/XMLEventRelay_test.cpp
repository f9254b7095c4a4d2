#include "foundation/xml/XMLEventRelay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/xml/NestedXML.h"
#include "foundation/xml/XMLReader.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

namespace {
// Writes what the relay hands over as one line per event.
std::string Describe(const XMLEventRelay::Event& event) {
  switch (event.kind) {
    case XMLEventRelay::Kind::kStart: {
      std::string said = "<" + std::string(event.name) + "@" + std::to_string(event.index);
      for (const char** string = event.attributes; *string != nullptr; ++string) {
        said += " " + std::string(*string);
      }
      return said + "\n";
    }
    case XMLEventRelay::Kind::kEnd:
      return ">@" + std::to_string(event.index) + "\n";
    case XMLEventRelay::Kind::kText:
      return "'" + std::string(event.bytes, event.length) + "'\n";
    case XMLEventRelay::Kind::kFed:
      return "fed " + std::to_string(event.fed) + "\n";
  }
  return "?";
}

// Reads every event, joining the pieces of a text into one line.
std::string ReadAll(XMLEventRelay& relay) {
  std::string said;
  std::string text;
  XMLEventRelay::Event event;
  while (relay.Next(event)) {
    if (event.kind == XMLEventRelay::Kind::kText) {
      text.append(event.bytes, event.length);
      continue;
    }
    if (!text.empty()) said += "'" + std::exchange(text, std::string()) + "'\n";
    said += Describe(event);
  }
  if (!text.empty()) said += "'" + text + "'\n";
  return said;
}
}  // namespace

// Whatever the block size, the events come out in order, a text larger than a
// block in pieces that join to the whole, and an element start larger than a
// block whole.
TEST(XMLEventRelayTest, EventsCrossBlocksInOrder) {
  const std::string longText(5000, 't');
  const std::string longValue(3000, 'v');
  const char* manyAttributes[201] = {};
  std::string names[100];
  for (int i = 0; i < 100; ++i) {
    names[i] = "n" + std::to_string(i);
    manyAttributes[2 * i] = names[i].c_str();
    manyAttributes[2 * i + 1] = "value";
  }
  const char* longAttributes[] = {"long", longValue.c_str(), "empty", "", nullptr};
  const char* none[] = {nullptr};
  std::string expected = "fed 10\n<root@0\n";
  for (int i = 0; i < 200; ++i) expected += "'piece " + std::to_string(i) + "'\n>@" + std::to_string(i) + "\n";
  expected += "<long@1 long " + longValue + " empty \n'" + longText + "'\n<many@2";
  for (int i = 0; i < 100; ++i) expected += " n" + std::to_string(i) + " value";
  expected += "\nfed 99\n";

  for (size_t blockSize : {size_t(1), size_t(64), size_t(100), size_t(4096), size_t(1) << 20}) {
    for (size_t blocks : {size_t(0), size_t(2), size_t(5)}) {
      XMLEventRelay relay(blockSize, blocks);
      relay.Start([&] {
        relay.RecordFed(10);
        relay.RecordStart(0, "root", none);
        for (int i = 0; i < 200; ++i) {
          const std::string piece = "piece " + std::to_string(i);
          // An empty text is no event.
          relay.RecordText(i, piece.data(), 0);
          relay.RecordText(i, piece.data(), piece.size());
          relay.RecordEnd(i);
        }
        relay.RecordStart(1, "long", longAttributes);
        relay.RecordText(1, longText.data(), longText.size());
        relay.RecordStart(2, "many", manyAttributes);
        relay.RecordFed(99);
      });
      EXPECT_EQ(ReadAll(relay), expected) << blockSize << " " << blocks;
      relay.Finish();
    }
  }
}

// Stopped with blocks unread (the worker waiting for room), or destroyed before
// anything was read, the relay lets the worker end; what the worker threw comes
// out of Finish.
TEST(XMLEventRelayTest, StopsAndEndsCleanly) {
  const char* none[] = {nullptr};
  auto flood = [&](XMLEventRelay& relay, bool& stopped) {
    for (int i = 0; i < 100000 && !stopped; ++i) stopped = !relay.RecordStart(i, "element", none);
  };
  {
    XMLEventRelay relay(64, 2);
    bool stopped = false;
    relay.Start([&] { flood(relay, stopped); });
    XMLEventRelay::Event event;
    ASSERT_TRUE(relay.Next(event));
    EXPECT_EQ(Describe(event), "<element@0\n");
    relay.Stop();
    relay.Finish();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(relay.Stopping());
  }
  {
    bool stopped = false;
    XMLEventRelay relay(64, 2);
    relay.Start([&] { flood(relay, stopped); });
    // Destroyed at once: it stops the worker and waits for it.
  }
  XMLEventRelay failing(64, 2);
  failing.Start([&] {
    failing.RecordEnd(7);
    throw std::runtime_error("worker failed");
  });
  EXPECT_EQ(ReadAll(failing), ">@7\n");
  EXPECT_THROW(failing.Finish(), std::runtime_error);
}

namespace {
// Hears everything a reader can hear, as one string: progress, elements opening
// (with attributes) and closing (with text), taken elements and their text, and
// the undoing of a failed parse. It can be made to fail at an element of a
// given name, and takes the elements named `takes`.
class ListeningReader : public XMLReader {
 public:
  std::string heard;
  std::string failAt;
  std::string takes;

 protected:
  void ReadingStarted(std::uint64_t size) override { heard += "{" + std::to_string(size); }
  void ReadingAdvanced(std::uint64_t parsed) override {
    heard += "+" + std::to_string(parsed) + "@" + std::to_string(GetPos());
  }
  void ReadingEnded() override { heard += "}"; }
  bool TakesElement(const XMLItem& parent, std::string_view kind,
                    const char** attributes) override {
    if (kind != takes) return false;
    heard += "[" + parent.Kind() + "/" + std::string(kind);
    for (const char** string = attributes; *string != nullptr; ++string) heard += " " + std::string(*string);
    if (failAt == takes) throw Failure::Code(kAssertionFailed, "cannot take");
    return true;
  }
  void TakenElementClosed(std::string& text) override { heard += "=" + text + "]"; }
  void ElementOpened(XMLItem& element) override {
    heard += "<" + element.Kind();
    for (const auto& [name, value] : element.Attributes()) heard += " " + name + "=" + value;
    if (element.Kind() == failAt) throw Failure::Code(kAssertionFailed, "cannot build");
  }
  void ElementClosed(XMLItem& element) override {
    heard += ">" + element.Kind() + "(" + element.Text() + ")";
    if (element.Is("note")) element.Parent()->RemoveChild(&element);
  }
  void Abandon() override { heard += "abandoned"; }
  bool Finish() override {
    heard += "finished " + std::to_string(ElementCount());
    return true;
  }
};

// What one parse of the text through one way in does, as one string.
enum class Way { kText, kStream, kFile };
std::string Outcome(const std::string& text, Way way, bool relayed, const std::string& failAt,
                    const std::string& takes) {
  ListeningReader reader;
  reader.failAt = failAt;
  reader.takes = takes;
  if (relayed) reader.RelayFrom(0, 64);
  std::string said;
  try {
    bool parsed = false;
    if (way == Way::kText) {
      parsed = reader.Parse(text);
    } else if (way == Way::kStream) {
      std::istringstream stream(text);
      parsed = reader.Parse(stream);
    } else {
      TemporaryFolder folder;
      parsed = reader.Parse(SFile::At(folder.Write("input.xml", text)));
    }
    said = parsed ? "parsed" : "failed";
  } catch (const Failure& failure) {
    said = std::string("threw ") + failure.what();
  }
  return said + " " + reader.ErrorMessage() + " " + reader.heard;
}

}  // namespace

// A parse relayed from a worker thread is heard exactly as one on a single
// thread: the same calls in the same order, the same progress, the same
// outcome and message, whatever the way in.
TEST(XMLEventRelayTest, ARelayedParseIsHeardAsASingleThreadedOne) {
  ScopedInstall<ScriptedDialogs> dialogs;
  std::string notes = "<doc>\n";
  for (int i = 0; i < 300; ++i) {
    notes += "<note id=\"" + std::to_string(i) + "\" name=\"n&amp;" + std::to_string(i) +
             "\">text of note " + std::to_string(i) + " &lt;caf\xC3\xA9&gt;<v k=\"" +
             std::to_string(i) + "\">value <b>bold</b> more</v></note>\n";
  }
  notes += "</doc>\n";
  std::string manyAttributes = "<doc";
  for (int i = 0; i < 300; ++i) manyAttributes += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  manyAttributes += ">x</doc>";
  const std::string longValue = "<doc><e long=\"" + std::string(200000, 'v') + "\"/>" +
                                std::string(70000, 'w') + "<![CDATA[" + std::string(5000, 'c') +
                                "]]></doc>";
  std::string entities = "<!DOCTYPE l [<!ENTITY e0 \"<x/><x/><x/><x/><x/><x/><x/><x/><x/><x/>\">";
  for (int i = 1; i <= 5; ++i) {
    entities += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) entities += "&e" + std::to_string(i - 1) + ";";
    entities += "\">";
  }
  entities += "]><l>&e5;</l>";

  struct Case {
    const char* name;
    std::string text;
    std::string failAt;
    std::string takes;
  };
  const Case cases[] = {
      {"notes", notes, "", ""},
      {"notes with taken values", notes, "", "v"},
      {"a failing hearing", notes, "b", ""},
      {"a failing take", notes, "v", "v"},
      {"a failing hearing, then malformed", notes.substr(0, 5000) + "</oops>", "b", ""},
      {"many attributes", manyAttributes, "", ""},
      {"long values and text", longValue, "", ""},
      {"deepest nesting", NestedXML(XMLReader::kMaxDepth), "", ""},
      {"too deep", NestedXML(XMLReader::kMaxDepth + 1), "", ""},
      {"too deep, empty innermost",
       NestedXML(XMLReader::kMaxDepth).insert(size_t(3 * XMLReader::kMaxDepth), "<z/>"), "", ""},
      {"entities multiplying elements", entities, "", ""},
      {"junk after root", notes + "<more/>", "", ""},
      {"empty", "", "", ""},
  };
  for (const auto& c : cases) {
    for (Way way : {Way::kText, Way::kStream, Way::kFile}) {
      const std::string alone = Outcome(c.text, way, false, c.failAt, c.takes);
      EXPECT_EQ(Outcome(c.text, way, true, c.failAt, c.takes), alone) << c.name << int(way);
    }
  }
  // Cut or spoiled anywhere, the input fails the same way on both.
  for (size_t at = 1; at < notes.size() - 8; at += notes.size() / 23) {
    const std::string spoiled = notes.substr(0, at) + "<&>" + notes.substr(at);
    for (const std::string& text : {notes.substr(0, at), spoiled}) {
      for (Way way : {Way::kText, Way::kFile}) {
        const std::string alone = Outcome(text, way, false, "", "v");
        EXPECT_EQ(alone.rfind("failed ", 0), 0u) << at;
        EXPECT_EQ(Outcome(text, way, true, "", "v"), alone) << at << int(way);
      }
    }
  }
}

namespace {
// Fails as progress is reported past a given point.
class ImpatientReader : public XMLReader {
 public:
  std::uint64_t patience = 0;
  bool abandoned = false;

 protected:
  void ReadingAdvanced(std::uint64_t parsed) override {
    if (parsed > patience) throw std::runtime_error("out of patience");
  }
  void Abandon() override { abandoned = true; }
};
}  // namespace

// A handler failing on the reading thread stops the worker: the parse fails
// with the handler's reason long before the worker could have read a large input.
TEST(XMLEventRelayTest, AFailingHandlerStopsTheWorker) {
  std::string text = "<doc>";
  while (text.size() < 8 * XMLReader::kRelayFrom) text += "<e>some text</e>\n";
  text += "</doc>";
  for (bool relayed : {false, true}) {
    ImpatientReader reader;
    reader.patience = 100000;
    if (relayed) reader.RelayFrom(0, 4096);
    EXPECT_FALSE(reader.Parse(text)) << relayed;
    EXPECT_EQ(reader.ErrorMessage().rfind(XMLReader::kParseFailure, 0), 0u) << relayed;
    EXPECT_NE(reader.ErrorMessage().find("said: out of patience (line "), std::string::npos)
        << reader.ErrorMessage();
    EXPECT_TRUE(reader.abandoned) << relayed;
    EXPECT_EQ(reader.Root(), nullptr) << relayed;
    // The reader parses again after that.
    EXPECT_TRUE(reader.Parse(std::string("<a/>"))) << relayed;
  }
}

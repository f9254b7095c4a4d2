// The timeline's web-page fragment: its elements character for character,
// its events, and names that would break the page or the script, checked by
// a JavaScript engine (node), which must be installed.
#include "otherviews/timeline/TimelineExporter.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <fstream>
#include <string>

#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"
#include "platform/GuiApplication.h"
#include "support/NoteWorld.h"
#include "support/TemporaryFolder.h"

namespace {

// The exit code stays -1 unless node ended normally, so a node that could not start, hung or
// crashed can't be taken for the 0 the tests ask for.
struct NodeRun {
  int exit = -1;
  std::string output;
};

// Runs node on a file holding the text.
NodeRun Node(const std::string& script, const QStringList& options, const std::string& name) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / name;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before node opens it. The folder has to stay in scope until node has finished.
  std::ofstream(file, std::ios::binary) << script;
  QProcess node;
  // Node reports syntax errors on its error channel; merged, they land in the output that the
  // failing expectations print.
  node.setProcessChannelMode(QProcess::MergedChannels);
  node.start("node", options + QStringList{QString::fromStdString(file.string())});
  // False after 30 seconds, and also when node could not be started; both give the default result
  // with exit -1.
  if (!node.waitForFinished(30000)) return {};
  return {node.exitStatus() == QProcess::NormalExit ? node.exitCode() : -1, node.readAll().toStdString()};
}

// The script element's content.
std::string ScriptOf(const std::string& data) {
  // Skips the opening tag, whose end is the first ">" followed by a newline. The end is searched
  // from the back: if a label let a "</script>" through, it stays inside the returned text, where
  // the tests can find it, instead of cutting the text short. Both marks must be present.
  const std::size_t start = data.find(">\n") + 2;
  const std::size_t end = data.rfind("</script>");
  return data.substr(start, end - start);
}

class TimelineExportTest : public testing::Test {
 protected:
  TimelineExportTest() { EnsureGuiApplication(); }
  // The body runs before any member is destroyed, so the records go while the notes they are
  // looked up by still exist.
  ~TimelineExportTest() override { map.Clear(); }

  // STime(0) counts as never and leaves the note without a "StartDate" at all.
  CNode& Dated(const std::string& name, STime start) {
    CNode& note = world.Make(name, &plans);
    if (!start.IsNever()) note.Set("StartDate", start);
    return note;
  }
  // The policy is gone after this call; what it worked out stays in the map, which the exporter
  // reads.
  void Lay() {
    TimelineViewLayoutPolicy policy;
    policy.Prepare(36, &plans, map, SRect(0, 0, 800, 600), 3);
  }

  NoteWorld world;
  CNode& plans = world.Make("Plans");
  LayoutMap map;
};

TEST_F(TimelineExportTest, TheElementsAreWrittenAsThePageExpectsThem) {
  // No Lay() is needed first, as the prolog depends on the name and the dimensions alone.
  TimelineExporter exporter(&plans, "T", map);
  exporter.Dimensions("800", "400");
  EXPECT_EQ(exporter.Prolog(),
            "<script type=\"text/javascript\"  src=\"https://ajax.googleapis.com/ajax/libs/prototype/1.6.1.0/"
            "prototype.js\" > </script>\n"
            "<script type=\"text/javascript\"  src=\"https://ajax.googleapis.com/ajax/libs/scriptaculous/1.8.3/"
            "scriptaculous.js\" > </script>\n"
            "<script type=\"text/javascript\"  src=\"https://www.lorrimond.org/Lorrimond/js/timelines.js\" > "
            "</script>\n"
            "<canvas id=\"T\"  width=\"800\"  height=\"400\" >\n"
            "<p>This timeline appears in browsers that support the <b>canvas</b> element.</p>\n"
            "</canvas>\n\n");
  EXPECT_EQ(exporter.Finale(), "");
  EXPECT_EQ(TimelineExporter::HTMLTag("br").ToString(), "<br />\n");
}

TEST_F(TimelineExportTest, ANoteIsOneEventWithItsMembersInOrder) {
  // Semicolons separate the labels. The comma inside the second one must survive into the exported
  // list as part of the label.
  plans.Set("TimelineBandLabels", "Plans;A second band label, thirty");
  CNode& launch = Dated("Launch", STime(1, 5, 2009));
  Lay();
  // A copy, so the positions set below leave the map's own record alone. The band and the marker
  // are set on the note itself.
  LayoutInfo record = *map.Get(&launch);
  // The entries are the bands' lower edges: band 1 reaches from 100 to 200. With y 130 and height
  // 20 the record's bottom is at 150, halfway down the band, hence y:0.5.
  map.timeline.bands = {100, 200};
  launch.SetLong("TimelineBand", 1);
  record.y = 130;
  record.height = 20;
  TimelineExporter exporter(&plans, "T", map);
  EXPECT_EQ(exporter.DataFor(record).ToString(),
            "{start:\"" + STime(1, 5, 2009).RFC822DateString() + "\",\tband:1,\ty:0.5,\tlabel:\"Launch\"}");
  launch.SetBoolean("TimelineMarker", true);
  // Puts the record's bottom a third of the way down band 1: (113.33 + 20 - 100) / 100. The
  // quotient has no finite decimal form, so this fixes the output at 15 digits.
  record.y = 100.0 / 3 + 100 - 20;
  EXPECT_EQ(exporter.DataFor(record).ToString(),
            "{start:\"" + STime(1, 5, 2009).RFC822DateString() +
                "\",\tband:1,\tmarker:\"true\",\ty:0.333333333333333,\tlabel:\"Launch\"}");
  // A band the layout does not list, and one without height, give 0.
  launch.SetLong("TimelineBand", 7);
  EXPECT_EQ(exporter.GetY(record), 0);
  map.timeline.bands = {100, 100};
  EXPECT_EQ(exporter.GetY(record), 0);
  // The band entries are written as they stand, 100 and 100, not as differences. They were changed
  // after the exporter was made, so it reads the map when asked.
  const std::string data = exporter.Data();
  EXPECT_NE(data.find("bandHeights:[100,100],\tbands:[\"Plans\",\n\"A second band label, thirty\"]"),
            std::string::npos)
      << data;
}

TEST_F(TimelineExportTest, EveryDatedNoteIsOneEventInAScriptNodeReads) {
  // Each name strains one thing: string quotes, the end of the script element, control characters
  // and the backslash, UTF-8 with a character beyond 16 bits, and the HTML comment opener that
  // changes how a parser looks for the closing tag. "Plain" is the control.
  const std::string names[] = {"Quote \" and 'apostrophe'", "</script><script>alert(1)</script>",
                               "Two\nlines\tand\\slash/", "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
                               "<!--<script>", "Plain"};
  for (const std::string& name : names) Dated(name, STime(3, 1, 2010));
  Dated("No date", STime(0));
  // An adornment with a date: "Area" is missing from the labels expected below, so it must not
  // become an event.
  world.MakeAdornment("Area", &plans).Set("StartDate", STime(3, 1, 2010));
  Lay();
  // This name ends up in three places with different rules: the canvas id, a string in the script
  // and the name of a variable.
  TimelineExporter exporter(&plans, "my \"timeline\" </script>", map);
  exporter.Dimensions("800\"", "400");
  const std::string data = exporter.Data();
  const std::string script = ScriptOf(data);
  // Nothing in the script ends its element or opens an HTML comment.
  EXPECT_EQ(script.find("</"), std::string::npos) << script;
  EXPECT_EQ(script.find("<!--"), std::string::npos) << script;
  // Pure ASCII reads the same whatever encoding the page declares. The loop variable is unsigned
  // because a signed char would make bytes from 0x80 up negative and let them pass.
  for (const unsigned char c : data) EXPECT_LT(c, 0x80) << data;
  const std::string prolog = exporter.Prolog();
  EXPECT_NE(prolog.find("<canvas id=\"my &quot;timeline&quot; &lt;/script&gt;\"  width=\"800&quot;\" "),
            std::string::npos)
      << prolog;

  // With --check node parses without running, so the undefined Timeline does no harm here.
  const NodeRun check = Node(script, {"--check"}, "timeline.js");
  EXPECT_EQ(check.exit, 0) << check.output << script;
  // The script run against a stand-in for the timeline script: one event
  // per dated note, each label as the note names it.
  const std::string standIn =
      "var Timeline = {create: function(options) { return {withEvents: function(events) {"
      " console.log(JSON.stringify({element: options.element, labels: events.map(function(e) {"
      " return e.label; }).sort()})); }}; }};\n";
  const NodeRun run = Node(standIn + script, {}, "run.js");
  ASSERT_EQ(run.exit, 0) << run.output;
  std::string expected = "{\"element\":\"my \\\"timeline\\\" </script>\",\"labels\":[";
  std::vector<std::string> sorted(std::begin(names), std::end(names));
  // Byte order here and JavaScript's sort order agree for these names, since they already differ
  // within their first two characters, all ASCII.
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    std::string json;
    // Repeats what JSON.stringify does with these characters: a newline becomes a backslash and an
    // n, quotes and backslashes get a backslash in front, while slashes and non-ASCII text stay as
    // they are.
    for (const char c : sorted[i]) {
      if (c == '"' || c == '\\') json += '\\';
      json += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    expected += (i == 0 ? "\"" : ",\"") + json + "\"";
  }
  EXPECT_EQ(run.output, expected + "]}\n");
  // Each character unfit for an identifier becomes one underscore: the quote, space, "<" and "/"
  // before "script" give four in a row.
  EXPECT_EQ(exporter.VariableName(), "theTimeline_my__timeline____script_");
}

TEST_F(TimelineExportTest, ATimelineWithoutDatesHasNoEvents) {
  Dated("A", STime(0));
  Lay();
  TimelineExporter exporter(&plans, "", map);
  const std::string data = exporter.Data();
  // An empty name leaves the bare prefix, which is still a valid variable name.
  EXPECT_NE(data.find("var theTimeline_=Timeline.create({element:\"\""), std::string::npos) << data;
  EXPECT_NE(data.find("theTimeline_.withEvents(\n[]);\n</script>\n"), std::string::npos) << data;
  EXPECT_EQ(Node(ScriptOf(data), {"--check"}, "empty.js").exit, 0);
}

}  // namespace

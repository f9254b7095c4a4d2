// The text of real notes with its notices, the earlier product's text blocks,
// word counts through open views, and the fonts, sizes, styles and colours that
// notes read from their attributes and the document's preferences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/UnicodeString.h"
#include "model/attributes/Props.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "model/document/Colors.h"
#include "model/document/Hypertext.h"
#include "model/records/QuennscapeColor.h"
#include "model/notes/Node.h"
#include "model/seams/NoteView.h"
#include "support/NoteWorld.h"
#include "support/PictureBytes.h"

namespace {

// Open views the test lists: a kind, the note a view is listed for, the note it
// shows and the words being edited in it.
class ListedViews : public OpenViews {
 public:
  // listedFor and viewing are separate so that a test can list a view for one note while it shows
  // another.
  struct View : NoteView {
    int kind = 0;
    const Node* listedFor = nullptr;
    Node* viewing = nullptr;
    int words = 0;
    Node* Viewing() const override { return viewing; }
    int WordCount() const override { return words; }
    void DoClose() override {}
  };
  std::vector<View> views;

  // Matches kind and listedFor but not viewing; checking what the view shows is left to the note.
  // The result points into the vector, so adding a view may make it invalid. The cast is needed
  // because the const method hands out a view that callers may change.
  NoteView* FindView(int kind, const Node* note) const override {
    for (const View& view : views) {
      if (view.kind == kind && view.listedFor == note) return const_cast<View*>(&view);
    }
    return nullptr;
  }
  // Opens nothing: a view that is not listed comes back as null.
  NoteView* ViewFor(int kind, const Node* note) override { return FindView(kind, note); }
};

// Copies by length, so the zero bytes inside UTF-16 text survive.
Bytes BytesOf(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace

// FE FF marks big-endian UTF-16, FF FE little-endian, and D8 DF is read as little-endian too. A
// marked block of odd length, here 5 bytes, cannot be whole UTF-16 and is kept byte for byte.
// Unmarked text is taken as it is.
TEST(NodeTextTest, TheEarlierProductsTextBlocksAndTheirByteOrderMarks) {
  const struct {
    // Blocks with zero bytes are built with an explicit length, since a plain literal would end at
    // the first zero. Some literals are split after the mark because A is a hex digit and would be
    // drawn into the escape before it.
    std::string block;
    std::string text;
  } cases[] = {
      {std::string("\xFE\xFF\0A\0B", 6), "AB"},
      {std::string("\xFF\xFE"
                   "A\0B\0",
                   6),
       "AB"},
      {std::string("\xD8\xDF"
                   "A\0B\0",
                   6),
       "AB"},
      {std::string("\xFE\xFF\0A\0", 5), std::string("\xFE\xFF\0A\0", 5)},
      {"h\xC3\xA9llo there", "h\xC3\xA9llo there"},
      {"", ""},
  };
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  for (const auto& c : cases) {
    // Emptied for each case, so the check below proves exactly one notice per SetText(), including
    // the one for empty text.
    world.view.notices.clear();
    const Bytes block = BytesOf(c.block);
    note->SetText(&block, nullptr, nullptr);
    EXPECT_EQ(note->GetText(), c.text);
    EXPECT_EQ(world.view.For(note), (std::vector<ChangeMask>{0x4}));
  }
  const Bytes rtf = BytesOf("{\\rtf1 x}");
  // The three blocks may be null independently. With rich text alone the plain text is empty; it
  // is not derived from the rich text.
  note->SetText(nullptr, nullptr, &rtf);
  EXPECT_EQ(note->GetText(), "");
  EXPECT_EQ(note->GetRTF(), "{\\rtf1 x}");
}

TEST(NodeTextTest, SettingTextResetsTheStyleAndAppendingKeepsIt) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  StyleElement bold;
  bold.SetBold(true);
  StyleElement later;
  later.SetStart(3);
  // Text and style go straight into the content here, giving two runs, starting at 0 and 3, for
  // the calls below to keep or replace.
  note->GetContent().SetText("styled text");
  note->GetContent().SetStyle(std::vector<StyleElement>{bold, later});

  world.view.notices.clear();
  note->AppendText(" more");
  EXPECT_EQ(note->GetText(), "styled text more");
  EXPECT_EQ(note->GetContent().GetStyleCount(), 2);

  // Replacing the text drops both runs for a single one at 0, built from the note's own font,
  // colour and size, with no bold left over. Runs kept from the old text could start past the end
  // of the new one.
  note->SetText("plain");
  ASSERT_EQ(note->GetContent().GetStyleCount(), 1);
  const StyleElement& run = note->GetContent().GetStyle(0);
  EXPECT_EQ(run.Start(), 0);
  EXPECT_EQ(run.Font(), note->TextFontNumber());
  EXPECT_EQ(run.Face(), 0);
  EXPECT_EQ(run.Size(), 12);
  EXPECT_EQ(run.LineHeight(), 12);
  EXPECT_EQ(run.Ascent(), 12);
  EXPECT_EQ(run.Color().AsString(), note->TextColor().AsString());
  // One notice for the append and one for the replacement.
  EXPECT_EQ(world.view.For(note), (std::vector<ChangeMask>{0x4, 0x4}));

  world.view.notices.clear();
  // The overload taking a string stores quietly, while the one taking bytes raises the text
  // notice. The choice of overload therefore decides whether views hear of the change.
  note->SetRTF(std::string("{\\rtf1 quiet}"));
  EXPECT_TRUE(world.view.notices.empty());
  const Bytes rtf = BytesOf("{\\rtf1 loud}");
  note->SetRTF(&rtf);
  EXPECT_EQ(note->GetRTF(), "{\\rtf1 loud}");
  EXPECT_EQ(world.view.For(note), (std::vector<ChangeMask>{0x4}));
}

TEST(NodeTextTest, TextSizesAndPictures) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  EXPECT_FALSE(note->HasText());
  // é takes two bytes and the emoji four, so TextSize() gives 6. In UTF-16 é is one unit and the
  // emoji a surrogate pair, so UnicodeTextSize() gives 3, although a reader sees two characters.
  note->SetText("\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(note->TextSize(), 6u);
  EXPECT_EQ(note->UnicodeTextSize(), 3);
  EXPECT_EQ(note->GetUnicodeText().UTF8(), note->GetText());
  EXPECT_TRUE(note->HasText());

  Node* picture = &world.MakePlain("picture");
  picture->GetContent().AddPicture(0, SRect(0, 0, 5, 5), Picture(picture_bytes::PICT(0, 0, 5, 5)),
                                   false);
  EXPECT_EQ(picture->CountPictures(), 1);
  // A picture is enough to count as text even though no text was set, and hiding the note turns
  // the answer to false with the picture still inside.
  EXPECT_TRUE(picture->HasText());
  picture->Hide(true);
  EXPECT_FALSE(picture->HasText());
  delete picture;
}

TEST(NodeTextTest, InscribingTakesTheTextPanesEditsWhenTheDocumentMayBeEdited) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  note->SetText("before");
  const Bytes text = BytesOf("after");
  world.services.editable = false;
  // In a document that may not be edited the call returns false and leaves the old text, so the
  // caller can tell that the edits were not taken.
  EXPECT_FALSE(note->Inscribe(&text, nullptr, nullptr, 1.5));
  EXPECT_EQ(note->GetText(), "before");
  world.services.editable = true;
  EXPECT_TRUE(note->Inscribe(&text, nullptr, nullptr, 1.5));
  EXPECT_EQ(note->GetText(), "after");

  note->Inscribed(nullptr);
  EXPECT_EQ(world.services.calls.back(), "UpdateAfterInscribe");
}

TEST(NodeTextTest, WordsAreCountedInTheOpenTextWindowElseInTheText) {
  // Declared before the world, so it is destroyed after it: the world's services hold a plain
  // pointer to it.
  ListedViews views;
  NoteWorld world;
  world.services.openViews = &views;
  Node* note = &world.MakePlain("note");
  Node* child = &world.MakePlain("child", note);
  Node* grandchild = &world.MakePlain("grandchild", child);
  note->SetText("one two three");
  child->SetText("four five");
  grandchild->SetText("six");
  EXPECT_EQ(note->TextWindow(), nullptr);
  EXPECT_EQ(note->WordCount(), 3);
  // Three words here, two in the child and one in the grandchild.
  EXPECT_EQ(note->RecursiveWordCount(), 6);
  EXPECT_EQ(grandchild->RecursiveWordCount(), 1);

  ListedViews::View explorer;
  explorer.kind = Node::kExplorerView;
  explorer.listedFor = note;
  explorer.viewing = child;
  explorer.words = 40;
  // The explorer is listed for the note but shows its child, so its 40 words are not the note's
  // and it does not count as the note's text window. Once it shows the note itself it does.
  views.views = {explorer};
  EXPECT_EQ(note->TextWindow(), nullptr);
  views.views[0].viewing = note;
  EXPECT_EQ(note->TextWindow(), &views.views[0]);
  EXPECT_EQ(note->WordCount(), 40);

  ListedViews::View text;
  text.kind = Node::kTextView;
  text.listedFor = child;
  // viewing stays null, yet the 7 words count: a text view is accepted by the note it is listed
  // for, unlike the explorer.
  text.words = 7;
  views.views.push_back(text);
  EXPECT_EQ(child->WordCount(), 7);
  // Each note is counted by its own best source: 40 from the explorer, 7 from the text view, and 1
  // from the grandchild's text, as no view is open for it.
  EXPECT_EQ(note->RecursiveWordCount(), 48);
}

TEST(NodeTextTest, FontsAndSizes) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  FakeDocumentPrefs& prefs = world.services.prefs;
  EXPECT_EQ(note->NameFont(), 1);
  // A family that cannot be found falls back to font 1, the same number as with no preference at
  // all.
  prefs.values["MapFont"] = "No Such Family";
  EXPECT_EQ(note->NameFont(), 1);
  prefs.values["TextFont"] = "Serif";
  EXPECT_EQ(note->TextFont(), "Serif");
  EXPECT_EQ(note->TextFontSize(), 12);

  // Without a size of its own the note's body size depends on the argument, 12 for 48 and 10 for
  // 30. A size set on the note replaces both.
  EXPECT_EQ(note->MapBodyFontSize(48), 12);
  EXPECT_EQ(note->MapBodyFontSize(30), 10);
  note->SetLong("MapBodyTextSize", 14);
  EXPECT_EQ(note->MapBodyFontSize(48), 14);
  EXPECT_EQ(note->MapBodyFontSize(30), 14);

  EXPECT_EQ(note->OutlineTextSize(12), 12);
  // A percentage of the size passed in: 150 percent of 12 is 18. Unset, it leaves the size as it
  // is.
  note->SetLong("OutlineTextSize", 150);
  EXPECT_EQ(note->OutlineTextSize(12), 18);
  // 125 percent of 10 is 12.5, rounded to 13. Negative sizes round away from zero as well, so -10
  // gives -13 and not -12.
  note->SetDouble("MapTextSize", 125);
  EXPECT_EQ(note->MapTextSize(10), 13);
  EXPECT_EQ(note->MapTextSize(-10), -13);

  EXPECT_FALSE(note->OpenTextImmediately());
  prefs.values["OpenTextImmediately"] = "true";
  EXPECT_TRUE(note->OpenTextImmediately());
  // Editing in place overrides the wish to open the text at once, even though that preference is
  // still on.
  prefs.values["InPlaceEditing"] = "true";
  EXPECT_FALSE(note->OpenTextImmediately());
}

TEST(NodeTextTest, StyleTogglesAndJustification) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  // Making the note may have raised notices of its own, and the list below is compared whole.
  world.view.notices.clear();
  note->ToggleBold();
  EXPECT_TRUE(note->GetBoolean("NameBold"));
  note->ToggleBold();
  EXPECT_FALSE(note->GetBoolean("NameBold"));
  note->ToggleStrike();
  EXPECT_TRUE(note->GetBoolean("NameStrike"));
  // Each toggle raises the attribute's facets, then redraws the note.
  EXPECT_EQ(world.view.For(note),
            (std::vector<ChangeMask>{0x201, 0x1, 0x201, 0x1, 0x201, 0x1}));

  // The attribute has words for 1 and -1 alone; other numbers leave it empty. That 5 still reads
  // back shows that the number is also kept apart from the attribute.
  const struct {
    int justification;
    const char* align;
  } cases[] = {{1, "center"}, {-1, "right"}, {0, ""}, {5, ""}};
  for (const auto& c : cases) {
    note->SetJustification(c.justification);
    EXPECT_EQ(note->GetString("TextAlign"), c.align);
    EXPECT_EQ(note->Justification(), c.justification);
  }
  // The attribute's word comes first: the number left from the last case is 5, but "center" makes
  // it 1.
  note->Set("TextAlign", std::string("center"));
  EXPECT_EQ(note->Justification(), 1);

  // Without the attribute's definition the content carries the justification by itself, both for
  // setting and for reading.
  world.model.Attributes()->RemoveAttribute(world.Get("TextAlign"));
  note->SetJustification(-1);
  EXPECT_EQ(note->GetContent().Justification(), -1);
  EXPECT_EQ(note->Justification(), -1);
}

TEST(NodeTextTest, Colours) {
  NoteWorld world;
  FakeDocumentPrefs& prefs = world.services.prefs;
  Node* parent = &world.MakePlain("parent");
  Node* note = &world.MakePlain("note", parent);
  const PColor light("#e0e0e0"), dark("#202020");
  note->Set("Color", Value::ForColor(light));
  EXPECT_EQ(note->GetColor().AsString(), light.AsString());
  EXPECT_EQ(note->GetOutlineColor().AsString(), light.AsString());
  prefs.values["DarkenOutlineColors"] = "true";
  EXPECT_EQ(note->GetOutlineColor().AsString(), light.Darken().AsString());
  EXPECT_EQ(note->GetOutlineTextColor().AsString(), light.Darken().AsString());
  // Black wins over darkening, which is still switched on at this point.
  prefs.values["BlackOutlineText"] = "true";
  EXPECT_EQ(note->GetOutlineTextColor().AsString(), "#000000");

  note->Set("BorderColor", Value::ForColor(std::string("#ff0000")));
  EXPECT_EQ(note->GetBorderColor().AsString(), "#ff0000");
  // "automatic" falls back to the note's own colour. A plain bevel then mixes that colour half and
  // half with black when it is light, or with white when it is dark, so that the border stands out
  // from the fill.
  note->Set("BorderColor", Value::ForColor(std::string("automatic")));
  EXPECT_EQ(note->GetBorderColor().AsString(), light.AsString());
  note->Set("BorderBevel", std::string("plain"));
  EXPECT_EQ(note->GetBorderColor().AsString(), light.Mix(PColor::Black(), 0.5).AsString());
  note->Set("Color", Value::ForColor(dark));
  EXPECT_EQ(note->GetBorderColor().AsString(), dark.Mix(PColor::White(), 0.5).AsString());

  parent->Set("MapBackgroundColor", Value::ForColor(PColor::Yellow()));
  note->Set("OutlineBackgroundColor", Value::ForColor(std::string("#00ff00")));
  EXPECT_EQ(note->GetOutlineBackgroundColor().AsString(), "#00ff00");
  // On "automatic" the outline takes the parent's map background, here yellow. The root has no
  // parent, so further down it takes the document's preference instead.
  note->Set("OutlineBackgroundColor", Value::ForColor(std::string("automatic")));
  EXPECT_EQ(note->GetOutlineBackgroundColor().AsString(), "#ffff00");
  world.Root()->Set("OutlineBackgroundColor", Value::ForColor(std::string("automatic")));
  prefs.values["MapBackgroundColor"] = "#0000ff";
  EXPECT_EQ(world.Root()->GetOutlineBackgroundColor().AsString(), "#0000ff");

  prefs.values["TextColor"] = "#112233";
  prefs.values["TextBackgroundColor"] = "#445566";
  PColor fore, back;
  note->GetTextColors(fore, back);
  EXPECT_EQ(fore.AsString(), "#112233");
  EXPECT_EQ(back.AsString(), "#445566");
  // Colour names are looked up in the document's own table, so one added here can be translated at
  // once.
  world.model.GetColors()->Add("warm", PColor::Yellow());
  EXPECT_EQ(note->TranslateColor("warm").AsString(), "#ffff00");
}

TEST(NodeTextTest, SettingAColourGoesThroughTheEarlierProductsColourKeywords) {
  NoteWorld world;
  Node* note = &world.MakePlain("note");
  // In a present-day document a colour leaves no keywords behind, neither its own name nor
  // "black".
  note->SetColor(PColor::Yellow());
  EXPECT_FALSE(note->HasKeyword("black"));
  EXPECT_FALSE(note->HasKeyword("yellow"));

  // The earlier product's documents keep a keyword for each of seven colours,
  // and "black" for any other.
  Hypertext earlier(&world.services);
  Node* old = Node::Create("old", earlier.Root(), nullptr, 0, 0);
  old->SetColor(PColor(QuennscapeColor::yellow));
  EXPECT_TRUE(old->HasKeyword("yellow"));
  EXPECT_FALSE(old->HasKeyword("black"));
  // The old keyword must go when the colour changes, or the note would carry two colours. A colour
  // outside the seven gets "black" in its place.
  old->SetColor(PColor("#123456"));
  EXPECT_TRUE(old->HasKeyword("black"));
  EXPECT_FALSE(old->HasKeyword("yellow"));
  // Given as a string, the colour goes the way of the others: "black" remains and no "red" keyword
  // appears.
  old->SetColor(std::string("red"));
  EXPECT_TRUE(old->HasKeyword("black"));
  EXPECT_FALSE(old->HasKeyword("red"));
}

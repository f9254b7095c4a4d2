// What a drag of notes out of a map carries: the tokens a pane of this
// process follows back to the notes, the names and text other programs read,
// the document's XML clipping while the drag is small enough, the clipping
// file name, and the image that follows the mouse.
#include <gtest/gtest.h>

#include <QImage>
#include <QMimeData>
#include <memory>
#include <string>

#include "document/HypertextDoc.h"
#include "document/TovraClipWriter.h"
#include "framework/FrameworkTest.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "platform/MimeFlavors.h"
#include "platform/Port.h"
#include "support/ScopedInstall.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/NodeDragTask.h"

namespace {

// Gives each test an empty document to drag from, an installed clipping writer, and a pane away
// from the screen's origin so that local and screen positions differ.
class NodeDragTaskTest : public FrameworkTest {
 protected:
  // Members are destroyed in reverse order, which would take down the pane and the clipping writer
  // before the document. Resetting it here lets the document go while both are still in place.
  ~NodeDragTaskTest() override { document.reset(); }

  // Adds the note after its parent's youngest son, so notes made one after another stand in
  // document order. Without a parent it goes under the root.
  Node* Make(const std::string& name, Node* parent = nullptr) {
    Node* in = parent != nullptr ? parent : root;
    return model->MakeNode(name, in, in->YoungestSon(), 0, 0);
  }
  static NodeVector Notes(std::initializer_list<Node*> notes) {
    NodeVector vector;
    for (Node* note : notes) vector.push_back(note);
    return vector;
  }
  static std::string Flavor(const QMimeData& data, const std::string& flavor) {
    return MimeFlavors::Get(data, flavor).value_or("<none>");
  }
  static bool Has(const QMimeData& data, const std::string& flavor) {
    return data.hasFormat(QString::fromStdString("application/x-lorrimond-" + flavor));
  }

  // The order of these three members matters: the model is taken from the document and the root
  // from the model. Only the document is owned.
  std::unique_ptr<HypertextDoc> document = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* model = document->GetHypertext();
  Node* root = model->Root();
  ScopedInstall<TovraClipWriter, ClipWriter> clips;
  EventRecord click;
  // The pane clicked lies at (100, 200) on the screen.
  StPort pane{nullptr, SPoint(100, 200)};
};

TEST_F(NodeDragTaskTest, APaneOfThisProcessFollowsTheTokensBackToTheNotes) {
  Node* first = Make("First");
  Node* second = Make("Second");
  NodeDragTask task(click, second, SRect(0, 0, 80, 30), nullptr, Notes({first, second}));
  const auto data = task.MakeData();
  DragReference inside{data.get(), SPoint(), 0, Drag::kInsideSenderApplication, nullptr};
  const std::unique_ptr<Drag> drag(Drag::Create(inside, 1));
  auto* notes = dynamic_cast<NativeDrag*>(drag.get());
  ASSERT_NE(notes, nullptr);
  NodeVector others;
  EXPECT_EQ(notes->GetNodeFlavorRecord(others), second);
  // The note the drag started from is the return value and is left out of the others, although the
  // task was given both.
  EXPECT_EQ(std::vector<Node*>(others.begin(), others.end()), std::vector<Node*>{first});
  // From another program the token leads nowhere.
  DragReference outside{data.get(), SPoint(), 0, 0, nullptr};
  // The same bytes still make a NativeDrag, so the cast succeeds; with the attributes at 0 it is
  // the token that is not followed.
  const std::unique_ptr<Drag> foreign(Drag::Create(outside, 1));
  EXPECT_EQ(dynamic_cast<NativeDrag*>(foreign.get())->GetNodeFlavorRecord(others), nullptr);
}

TEST_F(NodeDragTaskTest, TextIsTheNotesTextOrTheNamesInDocumentOrder) {
  Node* alpha = Make("Alpha");
  Node* beta = Make("Beta");
  Node* gamma = Make("Gamma");
  beta->SetText("Beta's own words");
  struct Case {
    Node* dragged;
    NodeVector notes;
    std::string text;
    bool styles;
  };
  // One note gives its own text, or its bare name if it has none. Several give their names, each
  // ending in a newline, and Beta's words are then left out. Styles travel only with a note's own
  // text.
  const Case cases[] = {
      {beta, Notes({beta}), "Beta's own words", true},
      {alpha, Notes({alpha}), "Alpha", false},
      // Selected last to first, named first to last.
      {alpha, Notes({gamma, beta, alpha}), "Alpha\nBeta\nGamma\n", false},
  };
  for (const Case& c : cases) {
    NodeDragTask task(click, c.dragged, SRect(0, 0, 80, 30), nullptr, c.notes);
    const auto data = task.MakeData();
    EXPECT_EQ(Flavor(*data, Drag::kTextFlavor), c.text);
    EXPECT_EQ(data->text().toStdString(), c.text);
    EXPECT_EQ(Has(*data, Drag::kStyleFlavor), c.styles) << c.text;
  }
}

TEST_F(NodeDragTaskTest, TheXMLClippingTravelsOnlyWithFewerThan250NotesAndTheirDescendants) {
  Node* container = Make("Container");
  // The children are numbered 0 to 248, so finding "Child 248" below shows that the clipping
  // reaches the last one.
  for (int i = 0; i < 249; ++i) Make("Child " + std::to_string(i), container);
  {
    NodeDragTask task(click, container, SRect(0, 0, 80, 30), nullptr, Notes({container}));
    const auto data = task.MakeData();
    ASSERT_TRUE(Has(*data, Drag::kNotesXMLFlavor));
    EXPECT_NE(Flavor(*data, Drag::kNotesXMLFlavor).find("Child 248"), std::string::npos);
  }
  // This is the 250th child, and it alone tips the drag over the limit. Only the XML is dropped;
  // the name still travels as text.
  Make("Child 249", container);
  NodeDragTask task(click, container, SRect(0, 0, 80, 30), nullptr, Notes({container}));
  const auto data = task.MakeData();
  EXPECT_FALSE(Has(*data, Drag::kNotesXMLFlavor));
  EXPECT_EQ(Flavor(*data, Drag::kTextFlavor), "Container");
}

TEST_F(NodeDragTaskTest, TheClippingFileIsNamedByThePrefixAndTheNote) {
  Node* note = Make("Plans");
  NodeDragTask task(click, note, SRect(0, 0, 80, 30), nullptr, Notes({note}));
  task.SetFilePrefix("Lorrimond-");
  const auto data = task.MakeData();
  // The flavour starts with a length byte: ten characters of prefix and five of name make 15, or
  // 0x0f.
  EXPECT_EQ(Flavor(*data, Drag::kClippingFileFlavor), std::string("\x0f") + "Lorrimond-Plans");
  // A long name is cut on a character boundary within the length byte's reach.
  note->SetName(std::string(300, 'e') + "\xc3\xa9");
  // The same task reads the note's name afresh on each call. Prefix and name now come to 312
  // bytes, more than one length byte can express.
  const auto longer = task.MakeData();
  const std::string name = Flavor(*longer, Drag::kClippingFileFlavor);
  // The cast is needed because char may be signed, and a length above 127 would then compare as
  // negative.
  EXPECT_EQ(static_cast<unsigned char>(name[0]), name.size() - 1);
  EXPECT_LE(name.size() - 1, 255u);
}

TEST_F(NodeDragTaskTest, ANarrowImageIsShownDarkerAndNoImageShowsAnOutline) {
  Node* note = Make("Pictured");
  // The two images differ only in width, 31 against 32, which is where the choice of translucency
  // changes.
  const QImage narrow(31, 20, QImage::Format_ARGB32_Premultiplied);
  const QImage wide(32, 20, QImage::Format_ARGB32_Premultiplied);
  NodeDragTask narrowTask(click, note, SRect(10, 10, 41, 30), &narrow, Notes({note}));
  narrowTask.MakeRegion();
  EXPECT_EQ(narrowTask.ImageFlags(), LDragTask::kDarkerTranslucency);
  // The bounds are on the screen: the local rectangle moved by the pane's origin (100, 200), so
  // left 10 becomes 110 and top 10 becomes 210.
  EXPECT_EQ(narrowTask.ImageBounds(), SRect(110, 210, 141, 230));
  NodeDragTask wideTask(click, note, SRect(10, 10, 42, 30), &wide, Notes({note}));
  wideTask.MakeRegion();
  EXPECT_EQ(wideTask.ImageFlags(), LDragTask::kDarkTranslucency);

  NodeDragTask outlined(click, note, SRect(10, 10, 42, 30), nullptr, Notes({note}));
  outlined.MakeRegion();
  // Moved to the screen the rectangle is (110, 210, 142, 230), and the outline lies one pixel
  // outside it on every side.
  EXPECT_EQ(outlined.Outline(), SRect(109, 209, 143, 231));
}

}  // namespace

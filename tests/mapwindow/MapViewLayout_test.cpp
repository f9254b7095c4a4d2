// The map window's layout after batches of change notices: a batch lays out
// again only what it reaches, and the records and link routes come out as a
// fresh window's whole layout makes them; a batch that reaches nothing the
// map shows does no layout work at all.
#include <gtest/gtest.h>
#include <QImage>

#include <QColor>
#include <QRegion>

#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/time/STime.h"
#include "language/parser/AgentActionLanguage.h"
#include "map/LayoutInfo.h"
#include "map/LinkInfo.h"
#include "map/drawing/MapArtist.h"
#include "mapwindow/CMapPane.h"
#include "mapwindow/MapWindowTest.h"
#include "model/agents/Agent.h"
#include "model/agents/AgentSlice.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/AliasNode.h"
#include "model/notes/NodeVector.h"
#include "framework/panes/PortBuffer.h"
#include "foundation/drawing/QuickdrawDC.h"
#include "platform/QuartzDC.h"

namespace {

// What a layout pass leaves in a pane: each record as the layout sets it (an
// inside note's title is the drawing's) and each link's route.
struct Record {
  const Node* note;
  SRect frame;
  SRect title;
  bool visible;
  bool inside;
  int arrowSize;
  double layoutScale;
  bool operator==(const Record&) const = default;
};
struct Route {
  const Link* link;
  int kind;
  int priority;
  SRect source;
  SRect dest;
  double sourceTangent;
  double destTangent;
  std::vector<SPoint> path;
  bool operator==(const Route&) const = default;
};
struct Laid {
  std::vector<Record> records;
  std::vector<Route> routes;
  SRect image;
  SPoint offset;
  bool operator==(const Laid&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SRect& r) {
  return out << r.Left() << "," << r.Top() << "," << r.Right() << "," << r.Bottom();
}
std::string Extent(const Laid& laid) {
  std::ostringstream out;
  out << "image " << laid.image << " offset " << laid.offset.h << "," << laid.offset.v;
  return out.str();
}
// Failures name what differs, not the bytes of the vectors.
void PrintTo(const Laid& laid, std::ostream* out) {
  *out << Extent(laid);
  for (const Record& record : laid.records) {
    *out << "\n  " << record.note->Name() << " frame " << record.frame << " title " << record.title
         << (record.visible ? "" : " hidden") << (record.inside ? " inside" : "") << " arrow "
         << record.arrowSize << " scale " << record.layoutScale;
  }
  for (const Route& route : laid.routes) {
    *out << "\n  link " << route.kind << " from " << route.source << " to " << route.dest << ", "
         << route.path.size() << " points";
  }
}

Laid LaidOut(MapPane& pane) {
  Laid laid;
  for (const auto& [note, info] : pane.GetLayoutMap()) {
    // An empty title rectangle has no place worth comparing.
    const bool titled = !info->inside && !info->titleRect.IsEmpty();
    laid.records.push_back({note, info->frame, titled ? info->titleRect : SRect(),
                            info->visible, info->inside, info->arrowSize, info->layoutScale});
  }
  for (const LinkInfo* info : pane.GetLinks()) {
    Route route{info->link,       info->kind,          info->priority,    info->sourceRect,
                info->destRect,   info->sourceTangent, info->destTangent, {}};
    for (int i = 0; i < info->path.Count(); ++i) route.path.push_back(info->path[i]);
    laid.routes.push_back(std::move(route));
  }
  laid.image = pane.ImageBounds();
  laid.offset = pane.GetOffset();
  return laid;
}

// The pixels that differ between two whole drawings of the pane, in the
// pane's local coordinates (the drawings start at its frame's corner).
SRect ChangedPixels(const QImage& before, const QImage& after, const SRect& frame) {
  SRect changed;
  for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
    for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      const SRect pixel(x, y, x + 1, y + 1);
      changed = changed.IsEmpty() ? pixel : changed.Union(pixel);
    }
  }
  if (!changed.IsEmpty()) changed.Offset(frame.Left(), frame.Top());
  return changed;
}

// Desk (the map's note) holds, besides Plans (Draft inside), Market and Stock:
//   Shelf   a container whose children show inside it: Box (holding Deep,
//           which the map does not show, nor Pebble in it) and Jar
//   Kind    a prototype; Crate reads its size from it
//   Plain   a note without links
// Links: Market -> Stock (both shown), Draft -> Market (a stub from inside
// Plans), Jar -> Stock.
class MapViewLayoutTest : public MapWindowTest {
 protected:
  MapViewLayoutTest() {
    shelf = Note("Shelf", stock, 18, 2);
    shelf->SetDouble("Width", 8);
    shelf->SetDouble("Height", 6);
    box = Inside("Box", shelf, nullptr, -2, 0);
    deep = Inside("Deep", box, nullptr, 0, 0);
    pebble = Inside("Pebble", deep, nullptr, 0, 0);
    jar = Inside("Jar", shelf, box, 3, 1);
    kind = Note("Kind", shelf, 2, 14);
    kind->SetBoolean("IsPrototype", true);
    crate = model->MakeNode("Crate", desk, kind, 10, 14);
    crate->SetDouble("Xpos", 10);
    crate->SetDouble("Ypos", 14);
    crate->SetPrototype(kind, false);
    plain = Note("Plain", crate, 8, 8);
    Connect(market, stock);
    Connect(draft, market);
    Connect(jar, stock);
    window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, false));
    pane = window != nullptr ? window->Pane() : nullptr;
  }

  Node* Inside(const std::string& name, Node* container, Node* after, double x, double y) {
    return NoteIn(container, name, after, x, y, 2, 1);
  }
  Link* Connect(Node* from, Node* to) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = "see";
    return model->Links()->Add(model->CreateLink(record));
  }

  // A window opened now on the same note: a whole layout of the map as it is.
  Laid Fresh() {
    auto* fresh = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, true));
    if (fresh == nullptr || fresh == window) throw std::logic_error("no second map window");
    Laid laid = LaidOut(*fresh->Pane());
    fresh->DoClose();
    return laid;
  }
  // The pane's layout is taken before the fresh window's: closing that window
  // lays every other one out whole.
  void ExpectLaidOutAsFresh() {
    const Laid partly = LaidOut(*pane);
    EXPECT_EQ(partly, Fresh());
  }

  // The whole pane drawn straight, as after a layout: drawings through the
  // cached layers differ from it in the edges' shading.
  QImage Drawn() {
    pane->ViewHasChanged();
    return *pane->DrawOffscreen();
  }

  // Batches of one change each, made one after the other.
  struct Batch {
    const char* what;
    std::function<void()> change;
  };
  std::vector<Batch> Batches() {
    return {
        {"an alias made inside a shown container",
         [&] { AliasNode::CreateFor(market, shelf, jar, 1, 3, true); }},
        {"a note made inside a shown container beyond its body",
         [&] { Inside("Far", shelf, jar, 60, 40); }},
        {"an alias made elsewhere of a shown container", [&] { AliasNode::CreateFor(shelf, crate, nullptr, 4, 4, true); }},
        {"a child renamed", [&] { market->SetName("Market Hall"); }},
        {"a child resized", [&] { stock->SetDouble("Width", 7); }},
        {"a child moved", [&] {
           stock->SetDouble("Xpos", -6);
           stock->SetDouble("Ypos", -4);
         }},
        {"a note inside resized", [&] { jar->SetDouble("Height", 3); }},
        {"a child without links made narrower", [&] { plain->SetDouble("Width", 1); }},
        {"a note moved from one container into another",
         [&] { draft->MoveTo(shelf, 0, 2, false, false, NodeVector(std::vector<Node*>{draft})); }},
        {"a child added", [&] { Note("Bench", crate, 14, 9); }},
        {"a link added among shown notes", [&] { Connect(stock, plans); }},
        {"a link from inside a container added", [&] { Connect(box, market); }},
        {"a prototype's size changed", [&] { kind->SetDouble("Width", 6); }},
        {"an alias made of a prototype", [&] { kindAlias = AliasNode::CreateFor(kind, shelf, jar, 2, 2, true); }},
        {"an alias of a prototype moved", [&] { kindAlias->DoMoveTo(shelf, 1, 4); }},
        {"a note added inside a prototype", [&] { Inside("Part", kind, nullptr, 0, 0); }},
        {"an alias deleted inside a shown container",
         [&] {
           Node* alias = AliasNode::CreateFor(stock, shelf, nullptr, 2, 3, true);
           alias->Hide(true);
           stock->DeletingAlias(alias);
           alias->Unhook();
           delete alias;
         }},
        {"a child deleted",
         [&] {
           market->Hide(true);
           market->Unhook();
           delete market;
         }},
    };
  }

  Node* shelf = nullptr;
  Node* box = nullptr;
  Node* deep = nullptr;
  Node* pebble = nullptr;
  Node* jar = nullptr;
  Node* kind = nullptr;
  Node* crate = nullptr;
  Node* kindAlias = nullptr;
  Node* plain = nullptr;
  TovraMapView* window = nullptr;
  MapPane* pane = nullptr;
};

TEST_F(MapViewLayoutTest, EveryBatchLaysOutAsAFreshWindowDoes) {
  ASSERT_NE(pane, nullptr);
  // Placed away from the policy's origin, so that the records a batch lays
  // out again must come back to where the others are.
  ASSERT_NE(pane->GetOffset(), SPoint());
  for (const Batch& test : Batches()) {
    SCOPED_TRACE(test.what);
    {
      const StChanges batch(model);
      test.change();
    }
    ExpectLaidOutAsFresh();
  }
}

// A note whose border leaves no room for its title keeps an empty title
// rectangle once drawn, at no place of its own: a batch laying out the
// others leaves the map's extent and origin as a fresh window makes them,
// where it once grew them by half a window each time.
TEST_F(MapViewLayoutTest, ANoteDrawnWithoutATitleLeavesTheMapsExtentAsAFreshWindowMakesIt) {
  ASSERT_NE(pane, nullptr);
  Node* framed = NoteIn(desk, "Framed", stock, 6, 3, 0.5, 0.5);
  framed->SetLong("Border", 20);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Drawn();
    ASSERT_TRUE(pane->GetLayoutMap().Get(framed)->titleRect.IsEmpty());
    const MapPane::LayoutWork before = pane->LayoutWorkDone();
    {
      const StChanges batch(model);
      stock->SetDouble("Xpos", stock->GetDouble("Xpos") + 1);
    }
    ASSERT_EQ(pane->LayoutWorkDone().childPasses, before.childPasses + 1);
    // The titles are the drawing's here and the layout's there: only the
    // extent is compared.
    const std::string partly = Extent(LaidOut(*pane));
    EXPECT_EQ(partly, Extent(Fresh()));
  }
}

// A batch that lays out only some children draws again only where their
// records were and are: every pixel the batch changed lies there, as whole
// drawings before and after it show.
TEST_F(MapViewLayoutTest, APartDrawnAgainHoldsEveryPixelTheBatchChanged) {
  ASSERT_NE(pane, nullptr);
  int parts = 0;
  for (const Batch& test : Batches()) {
    SCOPED_TRACE(test.what);
    const QImage before = Drawn();
    const std::uint64_t childPasses = pane->LayoutWorkDone().childPasses;
    {
      const StChanges batch(model);
      test.change();
    }
    const SRect redrawn = pane->LayoutWorkDone().redrawn;
    if (pane->LayoutWorkDone().childPasses == childPasses || redrawn.IsEmpty()) continue;
    ++parts;
    const SRect changed = ChangedPixels(before, Drawn(), pane->Frame());
    EXPECT_TRUE(redrawn.Contains(changed))
        << "changed " << changed.Left() << "," << changed.Top() << " to " << changed.Right() << "," << changed.Bottom()
        << ", drawn again " << redrawn.Left() << "," << redrawn.Top() << " to " << redrawn.Right() << ","
        << redrawn.Bottom();
  }
  EXPECT_GE(parts, 3) << "the batches that change a container's inside draw only a part";
}

// A note inside a container shows only through the container's body: placed
// far beyond it, as an agent's grid places its aliases, it draws nothing
// there, and the map draws again no more than the container.
TEST_F(MapViewLayoutTest, ANoteInsideBeyondItsContainerIsDrawnAgainAsTheContainer) {
  ASSERT_NE(pane, nullptr);
  Node* far = nullptr;
  {
    const StChanges batch(model);
    far = Inside("Far", shelf, jar, 60, 40);
  }
  const LayoutInfo* container = pane->GetLayoutMap().Get(shelf);
  const LayoutInfo* inside = pane->GetLayoutMap().Get(far);
  ASSERT_NE(container, nullptr);
  ASSERT_NE(inside, nullptr);
  const SRect reach = MapArtist::Reach(*container);
  EXPECT_FALSE(reach.Overlaps(inside->frame)) << "the note lies beyond the container";
  const SRect redrawn = pane->LayoutWorkDone().redrawn;
  ASSERT_FALSE(redrawn.IsEmpty()) << "the batch draws a part again";
  EXPECT_TRUE(reach.Contains(redrawn))
      << "drawn again " << redrawn.Left() << "," << redrawn.Top() << " to " << redrawn.Right() << ","
      << redrawn.Bottom();
}

// A notice of kinds the layout reads that reaches no record changes nothing
// the map draws: the window is not drawn again for it. A note inside a
// container shows whether it has children, which no layout asks.
TEST_F(MapViewLayoutTest, ANoticeThatChangesNothingShownDrawsNothingAgain) {
  ASSERT_NE(window, nullptr);
  const struct {
    const char* what;
    Node* note;
    ChangeMask mask;
    bool update;
  } cases[] = {
      {"a shown container aliased elsewhere", shelf, kChangeStructure, false},
      {"the viewed note aliased elsewhere", desk, kChangeStructure, false},
      {"a shown container's looks", shelf, kChangeDisplay, true},
      {"a shown container's text besides", shelf, kChangeStructure | kChangeText, true},
      {"a note inside a container, its children", box, kChangeStructure, true},
      {"a note inside a container, its looks", jar, kChangeDisplay, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(window->IsUpdateNeeded(c.note, c.mask), c.update);
  }
}

// A container the map shows only as a note inside another holds notes the
// map never draws: what happens there asks nothing of the map, while a change
// to a shown container's inside lays out that container alone, as an agent's
// new aliases do.
TEST_F(MapViewLayoutTest, CountsTheLayoutWorkOfABatch) {
  ASSERT_NE(pane, nullptr);
  const MapPane::LayoutWork opened = pane->LayoutWorkDone();
  {
    const StChanges batch(model);
    AliasNode::CreateFor(pebble, deep, nullptr, 1, 0, true);
    AliasNode::CreateFor(pebble, deep, nullptr, 2, 0, true);
  }
  const MapPane::LayoutWork unrelated = pane->LayoutWorkDone();
  EXPECT_EQ(unrelated.wholePasses, opened.wholePasses);
  EXPECT_EQ(unrelated.childPasses, opened.childPasses);
  EXPECT_EQ(unrelated.records, opened.records);
  EXPECT_EQ(unrelated.links, opened.links);

  {
    const StChanges batch(model);
    AliasNode::CreateFor(draft, crate, nullptr, 0, 0, true);
  }
  const MapPane::LayoutWork inside = pane->LayoutWorkDone();
  EXPECT_EQ(inside.wholePasses, opened.wholePasses);
  EXPECT_EQ(inside.childPasses, opened.childPasses + 1);
  // Crate and the alias: Plans, told that its Draft was aliased, shows the
  // children it showed. The alias is no link's end: no link is routed again.
  EXPECT_EQ(inside.records, opened.records + 2);
  EXPECT_EQ(inside.links, opened.links);
  ExpectLaidOutAsFresh();

  // An agent aliasing a note the map shows tells the map's own note that its
  // structure changed; its children stay as they were, so only the container
  // that gets the alias is laid out again.
  const MapPane::LayoutWork unaliased = pane->LayoutWorkDone();
  {
    const StChanges batch(model);
    AliasNode::CreateFor(market, crate, nullptr, 1, 1, true);
  }
  const MapPane::LayoutWork aliased = pane->LayoutWorkDone();
  EXPECT_EQ(aliased.wholePasses, unaliased.wholePasses);
  EXPECT_EQ(aliased.childPasses, unaliased.childPasses + 1);
  // Crate and the alias made in it, the alias made before staying as it
  // was: Market, without children, shows nothing of its new alias.
  EXPECT_EQ(aliased.records, unaliased.records + 2);
  ExpectLaidOutAsFresh();

  // A slice of an agent adds a few aliases to a container holding many: the
  // container and the aliases added are laid out, not those it held.
  for (int i = 0; i < 40; ++i) AliasNode::CreateFor(stock, crate, nullptr, i % 8, i / 8, true);
  {
    const StChanges batch(model);
    AliasNode::CreateFor(plans, crate, nullptr, 9, 0, true);
  }
  const MapPane::LayoutWork held = pane->LayoutWorkDone();
  {
    const StChanges batch(model);
    AliasNode::CreateFor(stock, crate, nullptr, 9, 1, true);
    AliasNode::CreateFor(market, crate, nullptr, 9, 2, true);
  }
  const MapPane::LayoutWork added = pane->LayoutWorkDone();
  EXPECT_EQ(added.wholePasses, held.wholePasses);
  EXPECT_EQ(added.childPasses, held.childPasses + 1);
  EXPECT_EQ(added.records, held.records + 3);
  ExpectLaidOutAsFresh();

  // A prototype's aliases and children change no note that reads it: only
  // the containers that show them are laid out again.
  const MapPane::LayoutWork unborrowed = pane->LayoutWorkDone();
  {
    const StChanges batch(model);
    kindAlias = AliasNode::CreateFor(kind, crate, nullptr, 2, 1, true);
    Inside("Part", kind, nullptr, 0, 0);
  }
  const MapPane::LayoutWork borrowed = pane->LayoutWorkDone();
  EXPECT_EQ(borrowed.wholePasses, unborrowed.wholePasses);
  EXPECT_EQ(borrowed.childPasses, unborrowed.childPasses + 1);
  ExpectLaidOutAsFresh();

  // An alias's place is its own, which no note inherits: an agent's grid
  // moving an alias of a prototype lays out only the container showing it.
  const MapPane::LayoutWork unmoved = pane->LayoutWorkDone();
  {
    const StChanges batch(model);
    kindAlias->DoMoveTo(crate, 3, 2);
  }
  const MapPane::LayoutWork moved = pane->LayoutWorkDone();
  EXPECT_EQ(moved.wholePasses, unmoved.wholePasses);
  EXPECT_EQ(moved.childPasses, unmoved.childPasses + 1);
  ExpectLaidOutAsFresh();

  // A child come or gone is a change of the map's children: a whole pass.
  const MapPane::LayoutWork fewer = pane->LayoutWorkDone();
  {
    const StChanges batch(model);
    Note("Bench", crate, 14, 9);
  }
  EXPECT_EQ(pane->LayoutWorkDone().wholePasses, fewer.wholePasses + 1);
  ExpectLaidOutAsFresh();
}

// A note whose title is worked out by an expression (which may count its
// aliases) is drawn again when it is aliased elsewhere, so that the drawing
// asks for its title again.
TEST_F(MapViewLayoutTest, ANoteTitledByAnExpressionDrawsAgainWhenAliasedElsewhere) {
  ASSERT_NE(pane, nullptr);
  market->Set("DisplayExpression", std::string("$Name+\" \"+count(find($IsAlias==true))"));
  const MapPane::LayoutWork opened = pane->LayoutWorkDone();
  {
    const StChanges batch(model);
    AliasNode::CreateFor(market, deep, nullptr, 1, 0, true);
  }
  const MapPane::LayoutWork aliased = pane->LayoutWorkDone();
  const LayoutInfo* record = pane->GetLayoutMap().Get(market);
  ASSERT_NE(record, nullptr);
  const bool whole = aliased.wholePasses > opened.wholePasses ||
                     (aliased.childPasses > opened.childPasses && aliased.redrawn.IsEmpty());
  EXPECT_TRUE(whole || (aliased.childPasses > opened.childPasses &&
                        aliased.redrawn.Contains(MapArtist::Reach(*record))))
      << "the titled note is drawn again";
}

// Generated maps, each changed by a generated run of batches: after each
// batch the pane, drawn again only where the batch asked, holds the pixels of
// a whole drawing, and its records are those of a fresh window's whole
// layout. Every attribute the drawing's reach and the layout read varies:
// shadows, borders, shapes, badges, sizes, places, containers with notes and
// aliases inside, display expressions, the selection.
class MapPartialRedrawTest : public MapWindowTest, public testing::WithParamInterface<int> {
 protected:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  double Between(double low, double high) {
    return std::round(std::uniform_real_distribution<double>(low, high)(random) * 4) / 4;
  }
  template <typename T>
  const T& OneOf(const std::vector<T>& choices) {
    return choices[std::size_t(Pick(int(choices.size())))];
  }
  Node* AnyOf(const std::vector<Node*>& notes) { return notes[std::size_t(Pick(int(notes.size())))]; }

  void Shadow(Node* note) {
    note->SetBoolean("Shadow", Pick(3) != 0);
    note->SetDouble("ShadowDistance", Between(-45, 45));
    note->SetDouble("ShadowBlur", Between(0, 60));
    note->Set("ShadowColor", OneOf<std::string>({"#000000", "#cc2200", "#2255ff"}));
  }
  void Border(Node* note) {
    note->SetLong("Border", Pick(4) == 0 ? 0 : Pick(40));
    note->Set("BorderBevel", OneOf<std::string>({"", "none", "plain", "raised"}));
    note->SetDouble("BorderDash", Pick(3) == 0 ? 3 : 0);
  }
  void Look(Node* note) {
    Shadow(note);
    Border(note);
    note->Set("Badge", OneOf<std::string>({"", "", "book", "check", "clock"}));
    note->Set("Shape", OneOf<std::string>({"", "rectangle", "oval", "cloud", "bubble", "leaf",
                                                 "diamond", "banner"}));
    note->SetDouble("LeafBend", Between(-1, 1));
    note->SetDouble("LeafTip", Between(-2, 2));
    note->Set("Color", OneOf<std::string>({"#f0e0a0", "#3060c0", "#80c080", "#ffffff"}));
    if (Pick(4) == 0) note->Set("DisplayExpression", std::string("$Name+\" \"+$ChildCount"));
  }
  void Place(Node* note, double width, double height) {
    note->SetDouble("Xpos", Between(-2, 22));
    note->SetDouble("Ypos", Between(-2, 14));
    note->SetDouble("Width", Between(0.5, width));
    note->SetDouble("Height", Between(0.5, height));
  }
  Node* Inside(Node* container) {
    Node* note = NoteIn(container, "In" + std::to_string(inside.size()), nullptr, 0, 0, 2, 1);
    note->SetDouble("Xpos", Between(-10, 10));
    note->SetDouble("Ypos", Between(-6, 6));
    if (Pick(2) == 0) Look(note);
    inside.push_back(note);
    return note;
  }
  Node* Alias(Node* container) {
    Node* alias = AliasNode::CreateFor(AnyOf(shown), container, nullptr, Between(-8, 8), Between(-5, 5), true);
    if (alias != nullptr) inside.push_back(alias);
    return alias;
  }

  void Build() {
    shown = {plans, market, stock};
    for (int i = 0, count = 3 + Pick(5); i < count; ++i) {
      shown.push_back(NoteIn(desk, "N" + std::to_string(i), nullptr, 0, 0, 2, 1));
    }
    for (Node* note : shown) {
      Place(note, 7, 5);
      Look(note);
    }
    for (int i = 0, count = 1 + Pick(2); i < count; ++i) {
      Node* container = AnyOf(shown);
      container->SetDouble("InteriorScale", OneOf<double>({2, 3, 5}));
      containers.push_back(container);
      for (int j = 0, notes = 1 + Pick(5); j < notes; ++j) Inside(container);
      if (Pick(2) == 0) Alias(container);
    }
    for (int i = 0, count = Pick(3); i < count; ++i) AnyOf(shown)->Select(true);
  }

  // A batch of one generated change.
  std::string Change() {
    Node* note = AnyOf(shown);
    switch (Pick(12)) {
      case 0: Place(note, 7, 5); return "placed and sized";
      case 1: note->SetDouble("ShadowDistance", Between(-45, 45)); return "shadow distance";
      case 2: note->SetDouble("ShadowBlur", Between(0, 60)); return "shadow blur";
      case 3: Shadow(note); return "shadow";
      case 4: Border(note); return "border";
      case 5: note->Set("Badge", OneOf<std::string>({"", "book", "clock"})); return "badge";
      case 6: Look(note); return "looks";
      case 7: Inside(AnyOf(containers)); return "a note made inside";
      case 8: {
        Node* container = AnyOf(containers);
        for (int i = 0, count = 1 + Pick(3); i < count; ++i) Alias(container);
        return "aliases made inside";
      }
      case 9: {
        Node* in = AnyOf(inside);
        in->SetDouble("Xpos", Between(-10, 10));
        in->SetDouble("Ypos", Between(-6, 6));
        if (Pick(2) == 0) Shadow(in);
        return "a note inside moved";
      }
      case 10: note->SetName(note->Name() + "x"); return "renamed";
      default:
        note->SetDouble("Xpos", note->GetDouble("Xpos") + Between(-2, 2));
        return "moved";
    }
  }

  // A whole drawing of the pane, straight onto an image.
  QImage Whole() {
    pane->ViewHasChanged();
    return *pane->DrawOffscreen();
  }
  // Where the pane was asked to be drawn again since the window's buffer was
  // last made to cover it all, in the pane's own pixels.
  QRegion Asked() {
    SRect frame;
    pane->CalcPortFrameRect(frame);
    QRegion asked(QRect(frame.Left(), frame.Top(), frame.Width(), frame.Height()));
    asked -= window->GetPortBuffer().Covered();
    asked.translate(-frame.Left(), -frame.Top());
    return asked;
  }
  void CoverAll() {
    const SRect whole = window->GetFrame();
    window->GetPortBuffer().Context(QRect(0, 0, whole.Width(), whole.Height()), QPoint(), 0);
  }
  // Draws each asked rectangle over the last drawing, clipped to it, as the
  // whole drawing is drawn.
  void DrawAsked(QImage& screen, const QRegion& asked) {
    const SRect frame = pane->Frame();
    for (const QRect& part : asked) {
      pane->ViewHasChanged();
      auto dc = std::make_unique<QuartzDC>(&screen);
      dc->TranslateCTM(-frame.Left(), -frame.Top());
      SRect local(part.left(), part.top(), part.right() + 1, part.bottom() + 1);
      local.Offset(frame.Left(), frame.Top());
      local.Clip(dc.get());
      pane->SetDC(dc.release());
      pane->DrawMap(frame, local);
      pane->SetDC(new QuickdrawDC);
    }
  }

  std::mt19937 random;
  std::vector<Node*> shown;
  std::vector<Node*> containers;
  std::vector<Node*> inside;
  TovraMapView* window = nullptr;
  MapPane* pane = nullptr;
};

// Each rectangle of the region, as left,top to right,bottom.
std::string Listed(const QRegion& region) {
  std::ostringstream out;
  for (const QRect& part : region) {
    out << " " << part.left() << "," << part.top() << " to " << part.right() + 1 << "," << part.bottom() + 1;
  }
  return out.str();
}

// The first differing pixel, or none.
std::string FirstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        return std::to_string(x) + "," + std::to_string(y) + ": " + QColor(a.pixel(x, y)).name().toStdString() +
               " for " + QColor(b.pixel(x, y)).name().toStdString();
      }
    }
  }
  return {};
}

TEST_P(MapPartialRedrawTest, APartDrawnAgainEqualsAWholeDrawingAndPlacesEqualAWholeLayout) {
  constexpr int kBatches = 8;
  random.seed(std::mt19937::result_type(GetParam()));
  Build();
  window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, true));
  ASSERT_NE(window, nullptr);
  pane = window->Pane();
  QImage screen = Whole();
  for (int batch = 0; batch < kBatches; ++batch) {
    CoverAll();
    std::string what;
    {
      const StChanges changes(model);
      what = Change();
    }
    SCOPED_TRACE("batch " + std::to_string(batch) + ": " + what);
    const QRegion asked = Asked();
    DrawAsked(screen, asked);
    const QImage whole = Whole();
    ASSERT_EQ(FirstDifference(screen, whole), "")
        << "a pixel the part drawn again left as it was; asked" << Listed(asked);
    screen = whole;
    // Taken before a fresh window is made: closing it lays this one out whole
    // and asks it all drawn again, which the next batch starts from. The fresh
    // one is drawn too, as drawing places the titles.
    const Laid partly = LaidOut(*pane);
    auto* fresh = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, true));
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, window);
    fresh->Pane()->ViewHasChanged();
    fresh->Pane()->DrawOffscreen();
    const Laid again = LaidOut(*fresh->Pane());
    fresh->DoClose();
    ASSERT_EQ(partly, again);
    DrawAsked(screen, Asked());
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MapPartialRedrawTest, testing::Range(1, 13));

// Generated maps holding agents that gather aliases of the map's notes slice
// by slice, each slice making or moving a unit: after each slice the map's
// records and routes are those of a fresh window's whole layout. What the
// slices read varies: the queries' matches, the agents' clean-up and sort,
// their places and sizes, links at the originals, containers shown beside.
class MapAgentSlicesTest : public MapWindowTest, public testing::WithParamInterface<int> {
 protected:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  double Between(double low, double high) {
    return std::round(std::uniform_real_distribution<double>(low, high)(random) * 4) / 4;
  }
  Node* AnyOf(const std::vector<Node*>& notes) { return notes[std::size_t(Pick(int(notes.size())))]; }

  void Mark(Node* note) {
    note->Set("Badge", std::string(Pick(2) == 0 ? "book" : ""));
    note->SetDouble("Width", Between(1, 4));
  }
  void Build() {
    notes = {plans, market, stock};
    for (int i = 0, count = 6 + Pick(10); i < count; ++i) {
      notes.push_back(NoteIn(desk, "N" + std::to_string(Pick(30)), nullptr, Between(-2, 22), Between(-2, 14), 2, 1));
    }
    for (int i = 0, count = 4 + Pick(8); i < count; ++i) {
      notes.push_back(NoteIn(AnyOf(notes), "In" + std::to_string(Pick(30)), nullptr, Between(-6, 6), Between(-4, 4), 2, 1));
    }
    for (Node* note : notes) Mark(note);
    for (int i = 0, count = Pick(6); i < count; ++i) {
      LinkRecord record;
      record.source = AnyOf(notes);
      record.dest = AnyOf(notes);
      record.name = "see";
      if (record.source != record.dest) model->Links()->Add(model->CreateLink(record));
    }
    const char* const queries[] = {"$Badge==\"book\"", "$Width>2"};
    for (int i = 0, count = 1 + Pick(2); i < count; ++i) {
      Agent* agent = Agent::Create(("Agent " + std::to_string(i)).c_str(), desk, desk->YoungestSon(),
                                   Between(0, 20), Between(0, 12), true);
      agent->SetDouble("Width", Between(2, 8));
      agent->SetDouble("Height", Between(2, 6));
      agent->Set("CleanupAction", std::string(Pick(3) == 0 ? "none" : "grid"));
      agent->Set("Sort", std::string(Pick(2) == 0 ? "" : "Name"));
      agent->Set("AgentQuery", std::string(queries[Pick(2)]));
      agents.push_back(agent);
    }
  }

  std::mt19937 random;
  std::vector<Node*> notes;
  std::vector<Agent*> agents;
};

TEST_P(MapAgentSlicesTest, RecordsAfterEachSliceAreThoseOfAWholeLayout) {
  ScopedInstall<AgentActionLanguage, ActionLanguage> language;
  random.seed(std::mt19937::result_type(GetParam()));
  Build();
  auto* window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, true));
  ASSERT_NE(window, nullptr);
  MapPane* pane = window->Pane();
  const auto fresh = [this] {
    auto* again = dynamic_cast<TovraMapView*>(document->ViewFactory(1, desk, true));
    if (again == nullptr) throw std::logic_error("no second map window");
    Laid laid = LaidOut(*again->Pane());
    again->DoClose();
    return laid;
  };
  int compared = 0;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0, count = round == 0 ? 0 : 1 + Pick(4); i < count; ++i) Mark(AnyOf(notes));
    if (round != 0 && Pick(2) == 0) {
      // An agent moved or resized is laid out whole, with what it holds.
      const StChanges batch(model);
      Node* agent = agents[std::size_t(Pick(int(agents.size())))];
      agent->SetDouble("Xpos", Between(0, 20));
      agent->SetDouble("Width", Between(2, 8));
    }
    for (Agent* agent : agents) {
      NodeVector changes;
      for (int slice = 0; slice < 400; ++slice) {
        const MapPane::LayoutWork before = pane->LayoutWorkDone();
        {
          // A slice begun long ago: each visit does a unit of work.
          const AgentSlice spent(STime::Ticks() - 2 * AgentSlice::kTicks);
          const StChanges batch(model);
          agent->Do(changes, false);
        }
        const MapPane::LayoutWork after = pane->LayoutWorkDone();
        if (after.wholePasses != before.wholePasses || after.childPasses != before.childPasses) {
          SCOPED_TRACE("round " + std::to_string(round) + ", slice " + std::to_string(slice) + " of " +
                       agent->Name());
          // Taken before a fresh window is made, which may lay this one out.
          const Laid partly = LaidOut(*pane);
          ASSERT_EQ(partly, fresh());
          ++compared;
        }
        if (agent->HasBeenDone()) break;
      }
    }
  }
  EXPECT_GT(compared, 0) << "no slice laid anything out";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MapAgentSlicesTest, testing::Range(1, 9));

}  // namespace

/*
 * Checks a tree whose nodes carry their own links to father, sons and brothers, by building small
 * trees, relinking them and comparing the outcome as text. Forest owns the nodes and finds them by
 * name, Shape writes a subtree out by following Son and Brother, and Valid checks the links that
 * Shape does not follow, so tests that relink often ask both. States that need one wrong link are
 * made by TreeTestPeer, which sets a single pointer and leaves its counterpart alone. The last
 * test runs its steps in a fixed order on one tree and watches whether the revision moves.
 */
#include "foundation/text/Tree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "foundation/core/Failure.h"
#include "foundation/text/TreeRevision.h"

namespace {

// The typed base makes Son, Brother, Next and Previous give Item pointers, so the tests can read
// name and key without a cast.
struct Item : TTree<Item*> {
  Item(std::string n, int k = 0) : name(std::move(n)), key(k) {}
  std::string name;
  int key;
};

// Orders items by key only, so that items with equal keys show stability.
struct ByKey : TreeComparison {
  // The casts hold because every node compared here is an Item. Equal keys answer false both ways,
  // as a strict order must.
  bool operator()(const Tree* a, const Tree* b) const override {
    return static_cast<const Item*>(a)->key < static_cast<const Item*>(b)->key;
  }
};

TreeComparator KeyOrder() {
  return TreeComparator(std::make_unique<ByKey>());
}

// The subtree as text: "name(son son(grandson))".
std::string Shape(const Item* item) {
  // A leaf gives its bare name; brackets appear only around sons.
  std::string text = item->name;
  if (item->Son() == nullptr) return text;
  text += "(";
  for (const Item* son = item->Son(); son != nullptr; son = son->Brother()) {
    if (son != item->Son()) text += " ";
    // Recurses once per generation, so Shape suits small trees and is not used on the long chain
    // further down.
    text += Shape(son);
  }
  return text + ")";
}

// Starts from an empty list, since ValidateInternal fails on a node the list already holds. A list
// kept from an earlier call would make a sound tree look broken.
bool Valid(Item& top) {
  std::vector<Tree*> met;
  return top.ValidateInternal(met);
}

// Owns the items of one test; the tree itself owns nothing.
class Forest {
 public:
  Item& Make(const std::string& name, int key = 0) { return items_.emplace_back(name, key); }
  // A father with sons of the given names.
  Item& Family(const std::string& father, std::initializer_list<const char*> sons) {
    // AddSon appends, so the sons stand in the order given.
    Item& top = Make(father);
    for (const char* son : sons) top.AddSon(&Make(son));
    return top;
  }
  // Gives the first item made with that name, so names should be unique within a test. An unknown
  // name throws instead of yielding a null to dereference.
  Item& Find(const std::string& name) {
    for (Item& item : items_) {
      if (item.name == name) return item;
    }
    throw std::out_of_range(name);
  }

 private:
  // A deque does not move its elements when it grows at the end, so the references handed out and
  // the links between nodes stay valid. A vector would break both.
  std::deque<Item> items_;
};

}  // namespace

// Writes one direction of a link without the other, giving states in which two neighbours disagree
// about each other.
class TreeTestPeer {
 public:
  static void SetElderBrother(Tree& node, Tree* elder) { node.elderBrother_ = elder; }
  static void SetFather(Tree& node, Tree* father) { node.father_ = father; }
};

TEST(TreeTest, LinkingPlacesNodes) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing: all they touch comes
    // through the Forest.
    void (*act)(Forest&);
    const char* shape;
  };
  const Case cases[] = {
      {"AddSon of the youngest son keeps the order",
       [](Forest& f) { f.Find("p").AddSon(&f.Find("c")); }, "p(a b c)"},
      {"AddSon of the eldest moves it to the end",
       [](Forest& f) { f.Find("p").AddSon(&f.Find("a")); }, "p(b c a)"},
      {"AddFirstSon of the youngest moves it to the front",
       [](Forest& f) { f.Find("p").AddFirstSon(&f.Find("c")); }, "p(c a b)"},
      {"AddBrother on the youngest makes the new node the youngest",
       [](Forest& f) { f.Find("c").AddBrother(&f.Make("x")); }, "p(a b c x)"},
      {"AddBrother on a middle son", [](Forest& f) { f.Find("b").AddBrother(&f.Make("x")); },
       "p(a b x c)"},
      {"AddBrother of its own younger brother changes nothing",
       [](Forest& f) { f.Find("a").AddBrother(&f.Find("b")); }, "p(a b c)"},
      {"AddElderBrother on the eldest makes the new node the eldest",
       [](Forest& f) { f.Find("a").AddElderBrother(&f.Make("x")); }, "p(x a b c)"},
      {"AddElderBrother on a middle son",
       [](Forest& f) { f.Find("b").AddElderBrother(&f.Make("x")); }, "p(a x b c)"},
      {"AddElderBrother of its own elder brother changes nothing",
       [](Forest& f) { f.Find("b").AddElderBrother(&f.Find("a")); }, "p(a b c)"},
      {"moving a son under a brother in one call",
       [](Forest& f) { f.Find("b").AddSon(&f.Find("a")); }, "p(b(a) c)"},
      {"moving the youngest away leaves its elder brother the youngest",
       [](Forest& f) {
         // Once c has gone, b is the youngest son of p. If p still took c for its youngest, x
         // would be linked behind c, below b, and be missing from p's own row.
         f.Find("b").AddSon(&f.Find("c"));
         f.Find("p").AddSon(&f.Make("x"));
       },
       "p(a b(c) x)"},
      {"a father emptied of sons takes new ones from the start",
       [](Forest& f) {
         // Takes away the youngest, then the eldest, then the last son: p(a b c), p(a b), p(b), p.
         // The next son, y, must then become eldest and youngest at once, with no stale end of the
         // row left over.
         Item& x = f.Make("x");
         for (const char* name : {"c", "a", "b"}) x.AddSon(&f.Find(name));
         f.Find("p").AddSon(&f.Make("y"));
         f.Find("p").AddSon(&x);
       },
       "p(y x(c a b))"},
      {"moving a subtree keeps its sons",
       [](Forest& f) {
         // Only the place of a itself changes. Its son a1 is not relinked and comes along below
         // it.
         f.Find("a").AddSon(&f.Make("a1"));
         f.Find("c").AddFirstSon(&f.Find("a"));
       },
       "p(b c(a(a1)))"},
      {"linking a node to itself does nothing",
       [](Forest& f) {
         // Had a call unhooked b before noticing that both nodes are the same, b would drop out of
         // p's row.
         Item& b = f.Find("b");
         b.AddSon(&b);
         b.AddFirstSon(&b);
         b.AddBrother(&b);
         b.AddElderBrother(&b);
       },
       "p(a b c)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new forest for each case, because the acts move nodes and would otherwise build on each
    // other's results.
    Forest forest;
    Item& p = forest.Family("p", {"a", "b", "c"});
    c.act(forest);
    EXPECT_EQ(Shape(&p), c.shape);
    EXPECT_TRUE(Valid(p));
    // Checks the two ends of the row from the side Shape does not read. Both lines dereference a
    // son, so each case must leave p at least one.
    EXPECT_EQ(p.Son()->ElderBrother(), nullptr);
    EXPECT_EQ(p.YoungestSon()->Brother(), nullptr);
  }
}

TEST(TreeTest, AddElderBrotherNeedsAFatherOrAnElderBrother) {
  Forest forest;
  // A root with no elder brother offers neither a father whose eldest son x could become nor a
  // node to put x behind.
  Item& lone = forest.Make("lone");
  Item& x = forest.Make("x");
  try {
    lone.AddElderBrother(&x);
    FAIL() << "no place to put the node";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  // The refusal has to come before any relinking, so neither node may be left with half a link.
  EXPECT_EQ(x.Brother(), nullptr);
  EXPECT_EQ(lone.ElderBrother(), nullptr);

  // A root that follows another root may take an elder brother between them.
  Item& y = forest.Make("y");
  // With x standing before lone there is a place in between, and the row becomes x, y, lone.
  x.AddBrother(&lone);
  lone.AddElderBrother(&y);
  EXPECT_EQ(x.Brother(), &y);
  EXPECT_EQ(y.Brother(), &lone);
  EXPECT_EQ(lone.ElderBrother(), &y);
}

TEST(TreeTest, UnhookJoinsNeighbours) {
  Forest forest;
  Item& p = forest.Family("p", {"a", "b", "c"});
  Item& b = forest.Find("b");
  b.AddSon(&forest.Make("b1"));

  // Unhook returns the younger brother the node had, so a caller can go on along a row while
  // taking nodes out of it. Its own sons stay with it: b1 leaves p together with b.
  EXPECT_EQ(b.Unhook(), &forest.Find("c"));
  EXPECT_EQ(Shape(&p), "p(a c)");
  EXPECT_EQ(Shape(&b), "b(b1)");
  EXPECT_EQ(b.Father(), nullptr);
  EXPECT_EQ(b.Brother(), nullptr);
  EXPECT_EQ(b.ElderBrother(), nullptr);
  EXPECT_EQ(forest.Find("c").ElderBrother(), &forest.Find("a"));

  Item& a = forest.Find("a");
  // Taking the eldest also has to move the father's link on to the next son, which then has no
  // elder brother.
  EXPECT_EQ(a.Unhook(), &forest.Find("c"));
  EXPECT_EQ(p.Son(), &forest.Find("c"));
  EXPECT_EQ(forest.Find("c").ElderBrother(), nullptr);

  // The last son has no brother to return, and its father becomes a leaf.
  EXPECT_EQ(forest.Find("c").Unhook(), nullptr);
  EXPECT_FALSE(p.HasChildren());
  EXPECT_EQ(a.Unhook(), nullptr);  // alone already
  EXPECT_TRUE(Valid(p));
  EXPECT_TRUE(Valid(b));
}

TEST(TreeTest, CountsAndRelations) {
  Forest forest;
  Item& root = forest.Family("root", {"a", "b"});
  Item& a = forest.Find("a");
  a.AddSon(&forest.Make("a1"));
  a.AddSon(&forest.Make("a2"));
  forest.Find("a2").AddSon(&forest.Make("a2x"));
  Item& b = forest.Find("b");
  Item& leaf = forest.Find("a2x");

  EXPECT_EQ(Shape(&root), "root(a(a1 a2(a2x)) b)");
  EXPECT_EQ(root.ChildCount(), 2);
  // Descendants leaves out the node itself: a, a1, a2, a2x and b make 5. Depth counts the node's
  // own level: root, a, a2 and a2x make 4, so a leaf has depth 1 and no descendants.
  EXPECT_EQ(root.Descendants(), 5);
  EXPECT_EQ(root.Depth(), 4);
  EXPECT_EQ(a.Depth(), 3);
  EXPECT_EQ(a.Descendants(), 3);  // its brother's subtree is not counted
  EXPECT_EQ(leaf.Depth(), 1);
  EXPECT_EQ(leaf.Descendants(), 0);
  EXPECT_EQ(leaf.ChildCount(), 0);
  EXPECT_FALSE(leaf.HasChildren());
  EXPECT_EQ(a.CountElderSiblings(), 0);
  EXPECT_EQ(b.CountElderSiblings(), 1);
  EXPECT_EQ(forest.Find("a2").CountElderSiblings(), 1);
  EXPECT_EQ(root.YoungestSon(), &b);
  EXPECT_EQ(leaf.YoungestSon(), nullptr);

  EXPECT_TRUE(root.IsRoot());
  EXPECT_FALSE(a.IsRoot());
  // A node counts as descended from itself; a caller that means strictly below must rule out
  // equality separately.
  EXPECT_TRUE(leaf.IsDescendedFrom(&leaf));
  EXPECT_TRUE(leaf.IsDescendedFrom(&a));
  EXPECT_TRUE(leaf.IsDescendedFrom(&root));
  EXPECT_FALSE(leaf.IsDescendedFrom(&b));
  EXPECT_FALSE(a.IsDescendedFrom(&leaf));
  Item& other = forest.Make("other");
  // A node of another tree and a null pointer both give a plain false.
  EXPECT_FALSE(leaf.IsDescendedFrom(&other));
  EXPECT_FALSE(leaf.IsDescendedFrom(nullptr));
}

TEST(TreeTest, NextAndPreviousWalkInPreorder) {
  Forest forest;
  Item& root = forest.Family("root", {"a", "b", "c"});
  forest.Find("a").AddSon(&forest.Make("a1"));
  forest.Find("a1").AddSon(&forest.Make("a1x"));
  forest.Find("b").AddSon(&forest.Make("b1"));
  forest.Find("b").AddSon(&forest.Make("b2"));

  std::vector<std::string> forward;
  const Item* last = nullptr;
  // Sons come first, then the brother, then the brother of the nearest ancestor that has one:
  // after a1x the walk passes over a1 and a and reaches b.
  for (const Item* item = &root; item != nullptr; item = item->Next()) {
    forward.push_back(item->name);
    last = item;
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"root", "a", "a1", "a1x", "b", "b1", "b2", "c"}));

  std::vector<std::string> backward;
  for (const Item* item = last; item != nullptr; item = item->Previous()) {
    // Inserting at the front turns the reverse walk round, so the two lists compare directly.
    backward.insert(backward.begin(), item->name);
  }
  EXPECT_EQ(backward, forward);

  EXPECT_EQ(root.Previous(), nullptr);
  EXPECT_EQ(forest.Find("a").Previous(), &root);  // no elder brother: the father
  // Previous goes to the elder brother and then down to the last node of its subtree: from c by
  // way of b to b2, and from b by way of a and a1 to a1x.
  EXPECT_EQ(forest.Find("c").Previous(), &forest.Find("b2"));
  EXPECT_EQ(forest.Find("b").Previous(), &forest.Find("a1x"));
}

TEST(TreeTest, NextNeverClimbsPastARoot) {
  Forest forest;
  Item& first = forest.Family("first", {"x"});
  Item& second = forest.Make("second");
  first.AddBrother(&second);  // two roots side by side

  EXPECT_EQ(first.Next(), &forest.Find("x"));
  EXPECT_EQ(forest.Find("x").Next(), nullptr);  // the root's brother is never reached
  Item& leafRoot = forest.Make("leafRoot");
  Item& its = forest.Make("its");
  leafRoot.AddBrother(&its);
  // A walk that starts at a root without sons therefore does leave that root's tree; a caller that
  // wants one subtree must stop the walk itself.
  EXPECT_EQ(leafRoot.Next(), &its);  // a node's own brother is still next
}

TEST(TreeTest, SortChildrenIsStableAndOneLevelDeep) {
  Forest forest;
  Item& p = forest.Make("p");
  // Keys 2, 1, 2, 1, 0 hold two ties. d was added before e and a before b, and sorting must keep
  // both orders.
  for (auto [name, key] : {std::pair{"d", 2}, {"a", 1}, {"e", 2}, {"b", 1}, {"c", 0}}) {
    p.AddSon(&forest.Make(name, key));
  }
  Item& d = forest.Find("d");
  // The sons of d go in with falling keys, so a sort that went a level too deep would show as d(d1
  // d2).
  d.AddSon(&forest.Make("d2", 2));
  d.AddSon(&forest.Make("d1", 1));

  p.SortChildren(KeyOrder());
  EXPECT_EQ(Shape(&p), "p(c a b d(d2 d1) e)");
  EXPECT_TRUE(Valid(p));
  EXPECT_EQ(p.Son()->ElderBrother(), nullptr);
  EXPECT_EQ(p.YoungestSon()->Brother(), nullptr);
  EXPECT_EQ(forest.Find("e").Father(), &p);

  // Rows of one son and of none leave nothing to reorder and must come through unchanged.
  Item& single = forest.Family("single", {"only"});
  single.SortChildren(KeyOrder());
  EXPECT_EQ(Shape(&single), "single(only)");
  Item& none = forest.Make("none");
  none.SortChildren(KeyOrder());
  EXPECT_EQ(Shape(&none), "none");
}

TEST(TreeTest, SortOrdersEveryLevel) {
  Forest forest;
  Item& p = forest.Make("p");
  Item& b = forest.Make("b", 2);
  Item& a = forest.Make("a", 1);
  // Each of the three levels is built with falling keys, so a level left unsorted shows in the
  // shape.
  p.AddSon(&b);
  p.AddSon(&a);
  b.AddSon(&forest.Make("b2", 2));
  b.AddSon(&forest.Make("b1", 1));
  forest.Find("b2").AddSon(&forest.Make("z", 9));
  forest.Find("b2").AddSon(&forest.Make("y", 8));
  // Key 0 is the lowest of all, so a sort that took in p's own brothers would move this node ahead
  // of p.
  Item& after = forest.Make("after", 0);
  p.AddBrother(&after);  // not part of p's subtree: untouched

  p.Sort(KeyOrder());
  EXPECT_EQ(Shape(&p), "p(a b(b1 b2(y z)))");
  EXPECT_EQ(p.Brother(), &after);
  EXPECT_TRUE(Valid(p));
}

TEST(TreeTest, ComparatorsShareTheirComparison) {
  int destroyed = 0;
  struct Counting : ByKey {
    // The counter is held by reference, so it outlives the comparison and can record its
    // destruction.
    explicit Counting(int& d) : destroyed(d) {}
    ~Counting() override { ++destroyed; }
    int& destroyed;
  };
  {
    TreeComparator first(std::make_unique<Counting>(destroyed));
    {
      // The copy ends with the inner block while first still lives, so the count must stay 0. The
      // comparison goes once, with its last holder.
      TreeComparator copy = first;
      Item low("low", 1), high("high", 2);
      EXPECT_TRUE(copy(&low, &high));
      EXPECT_FALSE(copy(&high, &low));
    }
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
  // A missing comparison is refused on construction, not at the first sort.
  EXPECT_THROW(TreeComparator(nullptr), Failure);
}

TEST(TreeTest, ValidateInternalFindsBrokenLinks) {
  Forest forest;
  Item& p = forest.Family("p", {"a", "b", "c"});
  forest.Find("b").AddSon(&forest.Make("b1"));
  std::vector<Tree*> met;
  EXPECT_TRUE(p.Son()->ValidateInternal(met));
  EXPECT_EQ(met.size(), 4u);  // a, b, b1, c: the brothers' subtrees are checked too
  EXPECT_TRUE(p.Validate());

  // c now names a as its elder brother, while the node whose Brother is c is b. Each wrong link is
  // put right before the next, so every failure has a single cause.
  TreeTestPeer::SetElderBrother(forest.Find("c"), &forest.Find("a"));
  EXPECT_FALSE(Valid(p));
  TreeTestPeer::SetElderBrother(forest.Find("c"), &forest.Find("b"));
  EXPECT_TRUE(Valid(p));

  // b1 names p as its father although it hangs below b: the fault lies one level down and must
  // still be found from the top.
  TreeTestPeer::SetFather(forest.Find("b1"), &p);
  EXPECT_FALSE(Valid(p));
  TreeTestPeer::SetFather(forest.Find("b1"), &forest.Find("b"));

  TreeTestPeer::SetFather(forest.Find("c"), nullptr);
  EXPECT_FALSE(Valid(p));
  TreeTestPeer::SetFather(forest.Find("c"), &p);
  EXPECT_TRUE(Valid(p));

  // A node met twice: the list already holds it.
  met.assign({&forest.Find("b1")});
  // The links are sound again here, so b1 already being in the list is the one reason to fail.
  EXPECT_FALSE(p.ValidateInternal(met));
}

TEST(TreeTest, ValidateInternalFindsANodeLinkedBelowItself) {
  // Misuse the linking operations: the root becomes a son of its own son.
  Forest forest;
  Item& p = forest.Family("p", {"a"});
  // Now a is a son of p and p a son of a. A check that merely followed the links would go round
  // this ring without end, so Valid has to notice the repeat and return.
  forest.Find("a").AddSon(&p);
  EXPECT_FALSE(Valid(p));
}

TEST(TreeTest, LongOutlinesNeedNoDeepRecursion) {
  // A chain far deeper than any stack would allow a recursion over it.
  constexpr int kLength = 200000;
  // The nodes point at each other, so they need a container that keeps their addresses as it
  // grows.
  std::deque<Item> chain;
  chain.emplace_back("top");
  for (int i = 1; i < kLength; ++i) {
    // Keys fall along the chain, but every father has one son, so sorting changes no order; it
    // still has to go down through all the levels.
    chain.emplace_back("n", kLength - i);
    chain[i - 1].AddSon(&chain[i]);
  }
  Item& top = chain.front();
  EXPECT_EQ(top.Depth(), kLength);
  EXPECT_EQ(top.Descendants(), kLength - 1);
  EXPECT_TRUE(Valid(top));
  top.Sort(KeyOrder());
  EXPECT_TRUE(chain.back().IsDescendedFrom(&top));
}

// What was read from the links holds while the revision stands: it moves with
// every relinking, and only then.
TEST(TreeTest, TheRevisionMovesWithEveryRelinking) {
  Forest forest;
  Item& top = forest.Make("top");
  top.AddSon(&forest.Make("b", 2));
  top.AddSon(&forest.Make("a", 1));
  Item& c = forest.Make("c", 3);
  // The steps build on each other. The first unhook leaves c alone for the second, and top with b
  // and a, keys 2 and 1, so the first sort swaps them and the next finds nothing to do.
  const struct {
    const char* what;
    // These acts capture the test's variables, so a plain function pointer would not do.
    std::function<void()> act;
    bool moves;
  } cases[] = {
      {"a son added", [&] { top.AddSon(&c); }, true},
      {"a first son added", [&] { top.AddFirstSon(&c); }, true},
      {"a brother added", [&] { forest.Find("a").AddBrother(&c); }, true},
      {"an elder brother added", [&] { forest.Find("a").AddElderBrother(&c); }, true},
      {"a node unhooked", [&] { c.Unhook(); }, true},
      {"a lone node unhooked", [&] { c.Unhook(); }, false},
      {"sons reordered", [&] { top.SortChildren(KeyOrder()); }, true},
      {"sons already in order", [&] { top.SortChildren(KeyOrder()); }, false},
      {"a walk", [&] { (void)top.Next(); }, false},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.what);
    // The revision is asked for without naming a tree, so it is compared just around the step; the
    // test asks whether it moved, not by how much.
    const std::uint64_t before = TreeRevision::Current();
    step.act();
    EXPECT_EQ(TreeRevision::Current() != before, step.moves);
  }
}

// Which children of a free-form map's viewed note a batch of change notices
// reaches, so that the map lays out again only those (or nothing, or all of
// it), and what each child showed inside at the last layout, so that the
// records of notes that left it go. A notice reaches a child when it is about
// the child, a note inside it, or an alias of either, in a way a layout reads
// (looks, sizes, places, names, links, children); a notice about the viewed
// note, a prototype (not an alias of one), a hidden note or the whole document
// asks for everything,
// but for a notice of structure alone about a viewed note whose children are
// those of the last whole layout, in order (its note was aliased elsewhere),
// or about a prototype (its children or aliases, which no note reads). A
// notice of structure alone about a child whose children are those of its last
// layout, in order (an alias of it was made elsewhere), asks nothing, unless
// the note's title is worked out by an expression (which may count them).
// Where only notes inside a child changed (notes come into it, as an agent's
// aliases, or notes inside told of) the child's own record stays: a part of
// it, those notes, is laid out again, so that a batch costs what it changed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <unordered_set>
#include <vector>

#include "foundation/changes/Changeable.h"

class LayoutMap;
class Node;

class MapRelayout {
 public:
  // What a batch asks of the layout of a map.
  struct Need {
    // A child whose own record stays: the notes inside it to lay out again
    // (told of, or come into it since its last layout) and those that left it.
    struct Part {
      Node* child = nullptr;
      std::vector<const Node*> notes;
      std::vector<const Node*> gone;
      // Its children came, went or were reordered.
      bool sons = false;
    };

    bool whole = false;
    // Else these children of the viewed note, laid out again whole, each
    // once, in notice order,
    std::vector<Node*> children;
    // and these parts of others.
    std::vector<Part> parts;
    // Links at those children or inside them changed.
    bool links = false;
    // The children listed whole so far.
    std::unordered_set<const Node*> listed;
    // Where each child's part lies among the parts.
    std::unordered_map<const Node*, std::size_t> parted;

    bool None() const { return !whole && children.empty() && parts.empty(); }
    Part& PartOf(Node* child);
  };

  // What the notices of the batch ask of the map of `parent`.
  Need Of(const Node* parent, const std::vector<Changeable::Notice>& notices) const;
  // Whether the one notice asks anything of it.
  bool Reaches(const Node* parent, const Node* note, ChangeMask mask) const;
  // Whether the notice, of kinds the layout reads only, about the viewed note
  // or a child, asks nothing of it: it changes nothing the map draws. Inside
  // a child a note's look shows whether it has children, which no layout asks.
  bool ChangesNothingShown(const Node* parent, const Node* note, ChangeMask mask) const;

  // After a whole pass of the map of `parent`: its children, and the notes each
  // shows inside, from the records.
  void RememberWhole(const Node* parent, const LayoutMap& map);
  // After the child was laid out again: the notes it shows inside now.
  void Remember(const Node* child, const LayoutMap& map);
  // After a part of the child was laid out again.
  void Remember(const Need::Part& part, const LayoutMap& map);
  // What the child showed inside at the last layout.
  const std::unordered_set<const Node*>& Interior(const Node* child) const;

 private:
  void Add(const Node* parent, const Node* note, ChangeMask mask, Need& need) const;
  // The part's notes that came into its child and those that left it since
  // its last layout: a walk of its children, with a search only of the
  // stretch between the ends that stayed.
  void FindSonsChanged(Need::Part& part) const;
  // The viewed note's children are those of the last whole pass, in order.
  bool SameChildren(const Node* parent) const;
  // The viewed note's child that shows the note, itself or inside; null for
  // none. A change of an inside note's own children reaches nothing.
  static Node* ChildShowing(const Node* parent, const Node* note, ChangeMask mask);
  // The note's looks are read by other notes.
  static bool IsPrototype(const Node* note);
  // The child's children, each with its ID, as at its last layout.
  void RememberSons(const Node* child);
  bool SameSons(const Node* child) const;

  // Notes with their IDs, so that a note made where a deleted one was is new.
  using Identified = std::vector<std::pair<const Node*, std::uint64_t>>;
  static Identified Identify(const Node* parent);
  static bool Same(const Node* parent, const Identified& kept);
  // Keeps whether the note the child shows has its title worked out by an
  // expression.
  void Title(const Node* child, const Node* note);

  const Node* parent_ = nullptr;
  Identified children_;
  std::unordered_map<const Node*, std::unordered_set<const Node*>> interiors_;
  // The children of each child that had any at its last layout, with their IDs.
  std::unordered_map<const Node*, Identified> sons_;
  // The notes each child shows (itself, or inside) whose titles are worked
  // out by expressions, at their last layout.
  std::unordered_map<const Node*, std::unordered_set<const Node*>> titled_;
};

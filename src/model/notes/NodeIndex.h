// A document's notes by identity and by name. Every note added and not removed
// is a member and is found by its number (several notes may share one; the
// creator tells them apart). Names are looked up in a cache made from the tree
// on the first lookup after the notes or a name changed: the first note in
// outline order that carries a name is the one found, aliases are passed over,
// and the root is never found. The index owns none of the notes. Its entries
// come from a pool of its own, so that a closing document gives them back in a
// few blocks rather than one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <unordered_set>

class Hypertext;
class Node;

class NodeIndex {
 public:
  NodeIndex() = default;
  NodeIndex(const NodeIndex& other);
  NodeIndex& operator=(const NodeIndex& other);
  virtual ~NodeIndex() = default;

  // The first note added gives the index its document, whose tree the name
  // lookups walk. False, changing nothing, for a note already a member.
  bool Add(Node* note);
  // Only this note's entry goes; others of the same number stay.
  void Remove(Node* note);
  bool Has(const Node* note) const { return members_.count(note) != 0; }

  // A note of that number, whatever its creator; null when none.
  Node* Find(std::uint64_t id) const;
  // The note of that number whose creator is exactly `creator`; null when none.
  Node* Find(std::uint64_t id, const std::string& creator) const;
  // The note of that name; null when none, and for the empty name.
  Node* Find(const std::string& name);
  // Forgets the names, to be read again from the tree at the next lookup.
  void ForgetNames();
  // The slots the table of names holds: what forgetting the names sweeps.
  std::size_t NameSlots() const { return byName_.bucket_count(); }
  // Forgets every note at once, and the document, and gives back the storage.
  void Clear();

 private:
  void BuildNames();

  // The number's first note gone: the next that shares it takes its place.
  void Promote(std::uint64_t number);

  Hypertext* owner_ = nullptr;
  // Declared before the tables it serves, so it outlives them.
  std::pmr::unsynchronized_pool_resource entries_;
  // The note first added under a number, and the later ones that share it
  // (rare: a number is mostly one note's), in the order they came. Hashed: a
  // document being read adds every note.
  std::pmr::unordered_map<std::uint64_t, Node*> firstByNumber_{&entries_};
  std::multimap<std::uint64_t, Node*> sharing_;
  std::pmr::unordered_set<const Node*> members_{&entries_};
  // Hashed: designators look names up for every note a template exports.
  std::unordered_map<std::string, Node*> byName_;
  bool namesBuilt_ = false;
};

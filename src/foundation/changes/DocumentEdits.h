// Counts the changes of documents' notes: values (of attributes with or
// without change facets), names, text, places, links and children, each
// notice but a selection's. Idle work that found nothing to do compares counts
// to tell that nothing has changed since. One count serves every open document:
// a change in one document wakes the idle work of the others once.
//
// Most edits may change anything a reader reads. An edit of one note's value
// of one definition (a value stored, the text) changes no other definition's
// stored values, nor which notes there are, their order or prototypes: it is
// counted apart, as an edit of that definition's values, so that work that
// read only the stored values of other definitions may tell it changed
// nothing it read.
#pragma once

#include <atomic>
#include <cstdint>

class DocumentEdits {
 public:
  // An edit: inside a ValuesEdit living on this thread (and no Reaction inside
  // it), part of that edit; else an edit of anything.
  static void Add();
  // An edit of more than one note's value (notes linked or unhooked,
  // definitions, defaults, links), wherever it is made.
  static void AddOther();
  // Grows with each change, in every document.
  static std::uint64_t Count();
  // Grows with each edit but those of values in a ValuesEdit.
  static std::uint64_t OtherCount();

  // The edits of one definition's values, held by the definition itself: it
  // grows with each ValuesEdit of the definition and each change of what its
  // values read besides the notes (its default). Read from any thread.
  class ValueCount {
   public:
    std::uint64_t Get() const { return count_.load(std::memory_order_relaxed); }
    void Add() { count_.fetch_add(1, std::memory_order_relaxed); }

   private:
    std::atomic<std::uint64_t> count_{0};
  };

  // One note's value of a definition set or removed, and its notices, for as
  // long as it lives: counted at once as an edit of the definition's values.
  // Edits counted meanwhile are part of it, but those of a Reaction; without a
  // definition it is an edit of anything.
  class ValuesEdit {
   public:
    explicit ValuesEdit(ValueCount* definition);
    ~ValuesEdit();
    ValuesEdit(const ValuesEdit&) = delete;
    ValuesEdit& operator=(const ValuesEdit&) = delete;

   private:
    bool outer_;
  };

  // What is done in answer to edits (notices delivered, notes sorted again),
  // for as long as it lives: each edit counted meanwhile is of anything.
  class Reaction {
   public:
    Reaction();
    ~Reaction();
    Reaction(const Reaction&) = delete;
    Reaction& operator=(const Reaction&) = delete;

   private:
    bool outer_;
  };
};

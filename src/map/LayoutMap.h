// The table of layout records one map pane owns: note to record, filled by the
// layout policy on every pass, read by drawing, hit tests and link routing. A
// copy shares the records of the map it was copied from. The records are
// walked in a fixed order and found through a hash index: a layout pass looks
// records up many times over, and each lookup in a tree of 20,000 entries
// misses the cache at every level.
#pragma once

#include <map>
#include <unordered_map>
#include <string>
#include <vector>

#include "foundation/geometry/SRect.h"
#include "foundation/time/STime.h"

class Hypertext;
class LayoutInfo;
class Node;

class LayoutMap {
 public:
  using Records = std::map<const Node*, LayoutInfo*>;

  // Scratch state the timeline view's layout keeps with the map.
  struct TimelineInfo {
    double first = 0;
    double second = 0;
    double third = 0;
    double fourth = 0;
    STime rangeStart;
    STime rangeEnd;
    std::string startAttribute;
    std::string endAttribute;
    int count = 0;
    std::vector<double> bands;
    std::vector<double> extra;
    std::string bandLabels;
    void* spare = nullptr;
  };

  LayoutMap() = default;
  LayoutMap(const LayoutMap& other);
  LayoutMap& operator=(const LayoutMap& other);
  // Deletes the records only through Clear: copies share them.
  virtual ~LayoutMap() = default;

  virtual LayoutInfo* Get(const Node* note) const;
  // Inserts or overwrites; an old record is not deleted.
  virtual void Set(const Node* note, LayoutInfo* record);
  // The note's record with its frame emptied, or a new one entered for it.
  virtual LayoutInfo* CreateFor(Node* note);
  virtual std::size_t size() const { return records_.size(); }
  virtual bool empty() const { return records_.empty(); }
  virtual void Remove(const Node* note);
  virtual void ValidateMe() {}

  Records::iterator begin() { return records_.begin(); }
  Records::const_iterator begin() const { return records_.begin(); }
  Records::const_iterator end() const { return records_.end(); }
  Records::iterator end() { return records_.end(); }
  Records::reverse_iterator rbegin() { return records_.rbegin(); }
  Records::const_reverse_iterator rbegin() const { return records_.rbegin(); }
  Records::const_reverse_iterator rend() const { return records_.rend(); }

  // Deletes every record.
  virtual void Clear();
  // Erases entries whose record is null.
  virtual void Cleanup();
  // Title offsets to 0, title rectangles to empty.
  virtual void Reset();
  virtual void CleanupUnusedEntries();
  // Drops the records of notes the document no longer holds.
  virtual void CleanupDeletedNodes(const Hypertext* hypertext);
  virtual void MarkAllNodesUnused();
  // Moves every frame and title rectangle.
  virtual void Offset(int dh, int dv);
  // Moves those of the notes' records only.
  void Offset(const std::vector<const Node*>& notes, int dh, int dv);

  virtual void TimelineBand(double position) { timeline.bands.push_back(position); }
  virtual std::vector<double> TimelineBands() const { return timeline.bands; }
  virtual void ClearTimelineBands() { timeline.bands.clear(); }

  TimelineInfo timeline;
  // Always inside the image bounds, for what a view draws outside its notes.
  SRect extraBounds;

 private:
  template <typename Doomed>
  void DeleteWhere(Doomed doomed);
  void Reindex();
  // The entry of the note, entered without a record when it has none.
  Records::iterator Entry(const Node* note);

  Records records_;
  std::unordered_map<const Node*, Records::iterator> index_;
};

// One note's layout record in one map-like view: where the note sits in pixels,
// its title area, whether it is shown, nested or expanded, and a few numbers the
// view kinds keep per note. Recomputed by every layout pass, never saved.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class Node;
class SFont;

class LayoutInfo {
 public:
  // How far a note's drawing reaches beyond its frame and title on each side.
  struct Overhang {
    std::int32_t left = 32, top = 32, right = 32, bottom = 32;
    bool operator==(const Overhang&) const = default;
  };

  LayoutInfo();
  LayoutInfo(const LayoutInfo& other);
  LayoutInfo& operator=(const LayoutInfo& other);
  virtual ~LayoutInfo();

  // Each false without a note.
  bool IsAdornment() const;
  bool IsSeparator() const;
  bool IsContainer() const;
  bool IsSelected() const;
  // The note's "Badge" is a non-empty string.
  bool HasBadge() const;

  // The frame with the title: a note drawn without a title keeps an empty
  // title rectangle wherever it was last cleared, which is no place of its own.
  SRect FrameAndTitle() const;

  // Back to a new record's defaults, keeping the note and the expanded flag.
  void ResetKeepingNote();

  // Records alive now (diagnostics).
  static int LiveCount();

  Node* note = nullptr;
  SRect frame;
  // Written by the drawing policy while it measures or draws the note.
  mutable SRect titleRect;
  int arrowSize = 4;
  bool visible = false;
  bool inside = false;
  bool expanded = true;
  bool spare = false;
  bool used = false;
  bool alignLeft = false;
  bool alignTop = false;
  int band = 0;
  int bandHandle = 0;
  bool timeline = false;
  bool linksAllowed = true;
  double x = 0;
  double y = 0;
  double width = 2;
  double height = 1;
  mutable int textSize = 0;
  // The cached font of the drawn name; shared by copies of the record.
  std::shared_ptr<SFont> textStyle;
  double layoutScale = 0;
  double spare1 = 0;
  double spare2 = 0;
  SPoint sparePoint;
  bool inNeighborhood = true;
  mutable int titleOffset = 0;
  int spareInt = 0;
  mutable SRect hoverRect;
  // As the drawing policy measured it at the last layout (its shadow, border,
  // handles, badge and widgets); a record never measured is given a wide one.
  Overhang overhang;

 private:
  static int live_;
};

// The command policies of the map-like windows: the map's (paging the pane,
// going up with an animation, the pane's order of notes, Select All), the
// outline's and chart's (going up and down the expanded rows, Home and End),
// the treemap's and timeline's (going inside without checks), and the link
// window's, whose arrow keys do nothing.
#pragma once

#include "views/CommandPolicy.h"

class MapPane;

class MapCommandPolicy : public CommandPolicy {
 public:
  using CommandPolicy::CommandPolicy;

  void SelectAll() override;
  // Scrolls the pane by its height less 32 pixels.
  void PageUp() override;
  void PageDown() override;
  void GoUp() override;
  void GoNext() override;
  void GoPrevious() override;
  Node* PreviousNode(Node* note) override;
  Node* NextNode(Node* note) override;

 protected:
  void EnactGoInside(Node* note) override;
  // The view's map pane; null without one.
  MapPane* Pane() const;

 private:
  void Page(int direction);
};

class HMapCommandPolicy : public MapCommandPolicy {
 public:
  using MapCommandPolicy::MapCommandPolicy;

  void GoUp() override;
  void GoDown() override;
  void GoHome() override;
  void GoEnd() override;

 protected:
  // Hierarchical views do not animate going inside.
  void EnactGoInside(Node* note) override {}
};

class TreemapCommandPolicy : public HMapCommandPolicy {
 public:
  using HMapCommandPolicy::HMapCommandPolicy;

  void GoInside(Node* note) override;
};

class TimelineCommandPolicy : public HMapCommandPolicy {
 public:
  using HMapCommandPolicy::HMapCommandPolicy;

  // Only a note with children has a timeline of its own.
  void GoInside(Node* note) override;
  void GoUp() override { CommandPolicy::GoUp(); }
};

class LinkViewCommandPolicy : public CommandPolicy {
 public:
  using CommandPolicy::CommandPolicy;

  void GoLeft() override {}
  void GoRight() override {}
  void GoUp() override {}
  void GoDown() override {}
};

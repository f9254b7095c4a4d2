// An adornment: a note that serves as a background area of a map, a coloured
// rectangle that may show a picture, on which ordinary notes lie. Notes lie on
// it by position, not by the tree: they are its siblings and overlap it. An
// adornment may carry an "OnAdd" action for the notes put onto it, and it may be
// smart: with an "AgentQuery" and an "AgentPriority" of 0 or more, its
// container's idle pass pulls the matching siblings onto it and pushes the
// others off, and then the adornment arranges the notes lying on it in rows
// (AdornmentValet).
//
// An adornment has no links, aliases, children or export of its own.
#pragma once

#include <memory>
#include <string>

#include "model/notes/CNode.h"
#include "model/content/Picture.h"

class AdornmentSettings;

class Adornment : public CNode {
 public:
  // A new adornment with an empty name under the parent, after the sibling
  // (null: first), at (x, y), 5 by 5, with the settings written into it, in one
  // batch of notices that tells the adornment changed; started when asked.
  static Adornment* Create(const AdornmentSettings& settings, Node* parent, Node* after, double x,
                           double y, bool start);
  // The same without settings or size.
  static Adornment* Create(Node* parent, Node* after, double x, double y, bool start);

  // The concrete note's constructor; no picture.
  Adornment(const char* name, Node* parent, Node* after, double x, double y);
  // A started copy with a copy of the picture; the copy of an unnamed adornment
  // stays unnamed.
  Adornment(const Adornment& source);
  Adornment& operator=(const Adornment&) = delete;
  ~Adornment() override;

  std::unique_ptr<Node> Clone(bool withLinks) const override;
  // "adornment".
  std::string XMLKind() const override;

  // Keeps a copy of the picture in place of the one it had.
  void ForPicture(const Picture& picture) override;
  // A copy for the caller; null without a picture.
  std::unique_ptr<Picture> GetPicture() const override;

  // An adornment runs no smart-adornment pass of its own: false.
  bool Do(NodeVector& changed, bool always) override;
  bool IsAdornment() const override;
  bool CanLink() const override;
  bool CanBeAliased() const override;
  bool CanReceiveChildren() const override;
  bool IsExportable() const override;

  // Runs the adornment's settings dialog and posts the change; nothing for the
  // root or a document that may not be edited.
  void Rename(bool flag) override;
  virtual void Rename();

  // At the end of each smart pass: a smart adornment arranges the notes lying
  // on it.
  void Cleanup() override;

 private:
  std::unique_ptr<Picture> picture_;
};

// The link actions: linkTo(designator[, type]) links the note to each note the
// designator names, linkFrom links each of them to the note, and unlinkTo and
// unlinkFrom remove one such link per designated note. A link is never made
// twice: without a type any visible link between the two counts, with one a
// link whose type name the type matches (as a regular expression; as exact text
// when it is not one). Links are made at once, outside the undo queue. A hidden
// (deleted) note does nothing; a hidden designated note stops the action there.
// A link whose source or destination the note the action acts for may not
// change (ActingFor::MayChange) is neither made nor removed.
// The value is "true", or the empty text when the action stopped.
#pragma once

#include <memory>
#include <string>

#include "language/parser/AAExpression.h"
#include "language/functions/FunctionShapes.h"

class Link;

class AALinkTo : public AAExpression {
 public:
  // The type of links made without a type argument.
  static const char* const kUntitled;

  // arguments: the designator expression, the type expression chained after it.
  explicit AALinkTo(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;

  // The visible link from the source to the destination that the call would
  // make or remove; null when there is none, or before Prepare.
  virtual Link* AlreadyLinked() const;
  // Makes (or, in the unlink forms, removes) the link for the prepared pair.
  virtual void DoIt() const;
  // Sets the source and destination for the designated note.
  virtual void Prepare(Node* context, Node* designated);

 protected:
  void SetEnds(Node* source, Node* destination);
  // Whether what runs for `context` may change both prepared ends.
  bool MayLink(const Node* context) const;
  // Deletes the link AlreadyLinked answers, when there is one.
  void Unlink() const;

 private:
  std::string target_ = "?";
  std::string type_ = "?";
  std::unique_ptr<AAExpression> arguments_;
  Node* source_ = nullptr;
  Node* destination_ = nullptr;
};

class AAUnlinkTo : public AALinkTo {
 public:
  using AALinkTo::AALinkTo;

  void DoIt() const override;
};

class AALinkFrom : public AALinkTo {
 public:
  using AALinkTo::AALinkTo;

  void Prepare(Node* context, Node* designated) override;
};

class AAUnlinkFrom : public AALinkFrom {
 public:
  using AALinkFrom::AALinkFrom;

  void DoIt() const override;
};

// The parse classes.
using LinkToFunction = ChainedFunction<AALinkTo>;
using UnlinkToFunction = ChainedFunction<AAUnlinkTo>;
using LinkFromFunction = ChainedFunction<AALinkFrom>;
using UnlinkFromFunction = ChainedFunction<AAUnlinkFrom>;

// An alias: a second appearance of a note elsewhere in the document. It has its
// own place (parent, position, size) but shows the text and values of the note it
// stands for, its original, and edits made through it change the original. Users
// make aliases with the alias commands, agents for their matches, the document
// reader for the aliases it reads.
//
// Lifetime: every alias registers with its original (CNode::AliasMade) and tells
// it when it goes; an original that is destroyed takes its aliases with it, or
// cuts loose a hidden alias that an edit owns, which then stands for nothing.
#pragma once

#include <cstdint>

#include "model/notes/CNode.h"

class AliasNode : public CNode {
 public:
  // An alias of the note's original under the parent after `after`, at (x, y),
  // listed with the original at once; started when asked. 'asrt' for a null note;
  // null for a hidden note, one that cannot be aliased, the root, or one that is
  // not a concrete note (it could not take its aliases with it).
  static AliasNode* CreateFor(Node* note, Node* parent, Node* after, double x, double y,
                              bool initialize);
  // An alias of the note's original just right of the note, after it; it enters
  // the original's alias list once it has been hidden and shown.
  static AliasNode* CreateFor(Node* note);

  // 'asrt' for an original that is an alias or not a concrete note.
  AliasNode(Node* original, Node* parent, Node* after, double x, double y);
  AliasNode(Node* original, Node* beside);
  AliasNode(const AliasNode&) = delete;
  AliasNode& operator=(const AliasNode&) = delete;
  ~AliasNode() override;

  // Another alias of the same original, just before this one, 0.5 to the right;
  // null once the alias stands for nothing.
  std::unique_ptr<Node> Clone(bool withLinks) const override;

  // The original's text; the alias's own once it stands for nothing.
  Content& GetContent() override;
  const Content& GetContent() const override;
  // Remembers the place when hiding and goes back to it when shown.
  void Hide(bool hide) override;
  int RecursiveWordCount() const override;
  // "Created" and "Modified" are the original's; anything else the alias's own
  // value, else the original's.
  const Value* DoGet(const Attribute* attribute) const override;
  Node* GetPrototype() const override;
  void SetPrototype(Node* prototype, bool copyChildren) override;
  // While forwarding, inheritable values are written to the original.
  void DoSet(const Attribute* attribute, OwnedValue value) override;
  bool Do(NodeVector& changed, bool always) override;
  bool IsAlias() const override;
  bool IsAliasFor(const Node* original) const override;
  // The note it was made for, forwarding or not; null once it stands for nothing.
  const Node* MadeFor() const { return original_; }
  bool CanBeAliased() const override;
  std::uint32_t GetAliasID() const override;
  // The original while forwarding; the alias itself while it is built or once it
  // stands for nothing.
  Node* GetOriginal() override;
  const Node* GetOriginal() const override;
  using CNode::AcceptsDrop;
  bool AcceptsDrop(Node* dropped) const override;
  void CanForward(bool forward) override;
  bool CanForward() const override;
  bool CanReceiveChildren() const override;
  Lynx* GetLynx() const override;

  // The original is being destroyed while an edit keeps this alias hidden: from
  // now on the alias stands for nothing and answers from its own values.
  void LoseOriginal();

 private:
  // The values the alias keeps itself, written before forwarding starts.
  void Build(double x, double y);
  // An alias has no name of its own.
  void Prepare();
  // Back to the place remembered when hidden, when that container is still in
  // the document.
  void PutBack();

  Node* original_;
  Node* hiddenParent_ = nullptr;
  Node* hiddenElder_ = nullptr;
  double hiddenX_ = 0;
  double hiddenY_ = 0;
  bool forwarding_ = false;
};

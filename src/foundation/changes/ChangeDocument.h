// The document's half of change notification: it owns the document's pending
// notices, records them, holds or ignores them as the change guards ask, and
// delivers them to the document's views. The document model derives from it and
// answers what only the document knows: its views, whether it has a root note,
// and how to mark it modified.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/changes/Change.h"
#include "foundation/changes/ChangeHolder.h"

class Changeable;

class ChangeDocument : public ChangeHolder {
 public:
  ChangeDocument();

  // The pending notices; null only once they were released.
  std::shared_ptr<Change> Changes() const { return changes_; }

  // Records a notice for the note (null: the whole document) without delivering.
  void AddChange(const Node* note, ChangeMask mask);
  // Records a notice, then delivers unless notices are held.
  void Changed(const Node* note, ChangeMask mask);
  // Merges a set of notices, then delivers unless held. A whole-document notice
  // in the set is refused with 'asrt'.
  void Changed(const Change& other);
  // Delivers the pending notices to the views unless they are held or ignored.
  // A document that keeps more in step with its notes first does that. What
  // the document and its views do then is no part of the edits told
  // (DocumentEdits::Reaction).
  virtual void DoChanges();

  bool AccumulatingChanges() const override;
  // Only once the document has a root note: a document still being read neither
  // holds nor delivers through this.
  void AccumulateChanges(bool accumulate) override;
  void HoldChanges(bool hold) override;
  bool IgnoringChanges() const override;
  void IgnoreChanges(bool ignore) override;

  // Whether the document's view manager still lists the view.
  virtual bool HasView(const Changeable* view) const = 0;

  // True while notices are being delivered to the views.
  bool Delivering() const { return deliveries_ > 0; }
  // Work a view must not do while it is being told (closing itself): it runs
  // once the delivery is over, and only while the document still lists the
  // view. Outside a delivery it runs at once.
  void AfterDelivery(const Changeable* view, std::function<void()> work);

 protected:
  // Disables, clears and lets go of the notices, so that nothing is recorded or
  // delivered any more (a document being destroyed).
  void ReleaseChanges();
  // Marks the document modified, or saved.
  virtual void SetModified(bool modified) = 0;

 private:
  // A copy of the list of the document's open views, in the view manager's order.
  virtual std::vector<Changeable*> Changeables() const = 0;
  virtual bool HasRoot() const = 0;

  // Runs the work put off by the views, in the order it was put off.
  void RunDeferred();

  std::shared_ptr<Change> changes_;
  int deliveries_ = 0;
  std::vector<std::pair<const Changeable*, std::function<void()>>> deferred_;
};

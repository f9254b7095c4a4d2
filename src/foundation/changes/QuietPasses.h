// Tells idle work that walks the documents pass after pass (agents, rules) when
// it may rest. A whole pass in which no document changed (DocumentEdits), no
// step read outside them (OutsideReadings: the clock, a random draw, a
// command, a file) and none put off work it owes (an agent skipping a scan at
// its priority) leaves nothing for the next pass to find: the work rests until
// a document changes. Any other pass keeps the schedule.
//
// The work is finding something while its own steps edit the documents (an
// agent gathering aliases), and in the pass after one that did, the first pass
// and the first after a rest: it may hurry. A pass kept only by outside
// readings, work owed or others' edits finds nothing of its own.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/changes/OutsideReadings.h"

class QuietPasses {
 public:
  // Where a pass starts, which is where the last one ended: after a quiet
  // pass the work rests from here.
  void StartPass();
  // Whether a quiet pass ended and no document has changed since.
  bool IsResting() const;
  // The next pass is a whole one before any rest.
  void Reset();
  // Whether the present pass or the one before it is finding something, as
  // above; false while resting.
  bool IsFinding() const;

  // A step of the present pass, on this thread, put off work it owes to a
  // later pass.
  static void Owe();

  // Runs one step of the present pass, noting whether it read outside or put
  // work off.
  template <typename Work>
  void Step(Work&& work) {
    const std::uint64_t readings = OutsideReadings::Count();
    const std::uint64_t owed = Owed();
    const std::uint64_t edits = Edits();
    work();
    if (OutsideReadings::Count() != readings || Owed() != owed) notQuiet_ = true;
    if (Edits() != edits) stepsEdited_ = true;
  }

 private:
  static std::uint64_t Owed();
  static std::uint64_t Edits();

  // The count of document edits where the present pass started, and where the
  // rest began while resting.
  std::uint64_t passStart_ = 0;
  bool passStarted_ = false;
  // A step read outside or put work off: the pass is not quiet.
  bool notQuiet_ = false;
  // A step of the present pass edited a document; the last pass was finding.
  bool stepsEdited_ = false;
  bool lastFinding_ = true;
  std::optional<std::uint64_t> restingAt_;
};

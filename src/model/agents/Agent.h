// An agent: a note holding a standing query ("AgentQuery"). Each scan tests every
// note of the document against the query and keeps, as the agent's children, one
// alias of each note that matches: aliases of notes that stop matching go, new
// matches get new aliases, then the agent runs its "AgentAction" over them, lays
// them out and sorts them.
//
// Agents do not run by themselves: the document's agent scheduler calls Do in
// idle time, and a scan spreads over many calls, each within the scheduler's
// slice (AgentSlice); the agent keeps where it stopped and says through
// HasBeenDone whether it finished. The new aliases at the end of a scan are made
// slice by slice too (thousands of matches would hold the program for seconds),
// in the order and places one step would give them; clean-up, actions and
// sorting follow the last, in slices of their own, a grid's moves a share per
// slice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/agents/AgentGrid.h"
#include "model/notes/CNode.h"
#include "model/notes/NodeSet.h"

class AAValue;
class Action;

class Agent : public CNode {
 public:
  // The match groups the query produced, by original.
  using MatchGroups = std::map<Node*, std::vector<std::string>>;

  // The spacing of the grid that "CleanupAction" "grid" lays the aliases out in.
  static constexpr double kGridSpacing = 0.5;

  // 'asrt' for a null parent; started (Initialize) when asked.
  static Agent* Create(const char* name, Node* parent, Node* after, double x, double y,
                       bool initialize);

  Agent(const char* name, Node* parent, Node* after, double x, double y);
  // A copy without scan state or compiled query, 0.5 right of the source; it
  // stands for none of the source's aliases.
  Agent(const Agent& source);
  Agent& operator=(const Agent&) = delete;
  ~Agent() override;

  std::unique_ptr<Node> Clone(bool withLinks) const override;
  std::string XMLKind() const override;
  // A new query takes effect when the next scan starts.
  void ChangedQuery() override;
  // One visit of the scheduler: a slice of the scan (the whole scan when forced).
  // True only when a scan ended with aliases added, removed or put in another
  // order; false mid-scan, while skipping and while off.
  bool Do(NodeVector& changed, bool force) override;
  // True when no scan is under way, and while the agent is switched off, so that
  // the scheduler goes on to the other notes.
  bool HasBeenDone() const override;
  // Whether the query holds for the note, or for one of its aliases; the groups
  // the match produced go to `groups`. A query that throws does not hold.
  bool Match(const Node* note, std::vector<std::string>& groups) override;
  bool CanBeAliased() const override;
  // Adornments, and its own aliases being rearranged.
  using CNode::AcceptsDrop;
  bool AcceptsDrop(Node* dropped) const override;
  bool IsAgent() const override;
  // Its children are the aliases it makes.
  bool CanReceiveChildren() const override;
  // Asks for the agent's settings and posts their change.
  void Rename(bool flag) override;
  // The attribute named by "Sort" when valid; otherwise "OutlineOrder".
  Attribute* SortAttribute() const override;

  virtual void Rename();
  virtual bool CleaningUp() const;
  // Whether the query compiled to a usable expression, compiling it once more
  // when not.
  virtual bool IsReady();
  // Compiles the query when its text or case flag changed; whether it did.
  virtual bool Prepare();
  // Makes the alias of a new match after `after`; the alias, or null.
  virtual Node* Add(Node* original, Node* after);
  // Hides the alias and keeps it for Finalize; nothing for null.
  virtual void RemoveAlias(Node* alias);
  virtual bool CanSearch(Node* note) const;
  virtual void PerformActions(MatchGroups& groups);
  // Deletes the hidden aliases that wait for it, unless the user took one out of
  // the agent and showed it.
  virtual void Finalize();
  // Starts a scan; whether the agent needed an update.
  virtual bool PrepareToMatch();
  // Tests one note; whether there is something to do for it.
  virtual bool Examine(Node* note);
  virtual NodeVector AliasesOf(const Node* note) const;
  // Hides the alias, tells its original and destroys it.
  virtual void DeleteNode(Node* alias);

 private:
  void InitializeSelf();
  // "AgentPriority" below 0.
  bool IsOff() const;
  // Whether a document changed since the last finished scan started.
  bool OwesScan() const;
  // The end of a scan: aliases added and removed, clean-up, actions, sorting;
  // whether the aliases or their order changed. A grid is tidied after every
  // scan that found something.
  bool FinishScan(NodeVector& changed, bool force);
  // Brings the aliases in line with the matches of the scan: removes those of
  // notes that stopped matching and lists the new matches to alias (MakeAliases).
  void ApplyMatches();
  // Makes the listed aliases, until the slice's time is spent unless forced
  // (at least one each call), then ends the scan as FinishScan does; false
  // while some wait.
  bool MakeAliases(NodeVector& changed, bool force);
  // Clean-up, actions and sorting once the aliases are made, in a slice of
  // their own; a grid's places take one slice and its moves a share of each
  // slice after it (AgentGrid).
  bool TidyAliases(NodeVector& changed, bool force);
  // Evaluates the query for one note, keeping what stopped it when its work ran out.
  bool Holds(const Node* note, std::vector<std::string>& groups);
  // The sets hold plain pointers: a note that left the document since it was
  // found is dropped before anything reads it.
  void ForgetDepartedMatches();

  NodeSet knownOriginals_;
  NodeSet pendingRemovals_;
  std::string queryText_;
  bool queryCaseSensitive_ = true;
  std::unique_ptr<AAValue> compiledQuery_;
  // Shared with the "AgentAction" value, which may be replaced while a scan is
  // under way.
  std::shared_ptr<Action> agentAction_;
  long skipCounter_ = 0;
  NodeSet previousMatches_;
  NodeSet currentMatches_;
  MatchGroups matchGroups_;
  Node* scanCursor_ = nullptr;
  std::uint32_t sliceStart_ = 0;
  // Whether some slice of the present scan found something to do.
  bool scanFoundWork_ = false;
  // What stopped the query's last evaluations, when their work ran out.
  std::string queryStopped_;
  // The count of document edits where the present scan started, and where
  // the last finished one did: an edit since then is a scan owed.
  std::uint64_t scanFrom_ = 0;
  std::optional<std::uint64_t> scannedFrom_;
  // The originals still to alias at the end of the scan, in order; the alias
  // the next goes after; whether the scan added or removed aliases so far.
  std::vector<Node*> aliasesToMake_;
  std::size_t nextToMake_ = 0;
  Node* lastMade_ = nullptr;
  bool makingAliases_ = false;
  bool aliasesChanged_ = false;
  AgentGrid grid_;
};

/*
 * Runs the rules of a document's notes in passes that can be broken off and resumed. RunAll starts
 * a fresh pass under a time limit, and Run(n) carries on from the note in current_ in short
 * slices. Both move through Next, which finds the next note with a valid rule and leaves current_
 * null when the pass is over. A note that is going away has to be given to Remove first, or
 * current_ could still point at it.
 */
#include "document/RuleManager.h"

#include "document/HypertextDoc.h"
#include "foundation/changes/StChanges.h"
#include "foundation/time/STime.h"
#include "model/agents/Action.h"
#include "model/attributes/Attribute.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

RuleManager::RuleManager(HypertextDoc* document) : document_(document) {}

void RuleManager::RunAll() {
  Hypertext* model = document_->GetHypertext();
  if (model == nullptr) return;
  StHoldChanges hold(model);
  current_ = nullptr;
  passes_.Reset();
  // A read or a repair may have made the attributes anew since the last pass.
  rule_ = nullptr;
  const std::uint32_t start = STime::Ticks();
  while (Node* note = Next()) {
    RunFor(note);
    // Tested after the rule has run, so a slow rule is not cut short; current_ stays put, and the
    // next Run goes on after it.
    if (STime::Ticks() - start >= kOpeningTicks) return;
  }
}

void RuleManager::Run() {
  const bool inPass = current_ != nullptr;
  if (!inPass) {
    passes_.StartPass();
    if (IsResting()) return;
  }
  Next();
  if (inPass && current_ == nullptr) FinishScan();
  if (current_ != nullptr) passes_.Step([this] { RunFor(current_); });
}

void RuleManager::Run(int n) {
  Hypertext* model = document_->GetHypertext();
  if (model == nullptr || IsResting()) return;
  StHoldChanges hold(model);
  rule_ = nullptr;
  const std::uint32_t start = STime::Ticks();
  for (int i = 0; i < n; ++i) {
    Run();
    if (current_ == nullptr || STime::Ticks() - start >= kSliceTicks) break;
  }
}

void RuleManager::Remove(Node* note) {
  if (note != current_) return;
  current_ = nullptr;
  passes_.Reset();
}

void RuleManager::Cleanup() {
  rule_ = nullptr;
  passes_.Reset();
}

void RuleManager::RunFor(Node* note) {
  if (note != nullptr) note->RunRule();
}

Action* RuleManager::GetRule(const Node* note) {
  if (note == nullptr) return nullptr;
  if (rule_ == nullptr) {
    if (Hypertext* model = document_->GetHypertext()) rule_ = model->GetAttribute("Rule");
  }
  // Falls back to looking the attribute up by name while the kept pointer is missing or no longer
  // valid.
  const bool named = rule_ == nullptr || !rule_->IsValid();
  // A note without rule text has no rule, though its empty text compiles.
  if ((named ? note->GetString("Rule") : note->GetString(rule_)).empty()) return nullptr;
  return named ? note->GetAction("Rule") : note->GetAction(rule_);
}

bool RuleManager::MayHaveRules() {
  if (rule_ == nullptr) {
    if (Hypertext* model = document_->GetHypertext()) rule_ = model->GetAttribute("Rule");
  }
  // Without a usable attribute the answer is unknown, and true is the one that skips no rule.
  if (rule_ == nullptr || !rule_->IsValid()) return true;
  return rule_->EverHeld() || !rule_->GetDefaultValueAsString().empty();
}

Node* RuleManager::Next() {
  Hypertext* model = document_->GetHypertext();
  if (model == nullptr || !MayHaveRules()) return current_ = nullptr;
  if (current_ == nullptr) current_ = model->Root();
  // Advances before testing, so a pass that starts at the root does not return the root itself.
  while (current_ != nullptr && (current_ = current_->Next()) != nullptr) {
    if (current_->IsAlias() || current_->IsHidden()) continue;
    const Action* rule = GetRule(current_);
    if (rule != nullptr && rule->IsValid()) return current_;
  }
  return nullptr;
}

void RuleManager::FinishScan() {
  const std::uint32_t now = STime::Ticks();
  // lastPassEnd_ moves only when a notice is sent, so short passes in a row are announced at most
  // once per kNoticeTicks.
  if (now - lastPassEnd_ < kNoticeTicks) return;
  lastPassEnd_ = now;
  document_->RulesHaveBeenUpdated();
}

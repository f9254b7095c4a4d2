// A note's AppleScript, a heritage of the earlier product, whose notes ran a script
// when they were read. The policy owns the script and runs it only for a document
// that allows scripts; a script that cannot run is ignored.
#pragma once

#include <memory>

#include "model/content/Bytes.h"
#include "model/content/CAppleScript.h"

class Node;

class ScriptingPolicy {
 public:
  explicit ScriptingPolicy(Node* note) : note_(note) {}

  bool HasScript() const { return script_ != nullptr; }
  // Takes the script over, freeing the one it replaces; null clears it.
  void SetScript(std::unique_ptr<CAppleScript> script) { script_ = std::move(script); }
  // Runs the script when the note's document allows scripts; never throws.
  void PlayScript();
  // The script's bytes; null without a script.
  const Bytes* GetScript() const { return script_ ? &script_->GetScript() : nullptr; }

 private:
  Node* note_;
  std::unique_ptr<CAppleScript> script_;
};

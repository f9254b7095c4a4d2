#include "model/content/ScriptingPolicy.h"

#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

void ScriptingPolicy::PlayScript() {
  const Hypertext* document = note_ == nullptr ? nullptr : note_->GetHypertext();
  if (script_ == nullptr || document == nullptr || !document->AllowScripts()) return;
  try {
    script_->Execute();
  } catch (const Failure&) {
    // A script that fails is ignored: reading a note never stops at its script.
  }
}

/*
 * Tests a note's depth by climbing from its father and lowering the wanted depth at each step.
 * When the designated note or, without one, the root is met, the depth left must be exactly 0.
 */
#include "language/functions/AAIndented.h"

#include "model/notes/HTPath.h"
#include "model/notes/Node.h"

AAIndented::AAIndented(std::unique_ptr<AAExpression> arguments)
    : AAUnaryOperator("indented", std::move(arguments)) {}

std::string AAIndented::Value(Node* note, Groups& groups) {
  AAExpression* depthArgument = GetArgument();
  if (note == nullptr || note->IsHidden() || note->IsRoot() || depthArgument == nullptr) return {};
  int depth = depthArgument->GetNum(note, groups);
  // Null: the root of the outline.
  const Node* reference = nullptr;
  if (AAExpression* designator = depthArgument->GetNextArgument()) {
    reference = HTPath(designator->Value(note, groups), false).Get(note);
    // For indented(1, d), a child of d meets d with depth 0 and holds; a grandchild meets it with
    // -1 and fails.
    if (reference != nullptr) --depth;
  }
  for (const Node* ancestor = note->Father(); ancestor != nullptr;
       ancestor = ancestor->Father(), --depth) {
    if (ancestor == reference || (reference == nullptr && ancestor->IsRoot())) {
      return depth == 0 ? kTrue : kFalse;
    }
    // Comes after the match above, so that a designated root is still recognised.
    if (ancestor->IsRoot() || depth < 0) return {};
  }
  return {};
}

#include "export/templates/MarkupNodeRelative.h"

bool MarkupNodeRelative::Eval(const Node* note, const ExportTemplate* context) const {
  return GetNode(note, context, false) != nullptr;
}

const Node* MarkupNodeRelative::GetNode(const Node* note, const ExportTemplate* context,
                                        bool mustExist) const {
  if (note == nullptr || argumentList_.empty() || arguments_.empty()) return note;
  return GetNodeNamed(note, argumentList_[0], context, mustExist);
}

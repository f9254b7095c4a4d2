/*
 * One text is written to each note on redo, and the text each note showed beforehand is written on
 * undo. Both go through Write, so the two words that mean removal count in either direction. The
 * old texts are read in the constructor, which must therefore run before the notes change. The
 * classes at the end only choose an attribute name and a description index.
 */
#include "actions/edits/bundles/BundleAttributeAction.h"

#include "model/notes/Node.h"

namespace {

// The match is exact, so "Normal" with a capital is stored as an ordinary value.
bool MeansInherited(const std::string& text) {
  return text == "normal" || text == "inherited";
}

}  // namespace

BundleAttributeAction::BundleAttributeAction(const NodeVector& notes, const std::string& attribute,
                                             const std::string& value)
    : BundleAttributeAction(notes, kAttribute, attribute, value) {}

BundleAttributeAction::BundleAttributeAction(const NodeVector& notes, std::int16_t descriptionIndex,
                                             const std::string& attribute, const std::string& value)
    : NodeBundleAction(notes, descriptionIndex, false, false),
      attribute_(attribute),
      value_(value) {
  for (Node* note : Notes()) {
    // Keyed by the notes from Notes(), not by the constructor's argument, since aliases stand for
    // their originals there.
    if (note != nullptr) records_.emplace(note, note->GetString(attribute_));
  }
}

void BundleAttributeAction::Write(Node* note, const std::string& text) const {
  if (MeansInherited(text)) {
    // With value_ "inherited" and a recorded "red", redo removes the note's own value here and
    // undo sets "red" below.
    note->Remove(attribute_);
  } else {
    note->Set(attribute_, text);
  }
}

void BundleAttributeAction::DoOne(Node* note) {
  if (note != nullptr) Write(note, value_);
}

void BundleAttributeAction::UndoOne(Node* note) {
  const auto record = records_.find(note);
  // Null was given no record, so it is passed over here too.
  if (record != records_.end()) Write(note, record->second);
}

BundleColorAction::BundleColorAction(const NodeVector& notes, const std::string& value)
    : BundleAttributeAction(notes, kColor, "Color", value) {}

BundleBorderColorAction::BundleBorderColorAction(const NodeVector& notes, const std::string& value)
    : BundleAttributeAction(notes, kBorderColor, "BorderColor", value) {}

BundleBorderStyleAction::BundleBorderStyleAction(const NodeVector& notes, const std::string& value)
    : BundleAttributeAction(notes, kBorderStyle, "BorderBevel", value) {}

BundlePatternStyleAction::BundlePatternStyleAction(const NodeVector& notes,
                                                   const std::string& value)
    : BundleAttributeAction(notes, kPattern, "Pattern", value) {}

BundleBadgeAction::BundleBadgeAction(const NodeVector& notes, const std::string& value)
    : BundleAttributeAction(notes, kBadge, "Badge", value) {}

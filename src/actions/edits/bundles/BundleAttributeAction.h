// Setting one attribute to one value on every note of a set, as one undoable
// edit; "normal" or "inherited" removes the note's own value so that the
// inherited one shows. Each note's value as it showed it is recorded when the
// edit is built and written back on undo, as the note's own value even where
// it was inherited. Aliases stand for their originals. The named subclasses
// fix the attribute and the menu text of the map's appearance commands.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "actions/edits/bundles/NodeBundleAction.h"

class BundleAttributeAction : public NodeBundleAction {
 public:
  BundleAttributeAction(const NodeVector& notes, const std::string& attribute,
                        const std::string& value);
  BundleAttributeAction(const NodeVector& notes, std::int16_t descriptionIndex,
                        const std::string& attribute, const std::string& value);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  // Sets the text, or removes the note's own value for "normal" and "inherited".
  void Write(Node* note, const std::string& text) const;

  std::string attribute_;
  std::string value_;
  std::unordered_map<const Node*, std::string> records_;
};

// "Color".
class BundleColorAction : public BundleAttributeAction {
 public:
  BundleColorAction(const NodeVector& notes, const std::string& value);
};

// "BorderColor".
class BundleBorderColorAction : public BundleAttributeAction {
 public:
  BundleBorderColorAction(const NodeVector& notes, const std::string& value);
};

// "BorderBevel".
class BundleBorderStyleAction : public BundleAttributeAction {
 public:
  BundleBorderStyleAction(const NodeVector& notes, const std::string& value);
};

// "Pattern".
class BundlePatternStyleAction : public BundleAttributeAction {
 public:
  BundlePatternStyleAction(const NodeVector& notes, const std::string& value);
};

// "Badge".
class BundleBadgeAction : public BundleAttributeAction {
 public:
  BundleBadgeAction(const NodeVector& notes, const std::string& value);
};

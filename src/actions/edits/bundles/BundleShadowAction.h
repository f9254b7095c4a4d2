// Setting the shadow of every note of a set ("Shadow", "ShadowDistance",
// "ShadowBlur"), as one undoable edit; a shadow turned off still takes the
// distance and blur given. Undo gives each note back the three values it
// showed, as its own values.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "actions/edits/bundles/NodeBundleAction.h"

class BundleShadowAction : public NodeBundleAction {
 public:
  BundleShadowAction(const NodeVector& notes, bool shadow, std::int32_t distance,
                     std::int32_t blur);

 protected:
  void DoOne(Node* note) override;
  void UndoOne(Node* note) override;

 private:
  struct Shadow {
    bool on;
    long distance;
    long blur;
  };
  static void SetShadow(Node* note, const Shadow& shadow);

  Shadow shadow_;
  std::unordered_map<const Node*, Shadow> records_;
};

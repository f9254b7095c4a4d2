/*
 * Takes over the comparison and refuses a null one, because calling the comparator dereferences it
 * unchecked.
 */
#include "foundation/text/TreeComparator.h"

#include "foundation/core/Failure.h"

TreeComparator::TreeComparator(std::unique_ptr<TreeComparison> comparison)
    : comparison_(std::move(comparison)) {
  ThrowIfNot(comparison_ != nullptr, "a tree comparator needs a comparison");
}

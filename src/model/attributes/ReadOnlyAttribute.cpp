/*
 * Discards a write; the value taken by parameter ends with it.
 */
#include "model/attributes/ReadOnlyAttribute.h"

void ReadOnlyAttribute::Set(Node* note, OwnedValue value) const {}

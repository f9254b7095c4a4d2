#include "model/attributes/ReadOnlyAttribute.h"

void ReadOnlyAttribute::Set(Node* note, const Value* value) const {
  Value::Release(value);
}

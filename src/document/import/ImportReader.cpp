#include "document/import/ImportReader.h"

#include "foundation/core/Failure.h"

void ImportReader::Refuse(const std::string& reason) {
  problem_ = reason;
  throw Failure::Code(kNilPointer, reason);
}

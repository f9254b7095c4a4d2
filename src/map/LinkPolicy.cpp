/*
 * Sends a record to the routing method for its kind and leaves a record of another kind unrouted.
 */
#include "map/LinkPolicy.h"

#include "map/LinkInfo.h"

void LinkPolicy::Layout(LinkInfo& record) {
  switch (record.kind) {
    case LinkInfo::kLink:
      LayoutLink(record);
      break;
    case LinkInfo::kInStub:
      LayoutInStub(record);
      break;
    case LinkInfo::kOutStub:
      LayoutOutStub(record);
      break;
    default:
      break;
  }
}

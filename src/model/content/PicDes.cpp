/*
 * Copies an earlier record field by field into a descriptor, and orders descriptors by position
 * alone, ignoring length, offset and frame.
 */
#include "model/content/PicDes.h"

#include "model/records/QnsPicDes.h"

PicDes::PicDes(const QnsPicDes& record)
    : length(record.length),
      offset(record.offset),
      position(record.position),
      frame(record.frame) {}

int PicturePositionComparator::Compare(const PicDes& a, const PicDes& b) const {
  if (a.position > b.position) return 1;
  if (a.position < b.position) return -1;
  return 0;
}

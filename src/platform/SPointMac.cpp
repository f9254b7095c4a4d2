/*
 * Converts between screen and port coordinates by subtracting or adding the current port's global
 * origin, so each result depends on which port is current.
 */
#include "platform/SPointMac.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/Port.h"

SPoint SPointMac::GetMouse() {
  if (QGuiApplication::instance() == nullptr) return SPoint();
  QPoint global = QCursor::pos();
  return SPoint(global.x(), global.y()) - Port::Current().GlobalOrigin();
}

SPoint SPointMac::LocalToGlobal(const SPoint* point) {
  return *point + Port::Current().GlobalOrigin();
}

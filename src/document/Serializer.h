// A visitor over the fields of notes and links as the base model's record
// scrap carries them: one operation per kind of field, each doing nothing
// here. The scrap's writer and reader derive from it; the constants are the
// texts the scrap uses for record brackets and field types.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "model/content/Bytes.h"

class Linked;
class Node;

class Serializer {
 public:
  static constexpr const char* kBeginBracket = " [ ";
  static constexpr const char* kEndBracket = " ] ";
  static constexpr const char* kNodeKind = "Node ";
  static constexpr const char* kLinkKind = "Link ";
  static constexpr const char* kHandleType = "handle ";
  static constexpr const char* kStringType = "string ";
  static constexpr const char* kSInt32Type = "long ";
  static constexpr const char* kDoubleType = "double ";
  static constexpr const char* kRectType = "rect ";
  static constexpr const char* kColorType = "color ";
  static constexpr const char* kObjectType = "id  ";
  static constexpr const char* kExternalNodeType = "external_node ";
  static constexpr const char* kPropertyListType = "plist ";

  virtual ~Serializer() = default;

  virtual void ForNode(const Node* note, unsigned long number) {}
  virtual void ForString(const char* name, const std::string& value) {}
  // A field naming a note of the scrap by its number.
  virtual void ForObject(const char* name, const char* kind, const Node* note) {}
  virtual void ForObjectRef(const char* name, const char* kind, unsigned long number) {}
  // A block; null for none.
  virtual void For(const char* name, const Bytes* handle) {}
  virtual void ForRect(const char* name, const SRect& rect) {}
  virtual void For(const char* name, const RGBColor& color) {}
  virtual void For(const char* name, double value) {}
  virtual void For(const char* name, long value) {}
  // A field naming a note outside the scrap by its identity.
  virtual void For(const char* name, const Linked* end) {}
};

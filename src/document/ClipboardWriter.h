// The base model's record scrap of a note: the note, the notes below it and
// the links that leave them, as records of typed fields, every number most
// significant byte first. Notes are numbered from 1 in tree order; a link end
// outside the scrap is named by its identity instead.
#pragma once

#include <map>

#include "document/Serializer.h"

class Link;

class ClipboardWriter : public Serializer {
 public:
  // Writes the scrap of the note at once.
  explicit ClipboardWriter(const Node* note);

  // The scrap's bytes, which leave the writer.
  Bytes Get() { return std::move(out_); }

  void ForNode(const Node* note, unsigned long number) override;
  void ForString(const char* name, const std::string& value) override;
  void ForObject(const char* name, const char* kind, const Node* note) override;
  void ForObjectRef(const char* name, const char* kind, unsigned long number) override;
  void For(const char* name, const Bytes* handle) override;
  void ForRect(const char* name, const SRect& rect) override;
  void For(const char* name, const RGBColor& color) override;
  void For(const char* name, double value) override;
  void For(const char* name, long value) override;
  void For(const char* name, const Linked* end) override;

  void Serialize(const Node* note);
  void ForLink(const Link* link);
  // The note's own values by attribute name, as text.
  void ForProperties(const char* name, const Node* note);
  // The end is one of the numbered notes.
  bool IsExported(const Linked* end) const;
  bool IsInternalLink(const Link* link) const;
  bool IsOutboundLink(const Link* link) const;
  bool IsInboundLink(const Link* link) const;

 private:
  void Item(const std::string& text);
  void Long(std::int32_t value);
  void Field(const char* name, const char* type);
  // The end's own number; 0 when it is not in the scrap.
  unsigned long NumberOf(const Linked* end) const;

  Bytes out_;
  std::map<const Linked*, unsigned long> numbers_;
};

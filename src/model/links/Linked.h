// A link end: what a link knows of the note at either of its ends. Links refer to
// their ends through this interface, so every list of the links that touch a note
// is asked for with the note's Linked part.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/changes/ChangeKinds.h"

class Attribute;
class Hypertext;

class Linked {
 public:
  virtual ~Linked() = default;

  virtual bool IsHidden() const = 0;
  virtual void Hide(bool hide) = 0;
  // Sets the named attribute from its text form.
  virtual void Set(const std::string& name, const std::string& text) = 0;
  // The note's number within its document.
  virtual std::uint64_t GetQuennscapeID() const = 0;
  virtual std::string Creator() const = 0;
  virtual std::string Name() const = 0;
  virtual void Changed(ChangeMask mask) = 0;
  // Raises the change facets of the attribute.
  virtual void Changed(const Attribute* attribute) = 0;
  // The link end of the note that this one stands for.
  virtual Linked* GetOriginal() = 0;
  virtual const Linked* GetOriginal() const = 0;
  virtual bool IsDestinationOfWebLink() const = 0;
  virtual Hypertext* GetHypertext() const = 0;
  virtual bool CanEdit() const = 0;
  virtual bool CanLink() const = 0;
};

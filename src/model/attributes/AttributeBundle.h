// A list of attribute definitions, in the order they were added; it owns none of
// them.
#pragma once

#include <cstddef>
#include <vector>

class Attribute;

class AttributeBundle {
 public:
  using const_iterator = std::vector<Attribute*>::const_iterator;

  AttributeBundle() = default;
  virtual ~AttributeBundle() = default;
  AttributeBundle(const AttributeBundle&) = default;
  AttributeBundle& operator=(const AttributeBundle&) = default;

  // Both append.
  virtual void Add(Attribute* attribute) { attributes_.push_back(attribute); }
  virtual void AddItem(Attribute* attribute) { Add(attribute); }
  virtual const_iterator begin() const { return attributes_.begin(); }
  virtual const_iterator end() const { return attributes_.end(); }
  virtual void clear() { attributes_.clear(); }
  virtual std::size_t size() const { return attributes_.size(); }

 private:
  std::vector<Attribute*> attributes_;
};

// A reading path: the notes joined by the links of one name, in reading
// order. The empty name stands for the path of the links that have none,
// shown as "<untitled>".
#pragma once

#include <string>

#include "model/links/LinkPath.h"
#include "model/notes/NodeVector.h"

class Hypertext;

class Path : public LinkPath {
 public:
  static const std::string untitled;

  explicit Path(const std::string& name) : name_(name) {}

  // The name; "<untitled>" for the unnamed path.
  virtual std::string Name() const;
  // The name as stored, empty for the unnamed path.
  virtual std::string ActualName() const { return name_; }
  // "<untitled>" stores the empty name.
  virtual void SetName(const std::string& name);
  bool IsNamed(const std::string& linkName) const override;
  // Replaces the vector's contents with the path's notes in reading order.
  virtual void NodesOnPath(Hypertext* document, NodeVector& notes) const;

 private:
  std::string name_;
};

// Links for model tests: a link whose hidden state, anchors, frame, CSS class and
// style the test sets directly (it belongs to no document, so nothing owns or
// lists it), and an exporter's link path that takes one name.
#pragma once

#include <string>
#include <utility>

#include "model/links/Link.h"
#include "model/links/LinkPath.h"
#include "model/notes/Node.h"

// Answers link queries straight from public fields, so assigning a field and calling its setter
// have the same effect. Whether the link is text, graphic or plain is not stored but worked out on
// each call from the source anchor and frame, so changing those reclassifies it. The path class is
// independent and only compares names.
class FakeLink : public Link {
 public:
  FakeLink(Node* from, Node* to, std::string type = {})
      : Link(nullptr, std::move(type), {}, from, to) {}

  bool hidden = false;
  std::string cssClass;
  LinkStyle style;
  SRect frame{-1, -1, -1, -1};
  std::int32_t sourceStart = -1;
  std::int32_t sourceLength = 0;
  std::int32_t destStart = -1;
  std::int32_t destLength = 0;

  // Always null, whichever note is passed.
  std::unique_ptr<Link> Clone(Node* note) const override { return nullptr; }
  bool IsHidden() const override { return hidden; }
  bool IsTextLink() const override { return sourceStart >= 0; }
  // A frame alone is not enough: while sourceStart is -1 this stays false.
  bool IsGraphicLink() const override { return IsTextLink() && frame.Right() >= 0; }
  // Looks only at the length, so sourceStart 4 with length 0 is both text and plain.
  bool IsPlainLink() const override { return sourceLength == 0; }
  std::string GetCSSClass() const override { return cssClass; }
  void SetCSSClass(const std::string& text) override { cssClass = text; }
  LinkStyle GetStyle() const override { return style; }
  void SetStyle(const LinkStyle& linkStyle) override { style = linkStyle; }
  std::int32_t GetSourceStart() const override { return sourceStart; }
  std::int32_t GetSourceLength() const override { return sourceLength; }
  std::int32_t GetDestStart() const override { return destStart; }
  std::int32_t GetDestLength() const override { return destLength; }
  void SetSourceStart(std::int32_t start) override { sourceStart = start; }
  void SetSourceLength(std::int32_t length) override { sourceLength = length; }
  // Measures from the current start, so set that first: start 10, end 15 stores 5. Moving the
  // start later keeps the length.
  void SetSourceEnd(std::int64_t end) override {
    sourceLength = static_cast<std::int32_t>(end - sourceStart);
  }
  void SetDestStart(std::int32_t start) override { destStart = start; }
  // With destStart still -1, an end of 5 stores 6.
  void SetDestEnd(std::int64_t end) override {
    destLength = static_cast<std::int32_t>(end - destStart);
  }
  void SetDestLength(std::int32_t length) override { destLength = length; }
  SRect GetGraphicRect() const override { return frame; }
  void SetGraphicRect(const SRect& rect) override { frame = rect; }
};

class FakeLinkPath : public LinkPath {
 public:
  explicit FakeLinkPath(std::string name) : name_(std::move(name)) {}
  // An empty name matches both "" and "<untitled>".
  bool IsNamed(const std::string& linkName) const override {
    return linkName == name_ || (linkName == "<untitled>" && name_.empty());
  }

 private:
  std::string name_;
};

// Links for model tests: a link whose every answer is a field, a link manager over
// a list of such links, and an exporter's link path that takes one name.
#pragma once

#include <string>
#include <vector>

#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkPath.h"
#include "model/Node.h"

// Tests set the public fields and the overrides hand them back unchanged. The setters write to the
// same fields, so a test can also see what the code under test stored.
class FakeLink : public Link {
 public:
  // Both ends are only pointed to; the notes must outlive the link.
  FakeLink(Node* from, Node* to, std::string type = {})
      : name(std::move(type)), from_(from), to_(to) {}

  bool hidden = false;
  std::string name;
  std::string guard;
  std::string url;
  std::string target;
  std::string title;
  std::string cssClass;
  LinkStyle style;
  SRect frame{-1, -1, -1, -1};
  // This field alone decides the kind of link. Below 0, as by default, it is a plain link; from 0
  // on it is a text link, so a link at the very first character counts as text.
  std::int32_t sourceStart = -1;
  std::int32_t sourceLength = 0;
  std::int32_t destStart = -1;
  std::int32_t destLength = 0;

  Linked* Source() const override { return from_; }
  Linked* Dest() const override { return to_; }
  Node* SourceNode() const override { return from_; }
  bool IsHidden() const override { return hidden; }
  bool IsPlainLink() const override { return sourceStart < 0; }
  bool IsTextLink() const override { return sourceStart >= 0; }
  std::string Name() const override { return name; }
  std::string Guard() const override { return guard; }
  std::string URL() const override { return url; }
  std::string Target() const override { return target; }
  std::string Title() const override { return title; }
  std::string GetCSSClass() const override { return cssClass; }
  LinkStyle GetStyle() const override { return style; }
  SRect GetGraphicRect() const override { return frame; }
  std::int32_t GetSourceStart() const override { return sourceStart; }
  std::int32_t GetSourceLength() const override { return sourceLength; }
  std::int32_t GetDestStart() const override { return destStart; }
  std::int32_t GetDestLength() const override { return destLength; }
  void SetSourceStart(std::int32_t start) override { sourceStart = start; }
  void SetSourceLength(std::int32_t length) override { sourceLength = length; }
  void SetDestStart(std::int32_t start) override { destStart = start; }
  void SetDestLength(std::int32_t length) override { destLength = length; }
  // An end that is not a Node, or null, leaves the link without a source. The destination can be
  // given only at construction.
  void SetSource(Linked* end) override { from_ = dynamic_cast<Node*>(end); }
  // Gives no copy, so code that clones links gets null from this fake.
  Link* Clone(Node* note) const override { return nullptr; }

 private:
  Node* from_;
  Node* to_;
};

class FakeLinkManager : public LinkManager {
 public:
  // The test fills this list itself; every answer below is worked out from it.
  LinkBundle links;

  // The caller's everyLink is ignored here and in the two methods below: true is passed on, so the
  // answer is the same whichever way it is asked.
  LinkBundle ListLinks(const Linked* end, bool everyLink) const override {
    return links.ListLinks(end, true);
  }
  LinkBundle ListLinksFrom(const Linked* end, bool everyLink) const override {
    return links.ListLinksFrom(end, true);
  }
  LinkBundle ListLinksTo(const Linked* end, bool everyLink) const override {
    return links.ListLinksTo(end, true);
  }
  std::size_t size() const override { return links.size(); }
  // IndexOf answers with a position inside the list only for a link that is there, so any other
  // result means absent. Null is turned down before the search.
  bool Has(const Link* link) const override {
    return link != nullptr && links.IndexOf(link) < links.size();
  }
  // Works through the list in order, so hidden links keep their relative order.
  LinkBundle HiddenLinks() const override {
    LinkBundle hidden;
    for (Link* link : links) {
      if (link->IsHidden()) hidden.push_back(link);
    }
    return hidden;
  }
};

class FakeLinkPath : public LinkPath {
 public:
  explicit FakeLinkPath(std::string name) : name_(std::move(name)) {}
  // Names must match exactly. A path made with an empty name also answers to "<untitled>", so it
  // accepts both "" and that word, while one made with "cites" accepts only "cites".
  bool IsNamed(const std::string& linkName) const override {
    return linkName == name_ || (linkName == "<untitled>" && name_.empty());
  }

 private:
  std::string name_;
};

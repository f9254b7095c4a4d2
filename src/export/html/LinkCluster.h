// The text links of a note whose anchors overlap, exported as one anchor: to
// the page of their one destination, to their web address, or, when they lead
// to several notes, to a page that lists them.
#pragma once

#include <string>
#include <vector>

class ExportTemplate;
class Link;
class Node;

class LinkCluster {
 public:
  LinkCluster() = default;
  virtual ~LinkCluster() = default;

  // The link is a text link whose anchor overlaps the cluster's range (ranges
  // are half-open), or the cluster is empty. Failure 'asrt' without a link.
  virtual bool Contains(const Link* link) const;
  // Takes the link's anchor, destination, address and attributes in; a link
  // that is no text link is ignored. Failure 'asrt' without a link.
  virtual void Add(const Link* link);
  // The list of the destinations as HTML, their URLs from `from`'s page;
  // nothing without a template.
  virtual void ToHTML(std::string& out, const ExportTemplate* context, const Node* from) const;

  long Start() const { return start_; }
  long End() const { return end_; }
  std::string URL() const { return url_; }
  std::string Target() const { return target_; }
  std::string Title() const { return title_; }
  std::string GetName() const { return name_; }
  std::string GetCSSClass() const { return cssClass_; }
  std::size_t GetCount() const { return destinations_.size(); }
  const Node* GetDestination() const {
    return destinations_.empty() ? nullptr : destinations_.front();
  }

 private:
  long start_ = -1;
  long end_ = -1;
  std::string name_;
  std::string url_;
  std::string target_;
  std::string title_;
  std::string cssClass_;
  // Each note once, in the order the links brought them.
  std::vector<const Node*> destinations_;
};

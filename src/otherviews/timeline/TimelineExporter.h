// The timeline as a fragment of a web page: elements that load the timeline
// script and the two libraries it needs, a canvas named after the timeline,
// and a script that creates the timeline with its bands and colours and adds
// one event per dated note, read from the timeline view's layout. The text is
// for pasting into a page; nothing here writes a file.
//
// Whatever comes from the document is escaped for where it goes: attribute
// values as HTML (quotes, angle brackets, ampersands, characters beyond
// ASCII as references); script strings with backslash escapes, "<" and every
// character beyond ASCII as \u escapes, so that no text ends the script
// element or depends on the page's encoding; the timeline's name in the
// script variable's name as letters, digits and "_" only.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

class LayoutInfo;
class LayoutMap;
class Node;

class TimelineExporter {
 public:
  // One HTML element: attributes in order, content, then children.
  class HTMLTag {
   public:
    explicit HTMLTag(std::string name) : name_(std::move(name)) {}
    HTMLTag& Add(const std::string& name, const std::string& value);
    HTMLTag& Add(const std::string& name, long value);
    HTMLTag& Add(const HTMLTag& child);
    HTMLTag& AddContent(const std::string& text);
    // Self-closed without content and children; a line feed after the start
    // tag when the content is longer than 80 characters or there are children.
    std::string ToString() const;

   private:
    std::string name_;
    std::string content_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<HTMLTag> children_;
  };

  // A JavaScript object or array literal: members "name:value" separated by
  // a comma and a tab, or elements separated by commas (and a line feed
  // before an element longer than 25 characters).
  class JSON {
   public:
    JSON(std::string open, std::string close) : open_(std::move(open)), close_(std::move(close)) {}
    JSON& Add(const std::string& name, const JSON& value);
    JSON& Add(const std::string& name, const std::string& text);
    JSON& Add(const std::string& name, long number);
    JSON& Add(const std::string& name, double number);
    JSON& Add(const JSON& element);
    JSON& Add(double number);
    JSON& Add(long number);
    JSON& Add(const std::string& text);
    // No members (elements do not count).
    bool empty() const { return names_.empty(); }
    std::string ToString() const;

    // The text as a double-quoted script string.
    static std::string Quoted(const std::string& text);
    static std::string Number(double number);

   private:
    std::vector<std::string> names_;
    std::vector<std::string> values_;
    std::vector<JSON> elements_;
    std::string open_;
    std::string close_;
  };

  static constexpr const char* kPrototypeScript =
      "https://ajax.googleapis.com/ajax/libs/prototype/1.6.1.0/prototype.js";
  static constexpr const char* kScriptaculousScript =
      "https://ajax.googleapis.com/ajax/libs/scriptaculous/1.8.3/scriptaculous.js";
  static constexpr const char* kTimelineScript = "https://www.lorrimond.org/Lorrimond/js/timelines.js";
  static constexpr const char* kCanvasText =
      "This timeline appears in browsers that support the <b>canvas</b> element.";

  // The container's timeline as the layout shows it; neither is owned.
  TimelineExporter(const Node* container, std::string name, const LayoutMap& layout);

  void Dimensions(const std::string& width, const std::string& height);
  // The loading elements and the canvas; the script; what follows (nothing).
  std::string Prolog() const;
  std::string Data() const;
  std::string Finale() const { return {}; }
  // The script variable: "theTimeline_" and the name made an identifier.
  std::string VariableName() const;
  // One note's event; empty (no members) for an undated note or an adornment.
  JSON DataFor(const LayoutInfo& record) const;
  // Where the bar's bottom lies in its band, 0 at the band's top and 1 at its
  // bottom; 0 for a band without height or one the layout does not list.
  double GetY(const LayoutInfo& record) const;

  static void ScriptTag(std::ostream& out, const std::string& source);
  void CanvasTag(std::ostream& out) const;
  // Text for an attribute value.
  static std::string Attribute(const std::string& text);

 private:
  JSON Creation() const;

  const Node* container_;
  std::string name_;
  std::string width_;
  std::string height_;
  const LayoutMap& layout_;
};

// Small documents of real notes for the export tests, written as the document
// format's text: notes with attributes and children, and links between them.
#pragma once

#include <string>

namespace export_document {

inline std::string Attribute(const std::string& name, const std::string& value) {
  return "<attribute name=\"" + name + "\" >" + value + "</attribute>\n";
}

// A note's text element.
inline std::string Text(const std::string& text) {
  return "<text >" + text + "</text>\n";
}

// A note with its attributes and, inside it, its children.
inline std::string Item(const std::string& name, const std::string& children = {},
                        const std::string& attributes = {}, long id = 0) {
  const std::string identity = id != 0 ? "ID=\"" + std::to_string(id) + "\" " : std::string();
  return "<item " + identity + "Creator=\"test\" >\n" + Attribute("Name", name) + attributes +
         children + "</item>\n";
}

// A text link from the source's characters [start, start + length) to the
// destination; a web link when it has a URL.
inline std::string TextLink(long source, long dest, long start, long length,
                            const std::string& more = {}) {
  return "<link name=\"\" sourceid=\"" + std::to_string(source) +
         "\" sourcecreator=\"test\" sstart=\"" + std::to_string(start) + "\" slen=\"" +
         std::to_string(length) + "\" style=\"0\" destid=\"" + std::to_string(dest) +
         "\" destcreator=\"test\" " + more + "/>\n";
}

inline std::string Document(const std::string& notes, const std::string& links = {}) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n" +
         Item("root", notes, {}, 1) + (links.empty() ? "" : "<links >\n" + links + "</links>\n") +
         "</lorrimond>\n";
}

}  // namespace export_document

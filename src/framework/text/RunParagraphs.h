// Paragraph formats with attribute runs' paragraph attributes set, each
// made once: the paragraphs of a long text share a few formats, and a run
// per paragraph (as the list scan and styled text give them) would otherwise
// copy and fill a format for each.
#pragma once

#include <QTextBlockFormat>
#include <string>
#include <unordered_map>
#include <vector>

struct TextAttributeRun;

class RunParagraphs {
 public:
  // A name for a format; `key` tells it from the others named here (such as
  // its index among a document's formats): a key seen before names the
  // format it named then, and `make` gives the format of a new one.
  template <typename Make>
  int Name(int key, const Make& make) {
    const auto [found, fresh] = keys_.try_emplace(key, int(formats_.size()));
    if (fresh) formats_.push_back(make());
    return found->second;
  }
  // The name of the named format with the run's paragraph attributes set
  // over it; an attribute of a wrong size is left out.
  int Apply(int name, const TextAttributeRun& run);
  const QTextBlockFormat& Format(int name) const { return formats_[std::size_t(name)]; }

 private:
  std::vector<QTextBlockFormat> formats_;
  std::unordered_map<int, int> keys_;
  std::unordered_map<std::string, int> made_;
  std::string key_;
};

#include "framework/text/RunParagraphs.h"

#include "framework/text/TextEngine.h"
#include "framework/text/TextFormats.h"

int RunParagraphs::Name(int key, const QTextBlockFormat& format) {
  const auto [found, fresh] = keys_.try_emplace(key, int(formats_.size()));
  if (fresh) formats_.push_back(format);
  return found->second;
}

int RunParagraphs::Apply(int name, const TextAttributeRun& run) {
  // The key is built in one buffer, found without a copy.
  key_.assign(reinterpret_cast<const char*>(&name), sizeof name);
  for (int i = 0; i < run.count; ++i) {
    if (!TextFormats::IsParagraphTag(run.tags[i])) continue;
    key_.append(reinterpret_cast<const char*>(&run.tags[i]), sizeof run.tags[i]);
    key_.append(reinterpret_cast<const char*>(&run.sizes[i]), sizeof run.sizes[i]);
    if (run.values[i] != nullptr && run.sizes[i] > 0) {
      key_.append(static_cast<const char*>(run.values[i]), std::size_t(run.sizes[i]));
    }
  }
  if (const auto found = made_.find(key_); found != made_.end()) return found->second;
  QTextBlockFormat format = Format(name);
  for (int i = 0; i < run.count; ++i) {
    if (TextFormats::IsParagraphTag(run.tags[i]))
      TextFormats::ApplyBlock(format, run.tags[i], run.values[i], run.sizes[i]);
  }
  formats_.push_back(format);
  return made_.emplace(key_, int(formats_.size()) - 1).first->second;
}

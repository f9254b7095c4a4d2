/*
 * Names each pairing of a base format and a run's paragraph attributes by its index in formats_;
 * Apply looks the pairing up in made_ and builds a format only when it is new.
 */
#include "framework/text/RunParagraphs.h"

#include "framework/text/TextEngine.h"
#include "framework/text/TextFormats.h"

int RunParagraphs::Apply(int name, const TextAttributeRun& run) {
  // The key is built in one buffer, found without a copy.
  key_.assign(reinterpret_cast<const char*>(&name), sizeof name);
  run.AppendKey(key_, true);
  if (const auto found = made_.find(key_); found != made_.end()) return found->second;
  // A copy, so the named format stays as it was for other runs.
  QTextBlockFormat format = Format(name);
  for (int i = 0; i < run.count; ++i) {
    if (TextFormats::IsParagraphTag(run.tags[i]))
      TextFormats::ApplyBlock(format, run.tags[i], run.values[i], run.sizes[i]);
  }
  formats_.push_back(format);
  return made_.emplace(key_, int(formats_.size()) - 1).first->second;
}

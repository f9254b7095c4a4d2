#include "platform/ShadowCache.h"

namespace {

// Past this many shadows the cache starts afresh, so that it never grows without
// bound; a map's notes come in few sizes.
const std::size_t kMostShadows = 4096;

}  // namespace

std::unordered_map<std::string, QImage>& ShadowCache::Shadows() {
  static std::unordered_map<std::string, QImage> shadows;
  return shadows;
}

const QImage* ShadowCache::Find(const std::string& key) {
  const auto found = Shadows().find(key);
  return found != Shadows().end() ? &found->second : nullptr;
}

void ShadowCache::Store(const std::string& key, const QImage& shadow) {
  if (Shadows().size() >= kMostShadows) Shadows().clear();
  Shadows().emplace(key, shadow);
}

void ShadowCache::Clear() { Shadows().clear(); }

// The tinted, blurred shadows of recently drawn shapes, by a description of the
// shape and the shadow. A map draws many notes of one size, and each of their
// shadows is the same image: it is blurred once and then only copied.
#pragma once

#include <QImage>
#include <string>
#include <unordered_map>

class ShadowCache {
 public:
  // The shadow kept under the key, or null.
  static const QImage* Find(const std::string& key);
  static void Store(const std::string& key, const QImage& shadow);
  static void Clear();

 private:
  static std::unordered_map<std::string, QImage>& Shadows();
};

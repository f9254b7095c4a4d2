// A converter between one Unicode format (UTF-8 or UTF-16) and one 8-bit text
// encoding (Mac OS Roman, ISO Latin-1), over ICU converters. Characters without an
// equivalent come out as the converter's fallback or substitution characters;
// conversions never fail, and a converter that could not be made gives empty text.
#pragma once

#include <memory>
#include <string>

struct UConverter;

class Unicoder {
 public:
  // Unicode formats.
  static constexpr int kUnicode16BitFormat = 0;  // read: a byte-order mark decides, else
                                                 // big-endian; written big-endian, no mark
  static constexpr int kUnicodeUTF8Format = 2;
  // 8-bit encodings.
  static constexpr int kTextEncodingMacRoman = 0;
  static constexpr int kTextEncodingISOLatin1 = 0x201;

  Unicoder(int format, int encoding);
  Unicoder(const Unicoder&) = delete;
  Unicoder& operator=(const Unicoder&) = delete;
  virtual ~Unicoder();

  // Unicode text in the format -> text in the 8-bit encoding.
  virtual std::string FromUnicode(const std::string& text);
  // Text in the 8-bit encoding -> Unicode text in the format. Text that seems to be
  // UTF-16 is read as such and comes back as UTF-8 (see SeemsToBeUTF16).
  virtual std::string ToUnicode(const std::string& text);
  virtual void CleanupFromUnicode();
  virtual void CleanupToUnicode();
  // True when the text holds four or more zero bytes, anywhere.
  virtual bool SeemsToBeUTF16(const std::string& text) const;

 private:
  struct ConverterCloser {
    void operator()(UConverter* converter) const;
  };
  using Converter = std::unique_ptr<UConverter, ConverterCloser>;

  static Converter OpenConverter(int encoding);
  std::string FromUTF16Detour(const std::string& text) const;

  int format_;
  Converter fromUnicode_;
  Converter toUnicode_;
};

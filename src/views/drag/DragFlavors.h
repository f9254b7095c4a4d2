// Reads one item's flavours out of a drag's MIME data. The program's own
// flavours are read from their private types; the public ones from what other
// desktop programs offer: 'TEXT' from plain text, 'url ' and 'hfs ' from the
// URL list (one item per listed URL, files as absolute local paths), 'urln'
// from a browser's URL title, 'vCrd' from a vCard, 'PICT' from any image and
// 'snd ' from any audio type. The private flavours travel on item 1 only.
//
// Data that does not hold together is absent: text or a URL list that is not
// UTF-8, a URL that does not parse, a URL list longer than kMaxURLs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

class DragFlavors {
 public:
  static constexpr std::size_t kMaxURLs = 4096;

  // The items of the data: one per listed URL, at least one.
  static std::uint32_t CountItems(const QMimeData& data);
  // The flavour's bytes on that item of the data, whose URL list is urls (as
  // URLs gives it); none when absent or refused.
  static std::optional<std::string> Read(const QMimeData& data,
                                         const std::vector<std::string>& urls,
                                         std::uint32_t item, const std::string& flavor);
  // The data's listed URLs, as their texts; empty when refused.
  static std::vector<std::string> URLs(const QMimeData& data);
};

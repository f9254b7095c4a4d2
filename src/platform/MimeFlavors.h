// The program's flavours in a QMimeData, as the clipboard and drags carry them:
// each flavour under its MIME type (ScrapFlavors). Text is UTF-8 with its lines
// ended by line feeds, as the desktop's programs read it; text given in bytes
// that are not UTF-8 is old Mac OS Roman text and is converted. Text read
// from other programs comes from whichever plain-text form they offer.
#pragma once

#include <QMimeData>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MimeFlavors {
 public:
  // Adds the flavour; false, with nothing added, when the data has its MIME type
  // already.
  static bool Add(QMimeData& data, const std::string& flavor, const std::string& bytes);
  static std::optional<std::string> Get(const QMimeData& data, const std::string& flavor);
  // The data's flavours, each once, in the order of its formats.
  static std::vector<std::string> List(const QMimeData& data);
  // A new QMimeData with the same formats and bytes.
  static std::unique_ptr<QMimeData> Copy(const QMimeData& data);
};

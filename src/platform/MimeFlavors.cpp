#include "platform/MimeFlavors.h"

#include <algorithm>

#include "foundation/seams/ScrapFlavors.h"
#include "foundation/text/UTF8.h"
#include "foundation/text/UnicodeString.h"

namespace {

QString ToQString(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QByteArray ToBytes(const std::string& bytes) {
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

std::string FromBytes(const QByteArray& bytes) {
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The program ends its lines with a carriage return alone; the desktop's
// programs read a line feed. A carriage return before a line feed stays, and
// the text keeps its length, so that style runs counted on it still fit.
std::string WithLineFeeds(std::string text) {
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
    if (at + 1 == text.size() || text[at + 1] != '\n') text[at] = '\n';
  }
  return text;
}

}  // namespace

bool MimeFlavors::Add(QMimeData& data, const std::string& flavor, const std::string& bytes) {
  const QString mimeType = ToQString(ScrapFlavors::MimeType(flavor));
  if (data.hasFormat(mimeType)) return false;
  if (!ScrapFlavors::IsText(flavor)) {
    data.setData(mimeType, ToBytes(bytes));
    return true;
  }
  const std::string utf8 = WithLineFeeds(UTF8::IsValid(bytes) ? bytes : UnicodeString(bytes, false).UTF8());
  data.setData(mimeType, ToBytes(utf8));
  // Programs that know no charset parameter read plain text.
  if (!data.hasFormat(QStringLiteral("text/plain"))) data.setText(ToQString(utf8));
  return true;
}

std::optional<std::string> MimeFlavors::Get(const QMimeData& data, const std::string& flavor) {
  const QString mimeType = ToQString(ScrapFlavors::MimeType(flavor));
  if (data.hasFormat(mimeType)) return FromBytes(data.data(mimeType));
  if (ScrapFlavors::IsText(flavor) && data.hasText()) return data.text().toStdString();
  return std::nullopt;
}

std::vector<std::string> MimeFlavors::List(const QMimeData& data) {
  std::vector<std::string> flavors;
  for (const QString& format : data.formats()) {
    std::string flavor = ScrapFlavors::Flavor(format.toStdString());
    if (std::find(flavors.begin(), flavors.end(), flavor) == flavors.end()) {
      flavors.push_back(std::move(flavor));
    }
  }
  return flavors;
}

std::unique_ptr<QMimeData> MimeFlavors::Copy(const QMimeData& data) {
  auto copy = std::make_unique<QMimeData>();
  for (const QString& format : data.formats()) copy->setData(format, data.data(format));
  return copy;
}

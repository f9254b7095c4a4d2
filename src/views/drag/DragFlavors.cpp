/*
 * Answers which bytes an item offers for a flavour, from the MIME types of the drag. Read sends
 * 'url ' and 'hfs ' to the item's own entry in the URL list and other flavours to FirstItem, which
 * answers for item 1 alone. Each public flavour has a reader that tries its sources in order of
 * preference, and refused data counts as absent, so the next source gets its turn. The caller
 * parses the list with URLs and passes it back in, so reads don't parse it again.
 */
#include "views/drag/DragFlavors.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <boost/regex.hpp>

#include "foundation/seams/ScrapFlavors.h"
#include "foundation/text/UTF8.h"

namespace {

std::string Bytes(const QByteArray& bytes) {
  // The explicit size keeps NUL bytes inside pictures and sounds.
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::optional<std::string> Format(const QMimeData& data, const char* mimeType) {
  const QString type = QString::fromLatin1(mimeType);
  if (!data.hasFormat(type)) return std::nullopt;
  return Bytes(data.data(type));
}

std::optional<std::string> UTF8Format(const QMimeData& data, const char* mimeType) {
  std::optional<std::string> bytes = Format(data, mimeType);
  // Text that is not UTF-8 becomes absent, which lets Text and VCard go on to their next type.
  if (!bytes || !UTF8::IsValid(*bytes)) return std::nullopt;
  return bytes;
}

// The first format whose type begins with the prefix ("image/", "audio/").
std::optional<std::string> FirstOfKind(const QMimeData& data, const QString& prefix) {
  for (const QString& format : data.formats()) {
    // The bytes are passed on as offered, in whatever image or audio format comes first in the
    // data's own order.
    if (format.startsWith(prefix)) return Bytes(data.data(format));
  }
  return std::nullopt;
}

std::optional<QUrl> ParsedURL(const std::string& text) {
  QUrl url(QString::fromUtf8(text.data(), qsizetype(text.size())), QUrl::StrictMode);
  // A bare word such as "notes.txt" parses as a relative URL, so a scheme is required too.
  if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
  return url;
}

// A local file as an absolute path without NUL; none for any other URL. The
// path keeps the bytes its escapes stand for: file names need not be UTF-8.
std::optional<std::string> LocalPath(const std::string& text) {
  std::optional<QUrl> url = ParsedURL(text);
  if (!url || !url->isLocalFile()) return std::nullopt;
  // A file URL that names another host is refused, because its path would be looked up on this
  // machine.
  if (!url->host().isEmpty() && url->host() != QStringLiteral("localhost")) return std::nullopt;
  // The fully encoded path is plain ASCII, so Latin-1 loses nothing, and decoding afterwards
  // restores the raw bytes: "/tmp/a%20b" becomes "/tmp/a b", and "%FF" becomes the single byte
  // 0xFF.
  const std::string path =
      Bytes(QByteArray::fromPercentEncoding(url->path(QUrl::FullyEncoded).toLatin1()));
  // An escaped "%00" decodes to a NUL, which would cut the path short wherever it is used as a C
  // string.
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  return path;
}

// A URL that is no file: files elsewhere or without a whole path are neither.
bool IsRemote(const std::string& text) {
  std::optional<QUrl> url = ParsedURL(text);
  return url && !url->isLocalFile();
}

bool AllLocalFiles(const std::vector<std::string>& urls) {
  // Without this, a drag with no URL list would count as all files and Text would withhold its
  // text.
  if (urls.empty()) return false;
  for (const std::string& url : urls) {
    if (!LocalPath(url)) return false;
  }
  return true;
}

// The lines of a browser's "URL, newline, title" form (UTF-16).
std::vector<std::string> MozURL(const QMimeData& data) {
  const QString type = QStringLiteral("text/x-moz-url");
  if (!data.hasFormat(type)) return {};
  const QByteArray bytes = data.data(type);
  // The length is in 16-bit units, so an odd last byte is dropped: 7 bytes give 3 units.
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                          bytes.size() / 2);
  std::vector<std::string> lines;
  // Splitting gives at least one line, even for empty text, so an empty result means the format is
  // absent.
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

std::optional<std::string> Text(const QMimeData& data, const std::vector<std::string>& urls) {
  if (AllLocalFiles(urls)) return std::nullopt;  // the file manager's paths
  // The program's own text type wins over the plain text offered beside it.
  if (auto text = UTF8Format(data, ScrapFlavors::kTextMimeType)) return text;
  return UTF8Format(data, "text/plain");
}

std::optional<std::string> URL(const QMimeData& data, const std::vector<std::string>& urls,
                               std::uint32_t item) {
  // A listed item is answered from its own entry alone. A file or an unparsable entry has no 'url
  // ' but keeps its number, so the items after it don't shift.
  if (item <= urls.size()) {
    const std::string& url = urls[item - 1];
    if (!IsRemote(url)) return std::nullopt;
    return url;
  }
  const std::vector<std::string> moz = MozURL(data);
  // Without a list entry there is just item 1, and the browser's first line stands in for the URL.
  if (item != 1 || moz.empty() || !IsRemote(moz.front())) return std::nullopt;
  return moz.front();
}

// The text of the anchor a browser offers as HTML with a dragged link.
std::optional<std::string> AnchorText(const QMimeData& data) {
  std::optional<std::string> html = UTF8Format(data, "text/html");
  if (!html) return std::nullopt;
  // The lazy group stops at the nearest closing tag, and \b keeps tags such as <abbr> from
  // matching. The tags inside are then stripped: <a><b>Tea</b> shop</a> gives "Tea shop".
  static const boost::regex anchor("<a\\b[^>]*>(.*?)</a>", boost::regex::icase);
  static const boost::regex tag("<[^>]*>");
  boost::smatch found;
  if (!boost::regex_search(*html, found, anchor)) return std::nullopt;
  std::string title = boost::regex_replace(found[1].str(), tag, "");
  if (title.empty()) return std::nullopt;
  return title;
}

std::optional<std::string> URLName(const QMimeData& data) {
  // The program's own name wins, then the browser's title line, then the link's text in the HTML.
  if (auto name = Format(data, "application/x-lorrimond-urln")) return name;
  const std::vector<std::string> moz = MozURL(data);
  if (moz.size() >= 2 && !moz[1].empty()) return moz[1];
  return AnchorText(data);
}

std::optional<std::string> Picture(const QMimeData& data) {
  if (auto picture = Format(data, "application/x-lorrimond-PICT")) return picture;
  if (auto image = FirstOfKind(data, QStringLiteral("image/"))) return image;
  // An image held only in memory has no file bytes to pass on, so it is encoded as PNG.
  if (!data.hasImage()) return std::nullopt;
  const QImage image = qvariant_cast<QImage>(data.imageData());
  if (image.isNull()) return std::nullopt;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return Bytes(png);
}

std::optional<std::string> Sound(const QMimeData& data) {
  return FirstOfKind(data, QStringLiteral("audio/"));
}

// A contact from the program itself or an address book.
std::optional<std::string> VCard(const QMimeData& data) {
  if (auto card = Format(data, "application/x-lorrimond-vCrd")) return card;
  if (auto card = UTF8Format(data, "text/vcard")) return card;
  return UTF8Format(data, "text/x-vcard");
}

std::optional<std::string> FirstItem(const QMimeData& data, const std::vector<std::string>& urls,
                                     const std::string& flavor) {
  if (flavor == "TEXT") return Text(data, urls);
  if (flavor == "vCrd") return VCard(data);
  if (flavor == "urln") return URLName(data);
  if (flavor == "PICT") return Picture(data);
  if (flavor == "snd ") return Sound(data);
  // Flavours without a public source are read from their private type, with no check of the bytes.
  return Format(data, ScrapFlavors::MimeType(flavor).c_str());
}

}  // namespace

std::vector<std::string> DragFlavors::URLs(const QMimeData& data) {
  const QString type = QStringLiteral("text/uri-list");
  if (!data.hasFormat(type)) return {};
  const QByteArray bytes = data.data(type);
  const std::string_view list(bytes.constData(), std::size_t(bytes.size()));
  if (!UTF8::IsValid(list)) return {};
  std::vector<std::string> urls;
  std::size_t start = 0;
  while (start < list.size()) {
    // A last line without a newline ends at the list's size; start then passes the end and the
    // loop stops. "A\r\n#note\nB" gives "A" and "B".
    const std::size_t end = std::min(list.find('\n', start), list.size());
    std::string_view line = list.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;  // comments, as the list's format allows
    // A list that is too long is refused whole, not cut: 4096 URLs pass, and a 4097th empties the
    // result.
    if (urls.size() == kMaxURLs) return {};
    urls.emplace_back(line);
  }
  return urls;
}

std::uint32_t DragFlavors::CountItems(const QMimeData& data) {
  // A drag without a usable list, such as plain text, still has item 1 to carry its flavours.
  return std::max<std::uint32_t>(1, std::uint32_t(URLs(data).size()));
}

std::optional<std::string> DragFlavors::Read(const QMimeData& data,
                                             const std::vector<std::string>& urls,
                                             std::uint32_t item, const std::string& flavor) {
  // Items count from 1; 0 would wrap around in the item - 1 below.
  if (item == 0) return std::nullopt;
  if (flavor == "url ") return URL(data, urls, item);
  if (flavor == "hfs ") {
    if (item > urls.size()) return std::nullopt;
    return LocalPath(urls[item - 1]);
  }
  // With three URLs dragged, items 2 and 3 offer only 'url ' or 'hfs ', so flavours of the whole
  // drag, such as its text, are not delivered three times.
  if (item != 1) return std::nullopt;
  return FirstItem(data, urls, flavor);
}

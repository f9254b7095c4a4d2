/*
 * Turns a raw mail message into a subject, a sender and one body text in UTF-8. The constructor
 * reads the top headers and decodes their encoded words, then TextOf walks the message: it reads
 * an entity's headers, splits a multipart body with Parts and calls itself on each part through
 * TextOfParts or TextOfAlternatives. For a text entity the transfer encoding is undone first and
 * the character set converted after. Entities and parts are views into the raw message, so its
 * bytes must stay in place until the constructor returns.
 */
#include "net/mail/MailMessage.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "document/import/ImportText.h"

namespace {

constexpr char kLineBreak = '\r';
constexpr const char* kDefaultCharset = "us-ascii";
constexpr const char* kAlternative = "multipart/alternative";
constexpr const char* kPlainText = "text/plain";

// Works byte by byte and never changes the length, so a position in the result is also one in the
// original; Parameter depends on this. The unsigned char matters because tolower is undefined for
// negative values.
std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The encoded word's text under the Q encoding: "_" is a blank.
std::string QWord(std::string_view text) {
  std::string spaced(text);
  // Blanks are put in before the "=" escapes are decoded, so that an underscore written as "=5F"
  // survives.
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  return MailMessage::QuotedPrintable(spaced);
}

// One encoded word at `at` ("=?charset?Q?text?="): its decoded text, and its end.
bool EncodedWord(std::string_view header, std::size_t at, std::string& decoded, std::size_t& end) {
  const std::size_t charsetEnd = header.find('?', at + 2);
  // A false answer leaves `decoded` and `end` untouched, and DecodeWords then copies the text as
  // it stands.
  if (charsetEnd == std::string_view::npos || charsetEnd + 2 >= header.size()) return false;
  if (header[charsetEnd + 2] != '?') return false;
  const char encoding = static_cast<char>(std::toupper(static_cast<unsigned char>(header[charsetEnd + 1])));
  // The search starts behind the "?" that follows the encoding letter; otherwise text beginning
  // with an escape, as in "?Q?=41?=", would seem to end at once.
  const std::size_t textEnd = header.find("?=", charsetEnd + 3);
  if (textEnd == std::string_view::npos || (encoding != 'Q' && encoding != 'B')) return false;
  std::string charset(header.substr(at + 2, charsetEnd - at - 2));
  // A language may follow the character set after "*": "utf-8*en" is read as "utf-8".
  charset = charset.substr(0, charset.find('*'));
  const std::string_view text = header.substr(charsetEnd + 3, textEnd - charsetEnd - 3);
  decoded = MailMessage::ToUTF8(encoding == 'Q' ? QWord(text) : MailMessage::Base64(text), charset);
  end = textEnd + 2;
  return true;
}

}  // namespace

MailMessage::MailMessage(std::string_view raw) {
  std::string_view body;
  const Headers headers = ReadHeaders(raw, body);
  // ReadHeaders stores names in lower case, so they are asked for that way; a missing header reads
  // as empty.
  const auto header = [&headers](const std::string& name) {
    const auto found = headers.find(name);
    return found != headers.end() ? found->second : std::string();
  };
  subject_ = DecodeWords(header("subject"));
  from_ = DecodeWords(header("from"));
  // TextOf gets the whole message, not `body`, because it takes the type and encoding from the
  // headers itself.
  body_ = ImportText::WithLineBreaks(TextOf(raw, 0), kLineBreak);
}

// Blanks between two encoded words belong to neither.
std::string MailMessage::DecodeWords(std::string_view header) {
  std::string out;
  std::string pending;
  bool afterWord = false;
  for (std::size_t i = 0; i < header.size();) {
    std::string decoded;
    std::size_t end = 0;
    if (header.compare(i, 2, "=?") == 0 && EncodedWord(header, i, decoded, end)) {
      // After an encoded word `pending` can hold only blanks, which are dropped here:
      // "=?utf-8?Q?a?= =?utf-8?Q?b?= c" gives "ab c".
      out += afterWord ? decoded : ImportText::AsUTF8(pending) + decoded;
      pending.clear();
      afterWord = true;
      i = end;
      continue;
    }
    // Ordinary text follows the word, so the blanks between them count after all.
    if (header[i] != ' ' && header[i] != '\t' && afterWord) {
      out += pending;
      pending.clear();
      afterWord = false;
    }
    // Plain text is gathered as a whole run before it is converted, so no multi-byte character is
    // cut in two.
    pending += header[i++];
  }
  return out + ImportText::AsUTF8(pending);
}

// A soft line break ("=" at a line's end) joins lines; "=" before anything
// but two hexadecimal digits stays as it is.
std::string MailMessage::QuotedPrintable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '=') {
      out += text[i];
      continue;
    }
    // `i + 1` is at most the text's size, so compare cannot throw even when "=" is the last
    // character.
    if (text.compare(i + 1, 2, "\r\n") == 0) {
      i += 2;
    } else if (i + 1 < text.size() && text[i + 1] == '\n') {
      i += 1;
    } else if (i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      // Only the "=" is written; what follows goes through the loop as usual, so "==41" becomes
      // "=A".
      out += '=';
    }
  }
  return out;
}

// Characters outside the alphabet (line breaks, padding, junk) are passed over.
std::string MailMessage::Base64(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3 / 4);
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    const int value = Base64Value(c);
    if (value < 0) continue;
    // Older bits may run off the top unharmed, since only the lowest `count` bits are still
    // wanted, and those are never more than twelve.
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      // "TWE=" brings 18 bits: "M" leaves after the second letter, "a" after the third, and the
      // last two bits are dropped.
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

std::string MailMessage::ToUTF8(std::string_view bytes, const std::string& charset) {
  const std::string name = Lowered(Trimmed(charset));
  if (name.empty() || name == "utf-8" || name == "us-ascii" || name == kDefaultCharset) {
    return ImportText::AsUTF8(bytes);
  }
  UErrorCode status = U_ZERO_ERROR;
  // Four bytes of room for each input byte, capped because ICU counts in int32_t. Should the
  // result still not fit, ICU reports a failure and the fallback below applies.
  const int32_t capacity = static_cast<int32_t>(std::min<std::size_t>(bytes.size() * 4 + 4, INT32_MAX));
  std::vector<char> out(static_cast<std::size_t>(capacity));
  const int32_t length = ucnv_convert("UTF-8", name.c_str(), out.data(), capacity, bytes.data(),
                                      static_cast<int32_t>(bytes.size()), &status);
  // An unknown character set ends here as well: the bytes are then handled as if none had been
  // named.
  if (U_FAILURE(status)) return ImportText::AsUTF8(bytes);
  return std::string(out.data(), static_cast<std::size_t>(length));
}

MailMessage::Headers MailMessage::ReadHeaders(std::string_view entity, std::string_view& body) {
  std::size_t end = entity.find("\r\n\r\n");
  std::size_t bodyStart = end + 4;
  const std::size_t bare = entity.find("\n\n");
  // The earlier of the two kinds of blank line ends the headers, so one inside the body cannot be
  // taken for it: in "A: 1\n\nx\r\n\r\ny" the body starts at "x".
  if (bare != std::string_view::npos && (end == std::string_view::npos || bare < end)) {
    end = bare;
    bodyStart = bare + 2;
  }
  if (end == std::string_view::npos) {
    end = entity.size();
    bodyStart = entity.size();
  }
  body = entity.substr(bodyStart);
  // The cap limits only how much is read as headers; the body still begins after the real blank
  // line.
  const std::string_view block = entity.substr(0, std::min(end, kMaxHeaderBytes));
  Headers headers;
  std::string name;
  std::size_t start = 0;
  while (start < block.size()) {
    std::size_t lineEnd = block.find('\n', start);
    if (lineEnd == std::string_view::npos) lineEnd = block.size();
    std::string_view line = block.substr(start, lineEnd - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = lineEnd + 1;
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
      // A folded line continues the header last named: "Subject: a" followed by " b" gives "a b".
      if (!name.empty()) headers[name] += " " + Trimmed(line);
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    name = Lowered(std::string(line.substr(0, colon)));
    // The first of repeated headers is the one that counts.
    if (headers.count(name) != 0) {
      // With no name set, the folded lines of the repeated header are dropped too, instead of
      // being added to the first one's value.
      name.clear();
      continue;
    }
    headers[name] = Trimmed(line.substr(colon + 1));
  }
  return headers;
}

// A parameter of a structured header: name=value or name="value".
std::string MailMessage::Parameter(const std::string& header, const std::string& name) {
  // The search runs on the lowered copy, so `name` must be in lower case, but values are cut from
  // the original: a boundary is compared with its case.
  const std::string lowered = Lowered(header);
  std::size_t at = 0;
  while ((at = lowered.find(name + "=", at)) != std::string::npos) {
    // The name must stand alone: in "x-charset=a; charset=b" the first hit follows a "-" and is
    // passed over, and the answer is "b".
    const bool starts = at == 0 || lowered[at - 1] == ';' || lowered[at - 1] == ' ' || lowered[at - 1] == '\t';
    at += name.size() + 1;
    if (!starts) continue;
    if (at < header.size() && header[at] == '"') {
      const std::size_t close = header.find('"', at + 1);
      // A quoted value may contain semicolons and keeps its blanks; without a closing quote it
      // runs to the end.
      return header.substr(at + 1, close == std::string::npos ? std::string::npos : close - at - 1);
    }
    return Trimmed(header.substr(at, header.find(';', at) - at));
  }
  return {};
}

std::string MailMessage::KindOf(const Headers& headers) {
  const auto found = headers.find("content-type");
  if (found == headers.end()) return {};
  // "Text/HTML; charset=x" gives "text/html". An empty kind, from a missing header, is treated as
  // plain text by the callers.
  return Lowered(Trimmed(found->second.substr(0, found->second.find(';'))));
}

std::string MailMessage::TextOf(std::string_view entity, int depth) {
  std::string_view body;
  const Headers headers = ReadHeaders(entity, body);
  const auto header = [&headers](const std::string& name) {
    const auto found = headers.find(name);
    return found != headers.end() ? found->second : std::string();
  };
  const std::string type = header("content-type");
  const std::string kind = KindOf(headers);
  if (kind.rfind("multipart/", 0) == 0) {
    const std::string boundary = Parameter(type, "boundary");
    // The depth limit bounds the recursion, whatever the nesting in the message; a multipart
    // without a boundary cannot be split and gives no text.
    if (boundary.empty() || depth >= kMaxDepth) return {};
    const std::vector<std::string_view> parts = Parts(body, boundary);
    return kind == kAlternative ? TextOfAlternatives(parts, depth + 1) : TextOfParts(parts, depth + 1);
  }
  if (!kind.empty() && kind.rfind("text/", 0) != 0) return {};
  // A text file sent along is not part of what the sender wrote, so it adds nothing.
  if (Lowered(header("content-disposition")).rfind("attachment", 0) == 0) return {};
  const std::string encoding = Lowered(Trimmed(header("content-transfer-encoding")));
  // The character set describes the decoded bytes, so this comes before ToUTF8. Any other
  // encoding, or none, leaves the body as it is.
  const std::string bytes = encoding == "quoted-printable" ? QuotedPrintable(body)
                            : encoding == "base64"         ? Base64(body)
                                                           : std::string(body);
  return ToUTF8(bytes, Parameter(type, "charset"));
}

// The next delimiter line at or after `from`: the delimiter at a line's start,
// followed by the end of the line or "--" (a boundary that is the start of a
// longer one is no delimiter).
std::size_t MailMessage::FindDelimiter(std::string_view body, const std::string& delimiter,
                                       std::size_t from) {
  for (std::size_t at = body.find(delimiter, from); at != std::string_view::npos;
       at = body.find(delimiter, at + 1)) {
    // The same characters in the middle of a line are ordinary text.
    if (at != 0 && body[at - 1] != '\n') continue;
    const std::size_t after = at + delimiter.size();
    if (after >= body.size() || body.compare(after, 2, "--") == 0 ||
        std::string_view(" \t\r\n").find(body[after]) != std::string_view::npos) {
      return at;
    }
  }
  return std::string_view::npos;
}

// The parts between the delimiter lines; the preamble and the epilogue are no part.
std::vector<std::string_view> MailMessage::Parts(std::string_view body, const std::string& boundary) {
  const std::string delimiter = "--" + boundary;
  std::vector<std::string_view> parts;
  std::size_t at = FindDelimiter(body, delimiter, 0);
  while (at != std::string_view::npos) {
    std::size_t start = at + delimiter.size();
    // The delimiter followed by "--" closes the multipart.
    if (body.compare(start, 2, "--") == 0) break;
    // Skips the rest of the delimiter line, such as trailing blanks.
    start = body.find('\n', start);
    if (start == std::string_view::npos) break;
    ++start;
    const std::size_t next = FindDelimiter(body, delimiter, start);
    // Without a further delimiter, as in a message cut short, the last part reaches to the end of
    // the body.
    std::string_view part = body.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
    // The line break before a delimiter belongs to the delimiter. Just one is removed, so blank
    // lines at a part's end stay.
    if (!part.empty() && part.back() == '\n') part.remove_suffix(1);
    if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
    parts.push_back(part);
    at = next;
  }
  return parts;
}

std::string MailMessage::TextOfParts(const std::vector<std::string_view>& parts, int depth) {
  std::string text;
  // Parts are joined in order with nothing between them; images and attachments add an empty text.
  // `depth` was already raised by TextOf.
  for (std::string_view part : parts) text += TextOf(part, depth);
  return text;
}

// The same text in several forms is read once: the last plain form that has
// text (a mail program's HTML form would repeat it as markup), else the
// first form that has any.
std::string MailMessage::TextOfAlternatives(const std::vector<std::string_view>& parts, int depth) {
  std::string plain;
  std::string other;
  for (std::string_view part : parts) {
    std::string_view body;
    const std::string kind = KindOf(ReadHeaders(part, body));
    std::string text = TextOf(part, depth);
    // An empty form must neither replace an earlier plain text nor take the place of the first
    // other form.
    if (text.empty()) continue;
    if (kind.empty() || kind == kPlainText) {
      plain = std::move(text);
    } else if (other.empty()) {
      // This may be HTML with its markup, or the text of a nested multipart. It is used only when
      // no plain form had text.
      other = std::move(text);
    }
  }
  return plain.empty() ? other : plain;
}

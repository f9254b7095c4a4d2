// One mail message as a note needs it: its subject and sender with their
// encoded words decoded, and the text of its body: the text parts of a MIME
// message in order (attachments and other kinds passed over, one form of
// alternatives: the plain one where there is one), each undone
// from quoted-printable or base64 and converted from its charset to UTF-8
// (a charset ICU does not know is taken as Latin-1 unless the text is UTF-8
// already). Line ends become the note's line break. Malformed input never
// fails: what cannot be decoded stays as it came.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class MailMessage {
 public:
  // Header blocks beyond this are read up to it; parts nest at most this deep.
  static constexpr std::size_t kMaxHeaderBytes = 256 * 1024;
  static constexpr int kMaxDepth = 16;

  explicit MailMessage(std::string_view raw);

  const std::string& Subject() const { return subject_; }
  const std::string& From() const { return from_; }
  const std::string& Body() const { return body_; }

  // The header's encoded words decoded (Q and B, any charset ICU knows).
  static std::string DecodeWords(std::string_view header);
  static std::string QuotedPrintable(std::string_view text);
  static std::string Base64(std::string_view text);
  // The bytes read in the charset, as UTF-8.
  static std::string ToUTF8(std::string_view bytes, const std::string& charset);

 private:
  using Headers = std::map<std::string, std::string>;

  // Splits the entity into its headers (names in lower case, folded lines
  // joined) and its body.
  static Headers ReadHeaders(std::string_view entity, std::string_view& body);
  static std::string Parameter(const std::string& header, const std::string& name);
  // The entity's content type in lower case, without parameters.
  static std::string KindOf(const Headers& headers);
  static std::string TextOf(std::string_view entity, int depth);
  static std::size_t FindDelimiter(std::string_view body, const std::string& delimiter,
                                   std::size_t from);
  static std::vector<std::string_view> Parts(std::string_view body, const std::string& boundary);
  static std::string TextOfParts(const std::vector<std::string_view>& parts, int depth);
  static std::string TextOfAlternatives(const std::vector<std::string_view>& parts, int depth);

  std::string subject_;
  std::string from_;
  std::string body_;
};

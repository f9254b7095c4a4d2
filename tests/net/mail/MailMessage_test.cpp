/*
 * Turns raw mail messages into a sender, a subject and one body text, and compares them as UTF-8.
 * Header values have their encoded words decoded; a body part goes through its transfer encoding
 * and then its charset, and the text parts of a multipart message are joined. The other tests give
 * broken encodings, an oversized header and too deep nesting, which must still yield whatever can
 * be read, or an empty text.
 */
#include "net/mail/MailMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MailMessage, DecodesEncodedWordsOfAnyCharset) {
  // White space between two adjacent encoded words is dropped, so the space in the UTF-8 case
  // comes from the underscore. With an unknown charset, or outside encoded words, the byte E9 is
  // still read as é.
  const std::pair<const char*, const char*> cases[] = {
      {"=?ISO-8859-1?Q?Caf=E9_au_lait?=", "Caf\xC3\xA9 au lait"},
      {"=?iso-8859-1?b?Q2Fm6Q==?=", "Caf\xC3\xA9"},
      {"=?UTF-8?B?w6l0w6k=?= =?UTF-8?Q?_d=C3=A9j=C3=A0?=", "\xC3\xA9t\xC3\xA9 d\xC3\xA9j\xC3\xA0"},
      {"Re: =?windows-1252?Q?=93quoted=94?= now", "Re: \xE2\x80\x9Cquoted\xE2\x80\x9D now"},
      {"=?KOI8-R?B?8NLJ18XU?=", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
      {"=?x-unknown?Q?caf=E9?=", "caf\xC3\xA9"},
      {"=?broken", "=?broken"},
      {"plain \xE9t\xE9", "plain \xC3\xA9t\xC3\xA9"},
      {"a = b", "a = b"},
  };
  for (const auto& [header, decoded] : cases) EXPECT_EQ(MailMessage::DecodeWords(header), decoded) << header;
}

TEST(MailMessage, ReadsSubjectSenderAndTextOfASimpleMessage) {
  const MailMessage message(
      "From: =?UTF-8?Q?Ren=C3=A9e?= <renee@example.org>\r\n"
      "Subject: Lunch\r\n tomorrow\r\n"
      "Content-Type: text/plain; charset=\"iso-8859-1\"\r\n"
      "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
      "Caf=E9 at noon,=\r\n still on?\r\nBye\r\n");
  // The literal is split because a hex escape would otherwise take the following "e" as another
  // digit.
  EXPECT_EQ(message.From(), "Ren\xC3\xA9" "e <renee@example.org>");
  EXPECT_EQ(message.Subject(), "Lunch tomorrow");
  // "=" at a line's end joins it to the next, while the remaining CRLF pairs each become a single
  // \r.
  EXPECT_EQ(message.Body(), "Caf\xC3\xA9 at noon, still on?\rBye\r");
}

TEST(MailMessage, JoinsTheTextPartsOfAMultipartMessageAndPassesOverAttachments) {
  const MailMessage message(
      "Subject: Report\r\nMIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n"
      "preamble\r\n--outer\r\n"
      "Content-Type: multipart/alternative; boundary=inner\r\n\r\n"
      "--inner\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
      "SGVsbG8g\r\nd29ybGQ=\r\n--inner--\r\n"
      "--outer\r\nContent-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n\r\nJVBERg==\r\n"
      "--outer\r\nContent-Type: text/plain\r\nContent-Disposition: attachment; filename=a.txt\r\n\r\nskip\r\n"
      "--outer\r\nContent-Type: text/plain; charset=koi8-r\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
      "\xF0\xD2\xC9\xD7\xC5\xD4\r\n--outer--\r\nepilogue\r\n");
  // No \r stands between the two texts, because the line break before a boundary belongs to the
  // boundary.
  EXPECT_EQ(message.Body(), "Hello world\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
}

TEST(MailMessage, BrokenEncodingsStayAsTheyCame) {
  EXPECT_EQ(MailMessage::QuotedPrintable("a=zz b=4"), "a=zz b=4");
  // Characters outside the Base64 alphabet are passed over, here "*", the newline and "!", which
  // leaves SGkh.
  EXPECT_EQ(MailMessage::Base64("SG*k\nh!"), "Hi!");
  const MailMessage noBoundary("Content-Type: multipart/mixed\r\n\r\nbody");
  EXPECT_EQ(noBoundary.Body(), "");
  const MailMessage headerOnly("Subject: only a header");
  EXPECT_EQ(headerOnly.Subject(), "only a header");
  EXPECT_EQ(headerOnly.Body(), "");
  const MailMessage bare("Subject: bare\n\nline\nnext");
  EXPECT_EQ(bare.Body(), "line\rnext");
}

TEST(MailMessage, AHugeHeaderIsReadOnlyUpToItsLimit) {
  // From lies beyond the limit and is not read, yet the blank line after it must still be found
  // for the body to start in the right place.
  const std::string huge = "Subject: big\r\nX-Junk: " + std::string(2 * MailMessage::kMaxHeaderBytes, 'j') +
                           "\r\nFrom: late@example.org\r\n\r\nbody";
  const MailMessage message(huge);
  EXPECT_EQ(message.Subject(), "big");
  EXPECT_EQ(message.From(), "");
  EXPECT_EQ(message.Body(), "body");
}

TEST(MailMessage, NestingBeyondItsLimitGivesNoText) {
  std::string nested;
  for (int level = 0; level <= MailMessage::kMaxDepth + 2; ++level) {
    nested += "Content-Type: multipart/mixed; boundary=b" + std::to_string(level) + "\r\n\r\n--b" +
              std::to_string(level) + "\r\n";
  }
  nested += "Content-Type: text/plain\r\n\r\ndeep\r\n";
  EXPECT_EQ(MailMessage(nested).Body(), "");
}

}  // namespace

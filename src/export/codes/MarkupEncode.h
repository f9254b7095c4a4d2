// Encoders: the whole argument text, evaluated as a template for the note, made
// safe for one context: an HTML attribute value (encode), a URL (urlencode), an
// identifier (idencode), a quoted string (backslashencode), an OPML attribute
// (opmlencode). Their output skips the entity filter.
#pragma once

#include "export/templates/MarkupExportElement.h"

class MarkupEncode : public MarkupExportElement {
 public:
  MarkupEncode(std::string name, std::string arguments);
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
  // The argument text trimmed of blanks and one pair of quotes, evaluated
  // aside, appended encoded.
  void AppendValue(std::string& out, const Node* note,
                   const ExportTemplate* context) const override;
  // White space trimmed first.
  std::string TrimQuotes(const std::string& text) const override;
  std::string Trim(const std::string& text) const;

 protected:
  // Entities and quotes encoded, then every ampersand once more, while the
  // template uses entities; the text unchanged otherwise.
  virtual void AppendEncoded(std::string& out, const std::string& input,
                             const ExportTemplate* context) const;

 private:
  // The argument text trimmed, once.
  std::string input_;
};

class MarkupURLEncode : public MarkupEncode {
 public:
  using MarkupEncode::MarkupEncode;
  // Letters, digits and * + - . / : ? _ @ as they are; every other byte as "%"
  // and two lower-case hexadecimal digits.
  void AppendEncoded(std::string& out, const std::string& input,
                     const ExportTemplate* context) const override;
};

class MarkupIDEncode : public MarkupEncode {
 public:
  using MarkupEncode::MarkupEncode;
  // Letters, digits and "_" as they are, each run of other characters as one
  // "_"; an identifier never begins with a digit.
  void AppendEncoded(std::string& out, const std::string& input,
                     const ExportTemplate* context) const override;
};

class MarkupBackslashEncode : public MarkupEncode {
 public:
  using MarkupEncode::MarkupEncode;
  // A backslash before each quote and backslash.
  void AppendEncoded(std::string& out, const std::string& input,
                     const ExportTemplate* context) const override;
};

class MarkupOPMLEncode : public MarkupEncode {
 public:
  using MarkupEncode::MarkupEncode;
  // Line ends, quotes, ampersands and angle brackets as character entities.
  void AppendEncoded(std::string& out, const std::string& input,
                     const ExportTemplate* context) const override;
};

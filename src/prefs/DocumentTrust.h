// The user's answers to "may this document run what it carries?" for
// documents not made on this computer, by the document's path, kept in the
// application's preferences under "TrustedDocuments" (never in a document's
// copy). The text form is one entry per document, "1:" (allowed) or "0:"
// (refused) and the path, entries joined by ";", with every byte of a path
// other than printable ASCII, "%" and ";" written as "%" and two hexadecimal
// digits.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class DocumentTrust {
 public:
  // The preference key.
  static constexpr const char* kKey = "TrustedDocuments";

  // The answers in a stored text; entries that do not read are dropped.
  explicit DocumentTrust(const std::string& stored);

  // The answer remembered for the document; none when the user was never asked.
  std::optional<bool> Find(const std::filesystem::path& document) const;
  // Remembers the answer for the document, replacing an earlier one.
  void Remember(const std::filesystem::path& document, bool trusted);
  // The stored text.
  std::string ToString() const;

  // The form a document's path is remembered under: absolute and without "."
  // and ".." steps or symbolic links, as far as the folders exist.
  static std::filesystem::path Key(const std::filesystem::path& document);

 private:
  std::map<std::string, bool> answers_;
};

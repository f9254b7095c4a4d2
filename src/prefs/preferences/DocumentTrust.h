// The stored form of what documents may run and use: the person's answers to
// "may this document run what it carries?" and "may this document use the
// folder or file its preferences name?", by the document's path (and the path
// it named), and the paths of the documents the person made in this program,
// kept in the application's preferences under "TrustedDocuments" (never in a
// document's copy, so a file cannot speak for itself). DocumentStanding alone
// decides with it what a document may do. The text form is one entry per
// answer, "1:" (allowed), "0:" (refused) or "h:" (made here) and the
// document's path, followed for a named path by NUL and that path, entries
// joined by ";", with every byte other than printable ASCII, "%" and ";"
// written as "%" and two hexadecimal digits.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

class DocumentTrust {
 public:
  // The preference key.
  static constexpr const char* kKey = "TrustedDocuments";

  // The answers in a stored text; entries that do not read are dropped.
  explicit DocumentTrust(const std::string& stored);

  // The answer remembered for the document running what it carries, or with
  // `use`, for the document using that folder or file; none when the user was
  // never asked.
  std::optional<bool> Find(const std::filesystem::path& document,
                           const std::filesystem::path& use = {}) const;
  // Remembers the answer, replacing an earlier one (about running what it
  // carries when `use` is empty).
  void Remember(const std::filesystem::path& document, bool trusted);
  void Remember(const std::filesystem::path& document, const std::filesystem::path& use,
                bool allowed);
  // Takes back an answer allowing the document to run what it carries, and
  // that it was made here, so that it is asked again; a refusal stays.
  void Withdraw(const std::filesystem::path& document);
  // Whether the file at the path holds a document made in this program, as it
  // was last saved here; Remembered so, an answer about running it is dropped.
  bool MadeHere(const std::filesystem::path& document) const;
  void RememberMadeHere(const std::filesystem::path& document);
  // The stored text.
  std::string ToString() const;

  // The form a document's path is remembered under: absolute and without "."
  // and ".." steps or symbolic links, as far as the folders exist.
  static std::filesystem::path Key(const std::filesystem::path& document);

 private:
  // The entry's key: the document's, then NUL and the used path's.
  static std::string EntryKey(const std::filesystem::path& document,
                              const std::filesystem::path& use);

  std::map<std::string, bool> answers_;
  std::set<std::string> madeHere_;
};

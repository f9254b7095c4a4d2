// The applications a user may hand exported HTML and text files to, each a
// display name and its four-character signature. The list is read once from the
// configuration file "html_helpers.xml", whose root holds one element per helper
// with the attributes "name" and "signature"; when that file is missing or does
// not read, the built-in list stands in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/xml/XMLReader.h"

class SFile;

class Helpers {
 public:
  static constexpr const char* kFileName = "html_helpers.xml";
  // The signature of a name that no helper has.
  static constexpr FourCharCode kUnknown = MakeFourCharCode("????");
  // Larger files are not read.
  static constexpr std::int64_t kMaxFileSize = 1024 * 1024;

  virtual ~Helpers() = default;

  // Loads the shared list once; later calls do nothing.
  static void Initialize();
  // A copy of the shared list, loaded first when it has not been.
  static Helpers ForHTML();
  // Makes the built-in list the shared one.
  static void Default();
  static Helpers BuiltIn();

  virtual int GetCount() const { return int(names_.size()); }
  // The signature and name of helper i, counted from 0; std::out_of_range for an
  // index outside the list.
  virtual FourCharCode GetType(int i) const;
  virtual std::string GetName(int i) const;
  // The signature of the first helper of exactly that name; kUnknown when none.
  virtual FourCharCode GetType(const std::string& name) const;
  virtual std::vector<FourCharCode> GetTypes() const { return types_; }
  virtual void Add(FourCharCode signature, const std::string& name);
  virtual void Clear();

  // Replaces the list with the file's helpers; false, with the list unchanged,
  // when the file is missing, too large or does not read.
  bool Load(const SFile& file);
  // The signature's first four bytes, the first most significant; blanks stand
  // for missing ones.
  static FourCharCode Pack(const std::string& signature);

  bool operator==(const Helpers& other) const {
    return types_ == other.types_ && names_ == other.names_;
  }

 private:
  static Helpers& Shared();
  static bool& Initialized();

  std::vector<FourCharCode> types_;
  std::vector<std::string> names_;
};

// Fills a helper list from the root's children.
class HelpersReader : public XMLReader {
 public:
  explicit HelpersReader(Helpers& helpers) : helpers_(helpers) {}

  bool Finish() override;

 private:
  Helpers& helpers_;
};

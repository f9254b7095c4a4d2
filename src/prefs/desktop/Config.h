// The few settings the program reads once at start-up from "config.xml" in its
// configuration folder and that no preference pane shows: how many recent
// weblog posts to ask for, how many recent files to remember, how many distinct
// values an attribute's value menu collects, and the servers and methods of the
// weblog-update ping services. Each direct child of the file's root whose name is
// a setting's sets it (the last one wins); a missing or unreadable file leaves
// the built-in values, silently.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/xml/XMLReader.h"

class SFile;
class XMLItem;

class Config {
 public:
  static constexpr const char* kFileName = "config.xml";
  static constexpr std::int64_t kMaxFileSize = 1024 * 1024;

  // The built-in values, then the configuration file's.
  Config();
  virtual ~Config() = default;

  // Reads the configuration file found by SFile::ConfigFile; failures are dropped.
  virtual void Initialize();
  // Reads the file over the values held; false when it is missing, too large or
  // does not read.
  bool Read(const SFile& file);

  // Where the configuration the program read is found (it lives with the
  // application); null answers none.
  using Source = const Config* (*)();
  // Installs the source used from now on; returns the one it replaces.
  static Source InstallSource(Source source);
  // The program's configuration; null while none is read or no source is installed.
  static const Config* Current();

  std::int32_t recentPostLimit = 20;
  std::int32_t recentFileLimit = 7;
  std::int32_t uniqueValueLimit = 20;
  // The built-in addresses of the first two ping services.
  static constexpr const char* kFirstPingServer = "https://rpc.technorati.com/rpc/ping";
  static constexpr const char* kSecondPingServer = "https://rpc.weblogs.com/RPC2";

  std::string firstPingServer = kFirstPingServer;
  std::string firstPingMethod = "weblogUpdates.ping";
  std::string secondPingServer = kSecondPingServer;
  std::string secondPingMethod = "weblogUpdates.ping";
  // Read and kept; no ping goes there.
  std::string thirdPingServer = "https://api.feedster.com/ping";
  std::string thirdPingMethod = "weblogUpdates.ping";
  std::string searchPingServer;
  std::string searchPingMethod;
};

// Copies the recognised children of the root into a Config.
class ConfigReader : public XMLReader {
 public:
  explicit ConfigReader(Config& config) : config_(config) {}

  bool Finish() override;
  // The element's text as a decimal number after any white space; 0 when it does
  // not begin with one or the number does not fit in 32 bits.
  static std::int32_t GetInt(const XMLItem* element);
  // A count: negative numbers count as 0.
  static std::int32_t GetLimit(const XMLItem* element);

 private:
  void Apply(const XMLItem* element);

  Config& config_;
};

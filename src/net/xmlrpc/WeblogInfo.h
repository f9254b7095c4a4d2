// One weblog of an account, as the server lists them.
#pragma once

#include <string>
#include <utility>

class WeblogInfo {
 public:
  WeblogInfo() = default;
  WeblogInfo(std::string name, std::string address, std::string blogID)
      : name(std::move(name)), address(std::move(address)), blogID(std::move(blogID)) {}
  virtual ~WeblogInfo() = default;
  WeblogInfo(const WeblogInfo&) = default;
  WeblogInfo& operator=(const WeblogInfo&) = default;

  // The name, the address in brackets and the blogid.
  virtual std::string ToString() const { return name + " [" + address + "] id:" + blogID; }

  std::string name;
  std::string address;
  std::string blogID;
};

// A pane that opens a web address, such as a link button: what lets code of
// the framework give it its address without knowing its class.
#pragma once

#include <string>

class URLPane {
 public:
  virtual ~URLPane() = default;
  virtual void SetURL(const std::string& url) = 0;
};

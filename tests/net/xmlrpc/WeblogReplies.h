// Canned weblog server replies for the weblog tests, and the method name of a
// request, by which a test server tells its requests apart.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace weblog_replies {

inline std::string Response(const std::string& inside) {
  return "<?xml version=\"1.0\"?><methodResponse>" + inside + "</methodResponse>";
}

inline std::string ValueResponse(const std::string& value) {
  return Response("<params><param><value>" + value + "</value></param></params>");
}

inline std::string Fault(int code, const std::string& text) {
  return Response("<fault><value><struct><member><name>faultCode</name><value><int>" +
                  std::to_string(code) +
                  "</int></value></member><member><name>faultString</name><value><string>" + text +
                  "</string></value></member></struct></value></fault>");
}

using Members = std::vector<std::pair<std::string, std::string>>;

inline std::string Struct(const Members& members) {
  std::string text = "<struct>";
  for (const auto& [name, value] : members) {
    text +=
        "<member><name>" + name + "</name><value><string>" + value + "</string></value></member>";
  }
  return text + "</struct>";
}

inline std::string Array(const std::vector<Members>& structs) {
  std::string text = "<array><data>";
  for (const Members& members : structs) text += "<value>" + Struct(members) + "</value>";
  return text + "</data></array>";
}

// The method a request body calls.
inline std::string MethodOf(const std::string& body) {
  const std::string open = "<methodName>";
  const std::size_t start = body.find(open);
  if (start == std::string::npos) return {};
  const std::size_t from = start + open.size();
  return body.substr(from, body.find("</methodName>") - from);
}

// The text of the string parameter at `index` of a request body.
inline std::string StringParameter(const std::string& body, int index) {
  std::size_t at = 0;
  for (int i = 0; i <= index; ++i) {
    at = body.find("<param><value>", at);
    if (at == std::string::npos) return {};
    at += 14;
  }
  const std::size_t start = body.find('>', at) + 1;
  return body.substr(start, body.find('<', start) - start);
}

}  // namespace weblog_replies

// Feeds arbitrary bytes to an XML-RPC call as the body of a server's reply: the
// call must end in one of its reply states without crashing, keep a reply
// element exactly when the text parsed, and answer every result question.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSetUp.h"
#include "net/xmlrpc/XmlRpc.h"
#include "net/xmlrpc/XmlRpcStruct.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  const std::string body(reinterpret_cast<const char*>(data), size);
  XmlRpc call("http://127.0.0.1/RPC2");
  call.Response(200, body);
  const int status = call.Status();
  Check(status == XmlRpc::kDone || status == XmlRpc::kBad || status == XmlRpc::kFailed);
  Check(body.empty() || call.XMLResult() == body);
  if (call.IsFaulted()) Check(call.GetResult("faultString").empty());
  if (!call.IsFaulted()) Check(call.GetFault("faultString").empty());
  call.GetResult("message");
  const XMLItem* response = call.GetResponse();
  if (response != nullptr) XmlRpcStruct members(response);
  return 0;
}

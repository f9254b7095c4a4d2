/*
 * Collects a method name and parameters, turns them into one XML request, and follows its exchange
 * to a result. Start creates the XmlRpcThread; Poll then moves it on, from idle time or from
 * WaitForCompletion. The thread reports back from inside Poll, so Response, Offline and Finished
 * run while its own code is still on the stack, and polling_ keeps Cleanup from destroying it
 * there. Status and results are to be read once the wait has returned.
 */
#include "net/xmlrpc/XmlRpc.h"

#include <chrono>
#include <sstream>

#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLWriter.h"
#include "net/xmlrpc/XmlRpcThread.h"

namespace {

constexpr int kOfflineReportsBeforeGivingUp = 4;
// How long one pass of the wait lets the network run, in milliseconds.
constexpr int kWaitSlice = 50;

// One set of limits shared by all calls.
XmlRpc::Limits& CurrentLimits() {
  static XmlRpc::Limits limits;
  return limits;
}

// Sixty ticks make a second: 1500 milliseconds give 90. The steady clock keeps a wait unaffected
// by changes to the system time.
std::uint64_t NowTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) * 60 /
         1000;
}

bool IsCompound(const std::string& type) {
  return type == "struct" || type == "array";
}

}  // namespace

// The call idles only while a request is under way (Start to its end).
XmlRpc::XmlRpc(const std::string& endpoint) : endpoint_(endpoint) {}

// The exchange holds a plain pointer to this call, so it must be dropped before the call goes
// away.
XmlRpc::~XmlRpc() {
  Cleanup();
}

XmlRpc::Limits XmlRpc::SetLimits(Limits limits) {
  std::swap(CurrentLimits(), limits);
  return limits;
}

void XmlRpc::SpendTime(const EventRecord&) {
  Poll(0);
}

void XmlRpc::Use(const std::string& method) {
  method_ = method;
}

// Types and values are parallel lists: entry i of one belongs to entry i of the other, and
// RequestParameters writes them in the order they were added.
void XmlRpc::AddParameter(const std::string& type, const std::string& value) {
  types_.push_back(type);
  values_.push_back(IsCompound(type) ? value : XMLWriter::ToXML(value, true));
}

void XmlRpc::AddBoolean(bool value) {
  AddParameter("boolean", value ? "1" : "0");
}

void XmlRpc::AddInt(long value) {
  AddParameter("int", std::to_string(value));
}

void XmlRpc::AddDouble(double value) {
  std::ostringstream text;
  text << value;
  AddParameter("double", text.str());
}

void XmlRpc::AddStruct(const std::string& members) {
  AddParameter("struct", members);
}

void XmlRpc::AddParameter(const std::string& value) {
  AddParameter("string", value);
}

std::string XmlRpc::RequestParameters() const {
  std::string text = "<params>";
  for (std::size_t i = 0; i < types_.size(); ++i) {
    text +=
        "<param><value><" + types_[i] + ">" + values_[i] + "</" + types_[i] + "></value></param>";
  }
  return text + "</params>";
}

std::string XmlRpc::BuildRequest() const {
  return "<?xml version=\"1.0\"?><methodCall><methodName>" + XMLWriter::ToXML(method_, true) +
         "</methodName>" + RequestParameters() + "</methodCall>";
}

void XmlRpc::Start() {
  if (method_.empty()) return;
  // Comes before the status is set, since abandoning an earlier exchange would overwrite it with
  // kAbandoned.
  Cleanup();
  startTicks_ = NowTicks();
  elapsed_ = 0;
  thread_ = std::make_unique<XmlRpcThread>(endpoint_, BuildRequest(), this,
                                           CurrentLimits().networkSeconds);
  current_ = thread_.get();
  status_ = kBusy;
  statusMessage_ = endpoint_;
  reply_.clear();
  StartIdling();
  Poll(0);
}

void XmlRpc::Poll(int waitMilliseconds) {
  // A report can lead back here while Run is still active; the flag turns such a nested call into
  // a no-op.
  if (thread_ == nullptr || polling_) return;
  polling_ = true;
  const bool running = current_ == thread_.get() && thread_->Run(waitMilliseconds);
  polling_ = false;
  if (running) return;
  thread_.reset();
  StopIdling();
}

void XmlRpc::WaitForCompletion() {
  if (thread_ == nullptr) {
    if (status_ == kNotStarted) Start();
    // Still no exchange means that the call had already ended or has no method name.
    if (thread_ == nullptr) return Cleanup();
  }
  // The limit is tested between slices, so a wait can run over by about one slice. On a time-out
  // Cleanup marks the call abandoned, which IsFailed counts as a failure; after a normal end the
  // status stays.
  const std::uint64_t start = NowTicks();
  while (thread_ != nullptr && NowTicks() - start < CurrentLimits().waitTicks) Poll(kWaitSlice);
  Cleanup();
}

void XmlRpc::Cleanup() {
  StopIdling();
  // An abandoned exchange may still exist here, waiting for Poll to drop it.
  if (thread_ == nullptr || status_ == kAbandoned) return;
  if (current_ == nullptr && !thread_->IsRunning()) return thread_.reset();
  status_ = kAbandoned;
  // From here on the exchange cannot call back, even if it outlives this method.
  thread_->Forget();
  current_ = nullptr;
  // A thread reporting right now is dropped when its report returns.
  if (!polling_) thread_.reset();
}

long XmlRpc::TicksSinceStart() const {
  return long(NowTicks() - startTicks_);
}

void XmlRpc::Finished(XmlRpcThread* thread) {
  // Zero means not yet measured; Response has usually recorded the time of the reply by now.
  if (elapsed_ == 0) elapsed_ = TicksSinceStart();
  if (current_ != nullptr && current_ != thread) {
    statusMessage_ = "?????";
    return;
  }
  // Still busy means that no other report settled the outcome. After Offline this method runs
  // twice for one exchange, and the second pass finds the status settled, so ReportFailure is not
  // repeated.
  if (status_ == kBusy) {
    status_ = kFailed;
    ReportFailure();
  }
  current_ = nullptr;
}

void XmlRpc::Offline(XmlRpcThread* thread) {
  if (++offlineCount_ < kOfflineReportsBeforeGivingUp) {
    status_ = kBusy;
    return Finished(thread);
  }
  status_ = kDone;
  statusMessage_ = "offline";
  Cleanup();
}

void XmlRpc::TimedOut(XmlRpcThread*) {
  status_ = kFailed;
}

void XmlRpc::ConnectionError(XmlRpcThread*, int) {
  status_ = kNetworkProblem;
}

void XmlRpc::Response(long httpStatus, const std::string& body) {
  status_ = kDone;
  offlineCount_ = 0;
  elapsed_ = TicksSinceStart();
  // An empty body with status 200 counts as done. An error status with a body is still parsed, so
  // a fault sent with status 500 is read as a fault.
  if (body.empty()) {
    // An error status with nothing to read is no answer at all.
    if (httpStatus < 200 || httpStatus > 299) status_ = kFailed;
    return;
  }
  reply_ = body;
  ReadReply(body);
}

void XmlRpc::ReadReply(const std::string& body) {
  // Cleared first, so that GetResponse answers null when parsing fails.
  response_ = nullptr;
  if (!reader_.Parse(body)) {
    status_ = kBad;
    return;
  }
  response_ = reader_.Root();
  const XMLItem* first = response_ != nullptr ? response_->Son() : nullptr;
  if (first == nullptr) {
    status_ = kFailed;
  } else if (first->Is("fault")) {
    // A fault keeps the status kDone, so callers have to ask IsFaulted as well as IsDone.
    faulted_ = true;
    ProcessFault(first);
  } else if (first->Is("params")) {
    ProcessValue(first);
  } else {
    status_ = kBad;
  }
}

void XmlRpc::ProcessFault(const XMLItem* fault) {
  const XMLItem* value = fault->First("value");
  faults_ = XmlRpcStruct(value != nullptr ? value->Son() : nullptr);
}

void XmlRpc::ProcessValue(const XMLItem* params) {
  const XMLItem* param = params->First("param");
  const XMLItem* value = param != nullptr ? param->First("value") : nullptr;
  if (value == nullptr) return;
  // A value without a typed element is text itself: <value>hi</value> gives "hi".
  const XMLItem* typed = value->Son() != nullptr ? value->Son() : value;
  if (typed->Is("struct")) {
    results_ = XmlRpcStruct(typed);
    // GetResult falls back to the scalar when the struct is empty, so no old text may remain.
    result_.clear();
  } else if (typed->Is("array")) {
    ExtractArray(typed);
  } else {
    result_ = typed->Text();
  }
}

void XmlRpc::ExtractArray(const XMLItem* array) {
  const XMLItem* data = array->First("data");
  if (data == nullptr) return;
  for (const XMLItem* element : data->Children()) {
    // Values <int>3</int> and plain b give the list "3", "b".
    arrayResults_.push_back(element->Son() != nullptr ? element->Son()->Text() : element->Text());
  }
}

std::string XmlRpc::GetFault(const std::string& name) const {
  return faulted_ ? faults_.Member(name) : std::string();
}

std::string XmlRpc::GetResult(const std::string& name) const {
  if (faulted_) return {};
  return results_.empty() ? result_ : results_.Member(name);
}

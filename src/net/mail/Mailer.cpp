#include "net/mail/Mailer.h"

#include <boost/regex.hpp>

#include <sstream>

#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "net/http/HttpTransfer.h"
#include "net/mail/MailMessage.h"

namespace {

constexpr const char* kMailbox = "/Mail";
constexpr const char* kSecureMail = "pop3s://";
constexpr const char* kListCommand = "UIDL";
constexpr const char* kRemoveCommand = "DELE";
// Bracketed actions shorter than this hold nothing.
constexpr std::size_t kShortestAction = 3;
// Appended to the text of a message whose directive carried an action.
constexpr const char* kActionIgnored =
    "\r(The action in this message's directive was ignored: actions that arrive by mail never run.)";
// A message larger than this is not retrieved whole and ends the collection.
constexpr std::size_t kMaxMessageBytes = std::size_t(32) << 20;

}  // namespace

Mailer::Mailer(Hypertext* document, Account account)
    : document_(document), account_(std::move(account)) {}

Mailer::~Mailer() {
  std::fill(account_.password.begin(), account_.password.end(), '\0');
}

// A large message may take long on a slow line: only silence cuts it off.
HttpTransfer::Limits Mailer::DefaultLimits() {
  HttpTransfer::Limits limits;
  limits.maxBodyBytes = kMaxMessageBytes;
  limits.totalSeconds = 0;
  return limits;
}

std::string Mailer::DirectivePattern() {
  return "Lorrimond: *(/.+?\\b) *(\\[.+\\])?.*?(\\r|\\n|$)";
}

std::string Mailer::Address(const std::string& path) const {
  const std::string& host = account_.host;
  const std::string base = host.find("://") == std::string::npos ? kSecureMail + host : host;
  return (base.empty() || base.back() != '/' ? base + "/" : base) + path;
}

void Mailer::Send(Step step, const std::string& path, const std::string& command, bool last) {
  step_ = step;
  HttpTransfer::Request request;
  request.address = Address(path);
  request.user = account_.user;
  request.password = account_.password;
  request.command = command;
  request.commandAnswers = command != kRemoveCommand;
  request.limits = limits_;
  request.closeAfter = last;
  transfer_ = std::make_unique<HttpTransfer>(request, [this](const HttpReply& reply) { Answered(reply); });
}

void Mailer::SetAccount(Account account) {
  if (IsBusy()) return;
  std::fill(account_.password.begin(), account_.password.end(), '\0');
  account_ = std::move(account);
}

void Mailer::Fetch() {
  if (document_ == nullptr || IsBusy() || account_.host.empty()) return;
  lastError_.clear();
  SetStatus(kBusy);
  Send(Step::kList, std::string(), kListCommand);
  Broadcast();
}

void Mailer::DocumentSaved() {
  filed_.insert(unsaved_.begin(), unsaved_.end());
  unsaved_.clear();
  if (filed_.empty() || IsBusy()) return;
  SetStatus(kBusy);
  Send(Step::kListForRemoval, std::string(), kListCommand);
}

// The transfer is released before the next step starts its own.
void Mailer::Answered(const HttpReply& reply) {
  const std::unique_ptr<HttpTransfer> finished = std::move(transfer_);
  if (!reply.completed) {
    Done(reply.error);
    return;
  }
  switch (step_) {
    case Step::kList:
    case Step::kListForRemoval:
      Listed(reply.body);
      break;
    case Step::kRetrieve:
      Retrieved(reply.body);
      break;
    case Step::kRemove:
      filed_.erase(current_);
      RemoveNext();
      break;
  }
}

// Each line of the listing: a message number and its identity.
void Mailer::Listed(const std::string& listing) {
  queue_.clear();
  std::istringstream lines(listing);
  std::string number;
  std::string identity;
  while (lines >> number >> identity) {
    const bool known = filed_.count(identity) != 0 || unsaved_.count(identity) != 0;
    if (step_ == Step::kList ? !known : filed_.count(identity) != 0) queue_.emplace_back(number, identity);
  }
  if (step_ == Step::kList) {
    RetrieveNext();
  } else {
    RemoveNext();
  }
}

void Mailer::RetrieveNext() {
  if (queue_.empty()) {
    Done(std::string());
    return;
  }
  current_ = queue_.front().second;
  const std::string number = queue_.front().first;
  queue_.pop_front();
  Send(Step::kRetrieve, number, std::string());
}

void Mailer::Retrieved(const std::string& text) {
  const MailMessage message(text);
  Node* root = document_->Root();
  if (root != nullptr) Fetched(message.Subject(), message.From(), message.Body(), root);
  unsaved_.insert(current_);
  RetrieveNext();
}

void Mailer::RemoveNext() {
  if (queue_.empty()) {
    Done(std::string());
    return;
  }
  current_ = queue_.front().second;
  const std::string number = queue_.front().first;
  queue_.pop_front();
  // The removals of one session take effect as its connection closes.
  Send(Step::kRemove, number, kRemoveCommand, queue_.empty());
}

void Mailer::Done(const std::string& error) {
  lastError_ = error;
  queue_.clear();
  SetStatus(kFinished);
  SetStatusMessage(error.empty() ? "idle" : error);
  Broadcast();
}

// Anyone may send mail to the account, so a directive only chooses where the
// note goes: its action is never compiled or run, and the note says so.
void Mailer::Fetched(const std::string& subject, const std::string& from, const std::string& body,
                     Node* root) {
  StChanges changes(root);
  const Directive directive = DirectiveOf(subject, body);
  Node* container = Mailbox(directive, root);
  if (container == nullptr) return;
  Node* note = NewNote(subject, container);
  if (note == nullptr) return;
  note->OnAddAction(container);
  note->SetText(directive.carriesAction ? body + kActionIgnored : body);
  note->Set("Email", from);
}

Mailer::Directive Mailer::DirectiveOf(const std::string& subject, const std::string& body) {
  const boost::regex pattern(DirectivePattern());
  boost::smatch found;
  if (!boost::regex_search(subject, found, pattern) && !boost::regex_search(body, found, pattern)) return {};
  return {found[1].str(), found[2].matched && found[2].length() >= static_cast<long>(kShortestAction)};
}

Node* Mailer::Mailbox(const Directive& directive, Node* root) {
  Node* container = directive.path.empty() ? nullptr : CreateMailbox(directive.path, root);
  return container != nullptr ? container : CreateMailbox(kMailbox, root);
}

// Mail arrives in the background, so its containers are no edit of the user's
// to undo: missing ones are made directly. "." and ".." name no container.
Node* Mailer::CreateMailbox(const std::string& path, Node* root) {
  Node* current = root;
  std::istringstream names(path);
  std::string name;
  while (current != nullptr && std::getline(names, name, '/')) {
    if (name.empty()) continue;
    if (name == "." || name == "..") return nullptr;
    Node* child = current->FindChildNamed(name);
    current = child != nullptr ? child : NewNote(name, current);
  }
  return current == root ? nullptr : current;
}

// Right of the container's youngest child, as the map places a next note.
Node* Mailer::NewNote(const std::string& name, Node* container) {
  Node* youngest = container->YoungestSon();
  double x = 0;
  double y = 0;
  if (youngest != nullptr) {
    youngest->GetPosition(x, y);
    x += youngest->GetWidth();
  }
  return document_->MakeNode(name, container, youngest, x, y);
}

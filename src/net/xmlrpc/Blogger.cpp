/*
 * Requests are built as an XmlRpc with parameters in a fixed order and handed to Post, which
 * blocks until the call ends. Replies that carry lists or structs are then walked as XML, where a
 * missing element throws instead of giving false. Each Post replaces results_ and faults_, so they
 * must be read before the next call. MovableType reuses Post and the reply helpers and overrides
 * the virtual methods whose requests or structs differ.
 */
#include "net/xmlrpc/Blogger.h"

#include "foundation/core/Failure.h"
#include "foundation/xml/XMLItem.h"
#include "net/xmlrpc/MovableType.h"
#include "net/xmlrpc/XmlRpc.h"
#include "prefs/desktop/Config.h"

namespace {

constexpr int kMetaWeblogKind = 2;

// Nested calls work from the inside out, so the throw comes at the first element missing on the
// path; checking item covers a null response.
const XMLItem* Child(const XMLItem* item, const char* kind) {
  return ThrowIfNil(ThrowIfNil(item, "reply element missing")->First(kind),
                    "reply element missing");
}

}  // namespace

const char* const Blogger::appKey = "4C1CA3D8B936D6017A2967CFDF28D96254F3FA01";

Blogger::Blogger(std::string endpoint, std::string user, std::string password)
    : endpoint_(std::move(endpoint)), user_(std::move(user)), password_(std::move(password)) {}

std::unique_ptr<Blogger> Blogger::CreateWeblog(int kind, std::string endpoint, std::string user,
                                               std::string password) {
  // Callers keep the base type and the virtual methods pick the interface: NewPost with a
  // WeblogPost sends metaWeblog.newPost for kind 2 and blogger.newPost otherwise.
  if (kind == kMetaWeblogKind) {
    return std::make_unique<MovableType>(std::move(endpoint), std::move(user), std::move(password));
  }
  return std::make_unique<Blogger>(std::move(endpoint), std::move(user), std::move(password));
}

std::unique_ptr<XmlRpc> Blogger::Call(const std::string& method) const {
  auto call = std::make_unique<XmlRpc>(endpoint_);
  call->Use(method);
  return call;
}

int Blogger::RecentPostLimit() {
  const Config* config = Config::Current();
  return config != nullptr ? config->recentPostLimit : kRecentPostLimit;
}

bool Blogger::Post(XmlRpc& call) {
  call.Start();
  call.WaitForCompletion();
  results_.clear();
  faults_.clear();
  // Without a complete reply faults_ stays empty, while a fault leaves its members there, so a
  // caller can tell the two failures apart.
  if (call.IsFailed() || !call.IsDone()) return false;
  if (!call.IsFaulted()) return true;
  faults_ = call.GetFaults();
  return false;
}

bool Blogger::FetchUserInfo() {
  auto call = Call("blogger.getUserInfo");
  call->AddParameter(appKey);
  call->AddParameter(user_);
  call->AddParameter(password_);
  if (!Post(*call)) return false;
  // Post has emptied results_ and does not refill it, so the reply's members are stored here.
  results_ = call->GetResults();
  return true;
}

bool Blogger::GetUsersBlogs(std::vector<WeblogInfo>& blogs) {
  auto call = Call("blogger.getUsersBlogs");
  call->AddParameter(appKey);
  call->AddParameter(user_);
  call->AddParameter(password_);
  if (!Post(*call)) return false;
  for (const XMLItem* value : ArrayData(call->GetResponse())->Children()) {
    const XmlRpcStruct blog(value->Son());
    blogs.emplace_back(blog.Member("blogName"), blog.Member("url"), blog.Member("blogid"));
  }
  return true;
}

const XMLItem* Blogger::FirstValue(const XMLItem* response) {
  const XMLItem* value = Child(Child(Child(response, "params"), "param"), "value");
  return ThrowIfNil(value->Son(), "reply value missing");
}

const XMLItem* Blogger::ArrayData(const XMLItem* response) {
  // The children of the data element are value elements; callers take Son() of each to reach the
  // typed element inside.
  return Child(Child(Child(Child(Child(response, "params"), "param"), "value"), "array"), "data");
}

const XMLItem* Blogger::DoGetRecentPosts(XmlRpc& call, const std::string& blogID) {
  call.Use("blogger.getRecentPosts");
  call.AddParameter(appKey);
  call.AddParameter(blogID);
  call.AddParameter(user_);
  call.AddParameter(password_);
  call.AddInt(RecentPostLimit());
  return Post(call) ? call.GetResponse() : nullptr;
}

bool Blogger::GetRecentPosts(const std::string& blogID, std::vector<WeblogPost>& posts) {
  // The call is created here because it must outlast the reply pointer that DoGetRecentPosts takes
  // from it.
  XmlRpc call(endpoint_);
  const XMLItem* response = DoGetRecentPosts(call, blogID);
  if (response == nullptr) return false;
  for (const XMLItem* value : ArrayData(response)->Children()) {
    WeblogPost post;
    GetPostInfo(ThrowIfNil(value->Son(), "post struct missing"), post);
    posts.push_back(post);
  }
  return true;
}

// A blogger struct fills only these four fields; the others are left as they were.
void Blogger::GetPostInfo(const XMLItem* item, WeblogPost& post) {
  const XmlRpcStruct members(item);
  post.text = members.Member("content");
  post.userID = members.Member("userid");
  post.postID = members.Member("postid");
  post.dateCreated = members.Member("dateCreated");
}

std::string Blogger::NewPost(const std::string& blogID, const WeblogPost& post, bool publish) {
  // Only the text is sent; a title or excerpt in the post does not travel by this interface. The
  // qualified name keeps the call from being dispatched to an override.
  return Blogger::NewPost(blogID, post.text, publish);
}

std::string Blogger::NewPost(const std::string& blogID, const std::string& content, bool publish) {
  auto call = Call("blogger.newPost");
  call->AddParameter(appKey);
  call->AddParameter(blogID);
  call->AddParameter(user_);
  call->AddParameter(password_);
  call->AddParameter(content);
  call->AddBoolean(publish);
  return Post(*call) ? call->Result() : std::string();
}

bool Blogger::EditPost(const std::string& postID, const WeblogPost& post, bool publish) {
  return Blogger::EditPost(postID, post.text, publish);
}

bool Blogger::EditPost(const std::string& postID, const std::string& content, bool publish) {
  auto call = Call("blogger.editPost");
  call->AddParameter(appKey);
  call->AddParameter(postID);
  call->AddParameter(user_);
  call->AddParameter(password_);
  call->AddParameter(content);
  call->AddBoolean(publish);
  // True means a reply that is no fault; the value inside the reply is not looked at.
  return Post(*call);
}

// MovableType does not override this, so the blogger request goes out for both kinds of server.
bool Blogger::DeletePost(const std::string& postID, bool publish) {
  auto call = Call("blogger.deletePost");
  call->AddParameter(appKey);
  call->AddParameter(postID);
  call->AddParameter(user_);
  call->AddParameter(password_);
  call->AddBoolean(publish);
  return Post(*call);
}

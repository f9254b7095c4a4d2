/*
 * Carries whole posts as XML-RPC structs: AddWeblogPostStruct writes a WeblogPost as members and
 * GetPostInfo reads them back, so the member names of the two must stay in step. Requests run
 * through Blogger's Post and so share its results_ and faults_. Recent posts take two stages, one
 * call for the titles and then a GetPost for each id. The overloads that take plain content hand
 * over to Blogger.
 */
#include "net/xmlrpc/MovableType.h"

#include <sstream>

#include "document/ProgressPlacard.h"
#include "foundation/core/Failure.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLWriter.h"
#include "net/xmlrpc/XmlRpc.h"

std::string tostring(int number) {
  return std::to_string(number);
}

// Text after the number is ignored, so "12 posts" gives 12; a number too large for an int fails
// the read and gives 0.
int toint(const std::string& text) {
  std::istringstream in(text);
  int number = 0;
  return in >> number ? number : 0;
}

std::string MovableType::AddMember(const std::string& name, const std::string& type,
                                   const std::string& value) {
  // Only the value is escaped; name and type go in as they are, so they must hold no characters
  // that XML reserves.
  return "<member><name>" + name + "</name><value><" + type + ">" + XMLWriter::ToXML(value, true) +
         "</" + type + "></value></member>";
}

// The ids, link and permalink that GetPostInfo reads are not sent back; EditPost passes the post's
// id as a parameter of its own.
std::string MovableType::AddWeblogPostStruct(const WeblogPost& post) {
  return AddMember("title", "string", post.title) + AddMember("description", "string", post.text) +
         AddMember("dateCreated", "dateTime.iso8601", post.dateCreated) +
         AddMember("mt_allow_comments", "int", tostring(int(post.allowComments))) +
         AddMember("mt_allow_pings", "int", tostring(int(post.allowPings))) +
         AddMember("mt_convert_breaks", "string", post.convertBreaks) +
         AddMember("mt_text_more", "string", post.textMore) +
         AddMember("mt_excerpt", "string", post.excerpt) +
         AddMember("mt_keywords", "string", post.keywords);
}

// Unlike in the blogger calls, the blog's id comes first, with no appKey before it.
std::string MovableType::NewPost(const std::string& blogID, const WeblogPost& post, bool publish) {
  auto call = Call("metaWeblog.newPost");
  call->AddParameter(blogID);
  call->AddParameter(user_);
  call->AddParameter(password_);
  call->AddStruct(AddWeblogPostStruct(post));
  call->AddBoolean(publish);
  return Post(*call) ? call->Result() : std::string();
}

// Without this override the struct overload would hide the content one from callers holding a
// MovableType.
std::string MovableType::NewPost(const std::string& blogID, const std::string& content,
                                 bool publish) {
  return Blogger::NewPost(blogID, content, publish);
}

bool MovableType::EditPost(const std::string& postID, const WeblogPost& post, bool publish) {
  auto call = Call("metaWeblog.editPost");
  call->AddParameter(postID);
  call->AddParameter(user_);
  call->AddParameter(password_);
  call->AddStruct(AddWeblogPostStruct(post));
  call->AddBoolean(publish);
  return Post(*call);
}

bool MovableType::EditPost(const std::string& postID, const std::string& content, bool publish) {
  return Blogger::EditPost(postID, content, publish);
}

const XMLItem* MovableType::DoGetRecentPosts(XmlRpc& call, const std::string& blogID) {
  call.Use("metaWeblog.getRecentPosts");
  call.AddParameter(blogID);
  call.AddParameter(user_);
  call.AddParameter(password_);
  call.AddInt(RecentPostLimit());
  return Post(call) ? call.GetResponse() : nullptr;
}

const XMLItem* MovableType::DoGetRecentPostTitles(XmlRpc& call, const std::string& blogID) {
  call.Use("metaWeblog.getRecentPostTitles");
  call.AddParameter(blogID);
  call.AddParameter(user_);
  call.AddParameter(password_);
  call.AddInt(RecentPostLimit());
  return Post(call) ? call.GetResponse() : nullptr;
}

// One call fetches the titles and one more each post, so a limit of 20 means up to 21 blocking
// calls if the server keeps to it.
bool MovableType::GetRecentPosts(const std::string& blogID, std::vector<WeblogPost>& posts) {
  std::unique_ptr<ProgressPlacard> placard = ProgressPlacard::Make();
  placard->SetTitle("Contacting server...");
  XmlRpc call(endpoint_);
  const XMLItem* response = DoGetRecentPostTitles(call, blogID);
  if (response == nullptr) return false;
  // GetPost makes an XmlRpc of its own, so this reply stays in place through the loop. It still
  // goes through Post, so afterwards faults_ tells of the last post asked for, even when the
  // result is true.
  for (const XMLItem* value : ArrayData(response)->Children()) {
    const XmlRpcStruct titled(ThrowIfNil(value->Son(), "post struct missing"));
    placard->SetTitle(titled.Member("title"));
    WeblogPost post;
    // A failed call only skips the post, but a reply without the expected value throws from
    // FirstValue and ends the whole listing.
    if (GetPost(titled.Member("postid"), post)) posts.push_back(post);
  }
  return true;
}

bool MovableType::GetPost(const std::string& postID, WeblogPost& post) {
  auto call = Call("metaWeblog.getPost");
  call->AddParameter(postID);
  call->AddParameter(user_);
  call->AddParameter(password_);
  if (!Post(*call)) return false;
  GetPostInfo(FirstValue(call->GetResponse()), post);
  return true;
}

void MovableType::GetPostInfo(const XMLItem* item, WeblogPost& post) {
  const XmlRpcStruct members(item);
  post.userID = members.Member("userid");
  post.postID = members.Member("postid");
  post.dateCreated = members.Member("dateCreated");
  post.text = members.Member("description");
  post.title = members.Member("title");
  post.link = members.Member("link");
  post.permalink = members.Member("permalink");
  post.excerpt = members.Member("mt_excerpt");
  post.textMore = members.Member("mt_text_more");
  // A member the server leaves out gives empty text, which toint turns into 0.
  post.allowComments = toint(members.Member("mt_allow_comments"));
  post.allowPings = toint(members.Member("mt_allow_pings"));
  post.convertBreaks = members.Member("mt_convert_breaks");
  post.keywords = members.Member("mt_keywords");
}

// The client of a weblog server that speaks the blogger interface (methods
// "blogger.*"): the account's user name and password, and the results and
// faults of its last call. MovableType speaks the metaWeblog interface over it.
// Every call blocks while its XmlRpc waits; a failure of any kind gives false
// or an empty id and shows nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/xmlrpc/WeblogInfo.h"
#include "net/xmlrpc/WeblogPost.h"
#include "net/xmlrpc/XmlRpcStruct.h"

class XMLItem;
class XmlRpc;

class Blogger {
 public:
  // The key the blogger interface asks of every client, sent first in each call.
  static const char* const appKey;
  // How many recent posts are asked for without a configuration.
  static constexpr int kRecentPostLimit = 20;

  Blogger(std::string endpoint, std::string user, std::string password);
  virtual ~Blogger() = default;
  Blogger(const Blogger&) = delete;
  Blogger& operator=(const Blogger&) = delete;

  // A MovableType for kind 2, a Blogger for every other kind.
  static std::unique_ptr<Blogger> CreateWeblog(int kind, std::string endpoint, std::string user,
                                               std::string password);

  // The account's details become the results; true on success.
  virtual bool FetchUserInfo();
  // Appends one WeblogInfo per weblog of the account; true on success.
  virtual bool GetUsersBlogs(std::vector<WeblogInfo>& blogs);
  // Appends the recent posts; true when the server answered. A reply without
  // the expected nesting throws Failure 'nilP'.
  virtual bool GetRecentPosts(const std::string& blogID, std::vector<WeblogPost>& posts);
  // The new post's id; empty on failure.
  virtual std::string NewPost(const std::string& blogID, const WeblogPost& post, bool publish);
  virtual std::string NewPost(const std::string& blogID, const std::string& content, bool publish);
  virtual bool DeletePost(const std::string& postID, bool publish);
  virtual bool EditPost(const std::string& postID, const std::string& content, bool publish);
  virtual bool EditPost(const std::string& postID, const WeblogPost& post, bool publish);

  // The member of that name of the last call's faults or results; empty when none.
  virtual std::string GetFault(const std::string& name) const { return faults_.Member(name); }
  virtual const XmlRpcStruct& GetFaults() const { return faults_; }
  virtual const XmlRpcStruct& GetResults() const { return results_; }
  virtual std::string GetResult(const std::string& name) const { return results_.Member(name); }

  // Runs the call and waits; empties the results and faults, then keeps a
  // fault's members. True for a reply that is no fault.
  virtual bool Post(XmlRpc& call);

 protected:
  // Runs the call for the recent posts; the reply's document element, or null.
  virtual const XMLItem* DoGetRecentPosts(XmlRpc& call, const std::string& blogID);
  // Reads one post's struct.
  virtual void GetPostInfo(const XMLItem* item, WeblogPost& post);
  // A call to the endpoint with the method named, not yet sent.
  std::unique_ptr<XmlRpc> Call(const std::string& method) const;
  // The configuration's count of recent posts.
  static int RecentPostLimit();
  // The values of the array of the reply's first parameter; 'nilP' when the
  // reply lacks one of the elements on the way.
  static const XMLItem* ArrayData(const XMLItem* response);
  // The typed element of the reply's first parameter; 'nilP' when missing.
  static const XMLItem* FirstValue(const XMLItem* response);

  std::string endpoint_;
  std::string user_;
  std::string password_;
  XmlRpcStruct results_;
  XmlRpcStruct faults_;
};

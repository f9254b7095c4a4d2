// The client of a weblog server that speaks the metaWeblog interface (methods
// "metaWeblog.*", posts with "mt_" fields). Posts travel as structs; a plain
// content text still goes through the blogger methods.
#pragma once

#include <string>

#include "net/xmlrpc/Blogger.h"

class MovableType : public Blogger {
 public:
  using Blogger::Blogger;

  // Asks for the recent titles, then reads each post by its id under a progress
  // placard; a post that cannot be read is left out.
  bool GetRecentPosts(const std::string& blogID, std::vector<WeblogPost>& posts) override;
  std::string NewPost(const std::string& blogID, const WeblogPost& post, bool publish) override;
  std::string NewPost(const std::string& blogID, const std::string& content, bool publish) override;
  bool EditPost(const std::string& postID, const std::string& content, bool publish) override;
  bool EditPost(const std::string& postID, const WeblogPost& post, bool publish) override;

  // Reads the post of that id into `post`; true when it was read.
  virtual bool GetPost(const std::string& postID, WeblogPost& post);
  // Nothing to read: true.
  virtual bool GetOnePost(WeblogPost& post) { return true; }

  // The nine members of a post, each escaped for XML.
  static std::string AddWeblogPostStruct(const WeblogPost& post);
  static std::string AddMember(const std::string& name, const std::string& type,
                               const std::string& value);

 protected:
  const XMLItem* DoGetRecentPosts(XmlRpc& call, const std::string& blogID) override;
  virtual const XMLItem* DoGetRecentPostTitles(XmlRpc& call, const std::string& blogID);
  void GetPostInfo(const XMLItem* item, WeblogPost& post) override;
};

// The number in decimal.
std::string tostring(int number);
// The integer at the start of the text; 0 when there is none.
int toint(const std::string& text);

// One weblog post: made from a note to be sent, or read from the server. The
// text is kept as it is; it is escaped for XML when a request is written.
#pragma once

#include <string>

class Node;

class WeblogPost {
 public:
  WeblogPost() = default;
  // The post a note makes: the document's weblog user, the note's creation
  // date (ISO 8601), name and text (its HTML when the note's HTMLMarkupText is
  // on), and its mt_ attributes.
  explicit WeblogPost(const Node* note);
  virtual ~WeblogPost() = default;
  WeblogPost(const WeblogPost&) = default;
  WeblogPost& operator=(const WeblogPost&) = default;

  // "(" user id ":" post id ":" date created ")" and the text.
  virtual std::string ToString() const;

  std::string text;
  std::string userID;
  std::string postID;
  std::string dateCreated;
  std::string title;
  std::string link;
  std::string permalink;
  std::string excerpt;
  std::string textMore;
  long allowComments = 0;
  long allowPings = 0;
  std::string convertBreaks;
  std::string keywords;
};

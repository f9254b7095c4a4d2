// What the model asks of the weblog client: whether a document can post, and
// posting its selected notes or reading the weblog's recent posts into notes.
// The network library installs its implementation; without one no document
// can post.
#pragma once

#include <memory>

class Hypertext;

class WeblogServices {
 public:
  virtual ~WeblogServices() = default;

  // Whether the document's preferences name a weblog account to post with.
  virtual bool CanPost(const Hypertext* document) = 0;
  // Sends every selected note to the weblog, in selection order.
  virtual void PostToWeblog(Hypertext* document) = 0;
  // Reads the weblog's recent posts into notes of the document.
  virtual void GetRecentPosts(Hypertext* document) = 0;

  // Installs the services used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<WeblogServices> Install(std::unique_ptr<WeblogServices> services);
  // The installed services; null when there are none.
  static WeblogServices* Installed();
};

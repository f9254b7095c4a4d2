// What the document model asks of its weblog: whether it can post, sending
// notes as posts (a note that holds a post id edits that post), and reading the
// weblog's recent posts back into notes. The account comes from the document's
// preferences; the password from the secret store through them. Install puts
// these in place of the model's weblog services.
#pragma once

class Hypertext;
class Node;
class WeblogPost;

class RemoteWeblog {
 public:
  // True when the document names a weblog user; 'asrt' for no document.
  static bool CanPost(const Hypertext* document);
  // Sends the note: edits its post when it holds a post id, else makes a new
  // post and keeps the id the server gives (empty on failure). 'asrt' for no note.
  static void PostToWeblog(Node* note);
  // Sends every selected note, in selection order.
  static void PostToWeblog(Hypertext* document);
  // Reads the recent posts into notes; nothing when the document names no weblog.
  static void GetRecentPosts(Hypertext* document);
  // Stores the post in the note that holds its id, else in a new note beside
  // the posts already in the document; a post without id is ignored.
  static void UpdateWeblogPost(Hypertext* document, const WeblogPost& post);

  // Makes the model's weblog commands use these.
  static void Install();
};

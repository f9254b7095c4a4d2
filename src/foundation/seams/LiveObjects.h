// The registry behind the flavours that would carry an object's address: a note
// drag task, a dragged note, attribute, link, macro or column. Such a flavour
// carries an opaque token instead, which names the object only inside this
// process, only for the flavour it was made for, and only while the object is
// registered. A token from another process names nothing, and neither does any
// text that merely looks like one.
#pragma once

#include <string>

class LiveObjects {
 public:
  // Registers the object under the flavour; answers the token that names it.
  static std::string Register(const std::string& flavor, void* object);
  // Forgets the token's object; nothing for a token not registered.
  static void Forget(const std::string& token);
  // The object the token names for that flavour; null when it names none.
  static void* Resolve(const std::string& flavor, const std::string& token);
};

// Keeps an object registered for the life of a scope: a drag task that lives on
// the stack while its drag runs.
class StLiveObject {
 public:
  StLiveObject(const std::string& flavor, void* object)
      : token_(LiveObjects::Register(flavor, object)) {}
  StLiveObject(const StLiveObject&) = delete;
  StLiveObject& operator=(const StLiveObject&) = delete;
  ~StLiveObject() { LiveObjects::Forget(token_); }

  const std::string& Token() const { return token_; }

 private:
  std::string token_;
};

// The assistant's spoken texts, through the desktop's text-to-speech where an
// engine is installed. Without one, the first text to be spoken tells the
// user once that speech is unavailable, and the assistant goes on.
#pragma once

#include <memory>
#include <string>

class Speech {
 public:
  static constexpr const char* kUnavailable =
      "Lorrimond cannot speak on this computer: no text-to-speech engine is installed. "
      "The assistant goes on without speaking.";
  // A new text waits at most this long for the one before to end.
  static constexpr int kLongestWaitMilliseconds = 5000;

  // The program's one speech channel.
  static void Say(const std::string& text);

  Speech();
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  // Starts speaking the text and returns; false when there is no engine.
  bool Speak(const std::string& text);
  bool Available() const;

 private:
  struct Engine;
  std::unique_ptr<Engine> engine_;
  bool told_ = false;
};

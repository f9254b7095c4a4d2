/*
 * Speaks texts through Qt's text-to-speech when the build includes it and an engine starts;
 * otherwise Speak warns and returns false. Say shares one static Speech, so told_ limits its
 * warning to once per run.
 */
#include "app/assistants/Speech.h"

#include "foundation/seams/Warn.h"

#ifdef LORRIMOND_TEXT_TO_SPEECH
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextToSpeech>
#endif

#ifdef LORRIMOND_TEXT_TO_SPEECH
struct Speech::Engine {
  // Null when the desktop has no engine to speak with.
  std::unique_ptr<QTextToSpeech> voice;

  Engine() {
    if (QTextToSpeech::availableEngines().isEmpty()) return;
    voice = std::make_unique<QTextToSpeech>();
    // Dropping a voice in error makes Available answer false.
    if (voice->state() == QTextToSpeech::Error) voice.reset();
  }
};
#else
struct Speech::Engine {};
#endif

void Speech::Say(const std::string& text) {
  static Speech speech;
  speech.Speak(text);
}

Speech::Speech() : engine_(std::make_unique<Engine>()) {}

Speech::~Speech() = default;

bool Speech::Available() const {
#ifdef LORRIMOND_TEXT_TO_SPEECH
  return engine_->voice != nullptr;
#else
  return false;
#endif
}

bool Speech::Speak(const std::string& text) {
  if (!Available()) {
    if (!told_) warn(kUnavailable);
    told_ = true;
    return false;
  }
#ifdef LORRIMOND_TEXT_TO_SPEECH
  QElapsedTimer waited;
  waited.start();
  // Waits for the previous text to finish, up to the limit, while events keep being processed.
  while (engine_->voice->state() == QTextToSpeech::Speaking &&
         waited.elapsed() < kLongestWaitMilliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  engine_->voice->say(QString::fromStdString(text));
#endif
  return true;
}

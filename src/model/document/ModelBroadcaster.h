// Messages from the document model to whoever listens (the history window hears
// the reading history, a progress display hears which agent runs). The model
// cannot reach the framework's broadcasters, so it has this pair of its own; a
// view that listens implements ModelListener. Either side may go first: a
// listener leaves its broadcasters when destroyed, and a broadcaster its
// listeners.
#pragma once

#include <memory>
#include <vector>

class ModelBroadcaster;

class ModelListener {
 public:
  ModelListener() = default;
  virtual ~ModelListener();
  ModelListener(const ModelListener&) = delete;
  ModelListener& operator=(const ModelListener&) = delete;

  // The data is the broadcaster's, lent for the call; its kind depends on the
  // message.
  virtual void ListenToMessage(long message, const void* data) = 0;

 private:
  friend class ModelBroadcaster;
  std::vector<ModelBroadcaster*> broadcasters_;
};

class ModelBroadcaster {
 public:
  ModelBroadcaster();
  virtual ~ModelBroadcaster();
  ModelBroadcaster(const ModelBroadcaster&) = delete;
  ModelBroadcaster& operator=(const ModelBroadcaster&) = delete;

  // A listener added twice hears each message once.
  void AddListener(ModelListener* listener);
  void RemoveListener(ModelListener* listener);
  bool HasListener(const ModelListener* listener) const;
  // Tells every listener; one may remove listeners, or destroy this broadcaster,
  // while it is told.
  void BroadcastMessage(long message, const void* data = nullptr);

 private:
  std::vector<ModelListener*> listeners_;
  std::shared_ptr<bool> alive_;
};

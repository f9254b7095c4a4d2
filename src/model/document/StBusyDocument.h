// A scope guard for a command that lets events in while it works: it holds the
// document busy, so that the document's commands, chosen meanwhile, do not start
// inside it (a second command could delete or close what the first still
// works on). Its end restores what it found, so guards nest.
#pragma once

class Hypertext;

class StBusyDocument {
 public:
  // A null model makes the guard do nothing.
  explicit StBusyDocument(Hypertext* model);
  ~StBusyDocument();
  StBusyDocument(const StBusyDocument&) = delete;
  StBusyDocument& operator=(const StBusyDocument&) = delete;

 private:
  Hypertext* model_;
  bool saved_ = false;
};

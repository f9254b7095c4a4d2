// How the movies of one text pane look and answer clicks: each movie object's
// record is loaded once, soon after it first shows, and drawn as the frame its
// movie shows; a movie that cannot load (its file gone, or named the earlier
// product's way) and one still loading are a dark frame with a play mark.
// A movie's file is opened away from the window, however long it reads, and
// a relative path names a file in the document's folder.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/text/TextObjectHandler.h"

class MovieMedia;

class MovieObjects : public TextObjectHandler {
 public:
  // `framesChanged` is called when a movie's frame changes: the pane draws its
  // movies again. `folder` answers the document's folder (none while it has
  // no file).
  MovieObjects(std::function<void()> framesChanged, std::function<std::filesystem::path()> folder);
  ~MovieObjects() override;

  QImage Render(const std::string& data, SPoint size) override;
  // The movie of the object's data plays or pauses; false when it has none
  // loaded.
  bool Click(const std::string& data);
  // The movie of the object's data, when loaded.
  const MovieMedia* Loaded(const std::string& data) const;

  static QImage Placeholder(SPoint size);

 private:
  void Load(const std::string& data);

  std::function<void()> framesChanged_;
  std::function<std::filesystem::path()> folder_;
  // Null for a movie that could not load.
  std::map<std::string, std::unique_ptr<MovieMedia>> movies_;
  // Loads wait for the event loop, and are dropped with the handler.
  QObject context_;
};

// The progress placard of a long read or write of a document. The program's
// own shows the framework's placard window (StPlacard); tests and tools
// install another maker to watch the titles or to show nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ProgressPlacard {
 public:
  using Maker = std::function<std::unique_ptr<ProgressPlacard>()>;

  virtual ~ProgressPlacard() = default;
  // Shows the placard with the title, its bar at the start.
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetRange(std::int32_t low, std::int32_t high) = 0;
  virtual void Bump(std::int32_t delta) = 0;
  // The line under the title, naming what is being worked on; a placard that
  // shows only its title and bar ignores it.
  virtual void SetSubtitle(const std::string&) {}

  // A new placard from the installed maker.
  static std::unique_ptr<ProgressPlacard> Make();
  // Installs the maker used from now on (empty: the framework's placard);
  // returns the one it replaces.
  static Maker Install(Maker maker);
  // The installed maker; never empty.
  static const Maker& Installed();
};

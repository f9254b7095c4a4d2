// The maker of the program's toolbar as documents reach it. The toolbar is a
// palette, above the documents, so the palettes install its maker here; until
// then a document shows no toolbar and only shows or hides one that exists.
#pragma once

#include <functional>

class LCommander;

class DocumentToolbar {
 public:
  // Makes the toolbar under the commander, or keeps the one there is.
  using Maker = std::function<void(LCommander* commander)>;

  // Installs the maker used from now on (empty: none); returns the previous one.
  static Maker Install(Maker maker);
  // The installed maker; empty when there is none.
  static const Maker& Installed();
  // Makes the toolbar through the installed maker; nothing without one.
  static void Make(LCommander* commander);
};

// The maker of the toolbar as documents reach it: the program's own, or one of
// the earlier product's three kinds for a document read from that product's
// file. The toolbar is a palette, above the documents, so the palettes install
// its maker here; until then a document shows no toolbar and only shows or
// hides one that exists.
#pragma once

#include <functional>

class LCommander;

class DocumentToolbar {
 public:
  // The program's own toolbar; 1 to 3 are the earlier product's kinds.
  static constexpr int kProgramsOwn = 0;
  // Makes the toolbar of the kind under the commander, or keeps the one there is.
  using Maker = std::function<void(LCommander* commander, int kind)>;

  // Installs the maker used from now on (empty: none); returns the previous one.
  static Maker Install(Maker maker);
  // The installed maker; empty when there is none.
  static const Maker& Installed();
  // Makes the toolbar through the installed maker; nothing without one.
  static void Make(LCommander* commander, int kind);
};

// Opening a web address in the user's preferred application. Web and mail
// addresses (http, https, mailto) open directly; any other kind of address
// opens only after the user agrees; a local file (a file address or a bare
// path; a file address names a local path whatever its host) that could run
// as a program, or a desktop entry, never opens. The desktop is reached through the installed Opener, which
// tests replace.
#pragma once

#include <memory>
#include <string>

class Browser {
 public:
  // What hands an address to the desktop; answers whether it was taken.
  class Opener {
   public:
    virtual ~Opener() = default;
    virtual bool Open(const std::string& address) = 0;

    // Installs the opener used from now on (null: the desktop's); returns the
    // one it replaces.
    static std::unique_ptr<Opener> Install(std::unique_ptr<Opener> opener);
    // The installed opener; never null.
    static Opener* Installed();
  };

  // Opens the address as the rules above say; an empty address does nothing.
  // A bare path goes to the desktop as a file address.
  // Answers whether the address went to the desktop.
  static bool Launch(const std::string& address);
};

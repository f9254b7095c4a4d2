// The program's life in one order, from main: the desktop (QApplication), the
// platform's services over it, the application on the files the command line
// names and its event loop. It ends one way: the application goes (its
// documents and windows with it), then the platform's services, then the
// desktop, and only then the static objects.
//
// The desktop's library may end the process inside the event loop instead,
// calling exit when the display goes away (the session ended, a remote
// display dropped). Nothing can be shown or asked then, and the application's
// objects and the statics that reach them would work on windows and menus of
// a display that is gone: the process then ends at once, its output flushed,
// with that exit's status 1. A file being saved then is left whole: a save
// writes a new file beside it and only a finished one replaces it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;
class TovraApp;

class Program {
 public:
  Program(int& argc, char** argv);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs the application until it quits; its status.
  int Run();

 private:
  std::unique_ptr<QApplication> desktop_;
  std::vector<std::string> files_;
  std::unique_ptr<TovraApp> application_;
};

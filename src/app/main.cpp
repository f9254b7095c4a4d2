// Lorrimond: starts the desktop, then the application with the files named on
// the command line (none: the start screen), and ends them in one order.
#include "app/Program.h"

int main(int argc, char* argv[]) {
  Program program(argc, argv);
  return program.Run();
}

// Writes the settling benchmarks' document, for timing the program on it:
//   settle_document NOTES FILE
#include <cstdlib>
#include <iostream>

#include "SettleDocument.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: settle_document NOTES FILE\n";
    return 2;
  }
  WriteSettleDocument(argv[2], std::atoi(argv[1]));
  return 0;
}

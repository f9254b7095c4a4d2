// The user guide the program ships: one HTML page in its documentation folder,
// shown in the user's browser at the start or at one of its sections.
#pragma once

#include <string>

class SFile;

class UserGuide {
 public:
  static constexpr const char* kFileName = "Lorrimond User Guide.html";
  // Sections (anchors of the page); kContents is the page's start.
  static constexpr const char* kContents = "";
  static constexpr const char* kWhatsNew = "whats-new";
  static constexpr const char* kExperiencedUsers = "experienced-users";

  static SFile File();
  // The page's file address, with the section's anchor; empty without the page.
  static std::string Address(const std::string& section);
  // Hands the address to the browser; false, said to the user, when the page
  // is missing or the desktop did not take it.
  static bool Open(const std::string& section);
};

// The built-in attributes of the program's documents: every attribute the
// program itself reads and writes by name (appearance, map, outline, text
// format, sorting, export, events, people, network services, weblogs), with its
// category, type code, default, flags and change facets, under the top-level
// category "System", followed by the empty category "User" for the user's own.
#pragma once

class Props;

class AttributeCatalogue {
 public:
  // Builds the catalogue into a registry that holds no definitions of its own
  // (only its root and sentinel).
  static void Build(Props& props);
};

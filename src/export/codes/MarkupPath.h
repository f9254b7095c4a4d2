// The codes that write where a note's page lies: its path from the top of the
// export, its folder, its bare file name, its URL from the page being written
// and the site's host. The neighbour codes (nexturl, parenturl, ...) are url
// codes made with a fixed designator. A designator that names nothing falls
// back to the note itself.
#pragma once

#include "export/templates/MarkupNodeRelative.h"

// The slash path, for example "Aboutus/Team.html".
class MarkupPath : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// The path up to and with its last "/"; empty for a top-level page.
class MarkupDirectory : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupFileName : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// The URL from the page being written, whatever note the code is evaluated for.
class MarkupURL : public MarkupPath {
 public:
  using MarkupPath::MarkupPath;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

class MarkupHost : public MarkupNodeRelative {
 public:
  using MarkupNodeRelative::MarkupNodeRelative;
  // There is a host.
  bool Eval(const Node* note, const ExportTemplate* context) const override;
  std::string ExportValue(const Node* note, const ExportTemplate* context) const override;
};

// The program-wide table between view kind numbers and view kind names: saved
// windows are written and read by name, while code opens views by number. Names
// are case-sensitive; some kinds (Find, the roadmap, the study window, ...) are
// opened by number only and have no name. Views of either open through the
// document's view maker.
#pragma once

#include <map>
#include <string>

class Hypertext;
class ListedView;
class Node;

class ViewFactory {
 public:
  // The kinds with names.
  static constexpr int kMap = 1;
  static constexpr int kChart = 2;
  static constexpr int kOutline = 3;
  static constexpr int kTreemap = 4;
  static constexpr int kText = 5;
  static constexpr int kInfo = 10;
  static constexpr int kQuickStamp = 201;
  static constexpr int kAttributePalette = 202;
  // The Attributes palette's Stamps panel, which Note > Attributes shows.
  static constexpr int kStampsPanel = 603;
  static constexpr int kExplorer = 203;
  static constexpr int kLynx = 207;
  static constexpr int kCloud = 208;
  static constexpr int kIris = 209;
  static constexpr int kInspector = 211;
  static constexpr int kVemoMap = 212;
  static constexpr int kVemoChart = 213;
  static constexpr int kVemoOutline = 214;
  static constexpr int kVemoNote = 215;
  static constexpr int kVemoNoter = 216;
  static constexpr int kTimeline = 217;
  // Kinds opened by number only.
  static constexpr int kFind = 7;
  static constexpr int kHistory = 8;
  static constexpr int kRoadmap = 9;
  static constexpr int kLinks = 11;
  static constexpr int kDocumentInfo = 12;
  static constexpr int kLocate = 13;
  static constexpr int kKeywords = 14;
  static constexpr int kPaths = 15;
  static constexpr int kHTMLView = 204;
  static constexpr int kTextExportView = 205;
  static constexpr int kNetworkStatus = 206;
  static constexpr int kStudy = 300;
  // A search key only: it finds text windows.
  static constexpr int kAnyTextWindow = 301;

  // The table of the named kinds.
  ViewFactory();
  virtual ~ViewFactory() = default;

  // Both directions take the pair, replacing an entry of the same kind or name.
  virtual void Add(const std::string& name, int kind);
  // The name; empty for a kind without one.
  std::string Get(int kind) const;
  // The kind; 0 for a name not in the table.
  virtual int Get(const std::string& name) const;

  // Opens (or brings forward) the view of that kind on the note through the
  // view maker of the model's document; null without a document or a view.
  static ListedView* Create(Hypertext* model, int kind, Node* note, bool makeNew);
  // The same by kind name; null for a name not in the table.
  static ListedView* Create(Hypertext* model, const std::string& name, Node* note, bool makeNew);

  // The one table of the program.
  static const ViewFactory& TheViewFactory();
  static std::string GetKind(int kind) { return TheViewFactory().Get(kind); }

 private:
  std::map<int, std::string> names_;
  std::map<std::string, int> kinds_;
};

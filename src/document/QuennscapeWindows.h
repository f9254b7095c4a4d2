// The earlier product's saved windows and the document's open windows: before
// such a document is written its map, chart, outline, treemap and text windows
// become 80-byte window records; after it is read the records open the windows
// again at their places, on their notes and scrolled as they were. The
// document's windows are reached through DocumentWindows.
#pragma once

class DocumentWindows;
class Hypertext;
class WindowData;
struct QuennscapeWinStruct;
struct SavedWindow;

class QuennscapeWindows {
 public:
  // Windows restored above twice this height move down to it.
  static constexpr int kMenuBarHeight = 20;

  // The records become one per window to save of a kind the format holds.
  static void RecordViews(const DocumentWindows& windows, WindowData& records);
  // Appends the record for the window; false for a kind the format does not hold.
  static bool Add(const SavedWindow& window, WindowData& records);
  // Opens the window of each record in order: a map-like view whose note is
  // gone opens on the root, a text window whose note is gone does not open,
  // and a text window that opens selects its note. The window of the record
  // that was active comes to the front at the end.
  static void RestoreViews(const WindowData& records, const Hypertext& model,
                           DocumentWindows& windows);
};

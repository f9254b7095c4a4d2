// What a long export shows while it runs and how the user stops it: a placard
// with a title, a subtitle and a bar, and the cancel keystroke. The program
// installs one over its placard window and keyboard; while none is installed
// an export shows nothing and cannot be cancelled.
#pragma once

#include <memory>
#include <string>

class ExportProgress {
 public:
  virtual ~ExportProgress() = default;

  // Shows the placard with the title, its bar at 0 of `count`.
  virtual void Open(const std::string& title, long count) = 0;
  virtual void SetSubtitle(const std::string& subtitle) = 0;
  virtual void Advance(long delta) = 0;
  virtual void Close() = 0;
  // The user is holding the cancel keystroke down.
  virtual bool CancelPressed() const = 0;

  // Installs the progress used from now on (null: none); returns the one it replaces.
  static std::unique_ptr<ExportProgress> Install(std::unique_ptr<ExportProgress> progress);
  static ExportProgress* Installed();
};

// What a long export shows: the progress placard with its title, subtitle and
// bar. While the placard is up, the desktop's input goes nowhere but to the
// cancel keystroke (Ctrl-period or Escape), and idle time waits, so that the
// document does not change under the export. The pending events, the
// placard's painting among them, are let in once a look's ticks have passed,
// whatever the pages' size: painting the placard every few small pages cost
// an export a fifth of its time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QObject>

#include "export/exporters/ExportProgress.h"

class LApplication;
class StPlacard;

class PlacardExportProgress : public QObject, public ExportProgress {
 public:
  // The application whose idle time waits during an export; none: no waiting.
  explicit PlacardExportProgress(LApplication* application = nullptr);
  ~PlacardExportProgress() override;

  void Open(const std::string& title, long count) override;
  void SetSubtitle(const std::string& subtitle) override;
  void Advance(long delta) override;
  void Close() override;
  // Lets the pending events in, on the first question after Open and once
  // kTicksPerLook have passed since they last came in, and answers whether
  // the cancel keystroke came.
  bool CancelPressed() const override;
  static constexpr std::uint32_t kTicksPerLook = 2;

  // Whether the key event is the cancel keystroke.
  static bool IsCancelKey(int key, Qt::KeyboardModifiers modifiers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LApplication* application_;
  std::unique_ptr<StPlacard> placard_;
  bool cancelled_ = false;
  // When the events last came in; none since Open yet.
  mutable std::optional<std::uint32_t> lastLook_;
};

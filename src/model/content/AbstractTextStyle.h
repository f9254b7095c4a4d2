// The style runs of a note's text as Content uses them. TStyle is the one kind;
// the factories make it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/drawing/PColor.h"
#include "model/content/Bytes.h"
#include "model/content/StyleElement.h"

class DocumentPrefs;

class AbstractTextStyle {
 public:
  virtual ~AbstractTextStyle() = default;

  // A new, empty set of runs, and a new set holding a copy of the runs.
  static std::unique_ptr<AbstractTextStyle> Create();
  static std::unique_ptr<AbstractTextStyle> CreateFor(const std::vector<StyleElement>& runs);

  virtual std::unique_ptr<AbstractTextStyle> Clone() const = 0;
  // The size of the style handle that MakeMacHandle gives.
  virtual std::size_t GetStyleDataSize() const = 0;
  // The runs become the handle's merged elements (none for null); a corrupt handle
  // is a Failure 'crpt' with the runs unchanged.
  virtual void FromHandle(const Bytes* handle) = 0;
  virtual Bytes MakeMacHandle() const = 0;
  virtual void TranslateFonts(const DocumentPrefs& prefs) = 0;
  // Every run's size times the factor; line heights and ascents stay.
  virtual void ScaleBy(double factor) = 0;
  virtual void TranslateColor(const PColor& from, const PColor& to) = 0;
  virtual bool HasStyle() const = 0;
  virtual int GetCount() const = 0;
  // Run i; std::out_of_range outside 0 ... count - 1.
  virtual const StyleElement& GetStyle(int i) const = 0;
  // The font number of run i; 0 outside the runs.
  virtual int GetStyleFont(int i) const = 0;
  virtual StyleElement GetStyleElement(int i) const = 0;
  // Replaces run i, or appends for i = count; any other index does nothing.
  virtual void SetStyleElement(int i, const StyleElement& element) = 0;
};

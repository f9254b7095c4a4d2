// One preference: the tie between a field of a preferences object, its key (the
// element name in the XML form and the word before the value in the older line
// form), the dialog control that shows it and the dialog pane it is on. Each
// kind knows how its field is written as text and read back, and how it is
// shown in its control and taken back from it; the field always belongs to the
// preferences object, never to the item.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "foundation/drawing/PColor.h"

class Hypertext;
class LPane;
class LView;

class PreferenceItem {
 public:
  // The pane number of preferences that no dialog pane shows.
  static constexpr int kNoPane = -1;

  PreferenceItem(std::int16_t controlID, int pane, std::string key);
  virtual ~PreferenceItem() = default;
  PreferenceItem(const PreferenceItem&) = delete;
  PreferenceItem& operator=(const PreferenceItem&) = delete;

  const std::string& Name() const { return key_; }
  std::int16_t ControlID() const { return controlID_; }
  int Pane() const { return pane_; }

  // Takes the value from the control into the field / shows the field in the
  // control. The control is the pane with the item's control ID in the view,
  // and only one of the kind's control class serves; without it, and for the
  // kinds that have no control, nothing happens.
  virtual void Get(LView*) {}
  virtual void Set(LView*) {}

  // The line form: the key, a blank and the value.
  virtual void Put(std::ostream& out) const = 0;
  // Reads the value that follows the key in the line form; a value that does not
  // read leaves the field unchanged.
  virtual void FromStream(std::istream& in) = 0;

  // "<", the key, " >", a blank, the value text, "</", the key, ">" and a line
  // feed.
  virtual std::string ToXML() const;
  // The value text of the XML form, escaped.
  virtual void PutValue(std::ostream& out) const = 0;
  // Reads the element's text (which begins with the blank ToXML put there)
  // through FromStream; an empty text changes nothing.
  virtual void FromXML(const std::string& text);

  // Whether the item is written to and read from files at all.
  virtual bool IsStored() const { return true; }

  // The value as the model reads preferences by key: as text (numbers in
  // decimal, flags "true" or "false", colours "#rrggbb"), as a number and as a
  // colour.
  virtual std::string Text() const = 0;
  virtual long Number() const;
  virtual PColor Color() const;

  virtual PreferenceItem* ForHypertext(Hypertext* document);
  Hypertext* GetHypertext() const { return document_; }

  static std::string ToUnicode(const std::string& text);

 protected:
  // The item's control in the view as a Control; null when there is none.
  template <typename Control>
  Control* FindControl(LView* view) const {
    return dynamic_cast<Control*>(FindPane(view));
  }

 private:
  LPane* FindPane(LView* view) const;

  std::int16_t controlID_;
  int pane_;
  std::string key_;
  Hypertext* document_ = nullptr;
};

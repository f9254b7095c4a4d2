// The editor of one note's value of one attribute, as it sits in a value
// cell of the key-attribute table. It chooses by the attribute's type: a
// click-to-edit text (PInPlaceHostView) for most types, completed from the
// values other notes already have for string attributes; a colour swatch
// beside the text for colours (a click on it opens the colour picker); a
// check box for booleans; a view-in-browser button beside the text for URLs.
// A finished edit is broadcast as msg_ValueCommitted with the editor; the
// table turns it into an undoable change.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/LView.h"
#include "textwindow/ListAutoCompleter.h"
#include "textwindow/TextWindowMessages.h"

class Attribute;
class LCheckBox;
class LCommander;
class LControl;
class Node;
class PInPlaceHostView;

class InPlaceValueEditor : public LView, public LListener, public LBroadcaster {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cati");
  static constexpr ResIDT kResource = 900;
  static constexpr PaneIDT kHost = 1;
  static constexpr PaneIDT kCheckBox = 2;
  static constexpr PaneIDT kBrowserButton = 3;
  // More distinct values than this offer no completion at all.
  static constexpr std::size_t kMostCompletions = 9998;

  // Registers the editor, its host, the resource they are built from and the
  // value menu.
  static void Register();
  // An editor built from the resource inside the parent at the rectangle,
  // its fields working under the commander.
  static InPlaceValueEditor* Create(LView* parent, const SRect& rect, ResIDT resource,
                                    LCommander* commander);

  InPlaceValueEditor(const SPaneInfo& info, const SViewInfo& viewInfo);

  // Loads the note's value of the attribute, laid out for its type.
  virtual void Set(Node* note, const Attribute* attribute);
  // The edited value as stored text: "true" or "false" for a boolean.
  virtual std::string Get() const;
  const Attribute* GetAttribute() const { return attribute_; }
  Node* GetNode() const { return note_; }
  PInPlaceHostView* GetHost() const { return host_; }
  LCheckBox* GetCheckBox() const { return checkBox_; }
  // Whether its edit field has the keyboard.
  virtual bool IsActive() const;
  // Every type but boolean edits text.
  virtual bool HasTextPane() const;
  virtual void StartEditing();
  // Closes the field, which commits.
  virtual void StopEditing();
  virtual void SetFont(const std::string& font);
  virtual void Autocomplete(std::string typed, const std::string& suggestion);
  void ListenToMessage(MessageT message, void* ioParam) override;
  // The colour square at the left, moved in 1 pixel across and 2 down.
  virtual SRect SwatchRect() const;
  virtual void ViewInBrowser();
  // The text as a colour, else as one of the document's named colours.
  virtual PColor GetColor() const;
  const ListAutoCompleter& Completer() const { return completer_; }

  void Enable() override;
  void Disable() override;

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  virtual void DrawSwatch();
  // Fills the completer with the distinct values of the attribute in the
  // document, when there are not too many.
  virtual void SetAutocompleter(Node* note, const Attribute* attribute);

 private:
  // Puts the host between the two x positions of the frame.
  void PlaceHost(std::int32_t left, std::int32_t right);
  void Typed();
  void Arrow(bool down);
  void Commit();
  bool IsColor() const;

  PInPlaceHostView* host_ = nullptr;
  LCheckBox* checkBox_ = nullptr;
  LControl* browserButton_ = nullptr;
  int type_ = 0;
  Node* note_ = nullptr;
  const Attribute* attribute_ = nullptr;
  ListAutoCompleter completer_;
};

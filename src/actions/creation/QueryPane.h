// The query builder: one condition of a query made from an attribute pop-up,
// an operator pop-up and a value field, for users who do not write the
// expression language. Its query text puts the value between double quotes,
// with each double quote in it escaped; a value the text cannot carry (one
// ending in a backslash, or whose escapes the language would read as other
// characters) gives no query, and the pane says so.
//
// It tells its listeners 4008 when the value changes, and 4009 when the
// operator or the attribute changes or Return or Enter is pressed in it; a
// listener added through AddListener hears these and not the inner controls.
#pragma once

#include <string>

#include "actions/ActionMessages.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"
#include "framework/panes/EPane.h"
#include "framework/panes/LView.h"

class Hypertext;

class QueryPane : public LView,
                  public EPane,
                  public LListener,
                  public virtual LBroadcaster,
                  public virtual LCommander {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cqrv");
  // The inner controls.
  static constexpr PaneIDT kAttributePopup = 4011;
  static constexpr PaneIDT kOperatorPopup = 4012;
  static constexpr PaneIDT kValueField = 4013;
  // The operator items: "contains", three comparisons, "not equal", a divider,
  // then the designator functions.
  static constexpr int kContains = 1;
  static constexpr int kNotEqual = 5;
  static constexpr int kDivider = 6;
  static constexpr int kFirstFunction = 7;
  static constexpr int kLastFunction = 17;
  // What the pane says of a value it cannot write.
  static constexpr const char* kUnwritable =
      "The query builder cannot use a value that ends in a backslash or holds "
      "\\n, \\r or \\t; change the value or type the query yourself.";

  QueryPane(const SPaneInfo& info, LCommander* superCommander);

  using EPane::Get;

  // The value field becomes the target with its text selected; 'nilP' without one.
  virtual void ActivateText();
  // The attribute pop-up: "Text or Name", "Text", "Name", then the document's
  // user attributes; the chosen attribute stays chosen when it is still there.
  virtual void BuildAttributeMenu(Hypertext* document);
  virtual std::string GetFindString();
  // The condition as query text; empty for the divider and for a value the
  // text cannot carry (CanWrite).
  virtual std::string Get();
  virtual bool CanWrite();
  virtual bool HasQuery(int bytes);
  virtual void AddListener(LListener* listener);
  void ListenToMessage(MessageT message, void* parameter) override;
  bool HandleKeyPress(const EventRecord& event) override;
  // The value, searched for in the text or the name.
  virtual void Set(const std::string& text);
  virtual void ChangedKeyword();
  virtual void ChangedOperator();

  // The value between double quotes, escaped; false when the language would
  // read it back as another text.
  static bool Quote(const std::string& value, std::string& quoted);

 protected:
  void FinishCreateSelf() override;
};

// A tutorial plays the program in front of the user from a script: an XML
// file whose root is `tutorial`, cut into scenes. Each scene tells texts in
// the tutorial window and drives the program between them as a person would
// (closing other documents, making a new document, choosing menu items,
// typing, making, selecting, moving and linking notes); then Next waits for
// the user. The tutorial ends when its window closes, when Next is pressed
// after a failed version requirement, or when its map view goes; its
// document and view stay as the user's own.
//
// A script from outside the program's tutorials folder asks once, before it
// first chooses a menu item, whether it may; the answer is kept by its path.
#pragma once

#include <memory>
#include <string>

#include "framework/commanders/LBroadcaster.h"
#include "framework/commanders/LCommander.h"
#include "framework/commanders/LListener.h"
#include "views/ViewMessages.h"

class HypertextDoc;
class HypertextView;
class Hypertext;
class Node;
class SFile;
class TutorialWindow;
class XMLItem;

class Tutorial : public LCommander, public LListener, public LBroadcaster {
 public:
  static constexpr const char* kFolder = "tutorials";
  static constexpr const char* kExtension = ".tut";
  // The tutorial the start screen plays.
  static constexpr const char* kStartTutorial = "tutorial";
  // Where the tutorial's map window goes.
  static constexpr int kViewLeft = 4;
  static constexpr int kViewTop = 42;
  static constexpr int kMoveSteps = 20;
  static constexpr int kWindowSteps = 25;
  static constexpr double kMoveAcceleration = 200;
  static constexpr const char* kUnknownMenu = "unrecognized menu command ";
  static constexpr const char* kNoPlace = "No place named ";
  static constexpr const char* kMayDrive =
      "choose menu commands of Lorrimond while it plays (it is not one of Lorrimond\u2019s own "
      "tutorials)";

  // Plays the tutorial of that name from the program's tutorials folder.
  static Tutorial* Create(const std::string& name, LCommander* application);
  // Plays the file; the tutorial is named after it.
  static Tutorial* Create(const SFile& file, LCommander* application);
  // Whether the tutorial is still playing (not yet ended and deleted).
  static bool IsPlaying(const Tutorial* tutorial);

  Tutorial(const SFile& file, LCommander* application);
  ~Tutorial() override;

  TutorialWindow* GetWindow() const { return window_; }
  HypertextDoc* GetDocument() const { return document_; }
  Hypertext* GetHypertext() const;
  HypertextView* GetView() const { return view_; }
  const std::string& Name() const { return name_; }

  // From the window as it goes.
  void Close(TutorialWindow* window);
  // Ends the tutorial once nothing of it is on the stack (a step, or a
  // click of its window's Next).
  void End();
  bool AllowSubRemoval(LCommander* sub) override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  // The Next button.
  void NextScene();

  // What the steps do, for the steps and for tests.
  void CloseAllDocuments();
  bool MenuChoice(const std::string& text);
  // Types the text: "\r" a carriage return, "\" and any other character that
  // character.
  void Type(const std::string& text);
  void Type(char32_t character);
  void NewDocument();
  Node* CreateNote(const std::string& name, double x, double y);
  // Shows the watch cursor while it waits; the user may act meanwhile.
  void Wait(double seconds);
  void Select(const std::string& names);
  void SetAttribute(const std::string& attribute, const std::string& value);
  void Resize(double width, double height);
  void MoveSelectionTo(double x, double y);
  void MoveSelectionInside(const std::string& name, double x, double y);
  void MoveTutorialWindowTo(int h, int v);

 private:
  using Step = void (Tutorial::*)(const XMLItem&);
  static Step StepNamed(const std::string& name);

  void Start();
  void SetScene(const XMLItem* element);
  void DoScene();
  // Whether the running program is new enough; if not, the requirement's
  // texts are told and the tutorial stops there.
  bool DoRequires();
  void Perform(const XMLItem& step);

  // The steps.
  void Text(const XMLItem& step);
  void CloseAll(const XMLItem& step);
  void New(const XMLItem& step);
  void TypeStep(const XMLItem& step);
  void Menu(const XMLItem& step);
  void Return(const XMLItem& step);
  void NoteStep(const XMLItem& step);
  void WaitStep(const XMLItem& step);
  void SelectStep(const XMLItem& step);
  void SetStep(const XMLItem& step);
  void ResizeStep(const XMLItem& step);
  void MoveTo(const XMLItem& step);
  void WindowStep(const XMLItem& step);
  void Tool(const XMLItem& step);
  void LinkStep(const XMLItem& step);
  void DownArrow(const XMLItem& step);
  void UpArrow(const XMLItem& step);
  void Adornment(const XMLItem& step);
  void TextSpace(const XMLItem& step);

  bool MayDrive();
  // Lets events through for that long, or until the tutorial ends.
  void Pause(double seconds);
  void DoSelect(const std::string& name, bool extend);
  void ScrollTo(const Node* note);
  void ForgetView();
  Node* SoleSelected() const;
  bool Stopping() const;

  std::string path_;
  std::string name_;
  bool ownScript_ = false;
  bool allowed_ = false;
  TutorialWindow* window_ = nullptr;
  HypertextDoc* document_ = nullptr;
  HypertextView* view_ = nullptr;
  std::unique_ptr<XMLItem> root_;
  const XMLItem* current_ = nullptr;
  bool closing_ = false;
};

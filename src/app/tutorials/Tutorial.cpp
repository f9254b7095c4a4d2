/*
 * Plays a tutorial script by driving the real application. Start parses the XML and opens the
 * tutorial's window, SetScene walks the root's children, and each scene's steps turn into menu
 * commands, key events and actions posted to a map view. The window's Next message moves on to the
 * following element. Waiting, typing and gliding run the Qt event loop, so the window or the view
 * can go in the middle of a step; code after such a call has to look at closing_, window_ and
 * view_ again. Steps that work on notes do nothing until New has set the document.
 */
#include "app/tutorials/Tutorial.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "actions/creation/AdornmentSpec.h"
#include "actions/edits/bundles/BundleMoveAction.h"
#include "actions/edits/links/CreateLinkAction.h"
#include "actions/edits/notes/MakeAdornmentAction.h"
#include "actions/edits/notes/NodeCreateAction.h"
#include "app/ScriptFiles.h"
#include "app/tutorials/AnimationPath.h"
#include "app/tutorials/TutorialWindow.h"
#include "document/HypertextDoc.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/VersionResource.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/Warn.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/windows/WindowPlacement.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "prefs/preferences/DocumentTrust.h"
#include "prefs/preferences/Prefs.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

namespace fs = std::filesystem;

namespace {

constexpr ChangeMask kAttributeChanged = kChangeAdornment | kChangeDisplay;
constexpr ChangeMask kSizeChanged = kChangeAdornment;
constexpr double kTick = 1.0 / 60;
constexpr int kEventsEveryCharacters = 5;
constexpr char32_t kReturn = 13;
constexpr char32_t kUpArrow = 30;
constexpr char32_t kDownArrow = 31;

// The tutorials now alive, entered by the constructor and taken out by the destructor.
std::set<const Tutorial*>& Playing() {
  static std::set<const Tutorial*> playing;
  return playing;
}

bool Inside(const fs::path& file, const fs::path& folder) {
  std::error_code error;
  // Resolves links and ".." as far as the path exists, so a link lying in the folder but leading
  // elsewhere does not count as inside.
  const fs::path canonicalFolder = fs::weakly_canonical(folder, error);
  const fs::path canonicalFile = fs::weakly_canonical(file, error);
  const fs::path relative = canonicalFile.lexically_relative(canonicalFolder);
  // For /a/b/one.xml the relative path is "one.xml" against /a/b, which is inside, and
  // "../b/one.xml" against /a/c, which is not.
  return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

int Key(char32_t character) {
  switch (character) {
    case kReturn:
      return Qt::Key_Return;
    case kUpArrow:
      return Qt::Key_Up;
    case kDownArrow:
      return Qt::Key_Down;
    default:
      // Qt numbers its letter keys by their capitals, so "a" and "A" give the same key; the case
      // travels in the event's text.
      return character < 0x80 ? int(QChar(char16_t(character)).toUpper().unicode()) : Qt::Key_unknown;
  }
}

}  // namespace

Tutorial* Tutorial::Create(const std::string& name, LCommander* application) {
  return Create(SFile::Inside(SFile::FromApplication(kFolder), name + kExtension), application);
}

// The first scene is played inside this call, with its waits and typing, so the tutorial may
// already be closing when the caller gets the pointer.
Tutorial* Tutorial::Create(const SFile& file, LCommander* application) {
  auto* tutorial = new Tutorial(file, application);
  tutorial->Start();
  return tutorial;
}

// Compares the address without following it, so it can be asked about a tutorial already deleted.
bool Tutorial::IsPlaying(const Tutorial* tutorial) {
  return Playing().count(tutorial) != 0;
}

Tutorial::Tutorial(const SFile& file, LCommander* application)
    : LCommander(application), path_(file.UnixPath()), name_(file.Name()) {
  Playing().insert(this);
  // Settled once, from where the script lies; MayDrive lets scripts from the application's own
  // tutorial folder go ahead without a question.
  ownScript_ = Inside(file.GetSpecifier(), SFile::FromApplication(kFolder).GetSpecifier());
}

Tutorial::~Tutorial() {
  // Set before the window is deleted, so that Close, called by the window as it goes, does not
  // start End again.
  closing_ = true;
  Playing().erase(this);
  ForgetView();
  // The window tells its tutorial as it goes, so it goes while this is whole.
  delete window_;
}

Hypertext* Tutorial::GetHypertext() const {
  return document_ != nullptr ? document_->GetHypertext() : nullptr;
}

void Tutorial::Start() {
  XMLReader reader;
  std::string problem;
  const SFile file = SFile::FromPath(path_);
  const std::string text = file.Read();
  if (reader.Parse(text) && reader.Root() != nullptr && reader.Root()->Is("tutorial")) {
    // Taken over from the reader, which ends with this function, because current_ points into this
    // tree for as long as the tutorial plays.
    root_ = reader.Release();
  } else {
    // The parser's message is used if it has one; without one, the text was read but its root is
    // no tutorial.
    problem = reader.ErrorMessage().empty()
                  ? "\u201C" + name_ + "\u201D is not a tutorial Lorrimond can play."
                  : "\u201C" + name_ + "\u201D cannot be played: " + reader.ErrorMessage();
  }
  window_ = TutorialWindow::Create(this);
  if (root_ == nullptr) {
    window_->Tell(problem);
    // Without a root no element becomes current, so Next leads NextScene straight to End.
    window_->EnableNextButton(true);
    return;
  }
  window_->SetDescriptor(name_);
  // A tutorial without children gives null here: nothing is played and Next ends it.
  SetScene(root_->Son());
}

void Tutorial::Close(TutorialWindow* window) {
  // A window that is no longer this tutorial's must not clear window_ or end the tutorial.
  if (window != window_) return;
  window_ = nullptr;
  if (!closing_) End();
}

void Tutorial::End() {
  const bool ending = closing_;
  closing_ = true;
  if (window_ != nullptr) window_->Hide();
  if (ending && !IsPlaying(this)) return;
  // Never while a step or a control of the window is still on the stack.
  QTimer::singleShot(0, qApp, [this] {
    // End can be called more than once and queue several of these; the first deletes the tutorial,
    // and the others find its address gone from the set.
    if (IsPlaying(this)) delete this;
  });
}

bool Tutorial::AllowSubRemoval(LCommander* sub) {
  if (window_ != nullptr && sub == window_) {
    // Closing the window ends the whole tutorial. The removal itself is refused, because the
    // window is deleted later by the destructor.
    End();
    return false;
  }
  return LCommander::AllowSubRemoval(sub);
}

void Tutorial::ListenToMessage(MessageT message, void* ioParam) {
  if (message == msg_NextStep) {
    NextScene();
  } else if (message == msg_ViewDestroyed && ioParam != nullptr &&
             ioParam == static_cast<void*>(view_)) {
    // The view is on its way out, so the pointer is only dropped, without ForgetView's calls on
    // it. The parameter is compared as an untyped address, so the sender has to pass the view as a
    // HypertextView pointer.
    view_ = nullptr;
    End();
  }
}

bool Tutorial::Stopping() const {
  return closing_ || window_ == nullptr;
}

void Tutorial::NextScene() {
  if (closing_) return;
  if (current_ == nullptr) {
    End();
    return;
  }
  // On the last element Next changes nothing, and its text stays up until the window or the view
  // is closed.
  if (window_ != nullptr && current_->Brother() != nullptr) SetScene(current_->Brother());
}

void Tutorial::SetScene(const XMLItem* element) {
  if (window_ == nullptr) return;
  // Off while steps run: they let events through, and a click on Next would start another scene
  // inside this one.
  window_->EnableNextButton(false);
  if (element == current_ && element != nullptr) return;
  current_ = element;
  // A requirement met goes on to what follows at once; any number of them
  // in a row is a loop, not a deeper call.
  while (current_ != nullptr && current_->Is("requires") && DoRequires() &&
         current_->Brother() != nullptr) {
    // With two met requirements before a scene, this runs twice and stops at the scene. An unmet
    // one sets current_ to null, and the order of the tests keeps Brother from being asked of it.
    current_ = current_->Brother();
  }
  // An element that is no scene plays nothing and simply waits for Next.
  if (current_ != nullptr && current_->Is("scene")) DoScene();
  if (!closing_ && window_ != nullptr) window_->EnableNextButton(true);
}

void Tutorial::DoScene() {
  for (const XMLItem* step : current_->Children()) {
    // The window may have gone during the step before, so this is asked again for each step.
    if (Stopping()) return;
    Perform(*step);
    if (closing_) return;
  }
}

bool Tutorial::DoRequires() {
  std::string version = current_->Get("version");
  for (char& c : version) {
    // Turns "2.5" into "2 5" for the stream to read as numbers. Parts left out stay 0, so that
    // version means 2.5.0 and an empty one is met by any program.
    if (c == '.') c = ' ';
  }
  std::istringstream in(version);
  int required[3] = {0, 0, 0};
  for (int& part : required) {
    if (!(in >> part)) break;
  }
  const Version running = VersionResource(VersionResource::kProgram).AsVersion();
  // A later part counts only when the ones before it are equal: if 2.5.1 is required, 2.6.0 passes
  // by its second number and 2.5.0 fails by its third.
  const bool satisfied = running.Major() > required[0] ||
                         (running.Major() == required[0] &&
                          (running.Minor() > required[1] ||
                           (running.Minor() == required[1] && running.Fix() >= required[2])));
  if (satisfied) return true;
  for (const XMLItem* text : current_->Children()) {
    if (text->Is("text") && window_ != nullptr) window_->Tell(text->Text());
  }
  // Tells SetScene to stop here and makes the next click on Next end the tutorial.
  current_ = nullptr;
  return false;
}

// Null for a name not in the table. Names match exactly, so "moveTo" is found and "moveto" is not;
// a new kind of step needs an entry here.
Tutorial::Step Tutorial::StepNamed(const std::string& name) {
  static const std::map<std::string, Step> kSteps = {
      {"text", &Tutorial::Text},          {"closeAll", &Tutorial::CloseAll},
      {"new", &Tutorial::New},            {"type", &Tutorial::TypeStep},
      {"menu", &Tutorial::Menu},          {"return", &Tutorial::Return},
      {"note", &Tutorial::NoteStep},      {"wait", &Tutorial::WaitStep},
      {"select", &Tutorial::SelectStep},  {"set", &Tutorial::SetStep},
      {"resize", &Tutorial::ResizeStep},  {"moveTo", &Tutorial::MoveTo},
      {"tutorialWindow", &Tutorial::WindowStep}, {"tool", &Tutorial::Tool},
      {"link", &Tutorial::LinkStep},      {"downArrow", &Tutorial::DownArrow},
      {"upArrow", &Tutorial::UpArrow},    {"adornment", &Tutorial::Adornment},
      {"textSpace", &Tutorial::TextSpace},
  };
  const auto found = kSteps.find(name);
  return found != kSteps.end() ? found->second : nullptr;
}

void Tutorial::Perform(const XMLItem& step) {
  const Step perform = StepNamed(step.Kind());
  if (perform == nullptr) {
    // An unknown step is reported and skipped, and the scene goes on with the next one.
    warn(step.Kind());
    return;
  }
  (this->*perform)(step);
}

void Tutorial::Text(const XMLItem& step) {
  if (window_ != nullptr) window_->Tell(step.Text());
}

void Tutorial::CloseAll(const XMLItem&) {
  CloseAllDocuments();
}

void Tutorial::New(const XMLItem&) {
  NewDocument();
}

void Tutorial::TypeStep(const XMLItem& step) {
  Type(step.Get("text"));
}

void Tutorial::Menu(const XMLItem& step) {
  MenuChoice(step.Get("command"));
}

void Tutorial::Return(const XMLItem&) {
  // The constant's type picks the single-character Type, not the one that reads escapes from a
  // string.
  Type(kReturn);
}

void Tutorial::NoteStep(const XMLItem& step) {
  CreateNote(step.Get("name"), step.GetDouble("x"), step.GetDouble("y"));
}

void Tutorial::WaitStep(const XMLItem& step) {
  // The time is in whole seconds: 2 becomes 2000 milliseconds in Pause.
  Wait(double(step.GetUnsignedLong("time")));
}

void Tutorial::SelectStep(const XMLItem& step) {
  Select(step.Get("name"));
}

void Tutorial::SetStep(const XMLItem& step) {
  SetAttribute(step.Get("attribute"), step.Get("value"));
}

void Tutorial::ResizeStep(const XMLItem& step) {
  Resize(step.GetDouble("wide"), step.GetDouble("high"));
}

void Tutorial::MoveTo(const XMLItem& step) {
  MoveSelectionInside(step.Get("name"), step.GetDouble("x"), step.GetDouble("y"));
}

void Tutorial::WindowStep(const XMLItem& step) {
  MoveTutorialWindowTo(int(step.GetLong("x")), int(step.GetLong("y")));
}

void Tutorial::Tool(const XMLItem& step) {
  // Other tool types are passed over without a warning. The map view hears this message because
  // NewDocument made it a listener.
  if (step.Get("type") == "note") BroadcastMessage(msg_NoteTool, nullptr);
}

void Tutorial::LinkStep(const XMLItem& step) {
  Hypertext* model = GetHypertext();
  if (model == nullptr || view_ == nullptr) return;
  LinkRecord record;
  record.source = model->FindNodeNamed(step.Get("from"));
  record.dest = model->FindNodeNamed(step.Get("to"));
  record.name = step.Get("type");
  // Both ends have to exist; otherwise no link is made and nothing is reported.
  if (record.source == nullptr || record.dest == nullptr) return;
  view_->PostAction(std::make_unique<CreateLinkAction>(record));
}

void Tutorial::DownArrow(const XMLItem&) {
  Type(kDownArrow);
}

void Tutorial::UpArrow(const XMLItem&) {
  Type(kUpArrow);
}

void Tutorial::Adornment(const XMLItem& step) {
  if (GetHypertext() == nullptr || view_ == nullptr) return;
  Node* parent = view_->GetParentNode();
  if (parent == nullptr) return;
  AdornmentSpec form;
  form.color = step.Get("color");
  form.name = step.Get("name");
  form.nameColor = "white";
  view_->PostAction(std::make_unique<MakeAdornmentAction>(
      form, parent, parent->Son(), step.GetDouble("x"), step.GetDouble("y"),
      step.GetDouble("width"), step.GetDouble("height")));
}

void Tutorial::TextSpace(const XMLItem&) {
  Hypertext* model = GetHypertext();
  if (model == nullptr || view_ == nullptr) return;
  Node* note = SoleSelected();
  if (note == nullptr) {
    // With no note, several notes or a hidden one selected, the root's youngest son is selected
    // and opened instead.
    note = model->Root() != nullptr ? model->Root()->YoungestSon() : nullptr;
    if (note == nullptr) return;
    note->Select();
  }
  view_->ProcessCommand(cmd_OpenSelected, note);
  if (document_ == nullptr) return;
  if (auto* text = dynamic_cast<LWindow*>(document_->FindView(ViewFactory::kText, nullptr))) {
    text->Select();
  }
}

void Tutorial::CloseAllDocuments() {
  LCommander* application = GetSuperCommander();
  if (application == nullptr) return;
  // A copy, because closing a document changes the application's own list while this loop runs.
  const std::vector<LCommander*> subs = application->GetSubCommanders();
  for (LCommander* sub : subs) {
    auto* document = dynamic_cast<TovraDoc*>(sub);
    // The tutorial's own document and the tips stay open.
    if (document == nullptr || document == document_ || document->IsTips()) continue;
    document->AttemptClose(false);
  }
}

bool Tutorial::MayDrive() {
  // Only a yes is taken from allowed_; after a no the remembered answers are looked through again
  // at each command.
  if (ownScript_ || allowed_) return true;
  Prefs& prefs = Prefs::Get();
  DocumentTrust trust(prefs.trustedDocuments);
  // A remembered no counts as much as a yes: the person is not asked again about this script.
  if (const std::optional<bool> kept = trust.Find(path_)) {
    allowed_ = *kept;
    return allowed_;
  }
  try {
    allowed_ = Questions::Current().AskToRun(name_, kMayDrive);
  } catch (const Failure&) {
    // A question that failed is no answer, so nothing is remembered and the next command asks
    // again.
    return false;
  }
  trust.Remember(path_, allowed_);
  prefs.trustedDocuments = trust.ToString();
  return allowed_;
}

bool Tutorial::MenuChoice(const std::string& text) {
  LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  if (bar != nullptr) {
    for (LMenu* menu : bar->InstalledMenus()) {
      for (int item = 1; item <= menu->CountItems(); ++item) {
        // The first item with exactly this text wins, in the order of the installed menus; items
        // count from 1.
        if (menu->GetItemText(item) != text) continue;
        // Asked only once the item is found, so an unknown command leads to the warning below and
        // not to a question.
        if (!MayDrive()) return false;
        const CommandT command = menu->CommandFromIndex(item);
        if (LCommander* target = LCommander::GetTarget()) target->ProcessCommand(command, nullptr);
        // True means the item was found and allowed, even if no target was there to take the
        // command.
        return true;
      }
    }
  }
  warn(kUnknownMenu + text);
  return false;
}

void Tutorial::Type(const std::string& text) {
  int typed = 0;
  for (std::size_t i = 0; i < text.size() && !closing_; ++i) {
    char32_t character = static_cast<unsigned char>(text[i]);
    if (character == '\\') {
      // A backslash followed by "r" types Return and before any other character types that
      // character, so a doubled one types a single backslash. One at the very end is dropped.
      if (i + 1 >= text.size()) break;
      ++i;
      character = text[i] == 'r' ? kReturn : static_cast<unsigned char>(text[i]);
    }
    // Lets events through before the 5th, 10th and so on; an escape counts as one character. The
    // tutorial may be closing afterwards, which the loop and the other Type both test.
    if (++typed % kEventsEveryCharacters == 0) QApplication::processEvents();
    Type(character);
  }
}

void Tutorial::Type(char32_t character) {
  if (closing_) return;
  QWidget* target = QApplication::focusWidget();
  // Keys go to the field being typed in; any other key goes to the window as
  // a key the user types with the map in front (never to the Next button).
  const bool typing = target != nullptr && target->testAttribute(Qt::WA_InputMethodEnabled) &&
                      (window_ == nullptr || LWindow::FetchWindowObject(target) != window_);
  if (!typing) {
    // With no field to type in and no map, the key is dropped.
    if (view_ == nullptr) return;
    // The map takes the keys, even when the person's click on Next left
    // the tutorial's own window holding them.
    if (!view_->IsOnDuty()) LCommander::SwitchTarget(view_);
    target = view_->GetMacWindow();
  }
  if (target == nullptr) return;
  // Arrows carry no text, so that a field moves its cursor and does not insert a control
  // character.
  const QString text = character == kUpArrow || character == kDownArrow
                           ? QString()
                           : QString::fromUcs4(&character, 1);
  QKeyEvent press(QEvent::KeyPress, Key(character), Qt::NoModifier, text);
  // sendEvent delivers before it returns, so the keys arrive in order and the event may live on
  // the stack.
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Key(character), Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

void Tutorial::NewDocument() {
  LCommander* application = GetSuperCommander();
  if (application == nullptr) return;
  std::set<LCommander*> before(application->GetSubCommanders().begin(),
                               application->GetSubCommanders().end());
  // The menu command gives back no document, so the new one is found by comparing the
  // application's subcommanders before and after.
  if (!MenuChoice("New")) return;
  HypertextDoc* made = nullptr;
  for (LCommander* sub : application->GetSubCommanders()) {
    auto* document = dynamic_cast<HypertextDoc*>(sub);
    if (document != nullptr && before.count(sub) == 0) made = document;
  }
  if (made == nullptr || made->GetHypertext() == nullptr) return;
  // Must come before view_ is replaced, or the earlier view would keep this tutorial as a
  // listener.
  ForgetView();
  document_ = made;
  if (auto* palette = dynamic_cast<LWindow*>(made->FindView(ViewFactory::kAttributePalette, nullptr))) {
    palette->DoClose();
  }
  // Fetched before the tutorial's map is made, so that it can only be a view the document opened
  // by itself.
  ListedView* earlier = made->FindView();
  auto* view = dynamic_cast<HypertextView*>(
      made->ViewFactory(ViewFactory::kMap, made->GetHypertext()->Root(), true));
  if (view == nullptr) return;
  view->MoveWindowTo(kViewLeft, kViewTop);
  WindowPlacement::MoveClear(*view);
  // Closed only once the new map exists, and not if the factory gave back the same view.
  if (auto* old = dynamic_cast<HypertextView*>(earlier); old != nullptr && old != view) {
    old->DoClose();
  }
  view_ = view;
  // Listening goes both ways: the tutorial learns when the view is destroyed, and the view hears
  // the tool messages the tutorial sends.
  view_->AddListener(this);
  AddListener(view_);
  view_->Select();
  if (!view_->IsOnDuty()) LCommander::SwitchTarget(view_);
}

void Tutorial::ForgetView() {
  if (view_ == nullptr) return;
  view_->RemoveListener(this);
  RemoveListener(view_);
  view_ = nullptr;
}

Node* Tutorial::CreateNote(const std::string& name, double x, double y) {
  Hypertext* model = GetHypertext();
  if (model == nullptr || view_ == nullptr || model->Root() == nullptr) return nullptr;
  view_->PostAction(std::make_unique<NodeCreateAction>(name, model->Root(), x, y, view_));
  // The action returns no note, so it is looked up by name; if another note bears that name, the
  // result may be that one.
  return model->FindNodeNamed(name);
}

void Tutorial::Wait(double seconds) {
  // Qt stacks override cursors, so each one set needs exactly one restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Pause(seconds);
  QApplication::restoreOverrideCursor();
}

void Tutorial::Pause(double seconds) {
  QElapsedTimer timer;
  timer.start();
  // Cut to whole milliseconds: a sixtieth of a second waits 16. A time of 0 returns without
  // letting any event through.
  const qint64 until = qint64(seconds * 1000);
  while (timer.elapsed() < until && !closing_) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

void Tutorial::Select(const std::string& names) {
  std::size_t start = 0;
  bool extend = false;
  // Equality is allowed for a list ending in a semicolon: "A;" gives "A" and then an empty name,
  // which DoSelect ignores.
  while (start <= names.size()) {
    const std::size_t end = names.find(';', start);
    DoSelect(names.substr(start, end == std::string::npos ? std::string::npos : end - start),
             extend);
    // The first name replaces the selection and the later ones add to it, so "A;B" ends with both
    // selected.
    extend = true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void Tutorial::DoSelect(const std::string& name, bool extend) {
  Hypertext* model = GetHypertext();
  if (model == nullptr || name.empty()) return;
  Node* note = model->FindNodeNamed(name);
  if (note == nullptr) return;
  note->Select(extend);
  // Scrolls for the first name only, so the map does not jump about as further notes are added.
  if (!extend) ScrollTo(note);
}

void Tutorial::ScrollTo(const Node* note) {
  MapPolicy* map = view_ != nullptr ? view_->GetMapPolicy() : nullptr;
  if (map != nullptr) map->ScrollTo(note);
}

Node* Tutorial::SoleSelected() const {
  Hypertext* model = GetHypertext();
  if (model == nullptr || model->Selection() == nullptr) return nullptr;
  const NodeVector selected = model->Selection()->GetSelectedCells();
  // A hidden note counts as no selection.
  if (selected.size() != 1 || selected[0] == nullptr || selected[0]->IsHidden()) {
    return nullptr;
  }
  return selected[0];
}

void Tutorial::SetAttribute(const std::string& attribute, const std::string& value) {
  Hypertext* model = GetHypertext();
  if (model == nullptr || model->Selection() == nullptr) return;
  // Set directly on each selected note, with no action posted, so this step needs a document but
  // no view.
  for (Node* note : model->Selection()->GetSelectedCells()) {
    if (note == nullptr) continue;
    note->Set(attribute, value);
    note->Changed(kAttributeChanged);
  }
}

void Tutorial::Resize(double width, double height) {
  Node* note = SoleSelected();
  // With several notes selected none is resized.
  if (note == nullptr) return;
  note->SetDouble("Height", height);
  note->SetDouble("Width", width);
  note->Changed(kSizeChanged);
}

void Tutorial::MoveSelectionTo(double x, double y) {
  Hypertext* model = GetHypertext();
  if (model == nullptr || model->Selection() == nullptr || view_ == nullptr) return;
  // A copy: the same notes glide to the end even if the person changes the selection on the way.
  const NodeVector selected = model->Selection()->GetSelectedCells();
  if (selected.empty() || selected[0] == nullptr) return;
  Node* first = selected[0];
  double x0 = 0;
  double y0 = 0;
  first->GetPosition(x0, y0);
  // The path cuts its ends to whole numbers toward zero, so a glide to 12.5 stops at 12.
  AnimationPath path(x0, y0, x, y, kMoveSteps);
  path.Accelerate(kMoveAcceleration);
  // A path made with no steps gets its default count only when X is first called; the test for 0
  // makes sure that call happens.
  for (int i = 0; i < path.Steps() || i == 0; ++i) {
    // Pause lets events through, so the view may have gone since the last step.
    if (closing_ || view_ == nullptr) return;
    view_->PostAction(std::make_unique<BundleMoveAction>(first, selected, first->Father(),
                                                         first->ElderBrother(), path.X(i),
                                                         path.Y(i)));
    Pause(kTick);
    if (view_ != nullptr) view_->UpdatePort();
  }
}

void Tutorial::MoveSelectionInside(const std::string& name, double x, double y) {
  Hypertext* model = GetHypertext();
  if (model == nullptr || view_ == nullptr) return;
  Node* target = model->FindNodeNamed(name);
  if (target == nullptr) {
    warn(kNoPlace + name);
    return;
  }
  if (model->Selection() == nullptr || model->Selection()->GetSelectedCells().empty()) return;
  double tx = 0;
  double ty = 0;
  target->GetPosition(tx, ty);
  // Glides to the middle of the target first: one at 10, 4 that is 6 wide and 2 high gives 13, 5.
  MoveSelectionTo(tx + target->GetWidth() / 2, ty + target->GetHeight() / 2);
  if (closing_ || view_ == nullptr) return;
  // Read again, because the selection may have changed while the glide let events through.
  const NodeVector selected = model->Selection()->GetSelectedCells();
  if (selected.empty() || selected[0] == nullptr) return;
  for (Node* note : selected) {
    // A note cannot go into itself or into a note below it. One such note stops the move for all,
    // and they stay where the glide left them.
    if (note == target || target->IsDescendedFrom(note)) return;
  }
  // The target becomes the container, with the notes after its youngest son; x and y place them
  // there.
  view_->PostAction(std::make_unique<BundleMoveAction>(selected[0], selected, target,
                                                       target->YoungestSon(), x, y));
  ScrollTo(target);
}

void Tutorial::MoveTutorialWindowTo(int h, int v) {
  if (window_ == nullptr) return;
  SRect bounds;
  window_->GetGlobalBounds(bounds);
  AnimationPath path(bounds.Left(), bounds.Top(), h, v, kWindowSteps);
  path.Accelerate(kMoveAcceleration);
  for (int i = 0; i < path.Steps() || i == 0; ++i) {
    if (closing_ || window_ == nullptr) return;
    // Rounded to the nearest whole position, where a plain cast would cut toward zero.
    window_->MoveWindowTo(std::int32_t(std::lround(path.X(i))), std::int32_t(std::lround(path.Y(i))));
    // Two ticks, which Pause cuts to 33 milliseconds a step.
    Pause(2 * kTick);
  }
}

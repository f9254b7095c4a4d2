/*
 * Runs one assistant through its script, from parsing to its own deletion. Do checks the script,
 * opens the window and performs the first panel; from then on the window's messages drive Next,
 * Previous and the control handlers. Panels and tasks exchange values through variables_, and
 * GetParameter expands these into the current panel's texts at each reading. End only hides the
 * window and posts the deletion, so ending_ guards the time in between.
 */
#include "app/assistants/Wizard.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <set>

#include <boost/regex.hpp>

#include "app/ScriptFiles.h"
#include "app/assistants/WizView.h"
#include "app/assistants/WizardPanel.h"
#include "app/assistants/WizardTask.h"
#include "document/HypertextDoc.h"
#include "foundation/core/Failure.h"
#include "foundation/core/VersionResource.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/Questions.h"
#include "foundation/seams/Warn.h"
#include "foundation/xml/XMLItem.h"
#include "foundation/xml/XMLReader.h"
#include "framework/windows/StDesktopDeactivator.h"
#include "prefs/preferences/DocumentTrust.h"
#include "prefs/preferences/Prefs.h"

namespace fs = std::filesystem;

namespace {

// Holds the addresses of the living assistants: the constructor adds one and the destructor
// removes it. IsRunning only compares addresses, so it can be asked about a pointer whose object
// is gone.
std::set<const Wizard*>& Running() {
  static std::set<const Wizard*> running;
  return running;
}

// Reads the digits at the start: "12b3" gives 12, while an empty text or one without leading
// digits gives 0.
int Leading(const std::string& text) {
  return std::atoi(text.c_str());
}

}  // namespace

bool Wizard::IsWizardFile(fs::path& file) {
  std::error_code error;
  // The caller's path is changed for a folder even when the answer turns out to be false.
  if (fs::is_directory(file, error)) file /= kPackageScript;
  return ScriptFiles::RootElement(file) == "wizard";
}

Wizard* Wizard::Create(const fs::path& file, LCommander* application) {
  fs::path script = file;
  std::error_code error;
  if (fs::is_directory(script, error)) script /= kPackageScript;
  auto* wizard = new Wizard(script, application);
  // An assistant that fails to start is deleted here. One that starts deletes itself after End, so
  // the caller must not delete it and should ask IsRunning before using a kept pointer.
  if (!wizard->Do()) {
    delete wizard;
    return nullptr;
  }
  return wizard;
}

bool Wizard::IsRunning(const Wizard* wizard) {
  return Running().count(wizard) != 0;
}

Wizard::Wizard(const fs::path& file, LCommander* application)
    : LCommander(application), file_(file), paths_(file.parent_path()) {
  Running().insert(this);
  // A package is named after its folder, a plain script after its file.
  name_ = file_.filename() == fs::path(kPackageScript).filename()
              ? file_.parent_path().parent_path().parent_path().filename().string()
              : file_.filename().string();
  // A script inside the program's assistants folder counts as its own, and MayRun then never asks.
  ownScript_ = AssistantPaths::Within(file_, SFile::FromApplication(kFolder).GetSpecifier());
}

Wizard::~Wizard() {
  Running().erase(this);
  // With ending_ set, a call of End during destruction returns at once, and the window is cut
  // loose so that it sends nothing to a half-destroyed assistant.
  ending_ = true;
  if (window_ != nullptr) window_->For(nullptr);
}

bool Wizard::Do() {
  // Preflight lets a path that is no regular file pass without a script, hence the second test.
  if (!Preflight() || script_ == nullptr) return false;
  window_ = WizView::Create(this, this);
  SetTitle();
  current_ = script_->Son();
  // Positions count from 1, so in a script of four panels the first sets the bar to 1 and the last
  // to 4, its maximum.
  window_->SetProgressLimits(0, int(script_->Children().size()));
  try {
    Perform(current_);
  } catch (const std::exception&) {
    warn(kDamaged);
    delete window_;
    // Create deletes this assistant next, and the destructor would call into the deleted window if
    // the pointer were kept.
    window_ = nullptr;
    return false;
  }
  return true;
}

// Parse errors and too many panels are told to the user, while a wrong root element or a version
// that is too new fails without a message. The script is kept in script_ only after all the
// checks.
bool Wizard::Preflight() {
  std::error_code error;
  if (!fs::is_regular_file(file_, error)) return true;
  XMLReader reader;
  if (!reader.Parse(SFile::At(file_).Read())) {
    warn("\u201C" + name_ + "\u201D cannot be run. " + reader.ErrorMessage());
    return false;
  }
  std::unique_ptr<XMLItem> script = reader.Release();
  if (script == nullptr || !script->Is("wizard")) return false;
  if (!CheckVersion(*script)) return false;
  if (script->Children().size() > kMostPanels) {
    warn(kDamaged);
    return false;
  }
  script_ = std::move(script);
  return true;
}

// Compares part by part, and the first part that differs decides. On 2.4.9, "2.5" fails since 4 is
// less than 5, "1.9" passes on the major number alone, and "2" passes because its only part is
// equal. A fourth part is ignored.
bool Wizard::CheckVersion(const XMLItem& script) {
  const std::string required = script.Get("requires");
  if (required.empty()) return true;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() < 3) {
    const std::size_t end = required.find('.', start);
    parts.push_back(required.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const Version running = VersionResource(VersionResource::kProgram).AsVersion();
  const int have[3] = {running.Major(), running.Minor(), running.Fix()};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0 && parts[i].empty()) return true;
    const int need = Leading(parts[i]);
    if (i == 2) return have[i] >= need;
    if (have[i] != need) return have[i] > need;
  }
  return true;
}

void Wizard::SetTitle() {
  const std::string title = script_->Get("title");
  // Without a title in the script the window keeps the one from its resource.
  if (!title.empty() && window_ != nullptr) window_->SetDescriptor(title);
}

bool Wizard::Perform(const XMLItem* panel) {
  if (panel == nullptr || window_ == nullptr) return false;
  // The parameters must be the new panel's before the prepare tasks run, and those tasks must run
  // before the panel shows, since its texts may refer to variables the tasks set.
  SetCurrent(panel);
  // Do catches this for the first panel. From Next or Previous it passes on to the caller.
  if (!PreparePanel()) throw Failure::Code(kAssertionFailed, "a prepare task failed");
  window_->EnableButton(WizView::backButton,
                        panel->ElderBrother() != nullptr && !HasParameter("isStart"));
  if (HasParameter("nextButton")) {
    window_->SetPaneDescriptor(WizView::nextButton, GetParameter("nextButton"));
  }
  if (HasParameter("backButton")) {
    window_->SetPaneDescriptor(WizView::backButton, GetParameter("backButton"));
  }
  return WizardPanel::Create(panel->Kind(), this, window_)->Show();
}

void Wizard::SetCurrent(const XMLItem* panel) {
  // Set before the progress bar is updated, because Position looks for current_.
  current_ = panel;
  UpdateProgressBar();
  parameters_ = ExtractParameters(panel);
}

Wizard::WizardParams Wizard::ExtractParameters(const XMLItem* panel) {
  WizardParams parameters;
  if (panel == nullptr) return parameters;
  // Keyed by element name, so when an element is repeated the last one wins.
  for (const XMLItem* child : panel->Children()) parameters[child->Kind()] = child->Text();
  return parameters;
}

int Wizard::Position() const {
  if (script_ == nullptr || current_ == nullptr) return 0;
  int position = 0;
  for (const XMLItem* panel : script_->Children()) {
    ++position;
    if (panel == current_) return position;
  }
  return 0;
}

void Wizard::UpdateProgressBar() {
  const int position = Position();
  // Position gives 0 when there is no current panel among the script's children, and the bar then
  // stays as it is.
  if (position > 0 && window_ != nullptr) window_->SetProgress(position);
}

bool Wizard::PreparePanel() {
  return current_ == nullptr || PerformActions(current_->First("prepare"));
}

bool Wizard::FinalizePanel() {
  return current_ == nullptr || PerformActions(current_->First("finalize"));
}

bool Wizard::PerformActions(const XMLItem* element) {
  if (element == nullptr) return true;
  for (const XMLItem* task : element->Children()) {
    // Stops at the first task that fails; the tasks before it stay done. ending_ is tested before
    // each task because one of them may have ended the assistant.
    if (ending_ || !PerformAction(task)) return false;
  }
  return true;
}

bool Wizard::PerformAction(const XMLItem* element) {
  WizardTask* task = WizardTask::For(element->Kind());
  // A task name that is not known counts as a failure and stops the list.
  return task != nullptr && task->Do(this, element);
}

void Wizard::Next() {
  if (current_ == nullptr || ending_) return;
  if (const XMLItem* next = current_->Brother()) {
    // When the panel refuses its entry or a finalize task fails, the user stays on this panel.
    if (FinishCurrentPanel()) Perform(next);
    return;
  }
  if (Finalize()) End();
}

bool Wizard::FinishCurrentPanel() {
  // Finish comes first because it stores the user's entry in the variable that finalize tasks may
  // read. If it refuses, no task runs.
  return WizardPanel::Create(current_->Kind(), this, window_)->Finish() && FinalizePanel();
}

bool Wizard::Finalize() {
  return FinalizePanel();
}

void Wizard::Previous() {
  if (current_ == nullptr || ending_) return;
  // The earlier panel is entered anew, so its prepare tasks run again.
  if (const XMLItem* previous = current_->ElderBrother()) Perform(previous);
}

bool Wizard::Validate(const std::string& value) {
  // "NotEmpty" is the one rule that is checked; with another word or none, every value passes.
  return GetParameter("validate") != "NotEmpty" || !value.empty();
}

bool Wizard::Validate() {
  return Validate(GetVariable(GetParameter("result")));
}

void Wizard::StringChanged(long paneID) {
  if (window_ == nullptr) return;
  // Tests the text in the field and not the variable, which gets its value only when the panel
  // finishes.
  EnableNextButton(WizView::nextButton, Validate(window_->GetEditText(PaneIDT(paneID))));
}

void Wizard::ChooseFolder() {
  if (window_ == nullptr) return;
  const fs::path start = window_->GetStaticText(WizView::filePathID);
  std::optional<fs::path> chosen;
  {
    StDesktopDeactivator deactivator;
    chosen = Dialogs::Current().ChooseFolder(start, "", "");
  }
  if (!chosen) return;
  // Adds the folder to those that tasks may use.
  paths_.Choose(*chosen);
  window_->SetStaticText(WizView::filePathID, chosen->string());
  // Must come before the button is enabled: the file panel ignores the flag passed to it and looks
  // at the stored result instead.
  SetVariable(GetParameter("result"), chosen->string());
  EnableNextButton(WizView::nextButton, true);
}

void Wizard::EnableNextButton(long paneID, bool enable) {
  if (current_ == nullptr) return;
  WizardPanel::Create(current_->Kind(), this, window_)->EnableNextButton(paneID, enable);
}

void Wizard::ChoiceButton(long paneID) {
  if (current_ == nullptr) return;
  WizardPanel::Create(current_->Kind(), this, window_)->ListenTo(paneID);
}

void Wizard::URLButton(long paneID) {
  if (current_ == nullptr) return;
  WizardPanel::Create(current_->Kind(), this, window_)->URLButton(paneID);
}

std::string Wizard::GetParameter(const std::string& name) const {
  const auto found = parameters_.find(name);
  if (found == parameters_.end() || found->second.empty()) return {};
  return InterpolateVariables(found->second);
}

bool Wizard::HasParameter(const std::string& name) const {
  // Looks at the expanded text, so a parameter consisting only of a reference to an unset variable
  // counts as missing.
  return !GetParameter(name).empty();
}

std::string Wizard::GetVariable(const std::string& name) const {
  if (name.empty()) return {};
  const auto found = variables_.find(name);
  return found != variables_.end() ? found->second : std::string();
}

void Wizard::SetVariable(const std::string& name, const std::string& value) {
  if (!name.empty()) variables_[name] = value;
}

std::string Wizard::InterpolateVariables(const std::string& text) const {
  Expansion expansion;
  Expand(text, 0, expansion);
  std::string& expanded = expansion.text;
  // A plus ends a name where letters follow. With name set to "Ann", "$name+s" becomes "Ann+s" and
  // then "Anns", while "$names" would look for another variable. The signs must go after the
  // expansion, and those from variable values go too.
  expanded.erase(std::remove(expanded.begin(), expanded.end(), '+'), expanded.end());
  return expanded;
}

// Each reference is replaced by its variable's value, itself expanded; a
// variable met again inside its own value, or nesting past the limit,
// expands to nothing. The text stops growing at its limit, and the
// references replaced at theirs.
void Wizard::Expand(const std::string& text, int depth, Expansion& expansion) const {
  static const boost::regex kReference(R"(\$([A-Za-z]+))");
  auto from = text.cbegin();
  boost::smatch match;
  while (!expansion.Full() && boost::regex_search(from, text.cend(), match, kReference)) {
    expansion.Append(std::string(from, match[0].first));
    const std::string name = match[1].str();
    // With a set to "x$b" and b to "$a", the text "$a" gives "x": the inner $a is still open and
    // adds nothing. References refused here for depth or for being open are not counted.
    if (depth < kMostNestedReferences && expansion.open.count(name) == 0 &&
        ++expansion.references <= kMostReferences) {
      expansion.open.insert(name);
      Expand(GetVariable(name), depth + 1, expansion);
      // Closed again after its value, so "$a$a" expands both times.
      expansion.open.erase(name);
    }
    from = match[0].second;
  }
  expansion.Append(std::string(from, text.cend()));
}

void Wizard::Expansion::Append(const std::string& more) {
  // The inner minimum keeps the unsigned subtraction from wrapping. With 1048570 characters held,
  // only 6 of 10 more are added.
  text.append(more, 0, std::min(more.size(), kLongestExpansion - std::min(text.size(), kLongestExpansion)));
}

bool Wizard::Expansion::Full() const {
  return text.size() >= kLongestExpansion || references > kMostReferences;
}

void Wizard::SetDoc(HypertextDoc* document) {
  // The assistant owns the document it holds: another one, or null, deletes it, while setting the
  // same one again leaves it alone.
  if (document_ != nullptr && document_ != document) delete document_;
  document_ = document;
}

Hypertext* Wizard::GetHypertext() const {
  return document_ != nullptr ? document_->GetHypertext() : nullptr;
}

void Wizard::Splash(const std::string& text) {
  if (window_ == nullptr) return;
  // Puts a text layout in place of the current one, whatever kind the current panel is; current_
  // does not change.
  WizardPanel::Create("textPanel", this, window_)->Splash(text);
}

void Wizard::ExportHTML() {
  if (document_ == nullptr) return;
  try {
    document_->ExportHTML(false);
  } catch (const std::exception&) {
    // The document tells of its own export failures.
  }
}

// The cheapest answer comes first: the program's own script, the answer of this run, the kept
// answer, then the question. A refusal is kept just as a consent is.
bool Wizard::MayRun() {
  if (ownScript_) return true;
  if (allowed_) return *allowed_;
  Prefs& prefs = Prefs::Get();
  DocumentTrust trust(prefs.trustedDocuments);
  if (const std::optional<bool> kept = trust.Find(file_)) {
    allowed_ = *kept;
    return *kept;
  }
  bool allowed = false;
  try {
    allowed = Questions::Current().AskToRun(name_, kMayRun);
  } catch (const Failure&) {
    // A question that could not be put is no answer, so nothing is kept and the next task asks
    // again.
    return false;
  }
  allowed_ = allowed;
  trust.Remember(file_, allowed);
  prefs.trustedDocuments = trust.ToString();
  return allowed;
}

void Wizard::Refuse(const std::string& path) const {
  warn("The assistant \u201C" + name_ + "\u201D may not use \u201C" + path +
       "\u201D: it lies outside the assistant\u2019s own folder and the folders you chose.");
}

void Wizard::End() {
  // Keeps a second call from posting a second deletion.
  if (ending_) return;
  ending_ = true;
  if (window_ != nullptr) window_->Hide();
  // Never while a button of the window is still on the stack.
  QTimer::singleShot(0, qApp, [this] {
    // The assistant may be gone by now, for instance deleted by Create after a failed start.
    // IsRunning does not touch the object, so the test is valid even then.
    if (IsRunning(this)) delete this;
  });
}

bool Wizard::AllowSubRemoval(LCommander* sub) {
  if (window_ != nullptr && sub == window_) {
    End();
    // Closing the window ends the assistant instead. The removal is refused so that the window
    // stays until the posted deletion.
    return false;
  }
  return LCommander::AllowSubRemoval(sub);
}

// The document of the program's own files: a HypertextDoc that opens every kind
// of file the program accepts (importing OPML outlines, FreeMind maps and text
// files into untitled documents), saves in the XML document format, keeps
// backups of the files it opens, autosaves every 60 s when the preferences ask
// for it, and uses idle time to run rules and update agents. Closing asks
// whether to save changes through the Questions seam.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "document/FileStamp.h"
#include "document/HypertextDoc.h"
#include "framework/commanders/LPeriodical.h"
#include "model/agents/AgentDocument.h"
#include "model/document/ShownNames.h"

class AutosaveManager;
class ImportReader;
class RuleManager;

class TovraDoc : public HypertextDoc, public LPeriodical, public AgentDocument {
 public:
  // Rules wait this long after a key press (ticks).
  static constexpr std::uint32_t kRulePause = 120;
  // Agents wait this long after their last update or a key press (ticks);
  // while they gather what they found in the front document, an update waits
  // after the last only as long as the last took.
  static constexpr std::uint32_t kAgentInterval = 180;
  // A document behind others waits this many times as long.
  static constexpr std::uint32_t kBackgroundFactor = 30;
  // Rule notes per idle call in the front document and in the others.
  static constexpr int kFrontRuleSlice = 50;
  static constexpr int kBackRuleSlice = 1;
  static constexpr double kIdleSeconds = 0.1;
  // The longest an idle pass spends building the word profiles left after
  // reading: the windows answer between passes.
  static constexpr std::chrono::milliseconds kProfileSlice{25};
  // The same for the titles of display expressions; one title is worked out
  // whole however long it takes.
  static constexpr std::chrono::milliseconds kTitleSlice{25};
  // The answers of AskSaveChanges.
  static constexpr int kSaveChanges = 1;
  static constexpr int kCancelClosing = 2;
  static constexpr int kDontSave = 3;

  // Idles from now on, with the application's real agent scheduler; installs
  // the program's editing actions (NodeEditingActions) unless some are.
  explicit TovraDoc(LCommander* superCommander);
  ~TovraDoc() override;

  // A new untitled document, not modified.
  static TovraDoc* Create(LCommander* superCommander);
  // The document of the file; null when it could not be opened (the document
  // is gone again and the user was told why).
  static TovraDoc* Create(LCommander* superCommander, SFile& file, bool restoreViews);

  // Opening.
  //
  // Reads the file into the document; false when it could not, the document's
  // model then being the one it had.
  virtual bool Open(const std::filesystem::path& location, bool restoreViews);
  bool OpenFile(SFile& file) override;
  // The readers of foreign files, each opening the document untitled; a file
  // that cannot be read is refused with what is wrong.
  virtual bool OpenQuennscapeFile(SFile& file);
  virtual bool OpenTextFile(SFile& file);
  virtual bool OpenOPMLFile(SFile& file);
  virtual bool OpenFreemindFile(SFile& file);
  static bool IsQuennscapeFile(const SFile& file);
  // Whether the file's name ends in the program's own extension (any case).
  bool IsNamedAsOwn(const SFile& file) const;
  // Backs the file up when the document's preferences ask for it.
  virtual void Backup(const SFile& file, Hypertext* model);

  // Saving. Each answers whether the document was saved; a failure has been
  // told to the user, and the document stays modified.
  //
  // Saves into the document's file; when another program changed the file
  // since the document read or last wrote it, the user chooses first.
  virtual bool DoSave();
  // Asks where to save; false when the user cancels.
  virtual bool SaveAs();
  // Saves into that file, which becomes the document's only once saved.
  virtual bool SaveInto(const std::filesystem::path& location);
  // Saves a copy for reading under a name the user chooses; the document goes
  // on designating its own file, whose changes are still unsaved.
  virtual bool SaveAsReader();
  // Saves a modified, editable document with a file when its preferences ask
  // for autosaving; its undo history stays as it was. A file another program
  // changed is left for the user's next save.
  virtual bool Autosave();
  // Whether another program changed the document's file since the document
  // read or last wrote it.
  bool FileChangedElsewhere() const;
  // Reads the document's file again; nothing for a document without one.
  virtual void DoRevert();

  // Closing.
  //
  // Closes the document (deleting it) unless the user keeps it; true when it
  // is gone.
  virtual bool AttemptClose(bool quitting);
  // kSaveChanges, kCancelClosing or kDontSave.
  virtual int AskSaveChanges(bool quitting);
  // Whether closing may go on: the changes were saved or may go.
  virtual bool AskToSave();
  // Whether the document holds unsaved changes once every open window has
  // handed its edits (text typed into a note's window) to its notes.
  bool HoldsChanges();
  bool RemoveView(ListedView* view) override;
  // The framework's close: the document is deleted.
  virtual void Close();

  // Idle time: the titles of display expressions the views wait for and the
  // word profiles left after reading, a slice at a time with no pause between
  // passes until all are done; then rules, then agents when they are due.
  //
  void SpendTime(const EventRecord& event) override;
  virtual bool AgentsAreDue(std::uint32_t now) const;
  // Works out a slice of the titles the views wait for and tells the views of
  // those that changed; false when none waited.
  virtual bool FillTitles();
  ShownNames* Titles() override { return &titles_; }
  // Builds a slice of the profiles left; false when none were left.
  virtual bool BuildProfiles();
  virtual void DoRules();
  void UpdateAgents(bool always) override;
  // Brings the agents up to date and opens the root's text export window.
  virtual void Export();
  void DoUpdateAgents(bool always) override;
  double AgentUpdateDuration() const override { return longestAgentUpdate_; }
  NodeVector ChangedNotes() const override { return HypertextDoc::ChangedNotes(); }
  Hypertext* GetHypertext() const override { return HypertextDoc::GetHypertext(); }
  void KeyPressed() override;
  void Deleting(Node* note) override;
  void RemoveFromRules(Node* note) override;

  // Rules.
  //
  virtual RuleManager* Rules() const { return rules_.get(); }
  // The rules forget their attribute and the agents start over.
  virtual void CleanupRules();
  // A new rule manager takes the place of the old one.
  virtual void RestoreRuleManager();

  // Views.
  //
  // The saved windows reopen, the toolbar goes back to where the file keeps
  // it, and the rules start afresh on the notes read.
  void RestoreViews() override;
  // Before a save: the open windows become the earlier product's window
  // records of the model too, and the preferences take the toolbar's
  // visibility and place (a program without a toolbar keeps what they hold).
  virtual void RecordWindows();
  // The outline of the root (the map while no outline window is registered);
  // nothing while testing.
  virtual void OpenDefaultView();
  virtual void OpenDefaultView(Node* note);

  // Menu commands (TovraDocCommands.cpp): saving, closing, the stamps menu,
  // the palettes and windows of the program's own views, and the agents. A
  // command the document obeys answers handled, so that it goes no further.
  //
  bool ObeyCommand(CommandT command, void* ioParam) override;
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override;

  // Weblog update pings (TovraDocPings.cpp): one pass over the ping services
  // the preferences switch on and the document's own ping server; the answers
  // of those that failed are shown together in one warning.
  virtual void DoPings();
  // Runs one ping; the line server + " :" + code + " " + message when the
  // server did not answer success, else the empty text.
  virtual std::string DoPing(const std::string& server, const std::string& method,
                             const std::string& name, const std::string& address);
  virtual std::string DoPing(const std::string& server, const std::string& method,
                             const std::string& name, const std::string& address,
                             const std::string& first, const std::string& second);

  void SetModified(bool modified) override;
  std::string Extension() const override { return ".lrd"; }
  std::string DefaultNodeName() const override;

 protected:
  TovraDoc(LCommander* superCommander, Counted counted);

 private:
  // The file the document stands for, whether it is its own, and the root's
  // name, which saving gives the file's name.
  struct Designation {
    std::filesystem::path file;
    bool specified = false;
    std::string rootName;
  };
  Designation Designated() const;
  void Designate(const Designation& designation);
  // The document's file as the document last read or wrote it.
  struct Stamped {
    std::filesystem::path file;
    FileStamp stamp;
  };
  // Remembers the file as it is now, just written.
  void StampFile();
  // What a save does with the undo history: a save the user asks for closes
  // it, an autosave keeps it.
  enum class UndoHistory { kClose, kKeep };
  bool Save(UndoHistory history);
  // Writes the model into its file; false, the user told why, when it could not.
  bool WriteFile();
  // Closes the pending undo group; whether the document counts as modified
  // stays as it was.
  void CloseUndoGroup();
  bool OpenDocumentFile(SFile& file);
  // Whether the importer read the file; when not, the user has been told why.
  bool ParsedImport(const SFile& file, ImportReader& reader);
  void OpenImportedModel(SFile& file, std::unique_ptr<Hypertext> model);
  // The outline of an imported document that has notes, opened as the file left it.
  void OpenImportedOutline(const std::string& expansionState);
  void OpenAsUntitled(SFile& file);
  void AfterReading(const SFile& file);
  bool CancelClosing();
  // Closing from the menu: idling stops first and comes back when the
  // document stays.
  void CloseFromMenu();
  bool ObeyStampCommand(CommandT command);
  // The check mark of a command whose window of that kind is open and shown.
  std::uint16_t VisibleMark(int kind) const;

  // The agents' update and its batch of change notices, delivered on return.
  void SliceAgents(bool always);

  std::uint32_t lastKeyPress_ = 0;
  // When the last agent update ended, with its batch told, and how long it took.
  std::uint32_t lastAgentUpdate_ = 0;
  std::uint32_t lastAgentLength_ = 0;
  double longestAgentUpdate_ = 0.0;
  std::unique_ptr<RuleManager> rules_;
  std::unique_ptr<AutosaveManager> autosave_;
  std::optional<Stamped> stamped_;
  ShownNames titles_;
};

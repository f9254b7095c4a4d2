// The preferences object: the values of every preference (PreferenceValues),
// their registration as items under their keys, their defaults, and the typed
// accessors through which the rest of the program reads values that need
// converting (text sizes in points, file extensions, window sizes, template
// files). One instance is the application's global preferences; each document
// holds a copy cloned from it, written to and read from the document's file.
// Passwords go to the secret store; the files keep only the accounts.
//
// Both the plain table of Prefs and the program's table of TovraPrefs are
// columns of the one key table (PreferenceKey).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "foundation/geometry/SRect.h"
#include "model/seams/DocumentPrefs.h"
#include "prefs/preferences/AbstractPrefs.h"
#include "prefs/preferences/PreferenceKey.h"
#include "prefs/preferences/PreferenceValues.h"
#include "prefs/desktop/SecretStore.h"

class FileList;
class Hypertext;

class Prefs : public AbstractPrefs, public DocumentPrefs, public PreferenceValues {
 public:
  // The panes of the preferences dialog.
  enum Pane {
    kNoPane = -1,
    kStartupPane = 0,
    kTextWindowPane = 1,
    kTitlePane = 2,
    kMapPane = 3,
    kHTMLPane = 4,
    kTextExportPane = 5,
    kWarningsPane = 6,
    kReaderPane = 7,
    kPingPane = 8,
    kWeblogPane = 9,
    kMailPane = 10,
    kNotesPane = 11,
  };
  // The accounts whose passwords the preferences know.
  enum class Password { kWeblog, kMail, kNotes };

  // Theme fonts of DefaultFontName.
  static constexpr int kSmallSystemFont = 1;
  static constexpr int kApplicationThemeFont = 5;
  static constexpr const char* kPingMethod = "weblogUpdates.ping";
  static constexpr const char* kPingService = "https://rpc.pingomatic.com/";
  static constexpr const char* kPlainTemplate = "plain";
  static constexpr const char* kOutlineTemplate = "outline";

  ~Prefs() override;

  // A new object for the document (none for the global instance) with the
  // defaults and the items registered.
  static std::unique_ptr<Prefs> Create(Hypertext* document);
  // The global instance, made as the program's class (TovraPrefs) when there
  // is none yet, so that documents clone the full key table.
  static Prefs& Get();
  // Deletes the current global instance and installs the given one.
  static void SetGlobalPrefs(std::unique_ptr<Prefs> prefs);
  static bool HasGlobalPrefs();

  // A copy: every value and the document, but an empty font map, the template
  // paths "plain" and "outline" when empty, and items of its own.
  virtual std::unique_ptr<Prefs> Clone() const;
  // Copies as Clone does and registers the items anew.
  Prefs& operator=(const Prefs& other);

  // Empties the item list and registers the keys, bound to this object's fields.
  virtual void InitializePanes();
  virtual void UseDefaultValues();
  // The ping service and its method, title and address as they first were.
  virtual void RestorePing();

  virtual Hypertext* GetHypertext() const { return document_; }
  // Binds this object and its items to the document.
  virtual void ForHypertext(Hypertext* document);
  using AbstractPrefs::AddItem;
  // Items join bound to this object's document.
  void AddItem(std::unique_ptr<PreferenceItem> item) override;

  virtual Fontmap& GetFontmap() { return fontmap; }
  int TranslateFont(int storedNumber) const override;
  void UpdateFontmap(const Hypertext* document) override;
  virtual bool HasFontMap() const { return fontmap.Count() > 0; }

  virtual double ScaleFactor() const;
  virtual void SetScaleFactor(double factor);
  int GetParagraphSpacing() const override;
  void SetParagraphSpacing(int spacing) override;
  void SetToolbarVisible(bool visible) override { toolbarVisible = visible; }
  void SetRenameWindowPosition(long x, long y) override {
    renameWindowX = int(x);
    renameWindowY = int(y);
  }
  int GetTextJustification() const override;
  std::string GetHTMLExtension() const override;
  std::string GetImageExtension() const override;
  virtual FourCharCode GetImageFormat() const;
  // The signatures the helper list gives the chosen helper applications.
  virtual FourCharCode GetHTMLCreator() const;
  virtual FourCharCode GetExportTextCreator() const;
  int GetTextSize() const override;
  void SetTextSize(int points) override;
  virtual int GetMapLabelSize() const;
  void SetMapLabelSize(int points) override;
  virtual int GetToolbarKind(bool allowLarge) const;
  // The default frame of a text window.
  SRect GetWindowRect() const override;

  // A folder or template file a document's copy names (its own: not the
  // application's choice, not one the user set through this object, not inside
  // the program's folder) may lie anywhere: it is used only when the document
  // may use it (DocumentServices::MayUsePath).
  //
  // This object's export folder, else the global one, else a reference to nothing.
  SFile GetExportFolder() const override;
  virtual std::string GetExportTemplateFilePath() const { return exportTemplatePath; }
  // The file the template path names, else the built-in template of that name;
  // NotAFile when the document may not use the file it names.
  virtual SFile GetExportTemplateFile() const;
  virtual bool HasExportTemplate() const;
  virtual SFile GetExportTextTemplateFile() const;
  virtual std::string GetExportTextTemplateFilePath() const { return exportTextTemplatePath; }
  virtual void SetExportTemplate(const SFile& file);
  void SetExportTextTemplate(const SFile& file) override;
  virtual void SetExportTextTemplate(const std::string& path);
  // Sets AskToDelete to 1 here and in the global instance.
  virtual void DontAskToDelete();
  void SetExportFolder(const SFile& folder) override;
  // Asks for the export folder, starting at start; true when one was chosen.
  virtual bool ChooseExportFolder(const SFile& start);
  virtual bool IsReadOnly() const { return readOnly; }
  virtual int GetHTMLViewFontSize() const;
  virtual int GetTextExportViewFontSize() const;
  // True while PingURL holds no web address: the ping command stays disabled.
  virtual bool CanPing() const;
  virtual void UpdateViewHasBeenShown();
  // The recent-files list kept in RecentFiles as its XML: stored, and read
  // back (files gone since are left out); nothing without a list.
  virtual void SaveRecentFiles(const FileList* list);
  virtual void LoadRecentFiles(FileList* list) const;
  double GetInteriorScale() const override;

  // The passwords of the accounts the preferences name: read from the secret
  // store (an account without a name has none), and stored there (an empty
  // password removes it).
  virtual void RestorePasswords();
  virtual bool StorePasswords() const;
  static SecretStore::Key PasswordKey(const PreferenceValues& values, Password account);

  // Preferences by key, as the notes read them.
  std::string GetString(const std::string& key) const override;
  bool GetBoolean(const std::string& key) const override;
  long GetLong(const std::string& key) const override;
  PColor GetColor(const std::string& key) const override;
  int GetFontNumber(const std::string& fontName) const override;
  // The fonts a configuration file names.
  void SetMapFont(const std::string& name) override { mapFont = name; }
  void SetTextFont(const std::string& name) override { textFont = name; }

  bool IsGlobalPreferences() const override;
  void DoFileLoaded(SFile& file) override;
  // After reading: ReadOnly from BecomeReadOnly, the program's version, and
  // the passwords of the accounts read. Built-in templates keep their names.
  void Finish() override;
  // The application preferences file keeps no font map.
  void PrepareToSave() override;

  // The name of a theme font; the application font's when the platform has none.
  static std::string DefaultFontName(int themeFontId);
  // "Cochin" when installed, else "Hoefler Text" when installed, else the
  // application font.
  static std::string SensibleTextFont();
  // The program's version text.
  static std::string ProgramVersion();

 protected:
  Prefs() = default;
  // Copies the values and the document as Clone does; registers no items.
  Prefs(const Prefs& other);

  // Builds the object as Create does, for this class or a derived one.
  template <typename Kind>
  static std::unique_ptr<Prefs> Make(Hypertext* document) {
    std::unique_ptr<Prefs> prefs(new Kind());
    prefs->document_ = document;
    prefs->UseDefaultValues();
    prefs->InitializePanes();
    return prefs;
  }

  static std::unique_ptr<Prefs>& Global();

  // Empties the item list and registers the keys of that table.
  void RegisterKeys(PreferenceKey::Table table);

 private:
  void CopyValuesFrom(const Prefs& other);
  SFile TemplateFile(const std::string& path, SFile (*builtIn)(const std::string&),
                     const std::string& what, bool applicationsOwn) const;
  // Whether this object may use a folder or file it names as `what`.
  bool MayUse(const std::string& what, const SFile& file, bool applicationsOwn) const;
  static std::string PreferenceValues::*PasswordField(Password account);
  void RegisterKey(const PreferenceKey& row, int pane);
  static bool IsInstalled(const std::string& family);

  Hypertext* document_ = nullptr;
  // The paths the user set through this object, which need no question.
  std::set<std::string> chosenHere_;
};

// The preferences as the notes read them: the document's copy (or the
// application's, for a model without a document), by preference key, with the
// derived values notes use. The preferences library implements it.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"

class Hypertext;
class SFile;

class DocumentPrefs {
 public:
  virtual ~DocumentPrefs() = default;

  // A preference by its key ("Creator", "MapFont", "ShowTitle", "TextColor", ...).
  virtual std::string GetString(const std::string& key) const = 0;
  virtual bool GetBoolean(const std::string& key) const = 0;
  virtual long GetLong(const std::string& key) const = 0;
  virtual PColor GetColor(const std::string& key) const = 0;

  // The font family number for a name; 1024 when there is no such family.
  virtual int GetFontNumber(const std::string& fontName) const = 0;
  // The number on this system of a font number stored with the document's text.
  virtual int TranslateFont(int storedNumber) const = 0;
  // Rebuilds the font map from the fonts of the document's note text, so that
  // what is saved next names each of them.
  virtual void UpdateFontmap(const Hypertext* document) = 0;
  // ".html", ".htm" or empty, from "ExportHTMLExtension".
  virtual std::string GetHTMLExtension() const = 0;
  // ".jpg", ".gif", ".png" or ".swf", from "ExportImageFormat".
  virtual std::string GetImageExtension() const = 0;
  virtual double GetInteriorScale() const = 0;
  virtual int GetParagraphSpacing() const = 0;
  // 0 flush left, 1 centred, -1 flush right, from "TextJust".
  virtual int GetTextJustification() const = 0;
  // The point size chosen by "TextSize".
  virtual int GetTextSize() const = 0;
  // The folder the HTML export writes into (no file when none is set), and
  // the one the user chose for it.
  virtual SFile GetExportFolder() const = 0;
  virtual void SetExportFolder(const SFile& folder) = 0;
  // The default text window rectangle, from "TextWindowWidth" and "TextWindowHeight".
  virtual SRect GetWindowRect() const = 0;

  // What configuration files set: the fonts of note names on maps ("MapFont")
  // and of note text ("TextFont"), the map label and text sizes given in points
  // (kept as size steps), and the paragraph spacing (kept as spacing / 2 + 1).
  virtual void SetMapFont(const std::string& name) = 0;
  virtual void SetTextFont(const std::string& name) = 0;
  virtual void SetMapLabelSize(int points) = 0;
  virtual void SetTextSize(int points) = 0;
  virtual void SetParagraphSpacing(int spacing) = 0;
  // Whether the toolbar is shown ("ToolbarVisible").
  virtual void SetToolbarVisible(bool visible) = 0;
  // Where the note, agent and adornment dialogs open ("RenameWindowX",
  // "RenameWindowY"): where the last of them closed.
  virtual void SetRenameWindowPosition(long x, long y) = 0;
  // The document's text template ("ExportTextTemplatePath"), kept only when
  // the file exists: set when a document's moved template is found again.
  virtual void SetExportTextTemplate(const SFile& file) = 0;

  // The application's preferences, which a model without a document reads; the
  // preferences library installs them (not owned) and gets back the ones they
  // replace. Failure 'nilP' while none are.
  static const DocumentPrefs& Global();
  static const DocumentPrefs* InstallGlobal(const DocumentPrefs* prefs);
  // The installed preferences; null when there are none.
  static const DocumentPrefs* InstalledGlobal();
};

// The values of the preferences, one field for each key, named after the key
// and in the order of the keys, each with its default; the field's type is that
// of the key's kind. Defaults that depend on the machine (fonts, files, the ping
// service, the version) are set by Prefs::UseDefaultValues. The application's
// preferences and each document's copy hold one set; passwords are here only
// while the program runs.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/files/SFile.h"
#include "foundation/core/Version.h"
#include "prefs/preferences/Fontmap.h"

struct PreferenceValues {
  std::string creator = "system";
  bool toolbarVisible = true;
  bool openTextImmediately = false;
  bool lorrimond5Wizard = true;
  bool dynamicSpelling = false;
  bool autoOpen = true;
  bool automaticBackup = true;
  bool reopenLastDocument = false;
  bool autosave = false;
  bool rememberWindowPositions = true;
  bool keepWindowsOpen = true;
  int leftMargin = 2;
  int rightMargin = -2;
  int paragraphSpacing = 4;
  int magnifyFonts = 1;
  std::string textFont = "Hoefler Text";
  int textSize = 5;
  int textJust = 0;
  bool alwaysShowTextLinks = true;
  bool textLinkFrames = true;
  RGBColor textLinkColor{0x0000, 0x6600, 0xCC00};
  RGBColor visitedLinkColor{0x6600, 0x0000, 0xCC00};
  RGBColor activeLinkColor{0xFFFF, 0x0000, 0x0000};
  bool magnifyPictures = true;
  int textWindowWidth = 6;
  int textWindowHeight = 6;
  RGBColor textBackgroundColor{0xFFFF, 0xFFFF, 0xFFFF};
  RGBColor textColor{0x0000, 0x0000, 0x0000};
  bool showSidebar = true;
  bool autoIndentLists = true;
  bool showTitle = false;
  RGBColor titleBackgroundColor{0x0000, 0x0000, 0x0000};
  RGBColor titleForegroundColor{0xFFFF, 0xFFFF, 0xFFFF};
  std::string titleFont;
  int titleSize = 2;
  int titleJust = 2;
  bool mapShowLinks = true;
  bool mapEnacted = true;
  bool inPlaceEditing = true;
  int mapLabelSize = 3;
  RGBColor mapBackgroundColor{0xF200, 0xF200, 0xE600};
  RGBColor mapBackgroundColor2{0xF200, 0xF200, 0xE600};
  std::string mapBackgroundPattern = "plain";
  RGBColor mapPrototypeColor{0xCCCC, 0xEEEE, 0xCCCC};
  std::string mapFont;
  bool darkenOutlineColors = true;
  bool blackOutlineText = false;
  int outlineLeading = 2;
  int interiorScale = 1;
  int expandMode = 1;
  int afterLinkingSelect = 2;
  int exportImageFormat = 1;
  std::string exportURL = "http://";
  int exportHTMLCreator = 1;
  std::string exportHTMLHelper = "Safari";
  int exportHTMLExtension = 1;
  int htmlParagraphStyle = 1;
  std::string htmlViewFont;
  int htmlViewFontSize = 2;
  std::string exportTemplatePath = "plain";
  SFile exportTemplate;
  SFile exportTextTemplate;
  int roadmapWindowWidth = 0;
  int roadmapWindowHeight = 0;
  int exportTextCreator = 1;
  std::string textExportViewFont;
  int textExportViewFontSize = 2;
  std::string exportTextTemplatePath = "outline";
  std::string exportTextHelper = "TextEdit";
  int askToDelete = 2;
  bool dailyTip = true;
  bool warnEditingDefault = true;
  bool warnDuplicateName = true;
  bool runScriptsAutomatically = true;
  std::string version;
  int preferencePane = 0;
  Fontmap fontmap;
  int tipWindowX = 300;
  int tipWindowY = 50;
  std::string currentAttributeClass;
  std::string currentAttribute;
  bool findCaseSensitive = true;
  SFile exportFolder;
  bool readOnly = false;
  int infoWindowHeight = 0;
  int infoWindowWidth = 0;
  std::string recentFiles;
  // The user's answers about running what documents carry (DocumentTrust);
  // the application's preferences only.
  std::string trustedDocuments;
  std::string pingServer;
  std::string pingMethod;
  std::string pingTitle;
  std::string pingURL;
  bool pingTechnorati = true;
  bool pingWeblogsCom = true;
  bool pingGoogle = true;
  std::string pingFeedURL;
  std::string weblogServer = "https://www.example.com/cgi-bin/mt/mt-xmlrpc.cgi";
  std::string weblogUser;
  std::string weblogPassword;
  std::string weblogID = "1";
  int weblogKind = 2;
  int toolbarKind = 3;
  bool readingReminders = false;
  bool allowViews = true;
  bool automaticAgentUpdate = true;
  int toolbarX = 0;
  int toolbarY = 0;
  int findWindowX = 600;
  int findWindowY = 100;
  int renameWindowX = -1;
  int renameWindowY = -1;
  Version lastVersionSeen;
  std::string updateViewShown;
  int timelineScale = 1000;
  int timelineLabelSize = 0;
  bool soundOn = true;
  bool becomeReadOnly = false;
  bool checkMail = false;
  std::string mailHost;
  std::string mailUser;
  std::string mailPassword;
  bool checkSimplenote = false;
  std::string simplenoteEmail;
  std::string simplenotePassword;
  std::string simplenoteTag;
  // The note service and the geocoder: off while empty.
  std::string simplenoteServer;
  std::string geocoderServer;

  // Kept by every object but stored only by the plain Prefs table.
  bool mapCurvedLinks = true;
  bool orrinDefaultBug = false;
  bool useStartupWizard = true;
  bool pingFeedster = true;
};

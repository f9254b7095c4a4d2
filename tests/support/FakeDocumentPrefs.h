// Document preferences for tests: the values are a map the test fills, and the
// setters keep what they are given there.
#pragma once

#include <cstdlib>
#include <map>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/files/SFile.h"
#include "foundation/geometry/SRect.h"
#include "model/seams/DocumentPrefs.h"

class FakeDocumentPrefs : public DocumentPrefs {
 public:
  std::map<std::string, std::string> values;
  // 0 flush left, 1 centred, -1 flush right.
  int justification = 0;
  // What GetInteriorScale answers.
  double interiorScale = 1.25;
  // What the export's page and picture extensions are.
  std::string htmlExtension = ".html";
  std::string imageExtension = ".jpg";
  // The export folder; none until set.
  SFile exportFolder;

  std::string GetString(const std::string& key) const override {
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  }
  bool GetBoolean(const std::string& key) const override { return GetString(key) == "true"; }
  long GetLong(const std::string& key) const override { return std::atol(GetString(key).c_str()); }
  PColor GetColor(const std::string& key) const override { return PColor(GetString(key)); }
  int GetFontNumber(const std::string& fontName) const override { return 1024; }
  int TranslateFont(int storedNumber) const override { return 1; }
  void UpdateFontmap(const Hypertext*) override {}
  std::string GetHTMLExtension() const override { return htmlExtension; }
  std::string GetImageExtension() const override { return imageExtension; }
  double GetInteriorScale() const override { return interiorScale; }
  int GetParagraphSpacing() const override { return 0; }
  int GetTextJustification() const override { return justification; }
  int GetTextSize() const override { return 12; }
  SRect GetWindowRect() const override { return SRect(50, 50, 350, 250); }
  // Setters keep what they are given: sizes and spacing as the numbers passed.
  void SetMapFont(const std::string& name) override { values["MapFont"] = name; }
  void SetTextFont(const std::string& name) override { values["TextFont"] = name; }
  void SetMapLabelSize(int points) override { values["MapLabelSize"] = std::to_string(points); }
  void SetTextSize(int points) override { values["TextSize"] = std::to_string(points); }
  void SetParagraphSpacing(int spacing) override {
    values["ParagraphSpacing"] = std::to_string(spacing);
  }
  void SetExportTextTemplate(const SFile& file) override {
    if (file.Exists()) values["ExportTextTemplatePath"] = file.UnixPath();
  }
  SFile GetExportFolder() const override { return exportFolder; }
  void SetExportFolder(const SFile& folder) override { exportFolder = folder; }
  void SetToolbarVisible(bool visible) override {
    values["ToolbarVisible"] = visible ? "true" : "false";
  }
  void SetRenameWindowPosition(long x, long y) override {
    values["RenameWindowX"] = std::to_string(x);
    values["RenameWindowY"] = std::to_string(y);
  }
};

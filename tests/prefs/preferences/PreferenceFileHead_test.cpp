// Which files preferences are read from by their first element: the
// preferences' own root, after any declaration, comment or doctype, is read;
// a file whose first element is another (a document without preferences of its
// own) is refused without being parsed whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "prefs/PrefsTest.h"
#include "prefs/preferences/AbstractPrefs.h"

namespace {

class SizePrefs : public AbstractPrefs {
 public:
  SizePrefs() { AddPopupItem(1, &size, 0, "Size"); }
  int size = 5;
};

struct Case {
  const char* what;
  std::string text;
  bool read;
};

class PreferenceFileHeadTest : public PrefsTest {};

TEST_F(PreferenceFileHeadTest, OnlyAFileWhoseFirstElementIsThePreferencesIsRead) {
  const std::string body = "<preferences >\n   <Size > 7</Size>\n</preferences>\n";
  const std::string padding(200, ' ');
  const std::vector<Case> cases = {
      {"the preferences alone", body + padding, true},
      {"after a declaration, a comment and a doctype",
       "<?xml version=\"1.0\" ?>\n<!-- a <note> -->\n<!DOCTYPE preferences>\n" + body + padding, true},
      {"after a comment longer than the head looked at",
       "<!-- " + std::string(5000, 'x') + " -->" + body, true},
      {"a document holding no preferences of its own",
       "<?xml version=\"1.0\" ?>\n<lorrimond version=\"2\" >\n" + padding + "</lorrimond>\n", false},
      {"a document after a comment longer than four kilobytes",
       "<!-- " + std::string(5000, 'x') + " -->\n<lorrimond version=\"2\" >\n" + body +
           "</lorrimond>\n",
       false},
      {"a document holding a preferences element inside",
       "<lorrimond >\n" + body + padding + "</lorrimond>\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SFile file = SFile::At(User().Root().Write("file", c.text));
    SizePrefs prefs;
    EXPECT_EQ(prefs.FromXMLFile(file), c.read);
    EXPECT_EQ(prefs.size, c.read ? 7 : 5);
  }
}

}  // namespace

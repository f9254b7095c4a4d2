/*
 * Checks where passwords are kept: in a private file, or in the desktop's secret service when a
 * session bus offers one. The file tests write through one store and read through another on the
 * same path, which proves that the values really went through the file. The last two tests take
 * the session bus away, first to see that the service is reported missing without a long wait,
 * then to see that the current store falls back to the file.
 */
#include "prefs/desktop/SecretStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "prefs/desktop/SecretFileStore.h"
#include "prefs/desktop/SecretServiceStore.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  // The mask drops the file type bits, leaving only the permissions to compare.
  return info.st_mode & 0777;
}

const SecretStore::Key kWeblog{"weblog", "https://weblog.example.com/xmlrpc", "ann"};
const SecretStore::Key kMail{"mail", "mail.example.com", "ann"};

TEST(SecretFileStoreTest, KeepsPasswordsInAFileOnlyTheUserReads) {
  TemporaryFolder folder;
  SecretFileStore store(folder / "private/passwords");
  EXPECT_FALSE(store.Lookup(kWeblog));
  // Tab and line end separate fields and entries in the file and the backslash escapes them, so
  // this value breaks the format unless all three are escaped.
  EXPECT_TRUE(store.Store(kWeblog, "tab\there, line\nend \\ back"));
  EXPECT_TRUE(store.Store(kMail, ""));
  EXPECT_EQ(ModeOf(store.File()), 0600u);
  EXPECT_EQ(ModeOf(store.File().parent_path()), 0700u);

  SecretFileStore again(store.File());
  EXPECT_EQ(again.Lookup(kWeblog), "tab\there, line\nend \\ back");
  // An empty password is a stored value and differs from having none.
  EXPECT_EQ(again.Lookup(kMail), "");
  EXPECT_FALSE(again.Lookup({"weblog", "https://weblog.example.com/xmlrpc", "bob"}));

  EXPECT_TRUE(again.Store(kWeblog, "changed"));
  // The first store sees what the second one wrote, so neither may answer from an old copy.
  EXPECT_EQ(store.Lookup(kWeblog), "changed");
  EXPECT_TRUE(again.Remove(kWeblog));
  // Removing what is already gone still counts as success.
  EXPECT_TRUE(again.Remove(kWeblog));
  EXPECT_FALSE(store.Lookup(kWeblog));
  EXPECT_EQ(store.Lookup(kMail), "");
}

TEST(SecretFileStoreTest, DamagedLinesAreSkippedAndTheModeIsRestored) {
  TemporaryFolder folder;
  // A line needs exactly four fields, so those with two and five are skipped. The last one reads
  // although its second field is empty, its closing backslash escapes nothing and no line end
  // follows.
  const auto file = folder.Write("passwords",
                                 "weblog\tserver\tann\tgood\n"
                                 "too\tfew\n"
                                 "a\tb\tc\td\te\n"
                                 "mail\t\tann\ttrailing\\");
  chmod(file.c_str(), 0644);
  SecretFileStore store(file);
  EXPECT_EQ(store.Lookup({"weblog", "server", "ann"}), "good");
  EXPECT_EQ(store.Lookup({"mail", "", "ann"}), "trailing\\");
  EXPECT_FALSE(store.Lookup({"too", "few", ""}));
  // Storing brings the loosened 0644 back to 0600.
  EXPECT_TRUE(store.Store({"notes", "", "ann"}, "x"));
  EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(SecretFileStoreTest, RefusesWhatItCannotWriteAndIgnoresSymbolicLinks) {
  TemporaryFolder folder;
  folder.Write("blocked", "a file where the folder belongs");
  SecretFileStore blocked(folder / "blocked/passwords");
  EXPECT_FALSE(blocked.Store(kWeblog, "x"));
  EXPECT_FALSE(blocked.Lookup(kWeblog));

  const auto elsewhere = folder.Write("elsewhere", "weblog\tserver\tann\tplanted\n");
  // The target holds a well-formed entry for the very key looked up, so only the refusal to follow
  // the link can make the lookup fail.
  std::filesystem::create_symlink(elsewhere, folder / "linked");
  SecretFileStore linked(folder / "linked");
  EXPECT_FALSE(linked.Lookup({"weblog", "server", "ann"}));
}

TEST(SecretServiceStoreTest, NoSessionBusMeansNoServiceAtOnce) {
  IsolatedUser user;
  user.Environment().Unset("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_FALSE(SecretServiceStore::Available());
  // An address is set this time, but no socket exists there, so connecting has to be tried and
  // fail.
  user.Environment().Set("DBUS_SESSION_BUS_ADDRESS",
                         "unix:path=" + (user.Root() / "no-such-bus").string());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(SecretServiceStore::Available());
  // No wait for the bus's answer, which D-Bus gives up on after 25 s.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(SecretStoreTest, WithoutAServiceTheStoreIsTheFileInTheDataFolder) {
  IsolatedUser user;
  user.Environment().Unset("DBUS_SESSION_BUS_ADDRESS");
  // Installs no store, so that Current has to choose one itself.
  ScopedInstall<SecretStore> desktopStore{nullptr};
  SecretStore& store = SecretStore::Current();
  auto* file = dynamic_cast<SecretFileStore*>(&store);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->File(), user.UserData() / "passwords");
  EXPECT_EQ(&SecretStore::Current(), &store);
}

}  // namespace

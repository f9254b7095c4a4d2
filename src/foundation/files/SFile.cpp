/*
 * Refers to a file or folder by a POSIX location worked out from colon or POSIX path text, and
 * carries out file operations on it. Path text goes through Assign, which resolves and probes it,
 * while known locations go through SetLocation; both keep the location even if nothing exists
 * there yet. Most operations pass their result to Record, which keeps it as the last error. Open
 * stores a descriptor that Write, ReadBuffer, Truncate and Close need, whereas Read opens one of
 * its own. The static functions at the end find program, user, shared and temporary files by
 * building such references and testing them in order of preference.
 */
#include "foundation/files/SFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "foundation/files/ColonPath.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/core/Failure.h"
#include "foundation/files/FileExchange.h"
#include "foundation/core/Platform.h"
#include "foundation/files/SFileImpl.h"
#include "foundation/files/SafePath.h"
#include "foundation/files/WellKnownFolders.h"

namespace fs = std::filesystem;

namespace {
constexpr FourCharCode kUnreadable = MakeFourCharCode("????");
constexpr FourCharCode kDocu = MakeFourCharCode("docu");

// Answers the error instead of leaving it in errno. stat follows symbolic links, so a link whose
// target is gone gives ENOENT.
int StatOf(const fs::path& path, struct stat& info) {
  return stat(path.c_str(), &info) == 0 ? 0 : errno;
}

bool IsFolder(const fs::path& path) {
  struct stat info;
  return StatOf(path, info) == 0 && S_ISDIR(info.st_mode);
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// A name of one entry in a folder.
bool IsPlainName(const std::string& name) {
  // The explicit length of 2 keeps the NUL among the refused characters; built from the bare
  // literal, the view would end before it.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

// A desktop entry, whatever the case of its extension.
bool IsDesktopEntry(const fs::path& path) {
  std::string extension = path.extension().string();
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
  // a UTF-8 name can be where char is signed.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension == ".desktop";
}

// Creating something fails with ENOENT only when a folder on its way is missing.
int CreationResult(int error) {
  return error == ENOENT ? SFile::kFolderNotFound : error;
}

int WriteAll(int fd, const char* bytes, std::int64_t count) {
  // write may take less than it is offered: if 60 of 100 bytes are taken, the next round offers
  // the other 40. A signal before any byte is written only repeats the call.
  while (count > 0) {
    const ssize_t written = write(fd, bytes, std::size_t(count));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += written, count -= written;
  }
  return 0;
}

// Reads until count bytes or the end of the file; the number read, or the error.
int ReadAll(int fd, char* bytes, std::int64_t& count) {
  std::int64_t done = 0;
  int result = 0;
  while (done < count) {
    const ssize_t got = read(fd, bytes + done, std::size_t(count - done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result = errno;
    if (got <= 0) break;
    done += got;
  }
  // Set on failure too, so the caller learns how many bytes arrived before the error.
  count = done;
  return result;
}

// The part of a home-folder path below the user's own folder, for finding the
// same place in the current user's home: ":Documents:Notes.lrd" of
// "Macintosh HD:Users:olduser:Documents:Notes.lrd", "Documents/Notes.lrd" of
// "/home/olduser/Documents/Notes.lrd".
std::optional<std::string> BelowSomeHome(const std::string& text) {
  if (ColonPath::IsColonPath(text)) {
    std::size_t users = text.find("Users:");
    if (users != std::string::npos)
      users += 6;
    else if (text.starts_with("home:"))
      users = 5;
    const std::size_t rest = users == std::string::npos ? users : text.find(':', users);
    if (rest == std::string::npos) return std::nullopt;
    // Keeps the colon in front, which marks the rest as relative for ColonPath. In the first
    // example above "Users:" is at 13, the user name starts at 19 and the rest at 26.
    return text.substr(rest);
  }
  for (std::string_view home : {"/Users/", "/home/"}) {
    if (!text.starts_with(home)) continue;
    const std::size_t rest = text.find('/', home.size());
    // The slash is left out, because joining a path that starts with one to the home folder would
    // replace the home folder.
    if (rest != std::string::npos) return text.substr(rest + 1);
  }
  return std::nullopt;
}
}  // namespace

SFile::SFile() = default;

SFile::SFile(const SFile& other) {
  CopyFrom(other);
}

SFile::SFile(const std::string& pathText) {
  const int result = Assign(WellKnownFolders::Home(), pathText);
  // A file that does not exist yet is still a valid reference as long as its folder does, so that
  // it can be created through it.
  valid_ = result == kNoError || result == kFileNotFound;
  const bool colon = ColonPath::IsColonPath(pathText);
  // A colon path is looked for in the current home as soon as the file itself is absent; a POSIX
  // path only when it did not resolve, its folder is absent or the probe failed otherwise.
  if (colon ? !Exists() : !valid_) LookInOtherHome(pathText);
}

SFile::~SFile() {
  if (fd_ >= 0) close(fd_);
}

SFile& SFile::operator=(const SFile& other) {
  // Without this, assigning an object to itself would close its open file.
  if (this == &other) return *this;
  if (fd_ >= 0) Close();
  CopyFrom(other);
  return *this;
}

// The descriptor is not copied, since two objects would then close the same one. An open file
// stays with the object that opened it, and the copy starts without an error.
void SFile::CopyFrom(const SFile& other) {
  location_ = other.location_;
  valid_ = other.valid_;
  remembered_ = other.remembered_;
  notAFile_ = other.notAFile_;
  lastError_ = kNoError;
}

// Leaves remembered_ alone, so that Name can still answer from the text last given.
void SFile::Forget() {
  location_.clear();
  valid_ = false;
}

void SFile::BecomeNotAFile() {
  Forget();
  notAFile_ = true;
}

SFile SFile::At(const fs::path& location) {
  SFile file;
  file.SetLocation(location);
  return file;
}

SFile SFile::FromPath(const std::string& path) {
  std::error_code error;
  // Takes the text literally, without the home folder or the colon syntax that the constructor
  // applies. The error argument keeps exists from throwing.
  if (path.empty() || !fs::exists(fs::path(path), error)) return NotAFile();
  return At(path);
}

SFile SFile::CreateFile(const SFile& folder, const std::string& name) {
  if (folder.location_.empty() || !IsPlainName(name)) return NotAFile();
  SFile file = At(folder.location_ / name);
  std::error_code error;
  // symlink_status looks at the entry itself, so a link with no target is found and removed too.
  // If Delete fails, as for a folder with entries, the exclusive creation below fails as well and
  // the answer is NotAFile.
  if (fs::exists(fs::symlink_status(file.location_, error))) file.Delete();
  if (file.CreateFile(0, 0) != kNoError) return NotAFile();
  return file;
}

SFile SFile::Inside(const SFile& folder, std::string_view relative) {
  if (folder.location_.empty()) return NotAFile();
  const std::optional<fs::path> entry = SafePath::Inside(folder.location_, relative);
  if (!entry) return NotAFile();
  return At(*entry);
}

int SFile::SetLocation(const fs::path& location) {
  if (location.empty()) {
    Forget();
    remembered_.clear();
    return Record(kParameterError);
  }
  TakeLocation(ColonPath::Normal(location));
  const int result = Probe();
  valid_ = result == kNoError || result == kFileNotFound;
  return Record(result);
}

// Relative text is resolved against the folder of the current location, not against the location
// itself as in SetRelative.
int SFile::Set(const std::string& pathText) {
  const int result = Assign(Folder(), pathText);
  if (result != kNoError && result != kFileNotFound) valid_ = false;
  return result;
}

int SFile::SetRelative(const std::string& path) {
  if (path.empty()) {
    remembered_.clear();
    return kNoError;
  }
  const std::string relative = path.starts_with(':') ? path : ":" + path;
  // Built before the location changes, because Name would then answer the new name. With the
  // location "/opt/app" and the path "templates:text" it is ":app:templates:text".
  const std::string text = ":" + Name() + relative;
  const std::optional<fs::path> resolved =
      location_.empty() ? std::nullopt : ColonPath::Resolve(relative, location_);
  if (!resolved) {
    Forget();
    remembered_ = text;
    return Record(kParameterError);
  }
  SetLocation(*resolved);
  // Has to follow SetLocation, which overwrites remembered_ with the bare file name.
  remembered_ = text;
  return lastError_;
}

SFile SFile::Parent() const {
  if (notAFile_) return SFile();
  SFile parent(*this);
  // Empty text resolves to the base, which Set takes to be the folder of the current location.
  parent.Set("");
  return parent;
}

// Leaves valid_ to the callers, which differ in what they accept. The location is kept even when
// the probe reports an error.
int SFile::Assign(const fs::path& base, const std::string& text) {
  remembered_ = text;
  const std::optional<fs::path> resolved = ColonPath::Resolve(text, base);
  if (!resolved) {
    location_.clear();
    return Record(kParameterError);
  }
  location_ = *resolved;
  notAFile_ = false;
  return Record(Probe());
}

// Tells an absent file from an absent folder: for "/tmp/new.txt" the answer is kFileNotFound if
// "/tmp" exists and kFolderNotFound if not. Other errors, such as EACCES, pass through unchanged.
int SFile::Probe() const {
  if (location_.empty()) return kParameterError;
  struct stat info;
  const int result = StatOf(location_, info);
  if (result != ENOENT) return result;
  return IsFolder(location_.parent_path()) ? kFileNotFound : kFolderNotFound;
}

fs::path SFile::Folder() const {
  return location_.empty() ? WellKnownFolders::Home() : location_.parent_path();
}

void SFile::LookInOtherHome(const std::string& text) {
  const std::optional<std::string> rest = BelowSomeHome(text);
  if (!rest) return;
  const fs::path home = WellKnownFolders::Home();
  const std::optional<fs::path> moved = ColonPath::IsColonPath(text)
                                            ? ColonPath::Resolve(*rest, home)
                                            : ColonPath::Normal(home / *rest);
  if (!moved) return;
  TakeLocation(*moved);
  remembered_ = *rest;
  Record(Probe());
  // Stricter than the constructor: the new place is only a guess, so it counts as valid only if
  // something is there.
  valid_ = lastError_ == kNoError;
}

// Marks the reference valid without looking at the disk; SetLocation and LookInOtherHome correct
// that after their probe.
void SFile::TakeLocation(const fs::path& location) {
  location_ = location;
  remembered_ = location.filename().string();
  valid_ = true;
  notAFile_ = false;
}

bool SFile::IsDirectory() const {
  // The comma records the error and still answers false.
  if (location_.empty()) return Record(kParameterError), false;
  struct stat info;
  int result = StatOf(location_, info);
  if (result == 0 && !S_ISDIR(info.st_mode)) result = ENOTDIR;
  return Record(result) == kNoError;
}

bool SFile::Exists() const {
  // Returns before Record, so the last error stays as it was for an invalid reference.
  if (!valid_) return false;
  struct stat info;
  return Record(StatOf(location_, info)) == kNoError;
}

bool SFile::IsMyDocument() const {
  return GetCreator() == FileKind::kDocument;
}

bool SFile::IsLocked() const {
  if (!Exists()) return false;
  struct stat info;
  if (StatOf(location_, info) != 0) return false;
  // Write bits are tested as well, so that a file made read-only is locked even
  // for a user whom the system lets write anything.
  return access(location_.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0;
}

bool SFile::IsStationeryFile() const {
  return false;
}

bool SFile::IsTextFile() const {
  FinderInfo info;
  if (GetFInfo(info) != kNoError) return false;
  if (info.type == FileKind::kText || info.type == kDocu || info.type == kUnreadable) return true;
  // The earlier product's order of tests; the texts may occur anywhere in the name.
  const std::string name = Name();
  // The first match decides: "a.txt.tsv" is text, "a.tsv.textClipping" is not, "README" is because
  // it has no dot, and "page.html" is because it contains ".htm".
  if (Contains(name, ".txt")) return true;
  if (Contains(name, ".tsv")) return false;
  if (Contains(name, ".textClipping")) return true;
  if (!Contains(name, ".")) return true;
  return Contains(name, ".htm");
}

bool SFile::IsOPMLFile() const {
  const std::string extension = Extension();
  return extension == "opml" || extension == "OPML";
}

bool SFile::IsFreemindFile() const {
  return Extension() == "mm";
}

bool SFile::IsColorsFile() const {
  return Extension() == "lrc";
}

bool SFile::IsWebTambletFile() const {
  return GetCreator() == FileKind::kBookmarks;
}

FourCharCode SFile::GetCreator() const {
  FinderInfo info;
  return GetFInfo(info) == kNoError ? info.creator : kUnreadable;
}

FourCharCode SFile::GetType() const {
  FinderInfo info;
  return GetFInfo(info) == kNoError ? info.type : kUnreadable;
}

// Fills info only on success. Folders are refused with EISDIR, so the type and creator tests built
// on this fail for them.
int SFile::GetFInfo(FinderInfo& info) const {
  struct stat status;
  int result = location_.empty() ? kParameterError : StatOf(location_, status);
  if (result == 0 && S_ISDIR(status.st_mode)) result = EISDIR;
  if (result != 0) return Record(result);
  const FileKind kind = FileKind::Of(location_);
  info = {kind.type, kind.creator, 0};
  return Record(kNoError);
}

SFile SFile::ResolveAliasFile() const {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(location_, error))) return *this;
  // canonical follows a whole chain of links, so a to b to c gives c. When the chain is broken or
  // circular the error is set and the reference itself is returned.
  const fs::path target = fs::canonical(location_, error);
  if (error) return *this;
  return At(target);
}

STime SFile::LastModified() const {
  struct stat info;
  if (!valid_ || StatOf(location_, info) != 0) return STime(0);
  return STime::FromUnixEpoch(double(info.st_mtim.tv_sec));
}

bool SFile::ChooseFolder(const std::string& message, const std::string& button) {
  // The dialog starts at the current location if that exists. A cancelled dialog leaves this
  // reference unchanged.
  const fs::path start = Exists() ? location_ : fs::path();
  const std::optional<fs::path> chosen = Dialogs::Current().ChooseFolder(start, message, button);
  if (!chosen) return false;
  SetLocation(*chosen);
  return true;
}

bool SFile::ChooseTextFile() {
  return ChooseFileWith({});
}

bool SFile::ChooseTextFile(const std::string& message) {
  return ChooseFileWith(message);
}

bool SFile::Choose() {
  return ChooseFileWith({});
}

bool SFile::ChooseFileWith(const std::string& message) {
  const std::vector<fs::path> chosen = Dialogs::Current().ChooseFiles(message, false);
  if (chosen.empty()) return false;
  SetLocation(chosen.front());
  return true;
}

std::string SFile::Name() const {
  if (notAFile_) return "not a file";
  if (valid_ && !location_.empty()) {
    // A path such as "/" has no file name, so the whole path serves as its name.
    return location_.has_filename() ? location_.filename().string() : location_.string();
  }
  // Without a usable location the name comes from the remembered text: ":Documents:Notes.lrd"
  // gives "Notes.lrd".
  const std::size_t last = remembered_.find_last_of(":/");
  return last == std::string::npos ? remembered_ : remembered_.substr(last + 1);
}

std::string SFile::UnicodeName() const {
  return Name();
}

std::string SFile::Extension() const {
  const std::string name = Name();
  // Unlike the extension of fs::path, this has no dot and also counts a leading one: "a.tar.gz"
  // gives "gz" and ".profile" gives "profile".
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

int SFile::Rename(const std::string& newName) {
  if (location_.empty() || !IsPlainName(newName)) return Record(kParameterError);
  const fs::path target = location_.parent_path() / newName;
  // Renaming to the same name succeeds at once, since a rename that refuses to replace would find
  // the file itself in the way.
  if (target == location_) return Record(kNoError);
  const int result = FileExchange::RenameNoReplace(location_, target);
  // The reference follows the file only on success; after a failure it still names the old one.
  if (result == kNoError) TakeLocation(target);
  return Record(result);
}

std::string SFile::FullPath() const {
  if (notAFile_) return Name();
  if (!valid_ || location_.empty()) return Record(kParameterError), std::string();
  Record(kNoError);
  return ColonPath::FromPosix(location_, IsFolder(location_));
}

std::string SFile::UnixPath() const {
  // Text that could not be resolved is handed back as it was remembered, not lost.
  return location_.empty() ? remembered_ : location_.string();
}

int SFile::CreateDirectory(std::int64_t* id) {
  if (location_.empty()) return Record(kParameterError);
  int result = mkdir(location_.c_str(), 0777) == 0 ? 0 : CreationResult(errno);
  struct stat info;
  // A folder that is already there counts as success, while a file of that name gives EEXIST. The
  // stat also supplies the inode number for id. Only one level is made, so an absent parent gives
  // kFolderNotFound.
  if (result == EEXIST || result == kNoError) {
    result = StatOf(location_, info);
    if (result == kNoError && !S_ISDIR(info.st_mode)) result = EEXIST;
  }
  if (result == kNoError && id != nullptr) *id = std::int64_t(info.st_ino);
  return Record(result);
}

int SFile::CreateDirectory() {
  return CreateDirectory(nullptr);
}

int SFile::CreateFile(FourCharCode, FourCharCode) {
  if (location_.empty()) return Record(kParameterError);
  // O_EXCL makes this fail when the name is taken, so an existing file is never emptied. The new
  // file is closed again; writing to it needs Open.
  const int fd = open(location_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return Record(CreationResult(errno));
  close(fd);
  return Record(kNoError);
}

int SFile::CreateResourceFile(FourCharCode creator, FourCharCode type) {
  return CreateFile(creator, type);
}

int SFile::Delete() {
  if (notAFile_) return Record(kNotPossible);
  if (location_.empty()) return Record(kParameterError);
  int result = unlink(location_.c_str()) == 0 ? 0 : errno;
  // Linux answers EISDIR when unlink meets a folder. rmdir then removes it only if it is empty. A
  // link to a folder is removed by unlink itself, and its target stays.
  if (result == EISDIR) result = rmdir(location_.c_str()) == 0 ? 0 : errno;
  return Record(result);
}

int SFile::ExchangeFiles(SFile& other) {
  if (location_.empty() || other.location_.empty() || location_ == other.location_) {
    return Record(kParameterError);
  }
  struct stat info;
  if (const int result = StatOf(location_, info); result != kNoError) return Record(result);
  // Contents are written out before the names change, whether they were written through these
  // descriptors or not.
  if (fd_ >= 0) fsync(fd_);
  if (other.fd_ >= 0) fsync(other.fd_);
  FileExchange::Flush(location_);
  const bool otherExists = StatOf(other.location_, info) == kNoError;
  if (otherExists) FileExchange::Flush(other.location_);
  // When the other file does not exist, this becomes a plain move to its location.
  const int result = otherExists ? FileExchange::Exchange(location_, other.location_)
                                 : FileExchange::RenameNoReplace(location_, other.location_);
  if (result == kNoError) {
    const fs::path mine = location_;
    // The references swap as well, so each object goes on naming its own contents. If this was
    // "/d/tmp" and other "/d/doc", this now names "/d/doc", which holds what was in "/d/tmp". The
    // open descriptors therefore still match.
    TakeLocation(other.location_);
    other.TakeLocation(mine);
  }
  return Record(result);
}

// Stores no creator; the result only tells whether the file can be found. SetType and
// HideExtension end here too.
int SFile::SetCreator(FourCharCode) {
  struct stat info;
  return Record(location_.empty() ? kParameterError : StatOf(location_, info));
}

int SFile::SetType(FourCharCode creator) {
  return SetCreator(creator);
}

int SFile::HideExtension(bool) {
  return SetCreator(0);
}

std::int64_t SFile::GetLength() const {
  struct stat info;
  int result = location_.empty() ? kParameterError : StatOf(location_, info);
  if (result == kNoError && S_ISDIR(info.st_mode)) result = EISDIR;
  // 0 is the answer for an empty file and for a failure; the last error tells them apart.
  if (Record(result) != kNoError) return 0;
  return info.st_size;
}

bool SFile::Launch() const {
  if (!Exists()) return false;
  struct stat info;
  if (StatOf(location_, info) != 0) return false;
  std::error_code error;
  const fs::path target = fs::canonical(location_, error);
  // Regular files with an execute bit and desktop entries are not opened. The resolved target is
  // tested too, so a link "notes.txt" to "x.desktop" is refused. Folders usually carry execute
  // bits, hence the test for a regular file.
  if (S_ISREG(info.st_mode) &&
      ((info.st_mode & 0111) != 0 || IsDesktopEntry(location_) || IsDesktopEntry(target))) {
    return false;
  }
  try {
    return Platform::SFileHelper()->Open(location_);
  } catch (const Failure&) {
    return false;
  }
}

int SFile::GetAccessRights(long& owner, long& group, long& rights) const {
  struct stat info;
  const int result = location_.empty() ? kParameterError : StatOf(location_, info);
  if (result != kNoError) return result;
  // The mask removes the file type bits: a mode of 0100644 gives 0644. On failure the three
  // arguments stay untouched.
  owner = long(info.st_uid), group = long(info.st_gid), rights = long(info.st_mode & 07777);
  return kNoError;
}

int SFile::SetAccessRights(long owner, long group, long rights) {
  long oldOwner = 0, oldGroup = 0, oldRights = 0;
  if (const int result = GetAccessRights(oldOwner, oldGroup, oldRights); result != kNoError) {
    return result;
  }
  // chown is called only for a real change, since it normally needs privileges. It comes before
  // chmod because changing the owner can clear the set-user-ID and set-group-ID bits.
  if ((owner != oldOwner || group != oldGroup) &&
      chown(location_.c_str(), uid_t(owner), gid_t(group)) != 0) {
    return errno;
  }
  return chmod(location_.c_str(), mode_t(rights & 07777)) == 0 ? kNoError : errno;
}

int SFile::Open(int permission) {
  // The permission is the index into this table, hence the check for 0 to 3 before it is used.
  static constexpr int kFlags[] = {O_RDWR, O_RDONLY, O_WRONLY, O_RDWR};
  if (location_.empty() || permission < 0 || permission > 3) return Record(kParameterError);
  // A file opened earlier is closed first, so if the new opening fails the object has no open file
  // at all.
  if (fd_ >= 0) Close();
  int fd = open(location_.c_str(), kFlags[permission] | O_CLOEXEC);
  // The current permission is whatever the file allows.
  if (fd < 0 && permission == kCurrentPermission && (errno == EACCES || errno == EROFS)) {
    fd = open(location_.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) return Record(errno);
  struct stat info;
  // A folder can be opened read-only without an error, so it has to be recognized here. fd_ is set
  // only after this check.
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return Record(EISDIR);
  }
  fd_ = fd;
  return Record(kNoError);
}

int SFile::Write(std::int64_t count, const void* bytes) {
  if (fd_ < 0) return Record(kNotPossible);
  if (count < 0) return Record(kParameterError);
  return Record(WriteAll(fd_, static_cast<const char*>(bytes), count));
}

int SFile::Write(const std::string& text) {
  return Write(std::int64_t(text.size()), text.data());
}

std::string SFile::Read() const {
  const int fd = location_.empty() ? -1 : open(location_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    if (fd >= 0) close(fd);
    throw Failure::Code(kAssertionFailed, "cannot read " + UnixPath());
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    std::int64_t count = sizeof buffer;
    const int result = ReadAll(fd, buffer, count);
    bytes.append(buffer, std::size_t(count));
    if (result != 0) {
      close(fd);
      throw Failure::Code(kAssertionFailed, "cannot read " + UnixPath());
    }
    // ReadAll stops short only at the end of the file or on an error, so a part-filled buffer
    // means the end. A file of exactly 65536 bytes takes a second round that reads nothing.
    if (count < std::int64_t(sizeof buffer)) break;
  }
  close(fd);
  return bytes;
}

int SFile::ReadBuffer(std::int64_t& count, void* buffer) {
  if (fd_ < 0) return Record(kNotPossible);
  if (count < 0) return Record(kParameterError);
  const std::int64_t wanted = count;
  const int result = ReadAll(fd_, static_cast<char*>(buffer), count);
  if (result != 0) return Record(result);
  // The bytes that did arrive are usable with kEndOfFile too: asked for 100 with 40 left, count
  // becomes 40.
  return Record(count < wanted ? kEndOfFile : kNoError);
}

int SFile::CopyTo(const SFile& destinationFolder) {
  struct stat source, folder;
  if (location_.empty()) return Record(kParameterError);
  if (const int result = StatOf(location_, source); result != kNoError) return Record(result);
  const fs::path& destination = destinationFolder.location_;
  if (destination.empty()) return Record(kParameterError);
  if (const int result = StatOf(destination, folder); result != kNoError) {
    return Record(CreationResult(result));
  }
  if (!S_ISDIR(folder.st_mode)) return Record(kFolderNotFound);
  // A folder copied into itself would never end.
  if (S_ISDIR(source.st_mode) && SafePath::IsInside(location_, destination)) {
    return Record(kParameterError);
  }
  const fs::path target = destination / location_.filename();
  // The copy is made under a name of its own beside the target and takes its place only when
  // complete, so a copy that fails halfway does not touch an existing target.
  const fs::path fresh = FileExchange::UniqueSibling(target, "copy");
  std::error_code error;
  if (S_ISDIR(source.st_mode)) {
    fs::copy(location_, fresh, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
             error);
  } else {
    fs::copy_file(location_, fresh, error);
    if (!error) FileExchange::Flush(fresh);
  }
  int result = error ? error.value() : FileExchange::Replace(fresh, target);
  // The result is already taken from error, which remove_all may now overwrite.
  if (result != kNoError) fs::remove_all(fresh, error);
  return Record(result);
}

// Copies what is in the folder, not the folder itself; a plain file goes to CopyTo. Entries
// starting with a dot are skipped at the levels it walks. The first error ends the work, and what
// was copied before stays.
int SFile::CopyFiles(const SFile& destination, int depth) {
  if (!IsFolder(location_)) return CopyTo(destination);
  std::error_code error;
  // The entries are collected before anything is copied, so new files cannot turn up in the
  // listing being read, and sorting gives a fixed order.
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(location_, error)) {
    if (!entry.path().filename().string().starts_with('.')) entries.push_back(entry.path());
  }
  if (error) return error.value();
  std::sort(entries.begin(), entries.end());
  for (const fs::path& entry : entries) {
    SFile item = At(entry);
    int result;
    if (IsFolder(entry)) {
      SFile folder = At(destination.location_ / entry.filename());
      result = folder.CreateDirectory();
      // At depth 0 a subfolder is created but left empty. At depth 1 its files are copied as well,
      // and the folders in it are created empty.
      if (result == kNoError && depth > 0) result = item.CopyFiles(folder, depth - 1);
    } else {
      result = item.CopyTo(destination);
    }
    if (result != kNoError) return result;
  }
  return kNoError;
}

int SFile::Close() {
  if (fd_ < 0) return Record(kNotPossible);
  const int fd = fd_;
  // Forgotten before the call, so that a failed close is not tried again on a number the system
  // may have given to another file.
  fd_ = -1;
  return Record(close(fd) == 0 ? kNoError : errno);
}

int SFile::Truncate() {
  if (fd_ < 0) return Record(kNotPossible);
  if (ftruncate(fd_, 0) != 0) return Record(errno);
  // Cutting the file does not move the position. Writing on from 100 would leave 100 zero bytes in
  // front of the new text.
  return Record(lseek(fd_, 0, SEEK_SET) < 0 ? errno : kNoError);
}

SFile SFile::ApplicationFile() {
  return At(WellKnownFolders::Executable());
}

SFile SFile::FromApplication(const std::string& path) {
  SFile file = At(WellKnownFolders::ProgramData());
  file.SetRelative(path);
  return file;
}

SFile SFile::StandardTextTemplateFile(const std::string& name) {
  return Inside(StandardTextTemplateFolder(), name);
}

SFile SFile::StandardTextTemplateFolder() {
  return FromApplication(":templates:text");
}

SFile SFile::StandardHTMLTemplateFile(const std::string& name) {
  return Inside(StandardHTMLTemplateFolder(), name);
}

SFile SFile::StandardHTMLTemplateFolder() {
  return FromApplication(":templates:html");
}

SFile SFile::DocFile(const std::string& name) {
  return Inside(FromApplication(":doc:"), name);
}

SFile SFile::ResourceFile(const std::string& name) {
  return Inside(FromApplication(":resources:"), name);
}

SFile SFile::FillFolder() {
  return ResourceFile("fill");
}

SFile SFile::BadgeFolder() {
  return ResourceFile("badges");
}

SFile SFile::BundleConfigFile(const std::string& name) {
  return Inside(FromApplication(std::string(ConfigurationPath)), name);
}

SFile SFile::NoFile() {
  SFile file = ApplicationFile();
  file.Set("noSuchFile");
  // Set accepts a file that does not exist as valid, so the flag is cleared by hand. Exists then
  // answers false even if a file of that name turns up.
  file.valid_ = false;
  return file;
}

bool SFile::IsAppplicationPath(const std::string& path) {
  const fs::path data = WellKnownFolders::ProgramData();
  // The slash at the end keeps a neighbour out: with the data folder "/opt/app", "/opt/app2/x"
  // does not match. The folder's own path without a slash does not match either.
  return Contains(path, "Lorrimond.app:Contents:MacOS:") || path.starts_with(data.string() + "/") ||
         path.starts_with(ColonPath::FromPosix(data, true));
}

SFile SFile::UserFolder(const std::string& name) {
  std::error_code error;
  fs::create_directories(WellKnownFolders::UserData(), error);
  if (error) return NotAFile();
  SFile folder = At(WellKnownFolders::UserData() / name);
  // A valid reference may name something that does not exist, so the folder test is needed as
  // well. UserFolder creates the user data folder but not the named one.
  if (folder.IsValid() && IsFolder(folder.location_)) return folder;
  return NotAFile();
}

SFile SFile::CreateUserFolder(const std::string& name) {
  std::error_code error;
  fs::create_directories(WellKnownFolders::UserData(), error);
  if (error) return NotAFile();
  SFile folder = At(WellKnownFolders::UserData() / name);
  // The result can be ignored, because the test below looks at the outcome: a folder that existed
  // before is as good as a new one.
  folder.CreateDirectory();
  if (folder.IsValid() && IsFolder(folder.location_)) return folder;
  return NotAFile();
}

SFile SFile::UserFillFolder() {
  return UserFolder("fill");
}

SFile SFile::UserBadgeFolder() {
  return UserFolder("badges");
}

SFile SFile::FavoriteFilesFolder() {
  return UserFolder("favorites");
}

SFile SFile::BackupFolder() {
  return UserFolder("backups");
}

// The first existing file wins: the user's own, then the shared folders in their order. The
// bundled file is the last resort and is returned without a test for its existence.
SFile SFile::ConfigFile(const std::string& name) {
  std::error_code error;
  fs::create_directories(WellKnownFolders::UserData(), error);
  if (!error) {
    SFile user = At(WellKnownFolders::UserData() / name);
    if (user.Exists()) return user;
  }
  for (const fs::path& folder : WellKnownFolders::SharedData()) {
    SFile shared = At(folder / name);
    if (shared.Exists()) return shared;
  }
  return BundleConfigFile(name);
}

SFile SFile::PreferenceFile(const std::string& name) {
  SFile user = At(WellKnownFolders::UserPreferences() / name);
  if (user.Exists()) return user;
  for (const fs::path& folder : WellKnownFolders::SharedPreferences()) {
    SFile shared = At(folder / name);
    if (shared.Exists()) return shared;
  }
  // Reached only when neither the user nor a shared folder has the file. An empty one is then
  // created for the user; the reference is returned even if that fails.
  std::error_code error;
  fs::create_directories(WellKnownFolders::UserPreferences(), error);
  user = At(WellKnownFolders::UserPreferences() / name);
  user.CreateFile(FileKind::kDocument, MakeFourCharCode("pref"));
  return user;
}

SFile SFile::TempFile(const std::string& name) {
  fs::path folder;
  try {
    folder = WellKnownFolders::PrivateTemporary();
  } catch (const Failure&) {
    return NotAFile();
  }
  const fs::path clean = SafePath::CleanName(name).empty() ? "temp" : SafePath::CleanName(name);
  const std::string extension = clean.extension().string();
  // mkstemps replaces the six X's in place and creates the file, so the name is taken from then
  // on: "report.txt" gives "report-", six characters and ".txt", with a suffix length of 4. The
  // file stays until someone deletes it.
  std::string pattern = (folder / (clean.stem().string() + "-XXXXXX" + extension)).string();
  const int fd = mkstemps(pattern.data(), int(extension.size()));
  if (fd < 0) return NotAFile();
  close(fd);
  return At(pattern);
}

SFile SFile::PNGBadge(const std::string& name) {
  const std::string file = SafePath::CleanName(name) + ".png";
  const SFile folder = UserBadgeFolder();
  if (folder.IsValid()) {
    // A badge in the user's folder takes precedence over the program's own of the same name.
    if (SFile badge = Inside(folder, file); badge.Exists()) return badge;
  }
  return ResourceFile("badges:" + file);
}

SFile SFile::Fill(const std::string& name) {
  // Works as PNGBadge does, with ".jpg" files and the fill folders.
  const std::string file = SafePath::CleanName(name) + ".jpg";
  const SFile folder = UserFillFolder();
  if (folder.IsValid()) {
    if (SFile fill = Inside(folder, file); fill.Exists()) return fill;
  }
  return ResourceFile("fill:" + file);
}

// SFile is the program's reference to a file or folder: documents, templates,
// configuration and preference files, images, backups, files the user chose and
// files named by file attributes all travel as SFile values. A reference holds a
// location (an absolute path) that may not exist yet, knows whether that location
// could be resolved, remembers the text it was set from and the result of its
// last operation, and can hold one open file. It also finds the program's
// well-known folders and files.
//
// Results are errno values: 0 success, a positive errno the system's failure
// (kFileNotFound when the object is missing, kFolderNotFound when a folder on its
// way is), and kNotPossible (-1) when the reference itself refuses (no open file,
// the null reference). Operations that return a result also record it as the
// last error unless said otherwise.
//
// A file's kind comes from its extension and content (FileKind); type and creator
// codes are worked out, never stored. Locked means not writable.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/files/FileKind.h"
#include "foundation/time/STime.h"

class SFile {
 public:
  static constexpr int kNoError = 0;
  static constexpr int kNotPossible = -1;
  static constexpr int kFileNotFound = ENOENT;
  static constexpr int kFolderNotFound = ENOTDIR;
  static constexpr int kDuplicateName = EEXIST;
  static constexpr int kParameterError = EINVAL;
  // ReadBuffer stopped at the end of the file before the count it was asked for.
  static constexpr int kEndOfFile = ENODATA;

  // Open permissions: as the file allows, read only, write only, read and write.
  static constexpr int kCurrentPermission = 0;
  static constexpr int kReadPermission = 1;
  static constexpr int kWritePermission = 2;
  static constexpr int kReadWritePermission = 3;

  // The built-in configuration folder, relative to the program's data folder.
  static constexpr std::string_view ConfigurationPath = ":config:";

  // What remains of the Finder's information about a file: its kind's codes.
  struct FinderInfo {
    FourCharCode type = 0;
    FourCharCode creator = 0;
    std::uint16_t flags = 0;
  };

  // An empty reference: no location, not valid.
  SFile();
  // Copies the location, validity, remembered text and whether it is the null
  // reference; the copy has no open file and no error.
  SFile(const SFile& other);
  // The path constructor: a POSIX path, a colon path (absolute, or relative to the
  // home folder) or a name in the home folder. A path below some user's home
  // folder that does not exist is looked for below the current user's.
  explicit SFile(const std::string& pathText);
  // Closes an open file.
  virtual ~SFile();

  // Closes the open file of this reference, then copies as the copy constructor.
  virtual SFile& operator=(const SFile& other);
  // Both references have the same UnixPath.
  bool operator==(const SFile& other) const { return UnixPath() == other.UnixPath(); }
  bool operator!=(const SFile& other) const { return !(*this == other); }

  // A reference to the location (made absolute); valid when it exists or only its
  // last name is missing.
  static SFile At(const std::filesystem::path& location);
  // The reference to an existing object at a POSIX path; a copy of the null
  // reference when there is none.
  static SFile FromPath(const std::string& path);
  // Deletes any object of that name in folder, then creates an empty file there;
  // a copy of the null reference when that fails.
  static SFile CreateFile(const SFile& folder, const std::string& name);
  // The entry of folder that a name or relative path from a document or the
  // network designates (SafePath::Inside); a copy of the null reference when it
  // would lie outside the folder.
  static SFile Inside(const SFile& folder, std::string_view relative);

  // The location: an absolute path, empty when there is none.
  const std::filesystem::path& GetSpecifier() const { return location_; }
  // Sets the location; valid when the result is 0 or kFileNotFound.
  virtual int SetLocation(const std::filesystem::path& location);
  // Takes the text (a name, relative or absolute colon path, or POSIX path) in the
  // folder that holds the object; the empty text designates that folder. Validity
  // is cleared on a result other than 0 and kFileNotFound, otherwise kept.
  virtual int Set(const std::string& pathText);
  // Takes the path inside the folder that this reference designates; an empty
  // path only empties the remembered text.
  virtual int SetRelative(const std::string& path);
  // The folder that holds the object.
  virtual SFile Parent() const;

  virtual bool IsValid() const { return valid_; }
  virtual bool IsDirectory() const;
  virtual bool Exists() const;
  // The file is one of this program's documents.
  virtual bool IsMyDocument() const;
  // The object exists and may not be written.
  virtual bool IsLocked() const;
  virtual bool IsReadOnly() const { return IsLocked(); }
  // Always false: nothing here marks a file as stationery.
  virtual bool IsStationeryFile() const;
  virtual bool IsTextFile() const;
  virtual bool IsOPMLFile() const;
  virtual bool IsFreemindFile() const;
  virtual bool IsColorsFile() const;
  // A bookmark collection of Tamblet.
  virtual bool IsWebTambletFile() const;
  // The kind's codes; "????" when the object cannot be read.
  virtual FourCharCode GetCreator() const;
  virtual FourCharCode GetType() const;
  // For a symbolic link, the object at the end of its chain of links; otherwise,
  // or when that is missing, a copy of this reference.
  virtual SFile ResolveAliasFile() const;

  // The modification date in local wall-clock time; never when the object cannot
  // be read.
  virtual STime LastModified() const;

  // The choosers (the Dialogs seam): the reference changes only when the user
  // chooses. The folder chooser starts at this folder when it exists.
  virtual bool ChooseFolder(const std::string& message, const std::string& button);
  virtual bool ChooseTextFile();
  virtual bool ChooseTextFile(const std::string& message);
  virtual bool Choose();

  // The object's name (UTF-8).
  virtual std::string Name() const;
  virtual std::string UnicodeName() const;
  // The part of the name after its last ".", empty without one.
  virtual std::string Extension() const;
  // Renames the object in its folder, never over an existing object; the reference
  // then designates it under the new name.
  virtual int Rename(const std::string& newName);
  // The colon path of the location ("home:ann:Notes.lrd"; a folder's ends with
  // ":"); empty when there is none.
  virtual std::string FullPath() const;
  // The POSIX path of the location; the remembered text when there is none.
  virtual std::string UnixPath() const;

  // Creates the folder; an existing folder is a success. The id (the folder's
  // inode number) is set only on success.
  virtual int CreateDirectory(std::int64_t* id);
  virtual int CreateDirectory();
  // Creates an empty file; kDuplicateName when something of that name exists. The
  // codes are not stored: the name's extension gives the kind.
  virtual int CreateFile(FourCharCode creator, FourCharCode type);
  virtual int CreateResourceFile(FourCharCode creator, FourCharCode type);
  // Deletes the file or empty folder.
  virtual int Delete();
  // Exchanges the contents of this file and other, for safe saving: afterwards
  // each reference designates the object holding its own former content under the
  // other's former name. Both files are flushed to disk first, and at no moment is
  // either content lost or other's name missing. When other does not exist, this
  // file simply takes its name.
  virtual int ExchangeFiles(SFile& other);
  // The codes are not stored; 0 when the object exists.
  virtual int SetCreator(FourCharCode creator);
  virtual int SetType(FourCharCode type);
  int Error() const { return lastError_; }
  // The file's length in bytes; 0 when it cannot be read.
  virtual std::int64_t GetLength() const;
  // Opens the object with the desktop's application for it. Executable files and
  // desktop entries are refused: nothing named by a document is ever run.
  virtual bool Launch() const;
  // Owner, group and permission bits of the object; not recorded.
  virtual int GetAccessRights(long& owner, long& group, long& rights) const;
  virtual int SetAccessRights(long owner, long group, long rights);
  // Nothing to do here: file managers show names whole. 0 when the object exists.
  virtual int HideExtension(bool hide);

  // Opens the file with a permission above; an open file of this reference is
  // closed first.
  virtual int Open(int permission);
  // Writes at the open file's position; kNotPossible when none is open.
  virtual int Write(std::int64_t count, const void* bytes);
  virtual int Write(const std::string& text);
  // The whole file. Throws Failure 'asrt' when it cannot be read.
  virtual std::string Read() const;
  // Reads up to count bytes at the open file's position; count becomes the
  // number read, kEndOfFile when fewer were left.
  virtual int ReadBuffer(std::int64_t& count, void* buffer);
  // Copies this object into the destination folder, replacing an object of the
  // same name only once the copy is complete.
  virtual int CopyTo(const SFile& destinationFolder);
  // A file: CopyTo. A folder: its files (names beginning with "." left out) go
  // into destination and each subfolder is made there, filled the same way while
  // depth is above 0; stops at the first failure; not recorded.
  virtual int CopyFiles(const SFile& destination, int depth);
  // Closes the open file; kNotPossible when none is open.
  virtual int Close();
  // The open file's descriptor, -1 when none is open.
  int get_fref() const { return fd_; }
  // Empties the open file; kNotPossible when none is open.
  virtual int Truncate();
  virtual int GetFInfo(FinderInfo& info) const;

  // Well-known folders and files. Names from documents are kept inside their
  // folder (Inside).
  //
  // The running program's executable.
  static SFile ApplicationFile();
  // The path (colon or POSIX, relative) taken in the program's data folder.
  static SFile FromApplication(const std::string& path);
  static SFile StandardTextTemplateFile(const std::string& name);
  static SFile StandardTextTemplateFolder();
  static SFile StandardHTMLTemplateFile(const std::string& name);
  static SFile StandardHTMLTemplateFolder();
  static SFile DocFile(const std::string& name);
  // The entry of the program's resources (fill images, badges): a name or a
  // relative path such as "badges:Star.png".
  static SFile ResourceFile(const std::string& name);
  static SFile FillFolder();
  static SFile BadgeFolder();
  static SFile BundleConfigFile(const std::string& name);
  // A reference that designates no file: "noSuchFile" beside the program, not valid.
  static SFile NoFile();
  // The text is a path inside the program's own folder.
  static bool IsAppplicationPath(const std::string& path);
  // The existing subfolder of the user's data folder, or a copy of the null
  // reference; the data folder itself is made when missing.
  static SFile UserFolder(const std::string& name);
  // The same, the subfolder made when missing.
  static SFile CreateUserFolder(const std::string& name);
  static SFile UserFillFolder();
  static SFile UserBadgeFolder();
  static SFile FavoriteFilesFolder();
  static SFile BackupFolder();
  // The configuration file of that name: the user's, else the first computer-wide
  // one, else the program's own (whether or not it exists).
  static SFile ConfigFile(const std::string& name);
  // The preference file of that name: the user's, else the computer-wide one, else
  // a new empty file in the user's preference folder.
  static SFile PreferenceFile(const std::string& name);
  // A new, empty file of this process alone (mode 0600) in the private temporary
  // folder, its name made from name and a unique part, keeping the extension.
  static SFile TempFile(const std::string& name);
  // The badge image name + ".png": the user's, else the program's.
  static SFile PNGBadge(const std::string& name);
  // The fill image name + ".jpg": the user's, else the program's.
  static SFile Fill(const std::string& name);

 protected:
  int Record(int result) const { return lastError_ = result; }
  // Drops the location: the reference designates nothing.
  void Forget();
  // Drops the location and becomes the null reference.
  void BecomeNotAFile();

 private:
  // Resolves text in base; the result, with location and remembered text set.
  int Assign(const std::filesystem::path& base, const std::string& text);
  // 0 when the location exists, kFileNotFound when only its last name is missing,
  // the failure otherwise.
  int Probe() const;
  std::filesystem::path Folder() const;
  void CopyFrom(const SFile& other);
  // Looks for a path below another user's home folder in the current user's.
  void LookInOtherHome(const std::string& text);
  // The location and its name, valid.
  void TakeLocation(const std::filesystem::path& location);
  bool ChooseFileWith(const std::string& message);

  std::filesystem::path location_;
  bool valid_ = false;
  mutable int lastError_ = 0;
  std::string remembered_;
  int fd_ = -1;
  // The null reference (NotAFile), kept by copies.
  bool notAFile_ = false;
};

// The null reference: it stands wherever a file was asked for and none exists.
// Its name and full path are "not a file"; it does not exist and deletes
// nothing. A plain SFile copied from it is the null reference too, until it is
// given a location; a NotAFile itself ignores assignment.
class NotAFile : public SFile {
 public:
  NotAFile() { BecomeNotAFile(); }
  // Behaves as the null reference whatever other designates.
  explicit NotAFile(const SFile& other) : SFile(other) { BecomeNotAFile(); }
  NotAFile(const NotAFile& other) = default;

  NotAFile& operator=(const SFile&) override { return *this; }
  NotAFile& operator=(const NotAFile&) { return *this; }
};

// Debian's POP3 server for the mail tests: `dovecot -F` run in the foreground
// with a configuration of the test's own (a free port on 127.0.0.1, POP3 over
// TLS only, a self-signed certificate made here, one account in a password
// file, a maildir of the test's messages), until it is destroyed. The
// certificate's file is what a test trusts through SSL_CERT_FILE.
//
// Run as root, its login and mail processes need users of their own (the
// package's "dovenull" and "dovecot"): dovecot refuses to serve mail as root.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/LocalPort.h"
#include "support/TemporaryFolder.h"

class DovecotServer {
 public:
  struct Message {
    std::string name;
    std::string text;
  };

  DovecotServer(const std::vector<Message>& mailbox, const std::string& user, const std::string& password)
      : folder_(MakeFolder()) {
    namespace fs = std::filesystem;
    const fs::path root = folder_->Path();
    for (const char* sub : {"run", "state", "home", "Maildir/new", "Maildir/cur", "Maildir/tmp"}) {
      fs::create_directories(root / sub);
    }
    for (const Message& message : mailbox) folder_->Write(fs::path("Maildir/new") / message.name, message.text);
    folder_->Write("passwd", user + ":{PLAIN}" + password + "::::::\n");
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                             "-addext subjectAltName=IP:127.0.0.1 -keyout '" + (root / "key.pem").string() +
                             "' -out '" + Certificate() + "' 2>/dev/null";
    made_ = std::system(make.c_str()) == 0 && Owned();
    port_ = LocalPort::Free();
    folder_->Write("dovecot.conf", Configuration());
    server_ = ::fork();
    if (server_ == 0) {
      const std::string configuration = (root / "dovecot.conf").string();
      ::execlp("dovecot", "dovecot", "-F", "-c", configuration.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    listening_ = LocalPort::WaitUntilListening(port_);
  }
  ~DovecotServer() {
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
  }
  DovecotServer(const DovecotServer&) = delete;
  DovecotServer& operator=(const DovecotServer&) = delete;

  bool Started() const { return made_ && listening_; }
  // The account's host as a person names it: a bare host is POP3 over TLS.
  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  std::string Certificate() const { return (folder_->Path() / "certificate.pem").string(); }
  // The names of the messages still in the maildir.
  std::vector<std::string> Remaining() const {
    std::vector<std::string> names;
    for (const char* sub : {"Maildir/new", "Maildir/cur"}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder_->Path() / sub)) {
        const std::string name = entry.path().filename().string();
        names.push_back(name.substr(0, name.find(':')));
      }
    }
    return names;
  }
  // What the server wrote to its log, for a failure to show.
  std::string Log() const {
    std::ifstream in(folder_->Path() / "log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  static bool Root() { return ::geteuid() == 0; }
  static std::unique_ptr<TemporaryFolder> MakeFolder() {
    ScopedEnvironment environment;
    if (Root()) environment.Set("TMPDIR", "/tmp");
    return std::make_unique<TemporaryFolder>();
  }
  static std::string UserName(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry != nullptr ? entry->pw_name : std::string();
  }
  static std::string GroupName(gid_t gid) {
    const group* entry = ::getgrgid(gid);
    return entry != nullptr ? entry->gr_name : std::string();
  }

  // The mail's owner: the current user, or the package's own user under root,
  // who gets the maildir and a way through the folder to the sockets.
  bool Owned() {
    if (!Root()) {
      mailUser_ = ::getuid();
      mailGroup_ = ::getgid();
      return true;
    }
    const passwd* owner = ::getpwnam("dovecot");
    if (owner == nullptr) return false;
    mailUser_ = owner->pw_uid;
    mailGroup_ = owner->pw_gid;
    std::filesystem::permissions(folder_->Path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    const std::string chown = "chown -R dovecot:dovecot '" + (folder_->Path() / "Maildir").string() + "' '" +
                              (folder_->Path() / "home").string() + "'";
    return std::system(chown.c_str()) == 0;
  }

  std::string Configuration() const {
    const std::string root = folder_->Path().string();
    const std::string internalUser = Root() ? "dovecot" : UserName(::getuid());
    const std::string internalGroup = Root() ? "dovecot" : GroupName(::getgid());
    const std::string loginUser = Root() ? "dovenull" : internalUser;
    std::ostringstream text;
    text << "base_dir = " << root << "/run\n"
         << "state_dir = " << root << "/state\n"
         << "log_path = " << root << "/log\n"
         << "protocols = pop3\nlisten = 127.0.0.1\nssl = required\n"
         << "ssl_cert = <" << Certificate() << "\nssl_key = <" << root << "/key.pem\n"
         << "default_internal_user = " << internalUser << "\ndefault_internal_group = " << internalGroup
         << "\ndefault_login_user = " << loginUser << "\nfirst_valid_uid = 1\n"
         << "mail_location = maildir:" << root << "/Maildir\n"
         << "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u " << root
         << "/passwd\n}\n"
         << "userdb {\n  driver = static\n  args = uid=" << mailUser_ << " gid=" << mailGroup_
         << " home=" << root << "/home\n}\n"
         << "service pop3-login {\n  chroot =\n  inet_listener pop3 {\n    port = 0\n  }\n"
         << "  inet_listener pop3s {\n    port = " << port_ << "\n    ssl = yes\n  }\n}\n"
         << "service anvil {\n  chroot =\n}\n";
    return text.str();
  }


  std::unique_ptr<TemporaryFolder> folder_;
  bool made_ = false;
  bool listening_ = false;
  uid_t mailUser_ = 0;
  gid_t mailGroup_ = 0;
  int port_ = 0;
  pid_t server_ = -1;
};

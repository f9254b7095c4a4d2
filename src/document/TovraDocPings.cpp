// The document's weblog update pings: one pass over the ping services that the
// preferences switch on, then the document's own ping server, each answered
// through the installed ping sender; the failed answers make one warning.
#include <memory>
#include <string>

#include "document/PingSender.h"
#include "document/ProgressPlacard.h"
#include "document/TovraDoc.h"
#include "foundation/seams/Warn.h"
#include "prefs/desktop/Config.h"
#include "prefs/preferences/Prefs.h"

namespace {

// The answer of a ping that was never sent: no sender is installed.
PingSender::Answer NotSent() {
  return {-1, "is busy."};
}

}  // namespace

void TovraDoc::DoPings() {
  const Prefs& prefs = GetPreferences();
  const Config* configured = Config::Current();
  const std::unique_ptr<Config> read = configured == nullptr ? std::make_unique<Config>() : nullptr;
  const Config& config = configured != nullptr ? *configured : *read;
  std::unique_ptr<ProgressPlacard> placard = ProgressPlacard::Make();
  placard->SetTitle("Pinging...");
  std::string report;
  const auto add = [&report](const std::string& answer) {
    if (!answer.empty()) report += answer + "\r";
  };
  // A service the configuration gives no address has nothing to ping.
  if (prefs.pingTechnorati && !config.firstPingServer.empty()) {
    placard->SetTitle("Pinging Technorati");
    add(DoPing(config.firstPingServer, config.firstPingMethod, prefs.pingTitle, prefs.pingURL));
  }
  if (prefs.pingWeblogsCom && !config.secondPingServer.empty()) {
    placard->SetTitle("Pinging Weblogs.com");
    add(DoPing(config.secondPingServer, config.secondPingMethod, prefs.pingTitle, prefs.pingURL));
  }
  if (prefs.pingGoogle && !config.searchPingServer.empty()) {
    placard->SetTitle("Pinging Google");
    add(DoPing(config.searchPingServer, config.searchPingMethod, prefs.pingTitle, prefs.pingURL,
               prefs.pingURL, ""));
  }
  if (!prefs.pingServer.empty() && prefs.pingServer != Config::kFirstPingServer &&
      prefs.pingServer != Config::kSecondPingServer) {
    placard->SetTitle(prefs.pingServer);
    add(DoPing(prefs.pingServer, prefs.pingMethod, prefs.pingTitle, prefs.pingURL));
  }
  placard.reset();
  if (!report.empty()) warn(report);
}

std::string TovraDoc::DoPing(const std::string& server, const std::string& method,
                             const std::string& name, const std::string& address) {
  return DoPing(server, method, name, address, "", "");
}

std::string TovraDoc::DoPing(const std::string& server, const std::string& method,
                             const std::string& name, const std::string& address,
                             const std::string& first, const std::string& second) {
  PingSender* sender = PingSender::Installed();
  const PingSender::Answer answer =
      sender != nullptr ? sender->Send({server, method, name, address, first, second}) : NotSent();
  if (answer.code == 0) return {};
  return server + " :" + std::to_string(answer.code) + " " + answer.text;
}

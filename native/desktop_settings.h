#pragma once
// What the desktop Android side answers, read from resources/native/desktop.json. A key left out
// takes the default below; a file that cannot be read leaves every key at its default.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace Native {

// A full-screen or banner ad: whether one is ready, how long a full-screen one runs, and the
// texts its start and finish callbacks carry.
struct AdSettings {
  bool ready = true;
  double seconds = 1.5;
  nlohmann::json start = {{"Status", true}};
  nlohmann::json finish = {{"Status", true}};
};

struct ProductSettings {
  std::string price;        // the store's display price, pushed with "IAP.Update"
  bool pays = true;         // a purchase goes through (false: the order answers null)
  bool owned = false;       // bought before: a restore finds it
  bool subscribed = false;  // an active subscription
};

struct DesktopSettings {
  std::string packageId;
  std::string pkgType;
  std::string channelName;
  std::string deviceId;     // empty: derived from the machine
  nlohmann::json deviceInfo = nlohmann::json::object();  // laid over the machine's own data
  nlohmann::json handshakeConfig = nlohmann::json::object();
  nlohmann::json loginData;  // null: the answer has no "LoginData"
  AdSettings video, inter, banner;
  std::map<std::string, ProductSettings> products;  // by store id
  // Callback answers of the other functions by function name; null answers an empty text.
  nlohmann::json answers = nlohmann::json::object();

  static DesktopSettings Load(const std::string& file);
  // The answer text of a function name from "Answers"; {"Status":false} when it is not listed.
  std::string AnswerOf(const std::string& function) const;
};

// The simulated store's state during a run: the settings' products plus what was bought since.
struct DesktopStore {
  std::set<std::string> owned;
  std::set<std::string> subscribed;
  int orders = 0;

  void Reset(const DesktopSettings& settings);
};

// Compact text of an answer; JSON null becomes "" (the app then reads no object).
std::string AnswerText(const nlohmann::json& answer);

}  // namespace Native

#include "native/desktop_settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/debug.h"

namespace Native {
namespace {

using nlohmann::json;

void Read(const json& j, const char* key, std::string& out) {
  if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}
void Read(const json& j, const char* key, bool& out) {
  if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void Read(const json& j, const char* key, double& out) {
  if (auto it = j.find(key); it != j.end() && it->is_number()) out = it->get<double>();
}
void ReadObject(const json& j, const char* key, json& out) {
  if (auto it = j.find(key); it != j.end() && it->is_object()) out = *it;
}
// Answers may be any JSON value: an object, or null for an empty answer text.
void ReadAnswer(const json& j, const char* key, json& out) {
  if (auto it = j.find(key); it != j.end()) out = *it;
}

const json& Section(const json& j, const char* key) {
  static const json empty = json::object();
  auto it = j.find(key);
  return it != j.end() && it->is_object() ? *it : empty;
}

AdSettings ReadAd(const json& ads, const char* key) {
  AdSettings ad;
  const json& j = Section(ads, key);
  Read(j, "Ready", ad.ready);
  Read(j, "Seconds", ad.seconds);
  ReadAnswer(j, "Start", ad.start);
  ReadAnswer(j, "Finish", ad.finish);
  return ad;
}

json Parse(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    Engine::Debug::LogError("[Native] settings file not found: " + file);
    return json::object();
  }
  std::stringstream text;
  text << in.rdbuf();
  json doc = json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) {
    Engine::Debug::LogError("[Native] settings file is not a JSON object: " + file);
    return json::object();
  }
  return doc;
}

}  // namespace

DesktopSettings DesktopSettings::Load(const std::string& file) {
  json doc = Parse(file);
  DesktopSettings s;
  Read(doc, "PackageId", s.packageId);
  Read(doc, "PkgType", s.pkgType);
  Read(doc, "ChannelName", s.channelName);
  Read(doc, "DeviceID", s.deviceId);
  ReadObject(doc, "DeviceInfo", s.deviceInfo);
  const json& handshake = Section(doc, "Handshake");
  ReadObject(handshake, "Config", s.handshakeConfig);
  ReadAnswer(handshake, "LoginData", s.loginData);
  const json& ads = Section(doc, "Ads");
  s.video = ReadAd(ads, "Video");
  s.inter = ReadAd(ads, "Inter");
  s.banner = ReadAd(ads, "Banner");
  for (const auto& [id, p] : Section(Section(doc, "Store"), "Products").items()) {
    ProductSettings product;
    Read(p, "Price", product.price);
    Read(p, "Pays", product.pays);
    Read(p, "Owned", product.owned);
    Read(p, "Subscribed", product.subscribed);
    s.products[id] = product;
  }
  ReadObject(doc, "Answers", s.answers);
  return s;
}

std::string DesktopSettings::AnswerOf(const std::string& function) const {
  auto it = answers.find(function);
  return it != answers.end() ? AnswerText(*it) : R"({"Status":false})";
}

void DesktopStore::Reset(const DesktopSettings& settings) {
  owned.clear();
  subscribed.clear();
  orders = 0;
  for (const auto& [id, p] : settings.products) {
    if (p.owned) owned.insert(id);
    if (p.subscribed) subscribed.insert(id);
  }
}

std::string AnswerText(const nlohmann::json& answer) { return answer.is_null() ? "" : answer.dump(); }

}  // namespace Native

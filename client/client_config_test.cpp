/*
 * Pins the rules of the layered configuration: which layer wins, what a merge re-reads, when a
 * field keeps its old value, and how the build resource is loaded. Most tests drive a bare
 * ClientConfig through its update methods. Those that involve the resource or the game-service
 * event set up a ClientWorld first, and the last one goes through a real host to check that its
 * subscription ends with it.
 */
#include "client/client_config.h"

#include <gtest/gtest.h>

#include <string>

#include "client/client.h"
#include "client/client_test_support.h"
#include "backend/gamecenter/zy_game_center.h"
#include "foundation/crypto/des_util.h"
#include "engine/assets/resources.h"
#include "foundation/util/test_temp_dir.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;

JObject::Ptr Obj(const char* json) { return JObject::Parse(json); }

std::optional<std::string> UpdateAddress() { return "https://games.example/api/update/check"; }
std::optional<std::string> FeedbackAddress() { return "https://games.example/feedback?uid="; }

using ZyPlugin::ZyGameCenter::ZyGameCenter;

// The game-service client's base address for one test.
class GameCenterAt {
 public:
  // The variable is process-wide, so it is set only for this object's lifetime; the destructor
  // removes it even when an assertion leaves the test early.
  GameCenterAt() { setenv("ZY_GAMECENTER_BASE_URL", "https://games.example", 1); }
  ~GameCenterAt() { unsetenv("ZY_GAMECENTER_BASE_URL"); }
};

TEST(ClientConfig, EveryLayeredFieldStartsAtItsInitialValue) {
  GameCenterAt center;
  ClientConfig c;
  // Construction does not ask the game-service client for its addresses; they stay unset until the
  // first Update.
  EXPECT_EQ(c.CheckUpdateURL, std::nullopt);
  EXPECT_EQ(c.FeedbackURL, std::nullopt);
  // With all layers empty, each accessor falls back to the value the field already has, so this
  // re-read must change nothing but the two addresses.
  c.Update();
  EXPECT_EQ(c.TypeName, "test");
  EXPECT_FALSE(c.CanAutoLogin || c.SupportPay || c.SupportQuit || c.SupportReview || c.UseZorv || c.IsPalvarin ||
               c.IsConnectSNS || c.SupportIAP || c.SupportCDKey || c.SupportQRCode || c.SupportLeaderboard ||
               c.SupportSNS || c.SupportMoreGame || c.SupportScan);
  EXPECT_TRUE(c.SupportFeedback && c.SupportUserCenter && c.SupportShare);
  EXPECT_EQ(c.ZorvAppID, "");
  EXPECT_FLOAT_EQ(c.SupportInterTime, 240.0f);
  EXPECT_EQ(c.SupportInterLevel, 3);
  EXPECT_EQ(c.ShareURL, "");
  EXPECT_EQ(c.AdHideTime, nullptr);
  EXPECT_EQ(c.SafeTime, 120);
  EXPECT_EQ(c.IntInterval, 240);
  EXPECT_EQ(c.CheckUpdateURL, UpdateAddress()) << "copied from the game-service client at every re-read";
  EXPECT_EQ(c.FeedbackURL, FeedbackAddress());
}

// Lookups ask the third layer, then the server layer, then the native one; a JSON null falls through.
TEST(ClientConfig, LookupTakesTheHighestLayerWithAValidValue) {
  struct Case {
    const char* native;
    const char* server;
    const char* third;
    const char* expected;  // ToString of the lookup, "none" for a missing-key marker
  };
  // In the fourth row the third layer's null is skipped and the server's 2 wins. In the seventh no
  // layer has a usable value, yet the native token is returned as it is, giving "null"; in the
  // last the key is nowhere, giving "none".
  const Case cases[] = {
      {R"({"k":1})", "{}", "{}", "1"},
      {R"({"k":1})", R"({"k":2})", "{}", "2"},
      {R"({"k":1})", R"({"k":2})", R"({"k":3})", "3"},
      {R"({"k":1})", R"({"k":2})", R"({"k":null})", "2"},
      {R"({"k":1})", R"({"k":null})", R"({"k":null})", "1"},
      {"{}", "{}", R"({"k":3})", "3"},
      {R"({"k":null})", R"({"k":null})", "{}", "null"},
      {"{}", "{}", "{}", "none"},
  };
  for (const Case& c : cases) {
    // Merges accumulate, so each row needs a fresh configuration.
    ClientConfig config;
    config.UpdateNativeConfig(Obj(c.native));
    config.UpdateServerConfig(Obj(c.server));
    config.UpdateThirdConfig(Obj(c.third));
    auto v = config["k"];
    // A missing key and a JSON null both fail the validity test in the lookup; IsNone is what
    // tells them apart here.
    std::string got = v->IsNone() ? "none" : v->ToString();
    EXPECT_EQ(got, c.expected) << c.native << " " << c.server << " " << c.third;
  }
}

TEST(ClientConfig, AMergeReadsEveryFieldAgain) {
  GameCenterAt center;
  ClientConfig c;
  // Every value differs from the field's initial one, so a field that Update forgets, or reads
  // under the wrong key, shows up below.
  c.UpdateThirdConfig(Obj(R"({
    "TypeName": "google", "CanAutoLogin": true, "SupportPay": true, "SupportQuit": true,
    "SupportReview": true, "UseZorv": true, "ZorvAppID": "z1", "IsPalvarin": true,
    "IsConnectSNS": true, "SupportInterTime": 30.5, "is_level": 7, "SupportIAP": true,
    "SupportFeedback": false, "SupportUserCenter": false, "SupportCDKey": true,
    "SupportQRCode": true, "SupportShare": false, "SupportLeaderboard": true, "SupportSNS": true,
    "SupportMoreGame": true, "SupportScan": true, "share_url": "https://share.example",
    "AdHideTime": [1, 2], "is_safe_time": 60, "is_time": 90})"));
  EXPECT_EQ(c.TypeName, "google");
  EXPECT_TRUE(c.CanAutoLogin && c.SupportPay && c.SupportQuit && c.SupportReview && c.UseZorv && c.IsPalvarin &&
              c.IsConnectSNS && c.SupportIAP && c.SupportCDKey && c.SupportQRCode && c.SupportLeaderboard &&
              c.SupportSNS && c.SupportMoreGame && c.SupportScan);
  EXPECT_FALSE(c.SupportFeedback || c.SupportUserCenter || c.SupportShare);
  EXPECT_EQ(c.ZorvAppID, "z1");
  EXPECT_FLOAT_EQ(c.SupportInterTime, 30.5f);
  EXPECT_EQ(c.SupportInterLevel, 7);
  EXPECT_EQ(c.ShareURL, "https://share.example");
  // Stops the test here on null, since the next line dereferences the array.
  ASSERT_NE(c.AdHideTime, nullptr);
  EXPECT_EQ(c.AdHideTime->ToString(), "[1,2]");
  EXPECT_EQ(c.SafeTime, 60);
  EXPECT_EQ(c.IntInterval, 90);
  EXPECT_EQ(c.CheckUpdateURL, UpdateAddress());
  EXPECT_EQ(c.FeedbackURL, FeedbackAddress());

  // Merges are deep and keep what the update lacks; a non-array replaces the array and clears the field.
  c.UpdateThirdConfig(Obj(R"({"AdHideTime": "never"})"));
  // The text took the array's place in the third layer, so the array accessor falls back to null.
  EXPECT_EQ(c.AdHideTime, nullptr);
  // The second update has no "is_time", so the layer still holds 90 from the first.
  EXPECT_EQ(c.IntInterval, 90);
  EXPECT_EQ(c.TypeName, "google");
}

TEST(ClientConfig, ValuesAsTextAreTakenWhenTheyParseAndIgnoredOtherwise) {
  ClientConfig c;
  c.UpdateNativeConfig(Obj(R"({"is_time": "300", "SupportQuit": "true"})"));
  EXPECT_EQ(c.IntInterval, 300);
  EXPECT_TRUE(c.SupportQuit);
  c.UpdateNativeConfig(Obj(R"({"is_time": "soon", "SupportQuit": "maybe"})"));
  // "soon" has replaced "300" in the native layer, but it does not parse, so the field falls back
  // to its own 300.
  EXPECT_EQ(c.IntInterval, 300);
  EXPECT_TRUE(c.SupportQuit);
}

TEST(ClientConfig, TheServerLayerOutranksALaterNativeValue) {
  ClientConfig c;
  c.UpdateServerConfig(Obj(R"({"is_level": 2})"));
  // The native value arrives last and triggers the re-read, yet the lookup meets the server's 2
  // first: rank decides, not recency.
  c.UpdateNativeConfig(Obj(R"({"is_level": 5})"));
  EXPECT_EQ(c.SupportInterLevel, 2);
}

TEST(ClientConfig, APriceOnlyUpdateStillRefreshesTheAddressesAndANullUpdateReadsNothing) {
  ClientConfig c;
  int changes = 0;
  c.OnChange = [&] { ++changes; };
  {
    GameCenterAt center;
    // A null update skips both the merge and the re-read, so the address stays unset although the
    // base address is available; only OnChange runs.
    c.UpdateNativeConfig(nullptr);
    EXPECT_EQ(c.CheckUpdateURL, std::nullopt);
    // No typed field is read from "IAPPrice", but any non-null merge re-reads them all, and that
    // copies the addresses too.
    c.UpdateNativeConfig(Obj(R"({"IAPPrice": {"coin_1": "$0.99"}})"));
    EXPECT_EQ(c.CheckUpdateURL, UpdateAddress());
    EXPECT_EQ(c["IAPPrice"]->Get("coin_1")->OptString(), "$0.99");
  }
  // One call for the null update and one for the price update.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(c.TypeName, "test");
}

TEST(ClientConfig, AFieldWrittenDirectlyStaysUntilALayerHoldsAValue) {
  ClientConfig c;
  c.UseZorv = true;
  // This re-read finds "UseZorv" in no layer and hands the accessor the current true, which
  // therefore survives.
  c.UpdateNativeConfig(Obj(R"({"TypeName": "x"})"));
  EXPECT_TRUE(c.UseZorv);
  // A false in a layer is a present value, not an absent one, so it does replace the field.
  c.UpdateServerConfig(Obj(R"({"UseZorv": false})"));
  EXPECT_FALSE(c.UseZorv);
}

TEST(ClientConfig, BuildValuesComeFromSetWithDefaults) {
  ClientConfig c;
  c.Set(Obj(R"({"Version": "2.1", "VersionCode": "21", "TVMode": true})"));
  EXPECT_EQ(c.Version, "2.1");
  EXPECT_EQ(c.VersionCode, 21);
  EXPECT_TRUE(c.TVMode);
  EXPECT_FALSE(c.Log);
  EXPECT_EQ(c.ZyGameAppID, "");
  // The version values are set but left out of the JSON form; the exact text also pins the member
  // order.
  EXPECT_EQ(c.ToJson()->ToString(), R"({"TVMode":true,"Log":false,"ShowFPS":false,"ZyGameAppID":""})");
}

TEST(ClientConfig, TheGameServiceConfigurationFeedsTheServerLayer) {
  Testing::ClientWorld w;
  ClientConfig c;
  // The empty object gives the build values their defaults; what matters here is that Set
  // subscribes to the event raised next.
  c.Set(JObject::New());
  ZyGameCenter::OnConfigInited()(Obj(R"({"is_time": 100})"));
  EXPECT_EQ(c.IntInterval, 100);
  EXPECT_EQ((*c.ServerConfig)["is_time"]->OptInt(0), 100);
}

// The build writes the resource from the plain source with the DES key setting.
TEST(ClientConfig, TheBuiltResourceDeciphersToItsSource) {
  std::string source = ZyPlugin::Testing::ReadAll(ZY_SOURCE_DIR "/resources/ClientConfig.source.json");
  std::string cipher = ZyPlugin::Testing::ReadAll(ZY_GEN_RES "/ClientConfig.txt");
  // Without this stop, a missing or empty built file would show up only as a puzzling decryption
  // mismatch.
  ASSERT_FALSE(cipher.empty());
  EXPECT_EQ(ZyPlugin::Security::DESUtil::DefaultDecrypt(cipher), source);

  Testing::ClientWorld w;
  auto loaded = ClientConfig::Load();
  auto expected = JObject::Parse(source);
  EXPECT_EQ(loaded->Version, (*expected)["Version"]->AsString());
  EXPECT_EQ(loaded->VersionCode, (*expected)["VersionCode"]->AsInt());
  EXPECT_EQ(loaded->ZyGameAppID, (*expected)["ZyGameAppID"]->AsString());
  // Both fallbacks to an empty object log an error, so a count of zero shows that the values came
  // from the resource itself.
  EXPECT_EQ(w.world.log().Count(Engine::LogLevel::Error), 0u);
}

TEST(ClientConfig, AResourceThatDoesNotDecipherGivesTheDefaults) {
  Testing::ClientWorld w;
  ZyPlugin::Testing::TempDir res;
  res.Write("ClientConfig.txt", "not a cipher text");
  auto roots = Engine::Resources::DefaultRoots();
  // The temporary root goes in front of the default ones so that its unreadable file is found
  // before the built resource.
  roots.insert(roots.begin(), res.path());
  Engine::Resources::SetRoots(roots);
  auto c = ClientConfig::Load();
  EXPECT_EQ(c->VersionCode, 0);
  EXPECT_EQ(c->Version, "");
  // Default values alone could also come from a resource that lacks these keys; the logged error
  // shows that the failure path ran.
  EXPECT_TRUE(w.world.log().Contains(Engine::LogLevel::Error, "ClientConfig"));
}

// The game-service client outlives every host: a destroyed host's configuration must not hear it.
TEST(ClientConfig, TheDestroyedHostNoLongerListensToTheGameServiceClient) {
  Testing::ClientWorld w;
  Client* host = Client::Create();
  // Creating the host is enough to subscribe, because its constructor loads the configuration;
  // Init is not needed.
  EXPECT_EQ(ZyGameCenter::OnConfigInited().Count(), 1u);
  host->Destroy();
  // Detaching happens in the host's OnDestroy, so the world is stepped before the listeners are
  // counted again.
  w.world.Step();
  EXPECT_EQ(ZyGameCenter::OnConfigInited().Count(), 0u);
  // Raising the event once more checks that nothing tries to reach the destroyed configuration.
  ZyGameCenter::OnConfigInited()(JObject::New());
}

}  // namespace
}  // namespace GameClient

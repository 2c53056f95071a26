#pragma once
// Names shared with the Android side and the preference store.
namespace GameClient {

struct Defines {
  static constexpr const char* SettingUDID = "UDID";
  static constexpr const char* LogoutEvent = "User.Logout";
  static constexpr const char* IAPUpdateEvent = "IAP.Update";
  static constexpr const char* IAPResultEvent = "IAP.Result";
  static constexpr const char* ConfigUpdateEvent = "Config.Update";
  static constexpr const char* ShareAssetsImage = "AssetImage";
  static constexpr const char* ShareMarketUrl = "MarketURL";
};

}  // namespace GameClient

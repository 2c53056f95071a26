#pragma once
// Where the account service and its web user centre live. Both are settings of the build: the
// data asset "ZRPass" (fields "BASE_URL" and "USER_CENTER_URL"), each overridden by the
// environment (ZY_ZRPASS_BASE_URL, ZY_ZRPASS_USER_CENTER_URL) when set and not empty.
//   AccountService::Join(AccountService::BaseURL(), "ucenter/user/license.html")
#include <string>

namespace AccountService {

// Empty when no setting gives one.
std::string BaseURL();
std::string UserCenterURL();
// Whether `url` is https with something after the scheme (either case). The services there
// receive the device id and passwords, so nothing is posted to them otherwise.
bool IsHttps(const std::string& url);
// `base` and `path` with exactly one "/" between them, whatever either brings.
std::string Join(std::string base, const std::string& path);

}  // namespace AccountService

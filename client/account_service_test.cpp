/*
 * Checks how Join treats slashes and where an address comes from: the environment first, then the
 * data asset, then nothing. The second test changes process-wide state, the two variables and the
 * resource roots, and clears both as it goes.
 */
#include "client/account_service.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/core/test_world.h"
#include "foundation/util/test_temp_dir.h"

namespace {

TEST(AccountService, JoinPutsOneSlashBetween) {
  struct Case {
    const char* base;
    const char* path;
    const char* joined;
  } cases[] = {
      {"https://a.example", "x/y.html", "https://a.example/x/y.html"},
      {"https://a.example/", "/x", "https://a.example/x"},
      {"https://a.example//", "//x", "https://a.example/x"},
      {"https://a.example", "", "https://a.example/"},
      {"", "api/Adv/get", "/api/Adv/get"},
  };
  // The inputs are printed on failure because the rows share one assertion.
  for (const Case& c : cases) EXPECT_EQ(AccountService::Join(c.base, c.path), c.joined) << c.base << c.path;
}

TEST(AccountService, TheEnvironmentOverridesTheSettings) {
  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir res;
  res.Write("ZRPass.asset.json", R"({"BASE_URL": "https://pass.example", "USER_CENTER_URL": "https://my.example/"})");
  Engine::Resources::SetRoots({res.path()});
  // A value inherited from the shell would win over the asset, so it is removed before the first
  // reads.
  unsetenv("ZY_ZRPASS_BASE_URL");
  setenv("ZY_ZRPASS_USER_CENTER_URL", "", 1);  // empty counts as unset
  EXPECT_EQ(AccountService::BaseURL(), "https://pass.example");
  EXPECT_EQ(AccountService::UserCenterURL(), "https://my.example/");
  setenv("ZY_ZRPASS_BASE_URL", "https://env.example", 1);
  setenv("ZY_ZRPASS_USER_CENTER_URL", "https://env-my.example", 1);
  EXPECT_EQ(AccountService::BaseURL(), "https://env.example");
  EXPECT_EQ(AccountService::UserCenterURL(), "https://env-my.example");
  unsetenv("ZY_ZRPASS_BASE_URL");
  unsetenv("ZY_ZRPASS_USER_CENTER_URL");
  // With both variables unset and no roots left, neither source can answer.
  Engine::Resources::SetRoots({});
  EXPECT_EQ(AccountService::BaseURL(), "");
}

}  // namespace

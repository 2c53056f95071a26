#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>


namespace Engine {
namespace {

class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SystemInfoTest, LanguageComesFromTheLocale) {
  struct Case {
    const char* locale;
    const char* tag;
  } cases[] = {
      {"en_US.UTF-8", "en"},  {"pt_BR", "pt"},          {"ar_EG.UTF-8", "ar"},   {"de_DE@euro", "de"},
      {"zh_CN.UTF-8", "zh-Hans"}, {"zh_SG", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"},
      {"zh-Hant-CN", "zh-Hant"},  {"zh", "zh"},         {"C", ""},             {"POSIX", ""},
      {"C.UTF-8", ""},            {"FIL_PH", "fil"},
  };
  EnvVar all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
  for (const Case& c : cases) {
    EnvVar lang("LANG", c.locale);
    EXPECT_EQ(SystemInfo::systemLanguage(), c.tag) << c.locale;
  }
}

TEST(SystemInfoTest, LanguageVariablesAreTakenInOrderSkippingEmptyOnes) {
  EnvVar lang("LANG", "fr_FR.UTF-8");
  EnvVar messages("LC_MESSAGES", "ja_JP.UTF-8");
  EnvVar all("LC_ALL", "");
  EXPECT_EQ(SystemInfo::systemLanguage(), "ja");
  {
    EnvVar allSet("LC_ALL", "ko_KR.UTF-8");
    EXPECT_EQ(SystemInfo::systemLanguage(), "ko");
  }
  EnvVar noMessages("LC_MESSAGES", nullptr);
  EXPECT_EQ(SystemInfo::systemLanguage(), "fr");
  SystemInfo::SetSystemLanguageOverride("th");
  EXPECT_EQ(SystemInfo::systemLanguage(), "th");
  SystemInfo::SetSystemLanguageOverride("");
  EXPECT_EQ(SystemInfo::systemLanguage(), "fr");
}

TEST(SystemInfoTest, DeviceIdIsStableHexAndHidesTheMachineId) {
  std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id, SystemInfo::deviceUniqueIdentifier());
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  std::string machine;
  std::getline(std::ifstream("/etc/machine-id"), machine);
  if (!machine.empty()) {
    EXPECT_EQ(machine.find(id), std::string::npos);
    EXPECT_EQ(id.find(machine.substr(0, 8)), std::string::npos);
  }
}

TEST(SystemInfoTest, DeviceTextsAreFilled) {
  EXPECT_FALSE(SystemInfo::deviceModel().empty());
  EXPECT_NE(SystemInfo::operatingSystem().find("Linux"), std::string::npos);
}

}  // namespace
}  // namespace Engine

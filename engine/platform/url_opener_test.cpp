#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"

namespace Engine {
namespace {

TEST(UrlOpenerTest, OnlyWebAddressesAreOpened) {
  const char* refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "data:text/html,<b>x</b>",
      "market://details?id=x",
      "ftp://example.com/",
      "mailto:a@example.com",
      "httpx://example.com",
      "http:example.com",
      "http://",
      "https:///etc/passwd",
      " http://example.com",
      "http://example.com/a b",
      "http://example.com/\n--new-window",
      "-http://example.com",
      "",
  };
  UrlCapture capture;
  for (const char* url : refused) {
    LogCapture log;
    EXPECT_FALSE(UrlOpener::OpenURL(url)) << url;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenURL refused")) << url;
  }
  EXPECT_TRUE(capture.Urls().empty());

  const std::vector<std::string> accepted = {
      "http://example.com",
      "https://example.com/ucenter/user/license.html?a=1&b=%20#top",
      "HTTPS://EXAMPLE.COM/",
      "https://例子.测试/路径",
  };
  LogCapture log;
  for (const auto& url : accepted) EXPECT_TRUE(UrlOpener::OpenURL(url)) << url;
  EXPECT_EQ(capture.Urls(), accepted);
  EXPECT_TRUE(log.Contains(LogLevel::Log, "OpenURL: https://example.com/ucenter/user/license.html"));
  EXPECT_FALSE(log.Contains("a=1"));
}

TEST(UrlOpenerTest, TheLogShowsSchemeHostAndPathOnly) {
  struct Case {
    const char* url;
    const char* logged;
  };
  const Case cases[] = {
      {"https://example.com/feedback?udid=DEVICE-42&v=1#form", "OpenURL: https://example.com/feedback"},
      {"https://user:secret@example.com/p", "OpenURL: https://example.com/p"},
      {"http://example.com#DEVICE-42", "OpenURL: http://example.com"},
      {"http://example.com:8080?DEVICE-42", "OpenURL: http://example.com:8080"},
  };
  UrlCapture capture;
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_TRUE(UrlOpener::OpenURL(c.url));
    ASSERT_EQ(log.Entries().size(), 1u) << c.url;
    EXPECT_EQ(log.Entries()[0].message, c.logged);
  }
  EXPECT_EQ(capture.Urls().back(), "http://example.com:8080?DEVICE-42") << "the opener still gets all of it";
}

}  // namespace
}  // namespace Engine

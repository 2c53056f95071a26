// The developer panel's log lines: secrets masked at any depth, everything else as it came.
#include <gtest/gtest.h>

#include "foundation/json/j_token.h"
#include "game/shell/main_board.h"

namespace {

using ZyPlugin::Data::Json::JToken;

// Names match whatever their case and also with an underscore, as in open_id and openId. The value
// is replaced whole, be it a text, the number 7, null or the receipt object. The last case guards
// the other side: tokens_left and tokenType merely contain a secret name and stay readable.
TEST(TestPanelsMask, SecretMembersAreMaskedAtAnyDepth) {
  struct Case {
    const char* answer;
    const char* logged;
  } cases[] = {
      {R"({"type":"zorv","appid":"mines-1","openid":"o-1","token":"t-1"})",
       R"({"type":"zorv","appid":"mines-1","openid":"***","token":"***"})"},
      {R"({"Status":true,"data":{"open_id":"o-2","user":{"Password":"pw","name":"a"}}})",
       R"({"Status":true,"data":{"open_id":"***","user":{"Password":"***","name":"a"}}})"},
      {R"([{"id":1,"receipt":{"raw":"r"},"signature":"s"},{"accessToken":7,"openId":null}])",
       R"([{"id":1,"receipt":"***","signature":"***"},{"accessToken":"***","openId":"***"}])"},
      {R"({"Status":false,"tokens_left":3,"tokenType":"x"})", R"({"Status":false,"tokens_left":3,"tokenType":"x"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(TestPanels::MaskedText(JToken::Parse(c.answer)), c.logged) << c.answer;
}

// The answer is handed over by pointer, so masking in place would change what the caller reads
// afterwards. Its text is therefore compared after a call whose result is dropped.
TEST(TestPanelsMask, TheAnswerItselfIsLeftAlone) {
  JToken::Ptr answer = JToken::Parse(R"({"token":"t-1"})");
  TestPanels::MaskedText(answer);
  EXPECT_EQ(answer->ToString(), R"({"token":"t-1"})");
  EXPECT_EQ(TestPanels::MaskedText(nullptr), "null");
}

}  // namespace

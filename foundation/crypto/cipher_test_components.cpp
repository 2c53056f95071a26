/*
 * Times single cipher calls for two components whose fields and methods can be reached by name.
 * Encry leaves its result in toDecry, where Decry picks it up, so the two normally run in that
 * order; Decry also takes a text set there directly. Decry stores no plaintext.
 */
#include "foundation/crypto/cipher_test_components.h"

#include <chrono>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "foundation/crypto/aes_key.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/des_util.h"
#include "foundation/json/j_object.h"

namespace ZyPlugin::Security {
namespace {

// Starts counting when it is constructed, so it must be declared before the work it measures. The
// steady clock does not jump when the system time is changed.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void LogTiming(const char* what, std::size_t inBytes, std::size_t outBytes, double ms) {
  char line[160];
  // snprintf cuts a longer line to fit the buffer.
  std::snprintf(line, sizeof line, "%s: %zu bytes -> %zu bytes in %.3f ms", what, inBytes, outBytes, ms);
  Engine::Debug::Log(line);
}

}  // namespace

void AESTest::Encry() {
  Stopwatch watch;
  // The key and IV are loaded inside the timed span, so the figure includes both asset reads.
  // DESTest takes them from its fields instead.
  std::string cipher = AESUtil::Encrypt(toEncry, AESKey::DefaultKey(), AESKey::DefaultIV());
  LogTiming("AESTest.Encry", toEncry.size(), cipher.size(), watch.Milliseconds());
  // Moved only after its size is logged. If Encrypt throws, toDecry keeps its old text.
  toDecry = std::move(cipher);
}

void AESTest::Decry() {
  Stopwatch watch;
  const std::string plain = AESUtil::Decrypt(toDecry, AESKey::DefaultKey(), AESKey::DefaultIV());
  LogTiming("AESTest.Decry", toDecry.size(), plain.size(), watch.Milliseconds());
  // The parsed result is dropped, as only the exception matters. It runs after the timing is
  // logged, so it is not counted.
  Data::Json::JObject::Parse(plain);
}

void DESTest::Encry() {
  Stopwatch watch;
  std::string cipher = DESUtil::Encrypt(toEncry, key, iv);
  LogTiming("DESTest.Encry", toEncry.size(), cipher.size(), watch.Milliseconds());
  toDecry = std::move(cipher);
}

void DESTest::Decry() {
  Stopwatch watch;
  const std::string plain = DESUtil::Decrypt(toDecry, key, iv);
  LogTiming("DESTest.Decry", toDecry.size(), plain.size(), watch.Milliseconds());
}

ENGINE_REGISTER(AESTest, "AESTest", Engine::Behaviour) {
  t.Field("toEncry", &AESTest::toEncry);
  t.Field("toDecry", &AESTest::toDecry);
  t.Method("Encry", &AESTest::Encry);
  t.Method("Decry", &AESTest::Decry);
}

ENGINE_REGISTER(DESTest, "DESTest", Engine::Behaviour) {
  t.Field("key", &DESTest::key);
  t.Field("iv", &DESTest::iv);
  t.Field("toEncry", &DESTest::toEncry);
  t.Field("toDecry", &DESTest::toDecry);
  t.Method("Encry", &DESTest::Encry);
  t.Method("Decry", &DESTest::Decry);
}

}  // namespace ZyPlugin::Security

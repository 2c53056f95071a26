/*
 * Runs one complete encryption or decryption over a buffer in memory. Sizes are checked before
 * OpenSSL sees the pointers, because its init call takes key and IV without lengths and would read
 * past the end of a short one. Failures are thrown as CipherException, and the context is freed on
 * each path by its owner.
 */
#include "foundation/crypto/evp_cipher.h"

#include <climits>
#include <memory>
#include <string>

#include "foundation/crypto/crypto_exception.h"

namespace ZyPlugin::Security::detail {
namespace {

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

[[noreturn]] void Fail(std::string_view name, const std::string& what) {
  throw CipherException(std::string(name) + ": " + what);
}

void CheckSize(std::string_view name, const char* what, std::size_t got, int want) {
  if (got != static_cast<std::size_t>(want)) {
    Fail(name, std::string(what) + " must be " + std::to_string(want) + " bytes, got " + std::to_string(got));
  }
}

}  // namespace

Bytes RunCipher(std::string_view name, const EVP_CIPHER* cipher, const Bytes& key, const Bytes& iv,
                const Bytes& data, Direction direction, bool padding) {
  CheckSize(name, "key", key.size(), EVP_CIPHER_get_key_length(cipher));
  CheckSize(name, "IV", iv.size(), EVP_CIPHER_get_iv_length(cipher));
  const int block = EVP_CIPHER_get_block_size(cipher);
  // OpenSSL counts in int, and the output may be one block longer than the input.
  if (data.size() > static_cast<std::size_t>(INT_MAX - block)) Fail(name, "data too large");

  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) Fail(name, "out of memory");
  const int enc = direction == Direction::Encrypt ? 1 : 0;
  if (EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), enc, nullptr) != 1) {
    Fail(name, "cipher refused the key");
  }
  EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);

  // Padding adds up to one block: 8 bytes under an 8-byte block need 16.
  Bytes out(data.size() + static_cast<std::size_t>(block));
  int len = 0, tail = 0;
  // Update may hold back a block for Final to finish, so Final writes behind the len bytes already
  // there.
  if (EVP_CipherUpdate(ctx.get(), out.data(), &len, data.data(), static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) != 1) {
    Fail(name, padding && enc == 0 ? "bad padding or damaged data" : "data is not whole blocks");
  }
  // Drops the unused room; padding removed by a decryption is not counted in tail.
  out.resize(static_cast<std::size_t>(len + tail));
  return out;
}

}  // namespace ZyPlugin::Security::detail

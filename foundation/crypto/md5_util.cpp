/*
 * Hashes memory or a file with OpenSSL's MD5 and returns the digest as lowercase hex. Each digest
 * call builds its own Md5 object, feeds it at once or in pieces, and takes the digest last, so no
 * state is shared between calls.
 */
#include "foundation/crypto/md5_util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "foundation/crypto/crypto_exception.h"

namespace ZyPlugin::Security {
namespace {

struct MdCtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

class Md5 {
 public:
  Md5() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr) != 1) throw CryptoException("MD5: unavailable");
  }
  void Update(const void* data, std::size_t size) { EVP_DigestUpdate(ctx_.get(), data, size); }
  // Finishes the hash, so it must be called once and after the last Update.
  std::string HexDigest() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int n = 0;
    EVP_DigestFinal_ex(ctx_.get(), digest.data(), &n);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n; ++i) {
      // High half first: 0xd4 gives "d4".
      out.push_back(kHex[digest[i] >> 4]);
      out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx_;
};

[[noreturn]] void FileError(const char* what, const std::string& path) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string MD5Util::GetMD5(const Bytes& bytes) {
  Md5 md5;
  md5.Update(bytes.data(), bytes.size());
  return md5.HexDigest();
}

std::string MD5Util::GetMD5(std::string_view text) {
  Md5 md5;
  md5.Update(text.data(), text.size());
  return md5.HexDigest();
}

std::string MD5Util::GetMD5ForFile(const std::string& filePath) {
  errno = 0;
  std::ifstream in(filePath, std::ios::binary);
  if (!in) FileError("MD5: cannot open file", filePath);
  // On Linux a directory opens without error; errno is set by hand because the stream has not
  // failed.
  if (std::filesystem::is_directory(filePath)) {
    errno = EISDIR;
    FileError("MD5: cannot open file", filePath);
  }
  Md5 md5;
  std::array<char, 64 * 1024> buffer;
  // The last, short read fails but still delivers bytes, which gcount() reports. A 200000-byte
  // file gives three full buffers of 65536 and one of 3392; an empty file gives none.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    md5.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end also leaves the stream failed, so only bad() is taken as a read error.
  if (in.bad()) FileError("MD5: cannot read file", filePath);
  return md5.HexDigest();
}

bool MD5Util::EqualIgnoreCase(std::string_view thiz, std::string_view other) {
  // The size test comes first because std::equal would otherwise run past the end of a shorter
  // other.
  return thiz.size() == other.size() &&
         std::equal(thiz.begin(), thiz.end(), other.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

}  // namespace ZyPlugin::Security

/*
 * Lets a test compare our ciphers with the openssl program. OpenSsl passes its input and output
 * through files in the TempDir, so binary data never has to be quoted for the shell; each call
 * overwrites the files of the one before.
 */
#pragma once
// Test helpers: a temporary folder, file access, and the openssl command as the reference cipher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security::testing {

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zy_crypto_XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::string& content) {
  // The temporary stream closes at the end of the statement, so the content is on file before a
  // command reads it.
  std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Hex(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // As unsigned char, 0xC3 shifts to 0xC and gives "c3"; a negative char would index outside kHex.
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out;
}

// Runs `openssl <args>` with `input` on standard input and returns what it writes.
inline std::string OpenSsl(const TempDir& dir, const std::string& args, const std::string& input) {
  const std::string in = dir / "openssl.in", out = dir / "openssl.out";
  WriteFile(in, input);
  const std::string cmd = "openssl " + args + " < '" + in + "' > '" + out + "'";
  // A failed command marks the test as failed but lets it go on.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return ReadFile(out);
}

inline std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace ZyPlugin::Security::testing

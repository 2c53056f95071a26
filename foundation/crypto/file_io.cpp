/*
 * Reads and writes whole files in binary mode, so no line ending is changed, and turns stream
 * failures into exceptions. Both readers share ReadAll; only the text reader drops a byte-order
 * mark.
 */
#include "foundation/crypto/file_io.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ZyPlugin::Security::detail {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
  // Streams need not set errno; code 0 would read as success, so EIO stands in.
  const int err = errno ? errno : EIO;
  throw std::filesystem::filesystem_error(what, path, std::error_code(err, std::generic_category()));
}

std::string ReadAll(const std::string& path) {
  errno = 0;
  // Linux lets a stream open a directory and fails only at the read, so it is refused up front.
  if (std::filesystem::is_directory(path)) {
    errno = EISDIR;
    Fail("cannot open file", path);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open file", path);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) Fail("cannot read file", path);
  return text;
}

}  // namespace

Bytes ReadFile(const std::string& path) { return TextEncoding::ToBytes(ReadAll(path)); }

std::string ReadTextFile(const std::string& path) {
  std::string text = ReadAll(path);
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

void WriteFile(const std::string& path, std::string_view content) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) Fail("cannot open file for writing", path);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so a full disk shows up in the check below.
  out.close();
  if (!out) Fail("cannot write file", path);
}

}  // namespace ZyPlugin::Security::detail

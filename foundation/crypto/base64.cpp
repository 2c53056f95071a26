/*
 * Encodes through OpenSSL but decodes with its own strict loop. Decode looks each character up in
 * kTable, gathers four 6-bit values in acc and writes them out as up to three bytes, while pads
 * and ended enforce that "=" stands only at the very end.
 */
#include "foundation/crypto/base64.h"

#include <openssl/evp.h>

#include <array>

#include "foundation/crypto/crypto_exception.h"

namespace ZyPlugin::Security::Base64 {
namespace {

// These codes lie above the digit values 0 to 63, so one lookup both decodes and classifies a
// character.
constexpr int kPad = 64;
constexpr int kSkip = 65;
constexpr int kBad = 66;

constexpr std::array<std::uint8_t, 256> MakeTable() {
  std::array<std::uint8_t, 256> t{};
  t.fill(kBad);
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i) t[static_cast<std::uint8_t>(alphabet[i])] = i;
  t['='] = kPad;
  for (char c : {' ', '\t', '\r', '\n'}) t[static_cast<std::uint8_t>(c)] = kSkip;
  return t;
}
constexpr auto kTable = MakeTable();

}  // namespace

std::string Encode(const Bytes& bytes) {
  // Four characters for each three bytes begun: 4 bytes give 4 * (6 / 3) = 8. EVP_EncodeBlock also
  // writes a closing NUL, which falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  // EVP_EncodeBlock takes an int length; our texts and files stay far below that.
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

Bytes Decode(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t acc = 0;
  int filled = 0, pads = 0;
  bool ended = false;
  for (char ch : text) {
    // Without the cast, a byte from 0x80 up could be a negative index where char is signed.
    const std::uint8_t v = kTable[static_cast<std::uint8_t>(ch)];
    if (v == kSkip) continue;
    if (v == kBad) throw FormatException("Base64: character outside the alphabet");
    if (ended) throw FormatException("Base64: data after padding");
    if (v == kPad) {
      ++pads;
    } else if (pads > 0) {
      throw FormatException("Base64: data after padding");
    }
    // Padding shifts in zeros. For "Zg==" the values 25, 32, 0, 0 make acc 0x660000; with two pads
    // only its top byte 0x66, "f", is written.
    acc = (acc << 6) | (v == kPad ? 0 : v);
    if (++filled < 4) continue;
    if (pads > 2) throw FormatException("Base64: too much padding");
    out.push_back(static_cast<std::uint8_t>(acc >> 16));
    if (pads < 2) out.push_back(static_cast<std::uint8_t>(acc >> 8));
    if (pads < 1) out.push_back(static_cast<std::uint8_t>(acc));
    acc = 0;
    filled = 0;
    // After a padded group only white space may follow.
    ended = pads > 0;
  }
  if (filled != 0) throw FormatException("Base64: length is not a multiple of four");
  return out;
}

}  // namespace ZyPlugin::Security::Base64

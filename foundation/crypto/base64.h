#pragma once
// Standard-alphabet Base64 with "=" padding and no line breaks.
#include <string>
#include <string_view>

#include "foundation/crypto/text_encoding.h"

namespace ZyPlugin::Security::Base64 {

std::string Encode(const Bytes& bytes);

// Throws FormatException for a character outside the alphabet, misplaced "=" or a length that is
// not a multiple of four. Spaces, tabs and line breaks are skipped (a text file may end in one).
Bytes Decode(std::string_view text);

}  // namespace ZyPlugin::Security::Base64

#include "foundation/resources/url_hash.h"

#include "foundation/util/text_decoding.h"

namespace ZyPlugin::Update {

int32_t UrlHash(std::string_view url) {
  // Unsigned arithmetic wraps as the 32-bit signed original does.
  uint32_t first = 5381, second = 5381;
  std::u16string units = Text::ToUtf16(url);
  for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
    first = (first * 33) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    second = (second * 33) ^ units[i + 1];
  }
  return static_cast<int32_t>(first + second * 1566083941u);
}

}  // namespace ZyPlugin::Update

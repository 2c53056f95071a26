#pragma once
// The hash that names a web resource's file in the URL cache: two accumulators over the text's
// UTF-16 code units, stable across runs and builds (cached files keep their names).
//   UrlHash("abc") == 1099313834; UrlHash("") == 371857150
#include <cstdint>
#include <string_view>

namespace ZyPlugin::Update {

int32_t UrlHash(std::string_view url);

}  // namespace ZyPlugin::Update

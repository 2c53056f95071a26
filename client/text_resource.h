#pragma once
// The text of a text resource ("P" is P.txt, P.json or P.bytes), or nothing when it is missing.
#include <optional>
#include <string>

namespace GameClient {

std::optional<std::string> LoadTextResource(const std::string& path);

}  // namespace GameClient

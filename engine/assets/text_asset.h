#pragma once
// TextAsset: the bytes of a text or binary resource, "P" being P.txt, P.json or P.bytes.
//   auto table = Resources::Load<TextAsset>("en/ZorvText");   // null when missing
//   Parse(table->text());
#include <string>

namespace Engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  // The file name without folder and extension.
  const std::string& name() const { return name_; }
  // The content as UTF-8 text, without a leading byte-order mark.
  std::string text() const;
  const std::string& bytes() const { return bytes_; }

 private:
  std::string name_;
  std::string bytes_;
};

}  // namespace Engine

#pragma once
// DataAsset: a resource of named text fields, "P" being P.asset.json, an object whose members
// are all strings ({"Key": "...", "IV": "..."}).
//   auto keys = Resources::Load<DataAsset>("AESKey");              // null when missing or malformed
//   if (const std::string* key = keys ? keys->Find("Key") : nullptr) Use(*key);
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class DataAsset {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  DataAsset(std::string name, Fields fields) : name_(std::move(name)), fields_(std::move(fields)) {}
  // Null, with an error log naming `source`, when `json` is not an object of string members.
  static std::shared_ptr<DataAsset> Parse(std::string_view json, std::string name, const std::string& source);

  const std::string& name() const { return name_; }
  // In file order.
  const Fields& fields() const { return fields_; }
  // Null when there is no such field.
  const std::string* Find(std::string_view field) const;

  // A build setting: the environment variable `env` when set and not empty, else the field of
  // `asset` (which may be null), else empty.
  static std::string Setting(const DataAsset* asset, std::string_view field, const std::string& env);
  // The same, read as a positive number of seconds: `fallback` when unset, and also, with an
  // error log starting with `logPrefix`, when set but no such number.
  static float SettingSeconds(const DataAsset* asset, std::string_view field, const std::string& env, float fallback,
                              std::string_view logPrefix);

 private:
  std::string name_;
  Fields fields_;
};

}  // namespace Engine

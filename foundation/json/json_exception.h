#pragma once
// Errors of the JSON model, reader and writer.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ZyPlugin::Data::Json {

enum class JType : int32_t;

class JsonException : public std::runtime_error {
 public:
  JsonException();
  explicit JsonException(const std::string& message);
  // Keeps the failure that caused this one reachable through std::rethrow_if_nested.
  JsonException(const std::string& message, std::exception_ptr inner);

  std::exception_ptr Inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

// A node asked for something its kind cannot answer.
class JInvalidTypeException : public JsonException {
 public:
  JInvalidTypeException(std::string_view accessor, JType type, std::string_view name);
  explicit JInvalidTypeException(const std::string& message);
};

class JIndexOutOfRangeException : public JsonException {
 public:
  JIndexOutOfRangeException(int index, int count, std::string_view name);
  explicit JIndexOutOfRangeException(const std::string& message);
};

}  // namespace ZyPlugin::Data::Json

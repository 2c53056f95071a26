/*
 * Builds the message texts for the JSON model's exceptions, so that what() alone tells which
 * accessor, token kind, index and node name were involved. The two specific types format these
 * details or take finished text, and both pass the result to the JsonException base.
 */
#include "foundation/json/json_exception.h"

#include "foundation/json/j_token.h"

namespace ZyPlugin::Data::Json {

JsonException::JsonException() : std::runtime_error("JSON error") {}

JsonException::JsonException(const std::string& message) : std::runtime_error(message) {}

JsonException::JsonException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)) {}

// AsObject called on an array stored under T gives: Try to do AsObject() on Array token!
// (name="T").
JInvalidTypeException::JInvalidTypeException(std::string_view accessor, JType type, std::string_view name)
    : JsonException("Try to do " + std::string(accessor) + "() on " + JTypeName(type) + " token! (name=\"" +
                    std::string(name) + "\")") {}

JInvalidTypeException::JInvalidTypeException(const std::string& message) : JsonException(message) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(int index, int count, std::string_view name)
    : JsonException("Index " + std::to_string(index) + " out of array range! (count=" + std::to_string(count) +
                    ",name=\"" + std::string(name) + "\")") {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const std::string& message) : JsonException(message) {}

}  // namespace ZyPlugin::Data::Json

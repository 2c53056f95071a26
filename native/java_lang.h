#pragma once
// The few library classes the bridge builds: boxed values, org.json.JSONArray and java.util.HashMap.
//   new java.lang.String(String)
//   new java.lang.Integer(String | int)      decimal text, as Integer.parseInt
//   new java.lang.Boolean(String | boolean)  true only for "true" in any case
//   new java.lang.Double(String)             as Double.parseDouble: a decimal comma is refused
//   new org.json.JSONArray(String)           JSON array text
//   new java.util.HashMap() / (int capacity), put(Object, Object) -> previous value or null
// Bad texts raise the Java exceptions (NumberFormatException, JSONException).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "native/object.h"

namespace Native {

// java.lang.String, Integer, Boolean or Double.
class Boxed : public Object {
 public:
  using Data = std::variant<std::string, std::int32_t, bool, double>;
  Boxed(ClassRef cls, Data data) : Object(std::move(cls)), data_(std::move(data)) {}
  const Data& data() const { return data_; }
  std::string ToString() const override;
  bool Equals(const Object& other) const override;

 private:
  Data data_;
};

class JsonArray : public Object {
 public:
  JsonArray(ClassRef cls, std::string compact, size_t length)
      : Object(std::move(cls)), text_(std::move(compact)), length_(length) {}
  // Compact JSON text of the array.
  std::string ToString() const override { return text_; }
  size_t Length() const { return length_; }

 private:
  std::string text_;
  size_t length_;
};

// Keeps insertion order, which Java leaves open, so records read in the order the caller put.
class HashMap : public Object {
 public:
  struct Entry {
    ObjectRef key;
    ObjectRef value;
  };
  HashMap(ClassRef cls, std::int32_t capacity) : Object(std::move(cls)), capacity_(capacity) {}
  const std::vector<Entry>& Entries() const { return entries_; }
  std::int32_t InitialCapacity() const { return capacity_; }
  // Java's put: replaces the value of an equal key and answers the previous one.
  ObjectRef Put(ObjectRef key, ObjectRef value);
  std::string ToString() const override;

 private:
  std::int32_t capacity_;
  std::vector<Entry> entries_;
};

// Java's Double.toString for the common cases: shortest round-trip digits, "75.0" for whole numbers.
std::string DoubleText(double d);

// The classes above, for the class table.
std::vector<std::shared_ptr<const Class>> CoreClasses();

}  // namespace Native

#pragma once
// The JSON document model of the system: every configuration, bridge message, backend reply
// and stored record is a tree of shared nodes (JToken::Ptr, JObject::Ptr, JArray::Ptr).
//
//   using namespace ZyPlugin::Data::Json;
//   JObject::Ptr root = JObject::Parse(R"({"user":{"id":7,"tags":["a","b"]}})");  // nullptr unless an object
//   int id = (*root)["user"]->Get("id")->AsInt();     // As...: the value, or JInvalidTypeException
//   auto nick = root->Get("user.nick")->GetString();   // Get...: std::optional / nullptr when absent
//   int level = root->Get("user.level")->OptInt(1);    // Opt...: the default (a missing key is a JNone)
//   std::string tag = root->Get("user.tags.1")->OptString();
//   if ((*root)["user"]->IsValid()) { ... }            // a missing key is never a null pointer
//
//   auto reply = JObject::New({{"code", 0}, {"msg", "ok"}});
//   reply->Set("data", JArray::New({1, 2.5, "three", nullptr}));
//   for (const auto& [key, value] : *reply) { ... }    // members in insertion order
//   reply->ToString();        // {"code":0,"msg":"ok","data":[1,2.5,"three",null]}
//   reply->ToFormatString();  // tabs and line feeds
//
// Decimals read as 32-bit floats when they fit (JFloat), integers as JInt or JLong. Parse
// raises JsonException on malformed text; OptParse gives a default instead. Nodes are used
// from the main thread only.
#include "foundation/json/j_array.h"
#include "foundation/json/j_collection.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"
#include "foundation/json/j_value.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_reader.h"
#include "foundation/json/json_writer.h"
#include "foundation/json/number_culture.h"

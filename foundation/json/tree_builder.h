#pragma once
// Builds the node tree from a reader, one value deep.
#include <vector>

#include "foundation/json/j_object.h"
#include "foundation/json/json_reader.h"

namespace ZyPlugin::Data::Json {

class TreeBuilder {
 public:
  // Outside text (backend replies, bridge messages) decides the depth and the tree is built
  // recursively, so the depth is bounded well inside the stack.
  static constexpr int kMaxDepth = 512;

  explicit TreeBuilder(JsonReader& reader);
  ~TreeBuilder();
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  // Advances the reader once and builds that value; nullptr when the text holds no token.
  JToken::Ptr Build() { return Next(1); }

 private:
  JToken::Ptr Next(int depth);
  JToken::Ptr Current(int depth);
  JToken::Ptr BuildObject(int depth);
  JToken::Ptr BuildArray(int depth);
  JName Intern(std::string_view key);

  // Children of the containers being built, so each container gets one allocation of its final
  // size. Kept per thread (a parse never starts inside another) so they do not grow anew each time.
  struct Scratch {
    std::vector<JToken::Ptr> items;
    std::vector<JObject::Member> members;
  };
  static Scratch& ThreadScratch();

  JsonReader& reader_;
  std::vector<JToken::Ptr>& items_;
  std::vector<JObject::Member>& members_;
};

}  // namespace ZyPlugin::Data::Json

// Template loading: the JSON is checked completely (types, fields, methods, paths, value kinds)
// before anything is instantiated, so a broken template fails at load with its location.
#include <functional>

#include "engine/core/registry.h"
#include "engine/core/template.h"

namespace Engine {
namespace {

using Json = nlohmann::json;
using Node = Template::Node;

// A null node means the name is not known yet, so only the pointer is given. For source
// "UI/Panel.template.json", path "P/Q" and pointer "/children/0/x" the text starts
// "UI/Panel.template.json: P/Q (/children/0/x): "; an empty pointer, the document root, prints as
// "/".
[[noreturn]] void Fail(const std::string& source, const Node* node, const std::string& pointer, const std::string& msg) {
  std::string where = node ? (node->path.empty() ? node->name : node->path) + " (" + (pointer.empty() ? "/" : pointer) + ")"
                           : "(" + (pointer.empty() ? "/" : pointer) + ")";
  throw TemplateError(source + ": " + where + ": " + msg);
}

// Works in two passes. ParseNode builds the node tree and rejects bad structure, unknown keys and
// unknown types; Check then validates the values. The caller must put every root into roots_
// before Check, because PathExists searches there.
class Parser : public ValidateContext {
 public:
  Parser(std::string source, bool scene) : source_(std::move(source)), scene_(scene) {}

  Node ParseNode(const Json& j, const std::string& pointer, const std::string& parentPath) {
    Node n;
    n.pointer = pointer;
    n.transform = Json::object();
    if (!j.is_object()) Fail(source_, nullptr, pointer, "an object node must be a JSON object");
    // The name is read ahead of the other keys because the messages and the children's paths below
    // need it, and the JSON library iterates keys in sorted order, which puts "active" and
    // "children" before "name".
    if (j.contains("name")) {
      if (!j["name"].is_string()) Fail(source_, nullptr, pointer + "/name", "\"name\" must be a string");
      n.name = j["name"].get<std::string>();
    }
    n.path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
    for (auto& [key, value] : j.items()) {
      std::string p = pointer + "/" + key;
      if (key == "name") continue;
      if (key == "active") {
        if (!value.is_boolean()) Fail(source_, &n, p, "\"active\" must be a boolean");
        n.active = value.get<bool>();
      } else if (key == "layer") {
        if (!value.is_number_integer()) Fail(source_, &n, p, "\"layer\" must be an integer");
        n.layer = value.get<int>();
      } else if (key == "transform" || key == "rect") {
        if (!value.is_object()) Fail(source_, &n, p, "\"" + key + "\" must be an object");
        if (key == "rect") {
          // Looked up by name because the rect type belongs to another layer; where nothing has
          // registered it, a template using "rect" fails here.
          n.transformType = Registry::Find("RectTransform");
          if (!n.transformType) Fail(source_, &n, p, "unknown component type \"RectTransform\"");
        }
        // The fields are only collected here. Their names are checked in Check, against whichever
        // transform type the node ended up with.
        for (auto& [k, v] : value.items()) n.transform[k] = v;
      } else if (key == "components") {
        if (!value.is_array()) Fail(source_, &n, p, "\"components\" must be an array");
        for (size_t i = 0; i < value.size(); ++i) n.components.push_back(ParseComponent(value[i], n, p + "/" + std::to_string(i)));
      } else if (key == "children") {
        if (!value.is_array()) Fail(source_, &n, p, "\"children\" must be an array");
        // Pointer and path grow side by side: the second child of root "P", named "Q", gets
        // pointer "/children/1" and path "P/Q".
        for (size_t i = 0; i < value.size(); ++i)
          n.children.push_back(ParseNode(value[i], p + "/" + std::to_string(i), n.path));
      } else {
        Fail(source_, &n, p, "unknown key \"" + key + "\"");
      }
    }
    return n;
  }

  Template::Component ParseComponent(const Json& j, const Node& n, const std::string& pointer) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
      Fail(source_, &n, pointer, "a component entry must be an object with a \"type\" name");
    std::string type = j["type"].get<std::string>();
    Template::Component c;
    c.pointer = pointer;
    c.type = Registry::Find(type);
    if (!c.type) Fail(source_, &n, pointer + "/type", "unknown component type \"" + type + "\"");
    if (c.type->isTransform) Fail(source_, &n, pointer + "/type", "a transform is given by \"transform\" or \"rect\", not as a component");
    // A type without a create function, such as the test's "Behaviour", is registered but cannot
    // be instantiated, so it is turned down before Builder could ask for it.
    if (!c.type->create) Fail(source_, &n, pointer + "/type", "component type \"" + type + "\" cannot be created (abstract)");
    for (auto& [k, v] : j.items()) {
      if (k == "type") continue;
      if (k == "enabled" && !v.is_boolean()) Fail(source_, &n, pointer + "/enabled", "\"enabled\" must be a boolean");
      // Rejecting unknown names here is what lets Check dereference FindField's result for
      // components without a null test.
      if (k != "enabled" && !c.type->FindField(k)) Fail(source_, &n, pointer + "/" + k, "unknown field \"" + k + "\" of \"" + type + "\"");
      c.fields[k] = v;
    }
    // An entry holding nothing but "type" never assigns a field and leaves this null, so it is
    // made an empty object for the code that reads it later.
    if (!c.fields.is_object()) c.fields = Json::object();
    return c;
  }

  // Second pass: every value against its field, now that every path can be checked.
  void Check(const Node& n) {
    const TypeInfo* tt = n.transformType ? n.transformType : Registry::Of<Transform>();
    std::string tp = n.pointer + "/" + (n.transformType ? "rect" : "transform");
    for (auto& [k, v] : n.transform.items()) {
      // Unlike component fields, transform fields have not been looked up before, so an unknown
      // name is caught here.
      const FieldInfo* f = tt->FindField(k);
      if (!f) Fail(source_, &n, tp + "/" + k, "unknown field \"" + k + "\" of \"" + tt->name + "\"");
      CheckValue(n, *f, *tt, v, tp + "/" + k);
    }
    for (const auto& c : n.components)
      for (auto& [k, v] : c.fields.items())
        if (k != "enabled") CheckValue(n, *c.type->FindField(k), *c.type, v, c.pointer + "/" + k);
    for (const auto& child : n.children) Check(child);
  }

  // Field validators call this through ValidateContext while Check runs, to test references inside
  // the template.
  bool PathExists(const std::string& path) const override { return Resolve(roots_, path, scene_) != nullptr; }

  // Splits the path at slashes, drops empty parts and ".", then walks down by name.
  // "./Content//Label" becomes Content, Label. In a plain template "." or "" leaves no parts and
  // yields the root, while in a scene the same paths yield null. It is static so that it also
  // serves finished templates, long after their parser is gone.
  static const Node* Resolve(const std::vector<Node>& roots, const std::string& path, bool scene) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound is inclusive so that an empty path or a trailing slash passes through once more
    // with an empty part, which is dropped.
    while (start <= path.size()) {
      size_t slash = path.find('/', start);
      std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      if (!part.empty() && part != ".") parts.push_back(part);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    const Node* cur = nullptr;
    size_t i = 0;
    // In a scene the first part picks the root, so the walk below starts at part 1; in a plain
    // template the root's name is not part of the path.
    if (scene) {
      if (parts.empty()) return nullptr;
      for (const Node& r : roots)
        if (r.name == parts[0]) {
          cur = &r;
          break;
        }
      i = 1;
    } else if (!roots.empty()) {
      cur = &roots.front();
    }
    // The first child with a matching name wins, so a later sibling of the same name cannot be
    // reached by path. A missing part sets cur to null, which ends the loop and is returned.
    for (; cur && i < parts.size(); ++i) {
      const Node* next = nullptr;
      for (const Node& c : cur->children)
        if (c.name == parts[i]) {
          next = &c;
          break;
        }
      cur = next;
    }
    return cur;
  }

  std::vector<Node> roots_;

 private:
  void CheckValue(const Node& n, const FieldInfo& f, const TypeInfo& t, const Json& v, const std::string& pointer) {
    // A validator reports success as an empty string; other text becomes the tail of the message,
    // as in: field "x" of "Cell": expected an integer.
    std::string err = f.validate(v, *this);
    if (!err.empty()) Fail(source_, &n, pointer, "field \"" + f.name + "\" of \"" + t.name + "\": " + err);
  }

  std::string source_;
  bool scene_;
};

}  // namespace

// Builder resolves through the same walk that validated the paths, so a reference accepted at load
// leads to the same node at instantiation.
const Template::Node* ResolveTemplatePath(const Template& t, const std::string& path) {
  return Parser::Resolve(t.roots(), path, t.isScene());
}

std::shared_ptr<Template> Template::Parse(const nlohmann::json& doc, std::string source) {
  // The parser gets a copy of source, since the original is moved into the template at the end.
  Parser p(source, false);
  p.roots_.push_back(p.ParseNode(doc, "", ""));
  p.Check(p.roots_.front());
  auto t = std::make_shared<Template>();
  t->source_ = std::move(source);
  t->roots_ = std::move(p.roots_);
  return t;
}

std::shared_ptr<Template> Template::ParseScene(const nlohmann::json& doc, std::string source) {
  Parser p(source, true);
  if (!doc.is_object()) throw TemplateError(source + ": a scene is a JSON object {\"objects\": [...]}");
  for (auto& [k, v] : doc.items())
    if (k != "objects") throw TemplateError(source + ": (/" + k + "): unknown key \"" + k + "\"");
  // With the key missing the scene is simply empty. The conditional yields a temporary, which the
  // const reference keeps alive to the end of the function.
  const Json& objects = doc.contains("objects") ? doc["objects"] : Json::array();
  if (!objects.is_array()) throw TemplateError(source + ": (/objects): \"objects\" must be an array");
  for (size_t i = 0; i < objects.size(); ++i) p.roots_.push_back(p.ParseNode(objects[i], "/objects/" + std::to_string(i), ""));
  // Checking waits until all roots are parsed, so an object may refer to a root that comes after
  // its own.
  for (const Node& r : p.roots_) p.Check(r);
  auto t = std::make_shared<Template>();
  t->source_ = std::move(source);
  t->roots_ = std::move(p.roots_);
  t->scene_ = true;
  return t;
}

const std::string& Template::name() const {
  // The result is a reference, so an empty scene needs a string that outlives the call.
  static const std::string none;
  return roots_.empty() ? none : roots_.front().name;
}

}  // namespace Engine

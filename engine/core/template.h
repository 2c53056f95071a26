#pragma once
// Templates: object trees described in JSON ("<path>.template.json" under the resource roots,
// loaded and cached by engine/assets: Resources::Load<Template>("UI/Panel")).
//
//   {
//     "name": "Panel",                      object name (default "GameObject")
//     "active": true,                       own active flag (default true)
//     "layer": 5,                           (default 0)
//     "transform": {"localPosition": [0, 0, 0], "localEulerAngles": [0, 0, 90], "localScale": [1, 1, 1]},
//     "rect": {"anchorMin": [0, 0], ...},   instead of "transform": the object gets a RectTransform
//                                           (the UI layer's registered "RectTransform") with these fields
//     "components": [
//       {"type": "Image", "enabled": true, "sprite": "Sprites/gezi", "color": [1, 1, 1, 1]},
//       {"type": "Button", "onClick": [{"target": ".", "type": "Dialog", "method": "OnOk"}]},
//       {"type": "Cell", "label": "Content/Label", "face": null}
//     ],
//     "children": [ { ...the same form... } ]
//   }
//
// Component entries: "type" (a registered name) and "enabled" (behaviours) are reserved; every
// other key is a registered field of that type (see registry.h for value forms). References to
// objects or components inside the template are paths of object names from the root: "." is the
// root, "Content/Label" its child Content's child Label. Resources are paths like "Sprites/gezi".
// A scene file ("<name>.scene.json") is {"objects": [node, ...]}: several roots, and paths start
// with a root's name.
//
// Loading checks every type, field, method and path; a fault is a TemplateError naming the file
// and the place inside it, e.g.
//   UI/Panel.template.json: Panel/Content (/children/0/components/1): unknown field "colr" of "Image"
// Instantiating builds the whole tree, sets every field (in the order the type registered its
// fields, bases first), resolves references, then runs Awake and OnEnable on the active objects,
// parents first.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class GameObject;
class Transform;
struct TypeInfo;

class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Template {
 public:
  // `source` names the file in errors and logs ("UI/Panel.template.json"). Throws TemplateError.
  static std::shared_ptr<Template> Parse(const nlohmann::json& doc, std::string source);
  static std::shared_ptr<Template> ParseScene(const nlohmann::json& doc, std::string source);

  const std::string& source() const { return source_; }
  // The root's name (the first root of a scene).
  const std::string& name() const;
  size_t rootCount() const { return roots_.size(); }

  // Every root, in order, each as Object::Instantiate would build it.
  std::vector<GameObject*> InstantiateAll(Transform* parent = nullptr) const;

  struct Component {
    const TypeInfo* type = nullptr;
    nlohmann::json fields;  // the entry without "type"
    std::string pointer;    // JSON pointer of the entry, for errors
  };
  struct Node {
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    const TypeInfo* transformType = nullptr;  // null: the plain Transform
    nlohmann::json transform;                 // fields of the transform
    std::vector<Component> components;
    std::vector<Node> children;
    std::string path;     // names from the root, for errors
    std::string pointer;  // JSON pointer of the node
  };
  const std::vector<Node>& roots() const { return roots_; }
  bool isScene() const { return scene_; }

 private:
  std::string source_;
  std::vector<Node> roots_;
  bool scene_ = false;
};

}  // namespace Engine

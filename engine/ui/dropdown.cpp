/*
 * Opens a choice list by cloning the template, laying out one toggle per option in the clone and
 * putting a clear button behind it. A left click leads to Show, which calls FillList and
 * MakeBlocker; a chosen toggle or a click on the blocker leads to Hide. list_ and blocker_ hold
 * the open popup, and a live list_ is what marks it as open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

constexpr int kListSortingOrder = 30000;

// The path of names from `ancestor` down to `t` ("" for itself), or nothing when `t` is not below it.
std::optional<std::string> PathBelow(const Transform* ancestor, const Transform* t) {
  std::string path;
  // Climbs from `t`, putting each name in front: a Label inside Row gives "Label", then
  // "Row/Label". Running out of parents leaves `t` null, which the next line tells apart from
  // arriving.
  for (; t && t != ancestor; t = t->parent()) path = path.empty() ? t->name() : t->name() + "/" + path;
  if (t != ancestor) return std::nullopt;
  return path;
}

// Null when there is no path, no such child or no such component, so callers test the result.
template <class T>
T* Counterpart(Transform* copy, const std::optional<std::string>& path) {
  if (!path) return nullptr;
  Transform* t = copy->Find(*path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// An empty string means valid; the first bad key or value ends the check.
std::string FieldCodec<DropdownOption>::Validate(const Json& j, const ValidateContext& ctx) {
  if (!j.is_object()) return Detail::KindError("an object", j);
  for (auto& [k, v] : j.items()) {
    std::string e = k == "text"    ? FieldCodec<std::string>::Validate(v, ctx)
                    : k == "image" ? FieldCodec<std::shared_ptr<Sprite>>::Validate(v, ctx)
                                   : "unknown key \"" + k + "\"";
    if (!e.empty()) return e;
  }
  return "";
}

void FieldCodec<DropdownOption>::Read(const Json& j, DropdownOption& v, BuildContext& ctx) {
  if (j.contains("text")) v.text = j["text"].get<std::string>();
  if (j.contains("image")) FieldCodec<std::shared_ptr<Sprite>>::Read(j["image"], v.image, ctx);
}

ENGINE_REGISTER(Dropdown, "Dropdown", Selectable) {
  t.Field("template", &Dropdown::templateRect);
  t.Field("captionText", &Dropdown::captionText);
  t.Field("captionImage", &Dropdown::captionImage);
  t.Field("itemText", &Dropdown::itemText);
  t.Field("itemImage", &Dropdown::itemImage);
  t.Field("options", &Dropdown::options);
  // Goes through the clamp in Set, so the options must be there first: against an empty list any
  // value becomes 0.
  t.Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify);
  t.Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::Set(int v, bool notify) {
  int n = static_cast<int>(options.size());
  // std::clamp needs low <= high, so an empty list is handled apart. With three options, 7 becomes
  // 2 and -1 becomes 0.
  v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // `options` is public and may shrink without value_ following, so a stale index shows an empty
  // caption.
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->text = o ? o->text : "";
  if (Image* img = captionImage.get()) {
    img->sprite = o ? o->image : nullptr;
    img->SetEnabled(img->sprite != nullptr);
  }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Show() {
  if (!isActiveAndEnabled() || !IsInteractable() || list_) return;
  RectTransform* tpl = templateRect.get();
  // FillList uses this Toggle without a test, so a template lacking one must stop here.
  if (!tpl || !tpl->gameObject()->GetComponentInChildren<Toggle>(true)) {
    Debug::LogError("Dropdown " + name() + ": the template is missing or holds no Toggle item");
    return;
  }
  GameObject* list = Object::Instantiate(tpl->gameObject(), tpl->parent(), false);
  list->SetName("Dropdown List");
  auto* canvas = list->GetOrAddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kListSortingOrder;
  list->GetOrAddComponent<GraphicRaycaster>();
  list->SetActive(true);
  list_ = list;
  FillList(list);
  // With no canvas above the dropdown the list opens without a blocker, and a click beside it does
  // not close it.
  Canvas* own = GetComponentInParent<Canvas>();
  if (own) blocker_ = MakeBlocker(own->rootCanvas());
}

void Dropdown::FillList(GameObject* list) {
  Toggle* original = templateRect->gameObject()->GetComponentInChildren<Toggle>(true);
  Toggle* item = list->GetComponentInChildren<Toggle>(true);
  // itemText and itemImage point into the template, so their paths are taken there and followed
  // again in each copy.
  auto textPath = itemText ? PathBelow(original->transform(), itemText->transform()) : std::nullopt;
  auto imagePath = itemImage ? PathBelow(original->transform(), itemImage->transform()) : std::nullopt;
  auto* itemRect = dynamic_cast<RectTransform*>(item->transform());
  float height = itemRect ? itemRect->rect().height : 0;
  Vector2 start = itemRect ? itemRect->anchoredPosition() : Vector2();
  Ref<Dropdown> self(this);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    GameObject* go = Object::Instantiate(item->gameObject(), item->transform()->parent(), false);
    go->SetName("Item " + std::to_string(i) + ": " + options[i].text);
    go->SetActive(true);
    // Items go down from the template item's place: at height 40, item 2 sits 80 lower.
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) rt->SetAnchoredPosition(start - Vector2(0, i * height));
    if (Text* label = Counterpart<Text>(go->transform(), textPath)) label->text = options[i].text;
    if (Image* img = Counterpart<Image>(go->transform(), imagePath)) {
      img->sprite = options[i].image;
      img->SetEnabled(img->sprite != nullptr);
    }
    Toggle* toggle = go->GetComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(i == value_);
    // The new state is ignored, so picking the current option closes the list too; Set then sees
    // the same value and raises nothing.
    toggle->onValueChanged.AddListener([self, i](bool) {
      if (!self) return;
      // Closing comes first, so onValueChanged listeners find the list gone and may call Show
      // again.
      self->Hide();
      self->SetValue(i);
    });
  }
  item->gameObject()->SetActive(false);
  if (auto* content = itemRect ? dynamic_cast<RectTransform*>(itemRect->parent()) : nullptr)
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height * options.size());
}

GameObject* Dropdown::MakeBlocker(Canvas* root) {
  GameObject* b = GameObject::Create("Blocker");
  auto* rt = b->AddComponent<RectTransform>();
  rt->SetParent(root->transform(), false);
  // Anchors on opposite corners with zero offsets stretch the blocker over the whole root canvas.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  auto* canvas = b->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kListSortingOrder - 1;
  b->AddComponent<GraphicRaycaster>();
  // Draws nothing visible but gives the raycaster a graphic to hit.
  b->AddComponent<Image>()->color = Color::clear();
  Ref<Dropdown> self(this);
  b->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  return b;
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) Object::Destroy(l);
  if (GameObject* b = blocker_.get()) Object::Destroy(b);
  // Cleared at once, so IsExpanded is false and Show can open a new list straight after.
  list_ = nullptr;
  blocker_ = nullptr;
}

}  // namespace Engine

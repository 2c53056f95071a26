/*
 * Plays scripted input against the dropdown, toggle, input field and button and checks both the
 * events they raise and what they show. InputScript queues input at frame numbers, and world.Step
 * plays the frames, so the step count before an assertion decides which input it has seen. Event
 * logs are compared whole, so an extra, missing or reordered event fails the test. Some controls
 * are built in code, others come from JSON templates, which also exercises references and bindings
 * by name.
 */
#include "engine/ui/ui_test_support.h"

namespace Engine {
namespace {

class WidgetsTest : public UITest {};

TEST_F(WidgetsTest, DropdownRaisesOnlyOnAChange) {
  GameObject* go = Box("Language", root(), {0, 0}, {300, 60});
  auto* dropdown = go->AddComponent<Dropdown>();
  auto* caption = Box("Label", go->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
  dropdown->captionText = caption;
  dropdown->AddOptions({"中文", "English", "Français"});
  std::vector<int> raised;
  dropdown->onValueChanged.AddListener([&raised](int v) { raised.push_back(v); });
  // Raises 2. The two calls after it set the value the dropdown already has, so they add nothing
  // to the log.
  dropdown->SetValue(2);
  dropdown->SetValue(2);
  dropdown->SetValue(dropdown->value());
  dropdown->SetValue(99);  // clamped to 2: no change
  // Moves the value from 2 to 0 silently, so the SetValue(1) that follows is a real change and
  // raises 1.
  dropdown->SetValueWithoutNotify(0);
  dropdown->SetValue(1);
  EXPECT_EQ(raised, (std::vector<int>{2, 1}));
  // The caption follows the value: index 1 is the second option.
  EXPECT_EQ(caption->text, "English");
}

// Builds the dropdown from a template, then opens it twice: once to choose the third option, once
// to close it without choosing.
TEST_F(WidgetsTest, DropdownListChoosesAnOption) {
  auto tpl = Template::Parse(Json::parse(R"({
    "name": "Language",
    "rect": {"sizeDelta": [300, 60]},
    "components": [
      {"type": "Image"},
      {"type": "Dropdown", "template": "Template", "captionText": "Label",
       "itemText": "Template/Content/Item/ItemLabel", "value": 1,
       "options": [{"text": "zh"}, {"text": "en"}, {"text": "fr"}]}
    ],
    "children": [
      {"name": "Label", "rect": {"sizeDelta": [300, 60]}, "components": [{"type": "Text"}]},
      {"name": "Template", "active": false,
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 200]},
       "components": [{"type": "Image"}],
       "children": [{"name": "Content",
                     "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 40]},
                     "children": [{"name": "Item",
                                   "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 40]},
                                   "components": [{"type": "Image"}, {"type": "Toggle"}],
                                   "children": [{"name": "ItemLabel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                                 "components": [{"type": "Text"}]}]}]}]}
    ]
  })"), "Test/Language.template.json");
  GameObject* go = Object::Instantiate(*tpl, root());
  auto* dropdown = go->GetComponent<Dropdown>();
  EXPECT_EQ(dropdown->value(), 1);
  // The caption shows option 1 straight after instantiation, before any step or event.
  EXPECT_EQ(go->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text, "en");
  std::vector<int> raised;
  dropdown->onValueChanged.AddListener([&raised](int v) { raised.push_back(v); });

  // Open; the third item sits two item heights (80) below the list's top at the dropdown's bottom.
  InputScript().Tap(0, Centre(go)).Tap(3, Centre(go) - Vector2(0, 30 + 100)).Play();
  // Plays only the opening tap, as the second is queued for frame 3. That one lands 130 below the
  // dropdown's centre: 30 to its bottom edge, 80 past two items, and 20 to the middle of the
  // third.
  world.Step(2);
  ASSERT_TRUE(dropdown->IsExpanded());
  Transform* content = go->transform()->Find("Dropdown List/Content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->childCount(), 4);  // the hidden item and three copies
  world.Step(3);
  EXPECT_FALSE(dropdown->IsExpanded());
  // Choosing index 2 closes the list and raises once, as the value was 1.
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(raised, std::vector<int>{2});

  // The dropdown is centred on a 720 wide canvas and 300 wide, so it and its list span x from 210
  // to 510; a tap at x 20 misses both.
  InputScript().Tap(0, Centre(go)).Tap(3, {20, 20}).Play();  // open, then tap beside the list
  world.Step(5);
  EXPECT_FALSE(dropdown->IsExpanded());
  // Still the single entry from before: closing without a choice raises nothing.
  EXPECT_EQ(raised, std::vector<int>{2});
}

// Covers the group's start, a switch by tapping, and the refusal to turn the last toggle off until
// allowSwitchOff permits it.
TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  GameObject* holder = Box("Tabs", root(), {0, 0}, {300, 100});
  auto* group = holder->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  Log changes;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = Box("Tab" + std::to_string(i), holder->transform(), {-100.0f + 100 * i, 0}, {80, 80});
    auto* t = go->AddComponent<Toggle>();
    t->SetGroup(group);
    // i is captured by value because the loop variable is gone when the listener runs. The
    // listeners are added before the first step, so the group's own start is logged as "0 on".
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(t);
  }
  world.Step();  // the group starts with the first on
  EXPECT_TRUE(toggles[0]->isOn());
  // The second tap asks toggle 2 to go off. Toggle::Set finds no other toggle on and puts it back,
  // so no event is raised.
  InputScript().Tap(0, Centre(toggles[2])).Tap(2, Centre(toggles[2])).Play();
  world.Step(4);
  // "0 off" comes before "2 on" because Set lets the group turn the others off before it raises
  // its own event.
  EXPECT_EQ(changes, (Log{"0 on", "0 off", "2 on"}));  // tapping the on toggle again changes nothing
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff = true;
  toggles[2]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, ToggleShowsItsCheckmark) {
  GameObject* go = Box("Switch", root(), {0, 0}, {80, 80});
  auto* check = Box("Check", go->transform(), {0, 0}, {60, 60})->GetComponent<Image>();
  auto* toggle = go->AddComponent<Toggle>();
  // Assigning the graphic does not refresh it; the next Set applies the alpha.
  toggle->graphic = check;
  toggle->SetIsOn(true);
  EXPECT_EQ(check->tint().a, 1);
  // The silent setter skips the event but still updates the checkmark.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(check->tint().a, 0);
}

// An input field with its text and placeholder as children, recording changes and finished edits
// in two separate logs.
class InputFieldTest : public UITest {
 protected:
  InputFieldTest() {
    GameObject* go = Box("Field", root(), {0, 0}, {300, 60});
    field = go->AddComponent<InputField>();
    label = Box("Text", go->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
    field->textComponent = label;
    placeholder = Box("Placeholder", go->transform(), {0, 0}, {300, 60})->AddComponent<Text>();
    field->placeholder = placeholder;
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
  }
  InputField* field;
  Text* label;
  Text* placeholder;
  Log changes, ended;
};

TEST_F(InputFieldTest, TypingWithLimitBackspaceAndReturn) {
  // The limit counts UTF-16 units. After "ab", the c and é bring the text to 4, so the emoji is
  // refused; Backspace then makes room for "d".
  field->SetCharacterLimit(4);
  InputScript script;
  script.Tap(0, Centre(field)).Type(2, "ab").Type(3, "cé😀").Key(4, KeyCode::Backspace).Type(5, "d").Key(6, KeyCode::Return);
  script.Play();
  world.Step(1);
  // The first frame only presses the pointer; focus arrives with the next one.
  EXPECT_FALSE(field->isFocused());
  world.Step(1);
  EXPECT_TRUE(field->isFocused());
  // Focus alone does not hide the placeholder: the text is still empty here.
  EXPECT_TRUE(placeholder->enabled());
  world.Step(6);
  // "😀" takes two UTF-16 units: only "cé" fit.
  EXPECT_EQ(changes, (Log{"a", "ab", "abc", "abcé", "abc", "abcd"}));
  EXPECT_EQ(ended, Log{"abcd"});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(label->text, "abcd");
  EXPECT_FALSE(placeholder->enabled());
}

// Checks that a password is masked in the label only, and that Escape rolls the typing back.
TEST_F(InputFieldTest, PasswordEscapeAndSetText) {
  field->contentType = InputField::ContentType::Password;
  field->SetText("pw");
  EXPECT_EQ(label->text, "**");
  InputScript().Tap(0, Centre(field)).Type(2, "ü1").Key(3, KeyCode::Escape).Play();
  // Plays frames 0 to 2: the tap and the typing, but not yet the Escape queued for frame 3.
  world.Step(3);
  // One star per character, not per byte: "pwü1" is four characters, though ü takes two bytes in
  // UTF-8.
  EXPECT_EQ(label->text, "****");
  world.Step(2);
  EXPECT_EQ(field->text(), "pw");  // Escape restores the text editing began with
  EXPECT_EQ(ended, Log{"pw"});
  // Neither this silent change nor the new limit may add to the log compared below, whose last
  // "pw" comes from the Escape.
  field->SetTextWithoutNotify("x");
  field->SetCharacterLimit(0);
  EXPECT_EQ(changes, (Log{"pw", "pwü", "pwü1", "pw"}));
}

// Follows one button through pressed, selected and disabled, reading both its state and the tint
// it gives its image.
TEST_F(WidgetsTest, ButtonStatesFollowPointerAndCanvasGroup) {
  GameObject* go = Box("Ok", root(), {0, 0}, {200, 80});
  auto* button = go->AddComponent<Button>();
  auto* img = go->GetComponent<Image>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  InputScript().Tap(0, Centre(go), 2).Play();
  // One step plays the press alone, so the pointer is still down when the state is read; the next
  // three bring the release and the click.
  world.Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(img->tint(), button->colors.pressedColor);
  world.Step(3);
  EXPECT_EQ(clicks, 1);
  // The button stays selected after the pointer has let go.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);

  auto* group = go->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The disabled tint is checked after a step, with no pointer event needed to bring it on.
  world.Step();
  EXPECT_EQ(img->tint(), button->colors.disabledColor);
  InputScript().Tap(0, Centre(go)).Play();
  world.Step(2);
  EXPECT_EQ(clicks, 1);
}

// Test receiver of template bindings.
class Dialog : public Behaviour {
 public:
  Log calls;
  void OnOk() { calls.push_back("ok"); }
  void OnSound(bool on) { calls.push_back(on ? "sound on" : "sound off"); }
};

// Registration lets a template name this type and its methods as strings; a handler that is not
// listed here cannot be bound that way.
ENGINE_REGISTER(Dialog, "TestDialog", Behaviour) {
  t.Method("OnOk", &Dialog::OnOk);
  t.Method("OnSound", &Dialog::OnSound);
}

// Paths in the template are read from its root: "." in the button's binding is the dialog, not the
// button, and "Sound" is the dialog's child.
TEST_F(WidgetsTest, TemplateBindsControlsToMethodsByName) {
  auto tpl = Template::Parse(Json::parse(R"({
    "name": "Dialog",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 3}, {"type": "GraphicRaycaster"},
                   {"type": "CanvasGroup", "alpha": 0.5}, {"type": "TestDialog"}],
    "children": [
      {"name": "Ok", "rect": {"anchoredPosition": [0, -100], "sizeDelta": [200, 80]},
       "components": [{"type": "Image", "color": [1, 0, 0, 1]},
                      {"type": "Button", "onClick": [{"target": ".", "type": "TestDialog", "method": "OnOk"}]}]},
      {"name": "Sound", "rect": {"anchoredPosition": [0, 100], "sizeDelta": [80, 80]},
       "components": [{"type": "Image"},
                      {"type": "Toggle", "isOn": true, "graphic": "Sound",
                       "onValueChanged": [{"target": ".", "type": "TestDialog", "method": "OnSound"}]}]}
    ]
  })"), "Test/Dialog.template.json");
  GameObject* go = Object::Instantiate(*tpl, root());
  auto* dialog = go->GetComponent<Dialog>();
  Transform* ok = go->transform()->Find("Ok");
  Transform* sound = go->transform()->Find("Sound");
  // The template sets isOn through SetIsOnWithoutNotify, so the bound OnSound has not run and
  // "sound on" is missing from the calls below.
  EXPECT_TRUE(sound->gameObject()->GetComponent<Toggle>()->isOn());
  InputScript().Tap(0, Centre(ok)).Tap(2, Centre(sound)).Play();
  world.Step(4);
  EXPECT_EQ(dialog->calls, (Log{"ok", "sound off"}));

  auto batches = CollectCanvasBatches();
  // The dialog's canvas overrides sorting, so it gets a batch of its own, and with order 3 it
  // follows the root canvas at 0.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[1].canvas, go->GetComponent<Canvas>());
  ASSERT_EQ(batches[1].items.size(), 2u);
  // The image's alpha of 1 is multiplied by the CanvasGroup's 0.5.
  EXPECT_EQ(batches[1].items[0].color(), Color(1, 0, 0, 0.5f));
}

}  // namespace
}  // namespace Engine

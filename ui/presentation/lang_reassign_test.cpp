/*
 * Checks the components that load fonts and sprites by language, together with Atlas, UIFontDirty,
 * UIChangText and PathUtil. The fixture points the resource roots at a small two-language data set
 * and starts in English; Make then builds objects from JSON, so components wake the way they do
 * from a template. The language, the font hook and the UIFontDirty instance are static state, so
 * tests set or clear what they depend on.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/template.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "engine/ui/ui.h"
#include "foundation/localization/localization.h"
#include "foundation/util/test_temp_dir.h"
#include "ui/presentation/atlas.h"
#include "ui/presentation/lang_reassign.h"
#include "ui/presentation/path_util.h"
#include "ui/presentation/ui_font_dirty.h"

namespace {

using Engine::GameObject;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::Localization;
using ZyPlugin::UI::ImageSpriteReassign;
using ZyPlugin::UI::PathUtil;
using ZyPlugin::UI::TextFontReassign;

// The two-language test atlases: "TextTexture" (en 40 x 20, de 64 x 20 pictures of "start") and
// "Icons" (also per language, with a repeated name and a null sprite).
class LangAssetsTest : public ::testing::Test {
 protected:
  // The language test data comes before the real resources, which still supply what it lacks. The
  // language is set here because an earlier test may have left another one behind.
  LangAssetsTest() {
    Engine::Paths::SetPersistentDataPath(data_.path());
    Engine::Resources::SetRoots({std::string(ZY_SOURCE_DIR) + "/ui/presentation/testdata/lang",
                                 std::string(ZY_SOURCE_DIR) + "/resources"});
    Localization::SetLanguage(LanguageEnum::en);
  }
  // The hook is static and may capture a test's locals by reference, so it must not outlive the
  // test.
  ~LangAssetsTest() override { TextFontReassign::onFontReq = nullptr; }

  // `components` is the inside of a JSON array: one or more objects separated by commas.
  // Instantiating runs their Awake, so sprites and fonts are already assigned when Make returns.
  GameObject* Make(const std::string& components) {
    auto doc = nlohmann::json::parse(R"({"name": "W", "rect": {}, "components": [)" + components + "]}");
    return Engine::Object::Instantiate(Engine::Template::Parse(doc, "W.template.json"));
  }
  // Gives the text "null" for a missing sprite, so the tests can compare plain strings.
  static std::string NameOf(const Engine::Image* img) { return img->sprite ? img->sprite->name() : "null"; }

  Engine::TestWorld world_;
  ZyPlugin::Testing::TempDir data_;
};

// Two images load from per-language atlases, but only the "TextTexture" one subscribes to the
// language event. The sprite names carry the language, and autoResize makes the sprite's size
// visible in sizeDelta.
TEST_F(LangAssetsTest, TextTextureImagesFollowTheLanguageOtherAtlasesKeepTheirFirstSprite) {
  auto* words = Make(R"({"type": "Image"}, {"type": "ImageSpriteReassign", "atlasPath": "TextTexture",
                         "spriteName": "start", "autoResize": true})");
  auto* icon = Make(R"({"type": "Image"}, {"type": "ImageSpriteReassign", "atlasPath": "Icons", "spriteName": "sky"})");
  auto* wordsImg = words->GetComponent<Engine::Image>();
  auto* iconImg = icon->GetComponent<Engine::Image>();
  EXPECT_EQ(NameOf(wordsImg), "en_start");
  EXPECT_EQ(words->GetComponent<Engine::RectTransform>()->sizeDelta(), Engine::Vector2(40, 20));
  // Repeated names: the first sprite wins; the null entry was logged by its name.
  EXPECT_EQ(NameOf(iconImg), "star");
  EXPECT_TRUE(world_.log().Contains(Engine::LogLevel::Error, "null sprite for gone"));

  Localization::SetLanguage(LanguageEnum::de);
  // The test raises the event itself after setting the language; the words image reloads inside
  // this call, so no step is needed before the checks.
  Localization::OnLanguageChanged.Invoke();
  EXPECT_EQ(NameOf(wordsImg), "de_start");
  // The width goes from 40 to 64 because ReAssign applies the native size again after each reload.
  EXPECT_EQ(words->GetComponent<Engine::RectTransform>()->sizeDelta(), Engine::Vector2(64, 20));
  EXPECT_EQ(NameOf(iconImg), "star");

  // A language without its own atlas falls back to English; a destroyed image stops listening.
  Localization::SetLanguage(LanguageEnum::fr);
  Localization::OnLanguageChanged.Invoke();
  EXPECT_EQ(NameOf(wordsImg), "en_start");
  Engine::Object::Destroy(words);
  // Destruction takes effect in the step, and only then is the listener gone.
  world_.Step();
  // Zero also shows that the icon, which is still alive, never subscribed.
  EXPECT_EQ(Localization::OnLanguageChanged.Count(), 0u);
}

// Runs through the ways a sprite lookup can end. A failed one must leave the image without a
// sprite, not with an old or substitute one.
TEST_F(LangAssetsTest, SpritesByPathUnknownNamesAndMissingWidgets) {
  struct Case {
    const char* fields;
    const char* sprite;
  };
  for (Case c : {Case{R"("spriteName": "Icons/moon")", "moon"},            // no atlas: a resource path
                 Case{R"("spriteName": "Icons/none")", "null"},            // nothing provides it
                 Case{R"("atlasPath": "Icons", "spriteName": "x")", "null"},  // not in the atlas
                 Case{R"("atlasPath": "Nowhere", "spriteName": "sky")", "null"}}) {
    auto* go = Make(R"({"type": "Image"}, {"type": "ImageSpriteReassign", )" + std::string(c.fields) + "}");
    EXPECT_EQ(NameOf(go->GetComponent<Engine::Image>()), c.sprite) << c.fields;
  }
  // Without an image or a text nothing happens.
  world_.log().Clear();
  // The object has neither an Image nor a Text, so both ReAssign calls return before they load
  // anything. The log was cleared first so that errors from the cases above do not count.
  Make(R"({"type": "ImageSpriteReassign", "spriteName": "Icons/moon"}, {"type": "TextFontReassign", "fontPath": "Fonts/Other"})");
  EXPECT_EQ(world_.log().Count(Engine::LogLevel::Error), 0u);
}

// Uses Atlas directly, without a component, to check its name lookup and its parser.
TEST_F(LangAssetsTest, AtlasMapRules) {
  auto star = Engine::ResourceLoaders::Load<Engine::Sprite>("Icons/star");
  Atlas absent;  // no Sprites: nothing to find, nothing logged
  EXPECT_EQ(absent.GetSprite("sky"), nullptr);
  Atlas lazy;
  // Sprites and SpriteNames are matched by position, so the sprite is found under the listed name
  // "sky" and not under its own.
  lazy.Sprites.emplace({star});
  lazy.SpriteNames = {"sky"};
  EXPECT_EQ(lazy.GetSprite("sky"), star);  // the map is built on first use
  // Valid JSON of the wrong shape: an array gives a null atlas and an error that names the file.
  EXPECT_EQ(Atlas::Parse(R"(["not", "an", "atlas"])", "bad.atlas.json"), nullptr);
  EXPECT_TRUE(world_.log().Contains(Engine::LogLevel::Error, "bad.atlas.json"));
}

// Covers the three sources of a font: the loader, the onFontReq hook, and neither, which leaves
// the text without a font.
TEST_F(LangAssetsTest, FontsComeFromTheLanguageFolderOrFromOnFontReq) {
  auto* label = Make(R"({"type": "Text"}, {"type": "TextFontReassign", "fontPath": "Fonts/FZCYJT"})");
  ASSERT_TRUE(label->GetComponent<Engine::Text>()->font);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->font->name(), "Fonts/FZCYJT");

  std::vector<std::string> asked;
  auto own = std::make_shared<Engine::Font>("Own", std::vector<Engine::FontFace>{});
  TextFontReassign::onFontReq = [&](const std::string& path) {
    asked.push_back(path);
    return own;
  };
  // The text named by the field, not the one on the object.
  auto* other = Make(R"({"type": "Text"})");
  auto* holder = Engine::GameObject::Create("Holder");
  // Awake waits until the object is active. Building it inactive lets fontPath and text be set
  // first, so the single ReAssign run by SetActive(true) already sees them.
  holder->SetActive(false);
  auto* r = holder->AddComponent<TextFontReassign>();
  r->fontPath = "Fonts/Missing";
  r->text = other->GetComponent<Engine::Text>();
  holder->SetActive(true);
  EXPECT_EQ(other->GetComponent<Engine::Text>()->font, own);
  // Exactly one request, with the path unchanged: the hook replaces the loader and gets the raw
  // fontPath.
  EXPECT_EQ(asked, std::vector<std::string>{"Fonts/Missing"});

  TextFontReassign::onFontReq = nullptr;
  // With the hook cleared the loader is asked and finds nothing, so the font set before is
  // overwritten with null.
  r->ReAssign();  // no folder provides it: no font, no log
  EXPECT_EQ(other->GetComponent<Engine::Text>()->font, nullptr);
  EXPECT_EQ(world_.log().Count(Engine::LogLevel::Error), 0u);
}

// Follows one UIFontDirty instance through its life: a second one gives way, reports are gathered
// until the next step, and the place is free again after destruction.
TEST_F(LangAssetsTest, UIFontDirtyIsOnePerRunAndKeepsOneNodePerFont) {
  Engine::Ref<GameObject> first = Engine::GameObject::Create("FontDirty");
  auto* dirty = first->AddComponent<UIFontDirty>();
  Engine::Ref<GameObject> second = Engine::GameObject::Create("FontDirty2");
  second->AddComponent<UIFontDirty>();
  world_.Step();
  EXPECT_TRUE(first);
  // The whole GameObject of the second instance is gone, not just its component, and the first
  // keeps m_Instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(UIFontDirty::m_Instance.get(), dirty);
  EXPECT_FALSE(dirty->m_RebuildForFont);  // the UI layer has none: inert

  auto a = std::make_shared<Engine::Font>("A", std::vector<Engine::FontFace>{});
  auto b = std::make_shared<Engine::Font>("B", std::vector<Engine::FontFace>{});
  std::vector<std::string> rebuilt;
  // Records font names and not pointers, so the recorder does not keep a font alive.
  dirty->m_RebuildForFont = [&](const std::shared_ptr<Engine::Font>& f) { rebuilt.push_back(f->name()); };
  // Three reports for two fonts: the second one for A reuses its node, so the list holds 2
  // entries.
  dirty->OnFontTextureRebuilt(a);
  dirty->OnFontTextureRebuilt(b);
  dirty->OnFontTextureRebuilt(a);
  ASSERT_EQ(dirty->m_FontUpdateList.size(), 2u);
  world_.Step();
  EXPECT_EQ(rebuilt, (std::vector<std::string>{"A", "B"}));  // one rebuild per font per frame
  world_.Step();
  // The previous step cleared the marks, so a step without a new report rebuilds nothing.
  EXPECT_EQ(rebuilt.size(), 2u);
  // A font that is gone no longer needs an update; nodes stay.
  dirty->OnFontTextureRebuilt(b);
  // Drops the test's own reference after the report. The count staying at 2 shows that the list
  // does not keep the font alive.
  b.reset();
  world_.Step();
  EXPECT_EQ(rebuilt.size(), 2u);
  EXPECT_EQ(dirty->m_FontUpdateList.size(), 2u);

  // Once the instance is gone a new one may take its place.
  Engine::Object::Destroy(first.get());
  // The step completes the destruction; a new instance added before it would still meet the old
  // one.
  world_.Step();
  Engine::Ref<GameObject> third = Engine::GameObject::Create("FontDirty3");
  third->AddComponent<UIFontDirty>();
  world_.Step();
  EXPECT_TRUE(third);
}

// OnChangText has two effects, and both are checked: the Text on the same object changes, and the
// new string goes to the log.
TEST_F(LangAssetsTest, UIChangTextSetsAndLogsTheText) {
  auto* go = Make(R"({"type": "Text", "text": "old"}, {"type": "UIChangText"})");
  go->GetComponent<UIChangText>()->OnChangText("Deutsch");
  EXPECT_EQ(go->GetComponent<Engine::Text>()->text, "Deutsch");
  EXPECT_TRUE(world_.log().Contains(Engine::LogLevel::Log, "Deutsch"));
}

TEST(PathUtil, ResourcePaths) {
  // `want` is the path below the nearest folder whose name ends in "Resources", with forward
  // slashes; nullopt means that no such folder was found. withExt decides whether the extension
  // stays.
  struct Case {
    const char* path;
    bool withExt;
    std::optional<std::string> want;
  };
  for (const Case& c : {
           Case{"Assets/Game/Resources/UI/Panel.prefab", false, "UI/Panel"},
           Case{"Assets/Game/Resources/UI/Panel.prefab", true, "UI/Panel.prefab"},
           Case{"Assets/Game/Resources/Data", false, "Data"},                       // no "." at all
           Case{"Assets\\Game\\Resources\\UI\\Panel.prefab", false, "UI/Panel"},     // Windows separators
           Case{"Assets/LangResources/de/UI/Panel.prefab", true, "de/UI/Panel.prefab"},  // nearest "…Resources"
           Case{"Assets/Resources/Sub/Resources/a.png", false, "a"},
           Case{"Assets/Game/UI/Panel.prefab", false, std::nullopt},               // no Resources folder
           Case{"/Assets/Panel.prefab", false, std::nullopt},                      // reaches the root
           Case{"Panel.prefab", false, std::nullopt},
       }) {
    // The path is added to the message because all cases share this one check. For
    // "Assets/Resources/Sub/Resources/a.png" the inner folder wins, which gives "a" and not
    // "Sub/Resources/a".
    EXPECT_EQ(PathUtil::GetResourcePath(c.path, c.withExt), c.want) << c.path;
  }
}

}  // namespace

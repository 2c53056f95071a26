/*
 * Renders small scenes through the real off-screen device and checks the pixels that come out,
 * either read straight from the device or from a saved PNG loaded back. A test calls Use() for a
 * screen and device of one size, builds objects with UIObject and Fill, then steps the world,
 * whose render phase draws the frame. Pixel coordinates count y downwards from the top, while
 * anchors count it upwards from the bottom. The text measuring test needs no device, and the last
 * test compares a whole scene with a stored picture.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/render/mesh_modifier.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes running at the same time out of each other's
// files.
fs::path TempDir() {
  fs::path d = fs::temp_directory_path() / ("render_test_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// A PNG read back as RGBA rows from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Does no bounds check: x and y must lie inside the picture, so tests assert its size first.
  Color32 At(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// A file that cannot be loaded gives a 0 x 0 picture, which the callers' width checks then catch.
Picture ReadPng(const fs::path& file) {
  Picture pic;
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return pic;
  // RGBA32 fixes the byte order in memory as r, g, b, a on any machine, which At() depends on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  pic.width = s->w, pic.height = s->h;
  for (int y = 0; y < s->h; ++y) {
    // Rows are copied one at a time because a surface's pitch may exceed width * 4; the padding
    // must not end up in `rgba`.
    auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    pic.rgba.insert(pic.rgba.end(), row, row + s->w * 4);
  }
  SDL_FreeSurface(s);
  return pic;
}

// Allows 3 steps per channel for rounding in blending and scaling. Alpha is not compared.
void ExpectColor(Color32 got, Color32 want, const char* where) {
  EXPECT_NEAR(got.r, want.r, 3) << where;
  EXPECT_NEAR(got.g, want.g, 3) << where;
  EXPECT_NEAR(got.b, want.b, 3) << where;
}

// With both offsets zero the rectangle is exactly the given fraction of its parent: anchors {0.5,
// 0} to {0.75, 0.5} on an 80 x 60 canvas give x 40..60 and, seen from the top, y 30..60.
GameObject* UIObject(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax) {
  GameObject* go = GameObject::Create(name);
  auto* rt = go->AddComponent<RectTransform>();
  if (parent) rt->SetParent(parent, false);
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  return go;
}

Image* Fill(GameObject* go, Color c) {
  auto* img = go->AddComponent<Image>();
  img->color = c;
  return img;
}

class RenderTest : public ::testing::Test {
 protected:
  void Use(int w, int h) {
    // The resolution is set first so that screen and device agree; otherwise the first RenderFrame
    // would resize the device.
    Screen::SetResolution(w, h);
    Renderer::SetDevice(CreateOffscreenDevice(w, h));
    ASSERT_TRUE(Renderer::drawing());
  }
  TestWorld world_;
  fs::path dir_ = TempDir();
  // An empty `dir_` means the test wants its files kept. The error code overload keeps a failed
  // removal from throwing out of the destructor.
  ~RenderTest() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
};

// 80 x 60: the left half red; the right half holds a half-transparent white quarter over black
// (top), a 4 x 4 picture (bottom left) and a grey-shaded red square clipped by a mask (bottom right).
TEST_F(RenderTest, TinySceneScreenshotHasItsSizeAndColours) {
  Use(80, 60);
  Renderer::SetClearColor(Color::black());
  Transform* canvas = UIObject("Canvas", nullptr, {0, 0}, {0, 0})->transform();
  canvas->gameObject()->AddComponent<Canvas>();
  Fill(UIObject("Red", canvas, {0, 0}, {0.5f, 1}), Color::red());
  GameObject* faded = UIObject("Faded", canvas, {0.5f, 0.5f}, {1, 1});
  Fill(faded, Color::white());
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;

  // 4 x 4 in quarters: red, green over blue, yellow.
  auto picture = std::make_shared<Texture>(4, 4);
  picture->SetFilterMode(FilterMode::Point);
  // Indexed by (y / 2) * 2 + x / 2, with row 0 at the top: texel (3, 0) takes entry 1, green, and
  // texel (0, 3) takes entry 2, blue.
  const Color32 quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, quarters[(y / 2) * 2 + x / 2]);
  UIObject("Picture", canvas, {0.5f, 0}, {0.75f, 0.5f})->AddComponent<RawImage>()->texture = picture;

  GameObject* mask = UIObject("Mask", canvas, {0.75f, 0}, {1, 0.25f});  // x 60..80, y 0..15 (y up)
  mask->AddComponent<RectMask2D>();
  // Anchored to twice the mask's height, so it covers rows 30..60 on screen while the mask lets
  // through only 45..60. That is why the pixel at row 40 must stay black and the one at row 55
  // must not.
  Image* grey = Fill(UIObject("Grey", mask->transform(), {0, 0}, {1, 2}), Color::red());
  grey->material = std::make_shared<Material>(Shader::Find("UI/Default-Grey"));
  world_.Step();

  fs::path file = dir_ / "tiny.png";
  ASSERT_TRUE(Renderer::SaveScreenshot(file.string()));
  Picture pic = ReadPng(file);
  ASSERT_EQ(pic.width, 80);
  ASSERT_EQ(pic.height, 60);
  ExpectColor(pic.At(10, 10), {255, 0, 0, 255}, "red half");
  ExpectColor(pic.At(70, 10), {128, 128, 128, 255}, "white at half alpha over black");
  ExpectColor(pic.At(45, 35), {255, 0, 0, 255}, "picture's top row, left: red");
  ExpectColor(pic.At(55, 35), {0, 255, 0, 255}, "picture's top row, right: green");
  ExpectColor(pic.At(45, 55), {0, 0, 255, 255}, "picture's bottom row, left: blue");
  // Red's weight in the grey sum is 0.299, and 255 * 0.299 is about 76.
  ExpectColor(pic.At(70, 55), {76, 76, 76, 255}, "grey shader turns red grey");
  ExpectColor(pic.At(70, 40), {0, 0, 0, 255}, "the mask clips the grey square's upper half");
}

// Moves an image's top-left corner to its top-right: the left half of the quad's top is gone.
class FoldCorner : public Behaviour, public MeshModifier {
 public:
  void ModifyMesh(UIMesh& mesh) override {
    auto stream = mesh.TriangleStream();
    // The stream runs BL, TL, TR, TR, BR, BL, so entry 1 is the top-left corner. Moved onto entry
    // 2 it leaves the first triangle without area, and only TR, BR, BL is still visible.
    stream[1].position = stream[2].position;
    mesh.SetTriangleStream(stream);
  }
};

TEST_F(RenderTest, MeshModifiersReshapeTheImage) {
  Use(20, 20);
  GameObject* root = UIObject("Canvas", nullptr, {0, 0}, {0, 0});
  root->AddComponent<Canvas>();
  GameObject* img = UIObject("Image", root->transform(), {0, 0}, {1, 1});
  Fill(img, Color::white());
  img->AddComponent<FoldCorner>();
  world_.Step();
  // On 20 x 20 pixels the remaining triangle lies below the diagonal x + y = 20: (2, 2) sums to 4
  // and is outside, (17, 17) sums to 34 and is inside.
  ExpectColor(Renderer::device().ReadPixel(2, 2), {0, 0, 0, 255}, "top-left cut away");
  ExpectColor(Renderer::device().ReadPixel(17, 17), {255, 255, 255, 255}, "bottom-right kept");
}

TEST_F(RenderTest, HigherSortingOrderDrawsOnTop) {
  Use(20, 20);
  // The canvas with the higher order is created first, so drawing in plain creation order would
  // leave red on top and fail the test.
  for (auto [name, order, color] : {std::tuple{"Front", 5, Color::green()}, std::tuple{"Back", 1, Color::red()}}) {
    GameObject* root = UIObject(name, nullptr, {0, 0}, {0, 0});
    auto* c = root->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
    Fill(UIObject("Fill", root->transform(), {0, 0}, {1, 1}), color);
  }
  world_.Step();
  ExpectColor(Renderer::device().ReadPixel(10, 10), {0, 255, 0, 255}, "order 5 over order 1");
}

// Drawn through the copy path, a picture magnified far beyond the screen still shows the part
// on it: a background taller than the screen, a sky band above the picture.
TEST_F(RenderTest, PicturesMostlyOffScreenShowTheirVisiblePart) {
  Use(20, 20);
  auto red = std::make_shared<Texture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) red->SetPixel(x, y, {255, 0, 0, 255});
  GameObject* root = UIObject("Canvas", nullptr, {0, 0}, {0, 0});
  root->AddComponent<Canvas>();
  // 800 pixels tall, so each of its 4 texel rows covers 200 pixels and the 20 visible ones span a
  // tenth of a texel, a source part that plain rounding would reduce to nothing.
  UIObject("Tall", root->transform(), {0, 0}, {1, 40})->AddComponent<RawImage>()->texture = red;
  // Runs from x = -600 to 20, which is 620 pixels, and fills the bottom 5 rows. The pixel checked
  // at row 2 is above it and shows the tall picture alone.
  UIObject("Wide", root->transform(), {-30, 0}, {1, 0.25f})->AddComponent<RawImage>()->texture = red;
  world_.Step();
  ExpectColor(Renderer::device().ReadPixel(10, 2), {255, 0, 0, 255}, "the bottom of a picture 40 screens tall");
  ExpectColor(Renderer::device().ReadPixel(2, 18), {255, 0, 0, 255}, "the right end of one 31 screens wide");
}

// Use() is not called: the sizes come from the measurer that renderer.cpp registers with Text,
// which works from the shared fonts.
TEST_F(RenderTest, TextMeasuresWithoutADisplayOrDevice) {
  auto* text = UIObject("Label", nullptr, {0, 0}, {0, 0})->AddComponent<Text>();
  text->font = Resources::Load<Font>("Fonts/Other");
  text->fontSize = 30;
  text->text = "OK";
  float ok = text->preferredWidth();
  EXPECT_GT(ok, 20);
  EXPECT_LT(ok, 60);
  text->text = "OK OK";
  // Two words and the space between them must exceed twice one word, so this fails if the space is
  // given no width.
  EXPECT_GT(text->preferredWidth(), 2 * ok);
  text->text = "مرحبا";
  EXPECT_GT(text->preferredWidth(), 30);
  EXPECT_GT(text->preferredHeight(), 30);
}

// The picture every script of the game's languages, a sliced frame and a radial fill make.
// Compared with the golden picture with a tolerance for small rasteriser differences; run with
// ZY_UPDATE_GOLDEN=1 to write a new golden picture after looking at it.
TEST_F(RenderTest, ShowcaseTemplateLooksAsItsGoldenPicture) {
  Use(540, 960);
  std::ifstream in(std::string(ZY_SOURCE_DIR) + "/engine/render/testdata/showcase.template.json");
  auto tmpl = Template::Parse(nlohmann::json::parse(in), "showcase.template.json");
  GameObject* root = Object::Instantiate(tmpl);
  ASSERT_TRUE(root);
  // The image kind is set here: "type" names the component in a template entry.
  for (const char* sliced : {"Dialog", "Dialog/Button", "Counter"})
    root->transform()->Find(sliced)->GetComponent<Image>()->type = Image::Type::Sliced;
  root->transform()->Find("Ring/Fill")->GetComponent<Image>()->type = Image::Type::Filled;
  world_.Step();
  EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);

  fs::path shot = dir_ / "showcase.png";
  ASSERT_TRUE(Renderer::SaveScreenshot(shot.string()));
  fs::path golden = fs::path(ZY_SOURCE_DIR) / "engine/render/testdata/showcase.png";
  // The copy is made before the golden picture is read, so an updating run compares the new
  // picture with itself and passes.
  if (const char* u = std::getenv("ZY_UPDATE_GOLDEN"); u && std::string(u) == "1") fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
  Picture got = ReadPng(shot), want = ReadPng(golden);
  ASSERT_EQ(want.width, 540) << "missing golden picture " << golden;
  // The loop below uses one index for both pictures, so their sizes have to agree before it
  // starts.
  ASSERT_EQ(got.height, want.height);
  size_t off = 0;
  // Counts single channels, alpha included, and a difference of exactly 40 still passes. At 540 x
  // 960 there are 2,073,600 channels, so the limit of one in 200 is 10,368.
  for (size_t i = 0; i < got.rgba.size(); ++i) off += std::abs(int(got.rgba[i]) - int(want.rgba[i])) > 40;
  EXPECT_LT(off, got.rgba.size() / 200) << "channels differing by more than 40 (see " << shot << ")";
  // Emptying the path makes the fixture's destructor skip the removal. EXPECT_LT above lets the
  // test run on to here after a mismatch, where an ASSERT would have returned.
  if (off >= got.rgba.size() / 200) dir_.clear();  // keep the picture to look at
}

}  // namespace
}  // namespace Engine

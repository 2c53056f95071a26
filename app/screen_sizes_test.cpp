// The menu, an Easy board mid-game and a dialog draw at every screen size players have, from a
// small phone to a desktop, on SDL's software renderer: off-screen, and in a window when an X
// server for tests (Xvfb) is installed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/app.h"
#include "app/e2e_test_support.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_device.h"

namespace {

using E2E::Game;
namespace fs = std::filesystem;

using Size = std::pair<int, int>;
// Portrait and landscape sizes, an odd one and a tiny one. The Xvfb screen below is 2560x2400, the
// largest width and height in this list, and has to grow with it.
const Size kSizes[] = {{320, 480},   {540, 960},   {720, 1280},  {1080, 1920}, {1080, 2400}, {1440, 1800},
                       {1536, 2048}, {1920, 1080}, {2560, 1440}, {541, 961},   {100, 100}};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a size may be listed once only.
std::string Name(const ::testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

// Empty when the PNG has the size asked and more than one colour; else what is wrong.
std::string CheckPicture(const fs::path& file, Size size) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return std::string("unreadable: ") + IMG_GetError();
  // One 32-bit format lets a whole pixel be compared as a single integer, whatever format the PNG
  // was loaded in.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  std::string problem;
  if (s->w != size.first || s->h != size.second) problem = "size " + std::to_string(s->w) + "x" + std::to_string(s->h);
  bool varied = false;
  const auto* first = static_cast<const uint32_t*>(s->pixels);
  for (int y = 0; y < s->h && !varied; ++y) {
    // The pitch counts bytes and may include padding after the last pixel, so rows are found by
    // byte offset and not by width.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w && !varied; ++x) varied = row[x] != *first;
  }
  if (!varied) problem += " one colour only";
  SDL_FreeSurface(s);
  return problem;
}

// Plays to the three pictures on the device given, writing each as a PNG.
void ShootMenuBoardAndDialog(Size size, const fs::path& dir, std::unique_ptr<Engine::RenderDevice> device) {
  Game g(size.first, size.second);
  // The assertions need a function returning void, and a failed one leaves only that function; the
  // caller's clean-up still runs.
  ASSERT_NE(device, nullptr);
  Engine::Renderer::SetDevice(std::move(device));
  ASSERT_TRUE(g.Start());
  auto shoot = [&](const char* what) {
    // Draws a frame in the current state, so that the picture shows the result of the input before
    // it.
    g.world.Step();
    fs::path file = dir / (std::string(what) + ".png");
    ASSERT_TRUE(Engine::Renderer::SaveScreenshot(file.string()));
    EXPECT_EQ(CheckPicture(file, size), "") << what;
  };
  shoot("menu");
  g.Tap(Game::Find("MainGameBoard", "BG/Button_Easy"));
  g.TapCell(3, 4);
  // The first tap lays the mines, so an uncovered cell shows that the tap hit the board and the
  // game is under way.
  ASSERT_FALSE(Game::Covered(3, 4));
  shoot("board");
  Game::menu().BackTo(MainGameBoard::Group, true);
  g.world.Step(2);
  g.Tap(Game::Find("MainGameBoard", "BG/Button_Setting"));
  // Gives the dialog's opening animation time to end before its picture is taken.
  g.world.StepSeconds(0.6f);
  ASSERT_EQ(Game::TopGroup(), "Panel Dialog_setting_main");
  shoot("dialog");
}

class ScreenSizes : public ::testing::TestWithParam<Size> {
 protected:
  ZyPlugin::Testing::TempDir dir;
};

TEST_P(ScreenSizes, ScreenshotRunExitsWithAPicture) {
  auto [w, h] = GetParam();
  fs::path file = fs::path(dir.path()) / "shot.png";
  std::string error;
  // Goes through the real option parser and App::Run; the picture checked is that of the 40th
  // frame, not of the first.
  auto o = App::ParseOptions({"--screenshot", file.string(), "--size", std::to_string(w) + "x" + std::to_string(h),
                              "--frames", "40", "--data-dir", dir.path() + "/data"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(App::Run(*o), 0);
  EXPECT_EQ(CheckPicture(file, GetParam()), "");
}

TEST_P(ScreenSizes, MenuBoardAndDialogDrawOffScreen) {
  ShootMenuBoardAndDialog(GetParam(), dir.path(), Engine::CreateOffscreenDevice(GetParam().first, GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Players, ScreenSizes, ::testing::ValuesIn(kSizes), Name);

// An Xvfb server of its own for the suite, on a display number it picks itself.
class XvfbServer {
 public:
  // Any failure leaves display_ empty, which the tests read as no server and skip.
  XvfbServer() {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      // With -displayfd the server picks a free display and writes its number to the pipe once it
      // is ready for clients.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2560x2400x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      // Reached only when execlp fails. _exit skips the exit handlers and buffered output copied
      // from the test process.
      _exit(127);
    }
    // The parent must drop its own write end: read reports the end of the pipe only when no writer
    // is left, so a server that dies early would otherwise block it forever.
    close(fds[1]);
    char buf[16] = {};
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    // Drops the newline: "99\n" gives n = 3, a length of 2 and the display ":99".
    if (n > 0) display_ = ":" + std::string(buf, size_t(n - (buf[n - 1] == '\n')));
  }
  ~XvfbServer() {
    // pid_ is still -1 when nothing was forked, and kill with -1 would signal every process the
    // user may signal.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Reaps the server so that no zombie process stays behind.
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

class WindowSizes : public ::testing::TestWithParam<Size> {
 protected:
  // One server is shared by all the sizes, started before the first test of the suite and stopped
  // after the last.
  static void SetUpTestSuite() { server_ = new XvfbServer; }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static inline XvfbServer* server_ = nullptr;
  ZyPlugin::Testing::TempDir dir;
};

TEST_P(WindowSizes, MenuBoardAndDialogDrawInASoftwareWindow) {
  if (server_->display().empty()) GTEST_SKIP() << "no Xvfb";
  auto [w, h] = GetParam();
  // Both variables have to be set before SDL opens the display and creates the renderer, since it
  // reads them then.
  setenv("DISPLAY", server_->display().c_str(), 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
#if defined(__SANITIZE_ADDRESS__)
  // The X libraries SDL loads (and unloads again) and its D-Bus link keep caches until exit.
  __lsan::ScopedDisabler systemLibraryCaches;
#endif
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("sizes", 0, 0, w, h, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  ShootMenuBoardAndDialog(GetParam(), dir.path(), Engine::Sdl::CreateWindowDevice(window));
  // The device draws into the window, so it is released before the window is destroyed, and the
  // window before the video subsystem shuts down.
  Engine::Renderer::SetDevice(nullptr);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The environment belongs to the whole process, so the forced software driver would otherwise
  // carry over into later tests.
  unsetenv("SDL_RENDER_DRIVER");
}

INSTANTIATE_TEST_SUITE_P(Players, WindowSizes, ::testing::ValuesIn(kSizes), Name);

}  // namespace

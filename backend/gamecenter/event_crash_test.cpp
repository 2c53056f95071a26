#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "backend/gamecenter/game_center_test_support.h"

namespace ZyPlugin::ZyGameCenter::Testing {
namespace {

using EventCrashTest = GameCenterTest;

// True while some file of `folder` is being replaced (its temporary file exists).
bool MidWrite(const std::string& folder) {
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(folder, ec))
    if (f.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}

// Forks a copy of this process that adds events numbered from `first` on, reporting each one
// once AddLog has returned, and kills it with SIGKILL after `count` reports, as soon as it is
// in the middle of writing an event file. Returns the numbers of every event whose AddLog had
// returned.
std::vector<int> WriteUntilKilled(int first, size_t count, bool duringUpload, const std::string& folder) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    ZyGameCenter::isSendingLog = duringUpload;
    for (int n = first;; ++n) {
      ZyGameCenter::AddLog(JObject::New({{"type", "t"}, {"n", n}}));
      if (write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(1);
    }
  }
  close(fds[1]);
  std::vector<int> done;
  pollfd waiting{fds[0], POLLIN, 0};
  int n = 0;
  while (done.size() < count && poll(&waiting, 1, 20000) > 0 && read(fds[0], &n, sizeof n) == sizeof n) done.push_back(n);
  // Frozen before it is looked at, so the kill lands exactly where the look saw it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!MidWrite(folder)) continue;
    kill(pid, SIGSTOP);
    int status = 0;
    waitpid(pid, &status, WUNTRACED);
    if (MidWrite(folder)) break;
    kill(pid, SIGCONT);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  while (read(fds[0], &n, sizeof n) == sizeof n) done.push_back(n);  // reported before the kill
  close(fds[0]);
  return done;
}

TEST_F(EventCrashTest, EveryEventWrittenBeforeAKillArrivesOnce) {
  std::vector<int> written;
  for (int round = 0; round < 4; ++round) {
    StartEngine();
    Engine::Network::SetInternetReachable(false);
    ZyGameCenter::Init(config);  // a new process reads what the killed one left
    bool duringUpload = round % 2 == 1;
    auto done = WriteUntilKilled(round * 100000, 40 + 23 * static_cast<size_t>(round), duringUpload, Path("zygame/event"));
    ASSERT_GE(done.size(), 40u) << "round " << round;
    EXPECT_TRUE(MidWrite(Path("zygame/event"))) << "round " << round << ": not killed while writing";
    written.insert(written.end(), done.begin(), done.end());
  }

  StartEngine();
  backend.Script(kUpload, {Ok()});
  ZyGameCenter::Init(config);
  ASSERT_TRUE(StepUntil([&] {
    world().StepSeconds(1);
    return ZyGameCenter::GetLogFileIdList().empty() && !ZyGameCenter::isSendingLog;
  }));
  std::map<int, int> received;
  std::vector<int> order;
  for (const auto& body : backend.Bodies(kUpload))
    for (const auto& e : *body->Get("logs")->AsArray())
      if (int n = (*e)["n"]->OptInt(-1); n >= 0) {
        ++received[n];
        order.push_back(n);
      }
  for (int n : written) EXPECT_EQ(received[n], 1) << "event " << n;
  for (const auto& [n, times] : received) EXPECT_EQ(times, 1) << "event " << n;
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_FALSE(Exists("zygame/event/pending"));
}

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter::Testing

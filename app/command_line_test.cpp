// The program as a process: what a failed --screenshot or --resources answers (exit code and
// error line), and that it leaves no empty or half-written picture behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/util/test_temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::vector<std::string> errors;  // "[error] " lines
};

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Runs `prefix` + the program + `args` through the shell.
Outcome RunProgram(const std::string& prefix, const std::string& args) {
  std::string command = prefix + Quote(ZY_PROGRAM) + " " + args + " 2>&1";
  Outcome out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  while (std::fgets(buf.data(), int(buf.size()), p)) {
    std::string line(buf.data());
    if (line.rfind("[error] ", 0) == 0 || line.find(": --") != std::string::npos) {
      while (!line.empty() && line.back() == '\n') line.pop_back();
      out.errors.push_back(line);
    }
  }
  int status = ::pclose(p);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return out;
}

TEST(CommandLine, AScreenshotOrResourceFolderThatFailsIsNoSuccess) {
  ZyPlugin::Testing::TempDir tmp;
  const std::string dir = tmp.path(), data = " --data-dir " + Quote(dir + "/data");
  fs::create_directories(dir + "/ro");
  // A read-only mount of its own, in a mount namespace of its own.
  const std::string readOnly = "unshare -m sh -c 'mount -t tmpfs -o ro none " + dir + "/ro && exec \"$0\" \"$@\"' ";
  // A file-size limit stands in for a full disk: the write fails part-way.
  const std::string fullDisk = "sh -c 'trap \"\" XFSZ; ulimit -f 1; exec \"$0\" \"$@\"' ";
  struct Case {
    std::string prefix, args;
    int code;
    std::string line;  // the one error line, or "" for none
  } cases[] = {
      {"", "--screenshot " + dir + "/shot.png", 0, ""},
      {"", "--screenshot " + dir + "/missing/shot.png", 1,
       "[error] cannot write the screenshot " + dir + "/missing/shot.png: no folder " + dir + "/missing"},
      {"", "--screenshot " + dir, 1, "[error] cannot write the screenshot " + dir + ": it is a folder"},
      {"", "--screenshot " + dir + "/", 1, "[error] cannot write the screenshot " + dir + "/: it is a folder"},
      {"", "--screenshot /dev/full", 1, "[error] cannot write the screenshot /dev/full: it is not a plain file"},
      {"", "--screenshot /proc/version", 1, "[error] cannot write the screenshot /proc/version: cannot create a file in /proc: "},
      {readOnly, "--screenshot " + dir + "/ro/shot.png", 1,
       "[error] cannot write the screenshot " + dir + "/ro/shot.png: cannot create a file in " + dir + "/ro: Read-only file system"},
      {fullDisk, "--screenshot " + dir + "/big.png", 1,
       "[error] cannot write the screenshot " + dir + "/big.png: write failed: File too large"},
      {"", "--resources " + dir + "/nowhere", 2, "--resources expects a folder, and \"" + dir + "/nowhere\" is none"},
      {"", "--resources " + dir + "/shot.png", 2, "--resources expects a folder"},
  };
  // A mount of one's own needs the right to make one; without it that case cannot be shown here.
  const bool canMount = std::system(("unshare -m sh -c 'mount -t tmpfs none " + dir + "/ro' >/dev/null 2>&1").c_str()) == 0;
  for (const Case& c : cases) {
    if (c.prefix == readOnly && !canMount) {
      std::printf("no read-only mount can be made here; that case is left out\n");
      continue;
    }
    Outcome o = RunProgram(c.prefix, c.args + data);
    EXPECT_EQ(o.code, c.code) << c.args;
    if (c.line.empty()) {
      EXPECT_TRUE(o.errors.empty()) << c.args << ": " << (o.errors.empty() ? "" : o.errors[0]);
    } else {
      ASSERT_EQ(o.errors.size(), 1u) << c.args;
      EXPECT_NE(o.errors[0].find(c.line), std::string::npos) << o.errors[0];
    }
  }
  EXPECT_GT(fs::file_size(dir + "/shot.png"), 1000u);
  EXPECT_FALSE(fs::exists(dir + "/missing"));
  EXPECT_FALSE(fs::exists(dir + "/big.png")) << "no half-written picture";
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace

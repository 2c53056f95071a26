/*
 * Runs the updater from check to record against a local TLS test server, with a temporary folder
 * as the data path. A recording listener keeps each call as text and answers a found patch by
 * starting the walk, so a single Check plays a whole update. Tests step the world until enough
 * calls have arrived, then compare the exact sequence, the files and the decrypted index. Order
 * matters in the setup: files written directly into the folder are followed by ReadDownloadDir
 * before the updater is to find them.
 */
#include "backend/update/update_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "engine/platform/step_until.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/web_request.h"
#include "foundation/crypto/des_file_util.h"
#include "foundation/crypto/md5_util.h"
#include "foundation/json/j_object.h"
#include "foundation/resources/res_manager.h"
#include "foundation/util/test_temp_dir.h"
#include "testsupport/test_server.h"

namespace ZyPlugin::Update {

// Every listener call in order; progress only as "Progress:<name> <i>/<total>" once per file.
class RecordingListener : public Engine::Behaviour, public IUpdateListener {
 public:
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;  // reacts like the menu shell would

  // Stored before onCall reacts: the reaction may start a walk that reports further calls from
  // inside this one, and they have to come after it in the list.
  void Add(std::string call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
  void OnPassUpdate() override { Add("PassUpdate"); }
  void OnFindMainUpdate(const std::string& info) override { Add("FindMain:" + info); }
  void OnFindPatchUpdate(const std::string& info, float size) override {
    Add("FindPatch:" + info + ":" + std::to_string(int(size)));
  }
  // The fraction is left out and equal neighbours are merged, because the number of progress
  // reports per file depends on how the data arrives.
  void OnPatchDownloadProgress(const std::string& name, float, int i, int total) override {
    std::string call = "Progress:" + name + " " + std::to_string(i) + "/" + std::to_string(total);
    if (calls.empty() || calls.back() != call) Add(call);
  }
  void OnPatchDownloadFail(const std::string& error) override {
    lastError = error;
    Add("Fail");
  }
  void OnPatchDownloadFinish() override { Add("Finish"); }
  void OnVerifyStart() override { Add("VerifyStart"); }
  void OnVerifyFail() override { Add("VerifyFail"); }
  void OnVerifySuccess() override { Add("VerifySuccess"); }
  void OnError(const std::string& error) override { Add("Error:" + error); }
  std::string lastError;
};

}  // namespace ZyPlugin::Update

ENGINE_REGISTER(ZyPlugin::Update::RecordingListener, "UpdateRecordingListener", Engine::Behaviour) {}

namespace ZyPlugin::Update {
namespace {

namespace fs = std::filesystem;
using Data::Json::JObject;
using Strings = std::vector<std::string>;
using TestSupport::Reply;
using TestSupport::TestServer;
using Testing::ReadAll;
using Testing::TempDir;

std::string Md5(const std::string& s) { return Security::MD5Util::GetMD5(s); }

// {"P": {"Type": type, "Version": 13, "PatchVersion": pv, "URL": url, "Info": "notes", "Patches": {...}}}
std::string Answer(int type, int patchVersion, const std::string& url,
                   std::vector<std::tuple<std::string, int, std::string>> patches) {
  auto list = JObject::New();
  for (const auto& [name, version, md5] : patches) {
    auto p = JObject::New();
    p->Set("Version", version);
    // Each entry has size 10, so the number in "FindPatch:notes:30" is ten times the count of
    // entries that are not deletions.
    p->Set("Size", 10);
    p->Set("MD5", md5);
    list->Set(name, p);
  }
  auto answer = JObject::New();
  answer->Set("Type", type);
  answer->Set("Version", 13);
  answer->Set("PatchVersion", patchVersion);
  // An empty url leaves the key out altogether, which is how a test gets an answer without a
  // download address.
  if (!url.empty()) answer->Set("URL", url);
  answer->Set("Info", "notes");
  answer->Set("Patches", list);
  auto reply = JObject::New();
  reply->Set("P", answer);
  return reply->ToString();
}

class UpdateTest : public ::testing::Test {
 protected:
  UpdateTest() {
    Engine::Paths::SetPersistentDataPath(data_.path());
    Engine::WebRequest::SetCaFile(TestServer::CaFile());
    listener = Engine::GameObject::Create("Listener")->AddComponent<RecordingListener>();
    // Stands in for a user who accepts each patch. It calls GotoPatchUpdate while OnCheckAnswer is
    // still running, so the tests cover that nested path too.
    listener->onCall = [](const std::string& call) {
      if (call.rfind("FindPatch:", 0) == 0) UpdateManager::Ins()->GotoPatchUpdate();
    };
  }
  // The CA file is set through a static call and would otherwise still apply to the tests that
  // follow.
  ~UpdateTest() override { Engine::WebRequest::SetCaFile(""); }

  std::string Dir() const { return ResManager::FullDownloadDir(); }
  void Local(const std::string& name, const std::string& bytes) { data_.Write("Update/" + name, bytes); }
  // A local index of version 13 holding `patches`, then Init.
  void Start(std::vector<std::tuple<std::string, int, std::string>> patches = {}, int indexVersion = 13) {
    // The index is written by the updater's own code, so what Init reads has the real format and
    // encryption. With indexVersion 13 Init keeps the folder; any other number makes it clear
    // everything.
    PatchIndex index;
    index.Version = indexVersion;
    index.PatchVersion = 1;
    for (const auto& [name, version, md5] : patches) index.UpdatePatch(name, Patch(version, 10, md5));
    ASSERT_TRUE(index.WriteToFile());
    ResManager::Ins()->ReadDownloadDir();
    UpdateManager::Ins()->Init(13, true);
  }
  void Check() { UpdateManager::Ins()->CheckUpdate(server.Url("/check"), extra, listener.get()); }
  // Waits for at least this many calls, so it can't show that no more follow. Where that matters,
  // Settle comes next and the full list is compared.
  bool Run(size_t calls) {
    return TestSupport::StepUntil(world, [&] { return listener->calls.size() >= calls; });
  }
  void Settle() {
    // Gives late answers ten rounds to arrive; needed wherever a test expects that nothing more
    // happens.
    for (int i = 0; i < 10; ++i) {
      Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(10));
      world.Step();
    }
  }
  JObject::Ptr IndexFile() const {
    return JObject::Parse(Security::DESFileUtil::DefaultRead(UpdateManager::Full_Index_File_Path()));
  }
  // The check answers come from `answers` in turn, the last one repeating.
  void Answers(Strings answers) {
    // The counter is shared with the handler, which outlives this function. With two answers the
    // indexes run 0, 1, 1, 1: the last answer serves all later checks.
    auto n = std::make_shared<size_t>(0);
    server.On("/check", [answers, n](const TestSupport::RecordedRequest&) {
      return Reply::Text(answers[std::min((*n)++, answers.size() - 1)]);
    });
  }

  Engine::TestWorld world;
  TempDir data_;
  TestServer server{TestServer::Tls::Trusted};
  Engine::Ref<RecordingListener> listener;
  JObject::Ptr extra = JObject::New({{"udid", "dev-1"}});
};

TEST_F(UpdateTest, SwitchedOffNothingIsAskedAndThePatchLevelIsMinusOne) {
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), -1);
  // No valid index: an enabled Init would clear the folder because of it. That it survives shows
  // that a disabled one leaves the folder alone.
  Local(".patchIndex", "x");
  UpdateManager::Ins()->Init(13, false);
  Check();
  Settle();
  EXPECT_TRUE(listener->calls.empty());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), -1);
  EXPECT_TRUE(fs::exists(Dir() + ".patchIndex"));
  Start();
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 1);
  UpdateManager::Ins()->Init(13, false);
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), -1);
}

// One entry of each kind: "ui_!_menu" and "a b" are new, "same" has the recorded version 2 and is
// skipped, "old" has no MD5 and is deleted. The walk therefore counts to 3 although four entries
// were sent.
TEST_F(UpdateTest, APatchRoundDownloadsDeletesRecordsAndEndsInAPassingVerify) {
  Local("old", "stale");
  Start({{"old", 1, Md5("stale")}, {"same", 2, Md5("kept")}});
  // Can be written after Start because Init reads only the index and doesn't compare files. The
  // verify at the end needs it in place.
  Local("same", "kept");
  ResManager::Ins()->ReadDownloadDir();
  std::string menu = "menu bundle", text = "text table";
  server.On("/PatchDownload/ui_!_menu-3", Reply::Text(menu));
  server.On("/PatchDownload/a%20b-1", Reply::Text(text));
  std::string url = server.Url("/PatchDownload/{0}-{1}");
  std::vector<std::tuple<std::string, int, std::string>> list = {
      {"ui_!_menu", 3, Md5(menu)}, {"same", 2, Md5("kept")}, {"old", 2, ""}, {"a b", 1, Md5(text)}};
  Answers({Answer(2, 7, url, list), Answer(0, 7, url, list)});
  Check();
  ASSERT_TRUE(Run(8)) << ::testing::PrintToString(listener->calls);
  Settle();
  // The size is 30 and not 20 because "same" still counts in the total of the answer, though the
  // walk skips it.
  EXPECT_EQ(listener->calls, (Strings{"FindPatch:notes:30", "Progress:ui_!_menu 1/3", "Progress:old 2/3",
                                      "Progress:a b 3/3", "Finish", "VerifyStart", "VerifySuccess", "PassUpdate"}))
      << "the same version is not fetched, the delete entry is taken";
  EXPECT_EQ(ReadAll(Dir() + "ui_!_menu"), menu);
  EXPECT_EQ(ReadAll(Dir() + "a b"), text);
  EXPECT_FALSE(fs::exists(Dir() + "old"));
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 7);
  auto index = IndexFile();
  EXPECT_EQ((*index)["Version"]->AsInt(), 13);
  EXPECT_EQ((*index)["PatchVersion"]->AsInt(), 7);
  EXPECT_EQ((*index)["Patches"]->Get("ui_!_menu.MD5")->AsString(), Md5(menu));
  EXPECT_EQ((*index)["Patches"]->Get("old.MD5")->AsString(), "") << "a deleted file stays recorded";
  // The check request: "P" with the version, the patch level and the caller's extra data.
  auto checks = server.Requests("/check");
  ASSERT_EQ(checks.size(), 2u);
  // The form field is percent-encoded: "%22%3A" is the quote and colon of "version":13.
  EXPECT_NE(checks[0].body.find("version%22%3A13"), std::string::npos) << checks[0].body;
  EXPECT_NE(checks[0].body.find("patchVersion%22%3A1"), std::string::npos) << checks[0].body;
  EXPECT_NE(checks[0].body.find("udid"), std::string::npos);
  // The second check comes from FinishWalk and already reports the new level 7.
  EXPECT_NE(checks[1].body.find("patchVersion%22%3A7"), std::string::npos) << checks[1].body;
}

// The answer lists no patches, so the whole repair set comes from the local record. "changed" has
// wrong bytes, "missing" has no file and "gone" should be deleted but exists; "good" passes. The
// size is 20 because the deletion adds nothing, yet it still counts as the third step.
TEST_F(UpdateTest, VerifyFindsBrokenFilesAndTheirRepairDownloadsOnlyThose) {
  Local("good", "good");
  Local("changed", "altered");
  Local("gone", "still here");
  Start({{"good", 1, Md5("good")}, {"changed", 1, Md5("original")}, {"missing", 1, Md5("m")}, {"gone", 1, ""}});
  server.On("/PatchDownload/changed-1", Reply::Text("original"));
  server.On("/PatchDownload/missing-1", Reply::Text("m"));
  std::string url = server.Url("/PatchDownload/{0}-{1}");
  Answers({Answer(0, 1, url, {}), Answer(0, 1, url, {})});
  Check();
  ASSERT_TRUE(Run(10)) << ::testing::PrintToString(listener->calls);
  EXPECT_EQ(listener->calls,
            (Strings{"VerifyStart", "FindPatch:notes:20", "VerifyFail", "Progress:changed 1/3", "Progress:missing 2/3",
                     "Progress:gone 3/3", "Finish", "VerifyStart", "VerifySuccess", "PassUpdate"}));
  EXPECT_EQ(ReadAll(Dir() + "changed"), "original");
  EXPECT_FALSE(fs::exists(Dir() + "gone"));
}

TEST_F(UpdateTest, AFullPackageAnswerOpensItsAddress) {
  Start();
  auto answer = JObject::New({{"Type", 1}, {"URL", "https://store.test/app"}, {"Info", "new app"}});
  server.On("/check", Reply::Text(JObject::New({{"P", answer}})->ToString()));
  Check();
  ASSERT_TRUE(Run(1));
  EXPECT_EQ(listener->calls, Strings{"FindMain:new app"});
  // Collects the addresses handed to the opener, so it has to exist before GoToMainUpdate is
  // called.
  Engine::UrlCapture urls;
  UpdateManager::Ins()->GoToMainUpdate();
  EXPECT_EQ(urls.Urls(), Strings{"https://store.test/app"});
}

TEST_F(UpdateTest, AFileNotMatchingItsMD5IsRefusedAndTheOldOneKept) {
  Local("a", "old");
  Start({{"a", 1, Md5("old")}});
  // The body is cut short while the answer names the MD5 of the full text, so the check fails
  // before anything is written. File, recorded version and patch level all keep their old values.
  server.On("/PatchDownload/a-2", Reply::Text("truncat"));
  Answers({Answer(2, 2, server.Url("/PatchDownload/{0}-{1}"), {{"a", 2, Md5("truncated")}})});
  Check();
  ASSERT_TRUE(Run(3));
  EXPECT_EQ(listener->calls, (Strings{"FindPatch:notes:10", "Progress:a 1/1", "Fail"}));
  EXPECT_EQ(ReadAll(Dir() + "a"), "old");
  EXPECT_EQ((*IndexFile())["Patches"]->Get("a.Version")->AsInt(), 1);
  EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 1);
}

TEST_F(UpdateTest, NamesThatCouldLeaveTheFolderOrHitTheIndexAreRefused) {
  // Covers parent folders, an absolute path, the index itself, a control character, the folder's
  // own names and the backslash. "..x" would stay inside the folder but is refused by the plain
  // search for "..".
  for (std::string name : {"../x", "/x", ".patchIndex", "a\nb", ".", "", "a\\b", "..x"}) {
    SCOPED_TRACE(name);
    listener->calls.clear();
    Start();
    Answers({Answer(2, 2, server.Url("/PatchDownload/{0}-{1}"), {{name, 1, Md5("evil")}})});
    // The server would deliver these files with a matching MD5, so only the name check can stop
    // them.
    server.On("/PatchDownload/" + name + "-1", Reply::Text("evil"));
    Check();
    ASSERT_TRUE(Run(2));
    EXPECT_EQ(listener->calls, (Strings{"FindPatch:notes:10", "Fail"}));
    EXPECT_EQ(server.Requests().size(), server.Requests("/check").size()) << "nothing fetched";
    EXPECT_EQ(Security::DESFileUtil::DefaultRead(Dir() + ".patchIndex").empty(), false);
    // Searches the whole data path and not just the download folder, since "../x" would land one
    // level above it.
    for (const auto& entry : fs::recursive_directory_iterator(data_.path()))
      EXPECT_NE(entry.path().filename(), "x");
  }
}

// In each case "f" lies in the folder beside an index Init can't use. The patch level is 0 and not
// -1 because an enabled Init starts an empty index; that one lives in memory until a walk writes
// it, so no index file exists afterwards.
TEST_F(UpdateTest, IndexesOfAnotherVersionOrUnreadableClearTheFolder) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
  } cases[] = {
      {"index of version 12", [&] { Start({{"f", 1, Md5("f")}}, 12); }},
      {"not decryptable", [&] { Local(".patchIndex", "not an index"), ResManager::Ins()->ReadDownloadDir(); }},
      {"no object", [&] {
         // Encrypted properly and valid JSON, but an array: it gets past decryption and fails only
         // for not being an object.
         Security::DESFileUtil::DefaultWrite(Dir() + ".patchIndex", "[1]");
         ResManager::Ins()->ReadDownloadDir();
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Local("f", "f");
    c.prepare();
    UpdateManager::Ins()->Init(13, true);
    EXPECT_FALSE(fs::exists(Dir() + "f"));
    EXPECT_FALSE(fs::exists(Dir() + ".patchIndex"));
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 0);
  }
}

TEST_F(UpdateTest, FailedChecksReachTheListenerAsErrors) {
  // Makes the stalled reply end after 0.3 s. It takes effect because the settings are loaded anew
  // for each request.
  setenv("ZY_UPDATE_IDLE_TIMEOUT", "0.3", 1);
  Start();
  struct Case {
    Reply reply;
    std::string call;
  } cases[] = {
      {Reply::Text("not json"), "Error:Response format error!"},
      {Reply::Text("[1, 2]"), "Error:Response format error!"},
      {Reply::Text(R"({"E": "server says no"})"), "Error:server says no"},
      {Reply::Text("boom", 500), "Error:"},
      {Reply::Stall(), "Error:"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.call);
    listener->calls.clear();
    server.On("/check", c.reply);
    Check();
    ASSERT_TRUE(Run(1));
    ASSERT_EQ(listener->calls.size(), 1u);
    // Compared as a prefix: for the HTTP 500 and the stall the text comes from the web request, so
    // only "Error:" is fixed.
    EXPECT_EQ(listener->calls[0].substr(0, c.call.size()), c.call);
  }
  unsetenv("ZY_UPDATE_IDLE_TIMEOUT");
  listener->calls.clear();
  // Turns "https" into "http". The refusal comes from inside CheckUpdate, before any request, so
  // the world needs no step.
  UpdateManager::Ins()->CheckUpdate(server.Url("/check").replace(0, 5, "http"), extra, listener.get());
  EXPECT_EQ(listener->calls, Strings{"Error:Update check needs an https address"});
}

TEST_F(UpdateTest, AnAnswerWithoutADownloadAddressFails) {
  Start();
  // The patch is still announced with its size; the walk fails when it reaches the first file it
  // would have to fetch, hence no progress call.
  Answers({Answer(2, 2, "", {{"a", 1, Md5("a")}})});
  Check();
  ASSERT_TRUE(Run(2));
  EXPECT_EQ(listener->calls, (Strings{"FindPatch:notes:10", "Fail"}));
}

TEST_F(UpdateTest, AServerThatAsksForeverIsStoppedAfterTwoWalks) {
  Start();
  auto n = std::make_shared<int>(0);
  std::string url = server.Url("/PatchDownload/{0}-{1}");
  server.On("/check", [n, url](const TestSupport::RecordedRequest&) {
    // Each check offers "a" one version higher (1, 2, 3), so the filter finds something new every
    // time and only the walk limit can end the loop.
    int v = ++*n;
    return Reply::Text(Answer(2, v, url, {{"a", v, Md5("a")}}));
  });
  // Version 3 is served as well, so a third walk would succeed if it were let through; the "Fail"
  // thus comes from the limit and not from a missing file.
  for (int v = 1; v <= 3; ++v) server.On("/PatchDownload/a-" + std::to_string(v), Reply::Text("a"));
  Check();
  ASSERT_TRUE(Run(8));
  Settle();
  EXPECT_EQ(listener->calls, (Strings{"FindPatch:notes:10", "Progress:a 1/1", "Finish", "FindPatch:notes:10",
                                      "Progress:a 1/1", "Finish", "FindPatch:notes:10", "Fail"}));
}

TEST_F(UpdateTest, AListenerThatIsGoneIsSkipped) {
  Start();
  Answers({Answer(0, 1, "", {})});
  Check();
  // The check is already under way. Its answer still runs through the verify, with each listener
  // call skipped because the reference is empty.
  Engine::Object::Destroy(listener->gameObject());
  Settle();
  EXPECT_EQ(server.Requests("/check").size(), 1u);
}

TEST(PatchSelection, TakesNewMissingAndDeletedEntriesOnly) {
  Engine::TestWorld world;
  PatchIndex local, server;
  local.UpdatePatch("same", Patch(2, 1, "m"));
  local.UpdatePatch("older", Patch(1, 1, "m"));
  local.UpdatePatch("newer", Patch(5, 1, "m"));
  local.UpdatePatch("del", Patch(9, 1, "m"));
  // Against the server's version 2, "same" is equal and "newer" is ahead with 5, so both are
  // skipped; "older" has 1 and "missing" has no local entry. "del" is taken although the local
  // version 9 is above the server's 1.
  for (const char* name : {"same", "older", "newer", "missing", "del"}) {
    bool del = std::string(name) == "del";
    server.UpdatePatch(name, Patch(del ? 1 : 2, 4, del ? "" : "m"));
  }
  Strings taken;
  for (const auto& [name, patch] : PatchIndex::FilterUpdatePatch(local, server)) taken.push_back(name);
  EXPECT_EQ(taken, (Strings{"older", "missing", "del"}));
  // Four entries of size 4, including the two the filter leaves out.
  EXPECT_EQ(server.TotalPatchSize(), 16) << "delete entries add nothing";
  EXPECT_EQ(FormatPatchURL("h/PatchDownload/{0}-{1}", "ui_!_menu", 3), "h/PatchDownload/ui_!_menu-3");
  // Only the inserted name is encoded: its "?" becomes "%3F" while the "?" of the template stays.
  // The doubled braces around x come out single.
  EXPECT_EQ(FormatPatchURL("h/{0}?v={1}{{x}}", "a b#?%", 1), "h/a%20b%23%3F%25?v=1{x}");
}

}  // namespace
}  // namespace ZyPlugin::Update

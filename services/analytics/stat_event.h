#pragma once
// StatEvent: the analytics events the app reports, one static instance per event id, each
// named exactly like its id. A report gives key and value pairs:
//   GameClient::StatEvent::Level_Success.Trigger({"id", "Hard", "time", 75});
//   GameClient::StatEvent::Ad_Is_Back_Play.Trigger();
// An odd number of arguments reports nothing. A key that is not a text, a null key or a key
// given twice is logged as an error and nothing is reported.
#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace GameClient {

class StatEvent {
 public:
  explicit StatEvent(std::string id) : _id(std::move(id)) {}

  const std::string& id() const { return _id; }
  void Trigger(const std::vector<std::any>& args = {}) const;

  // The 30 events in table order; Find answers null for an id not among them.
  static const std::vector<const StatEvent*>& All();
  static const StatEvent* Find(std::string_view id);

  static const StatEvent 开局;
  static const StatEvent 复活;
  static const StatEvent 点击成就;
  static const StatEvent 进入新手引导;
  static const StatEvent 通过新手引导;
  static const StatEvent 跳过新手引导;
  static const StatEvent 点击分享;
  static const StatEvent 点击排行榜;
  static const StatEvent Level_Start;
  static const StatEvent Level_Success;
  static const StatEvent Level_Failed;
  static const StatEvent Level_Start_Again;
  static const StatEvent Level_revive;
  static const StatEvent Level_Start_Easy;
  static const StatEvent Level_Success_Easy;
  static const StatEvent Level_Start_Normal;
  static const StatEvent Level_Success_Normal;
  static const StatEvent Level_Start_Hard;
  static const StatEvent Level_Success_Hard;
  static const StatEvent Level_Start_Expert;
  static const StatEvent Level_Success_Expert;
  static const StatEvent Ad_Reward_Reopen_Click;
  static const StatEvent Ad_Reward_Reopen_Finish;
  static const StatEvent Ad_Is_Play;
  static const StatEvent Ad_Is_Replay_Play;
  static const StatEvent Ad_Is_Back_Play;
  static const StatEvent Ad_Is_Win_Play;
  static const StatEvent Ad_Is_fail_Reopen_Play;
  static const StatEvent Setting_Function_Open;
  static const StatEvent Setting_Function_Close;

 private:
  std::string _id;
};

}  // namespace GameClient

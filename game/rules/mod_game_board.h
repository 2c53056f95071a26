#pragma once
// ModGameBoard: the host's tenth module; it has no behaviour of its own.
#include "client/base_module.h"

class ModGameBoard : public GameClient::BaseModule {
 public:
  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return "GameBoard"; }
  Json ToJsonValue() override;
};

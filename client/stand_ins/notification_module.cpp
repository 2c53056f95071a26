/*
 * Fills the two notification hooks during static initialization, so that their callers reach a
 * module's Register and Clean through them; Init reports completion at once.
 */
#include "client/stand_ins/notification_module.h"

#include "client/client.h"
#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::NotificationModule);

namespace {

// The value is never read; initializing it is what runs the two assignments.
[[maybe_unused]] const bool kHooksSet = [] {
  GameClient::NotificationHooks::Register = [](GameClient::NotificationModule& m) { m.Register(); };
  GameClient::NotificationHooks::Clean = [](GameClient::NotificationModule& m) { m.Clean(); };
  return true;
}();

}  // namespace

void GameClient::NotificationModule::Init(Db, Json, std::function<void()> cb) { cb(); }

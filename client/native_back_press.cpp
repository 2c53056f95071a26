#include "client/native_back_press.h"

#include "client/client.h"
#include "client/native_module.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"

namespace GameClient {

void NativeBackPress::Update() {
  if (!Engine::Application::isMobilePlatform() || !Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return;
  if (Client* host = Client::Ins(); host && host->Native) host->Native->Quit();
}

}  // namespace GameClient

ENGINE_REGISTER(GameClient::NativeBackPress, "NativeBackPress", Engine::Behaviour) {}

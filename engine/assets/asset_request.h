#pragma once
// Asynchronous loads: an operation that a later frame finishes, awaitable from a routine.
//   auto req = BuiltInAssets::LoadAsync("UI/Panel", typeid(Template));
//   co_await req;                       // done in the Start phase of the next frame
//   Use(req->asset().As<Template>());
#include <functional>

#include "engine/assets/asset.h"
#include "engine/core/coroutine.h"

namespace Engine {

class AssetRequest : public AsyncOperation {
 public:
  // Empty until done, and when nothing was found.
  const Asset& asset() const { return asset_; }
  void Finish(Asset asset) {
    asset_ = std::move(asset);
    Complete();
  }

 private:
  Asset asset_;
};

namespace Detail {
// Runs `job` (guarded) in the Start phase of the next frame; an engine reset drops pending jobs.
void RunNextFrame(std::function<void()> job);
}  // namespace Detail

}  // namespace Engine

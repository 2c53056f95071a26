#pragma once
// AsyncExt::ForEachAsync: runs a step per item, each step handed a continuation that starts
// the next item; the completion runs once the items are used up.
//   AsyncExt::ForEachAsync(modules, [](BaseModule* m, std::function<void()> next) { m->Init(..., next); },
//                          [] { Ready(); });
// The following step runs inside the call of `next`, so a step that calls it before returning
// nests the rest. `next` has no once-only guard: each call advances the one shared position.
// Exceptions from a step or the completion reach whoever called that step.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class AsyncExt {
 public:
  template <class T>
  struct AsyncLoop {
    std::vector<T> items;
    size_t ite = 0;  // the position of the next item
  };

  template <class T>
  static void ForEachAsync(std::vector<T> list,
                           std::function<void(std::type_identity_t<T>, std::function<void()>)> block,
                           std::function<void()> cb) {
    auto loop = std::make_shared<AsyncLoop<T>>(AsyncLoop<T>{std::move(list)});
    Step<T>(loop, std::make_shared<decltype(block)>(std::move(block)),
            std::make_shared<std::function<void()>>(std::move(cb)));
  }

 private:
  template <class T>
  static void Step(const std::shared_ptr<AsyncLoop<T>>& loop,
                   const std::shared_ptr<std::function<void(T, std::function<void()>)>>& block,
                   const std::shared_ptr<std::function<void()>>& cb) {
    if (loop->ite >= loop->items.size()) {
      (*cb)();
      return;
    }
    T item = loop->items[loop->ite++];
    (*block)(item, [loop, block, cb] { Step<T>(loop, block, cb); });
  }
};

#pragma once
// Guard(what, fn): runs one engine callback, routine step or listener; an exception is written
// to the log as an exception (prefixed with `what`) and swallowed, so the frame goes on.
// Returns false when fn threw.
#include <exception>
#include <string>
#include <utility>

#include "engine/core/debug.h"

namespace Engine {

// The same, with the prefix made only when needed (for calls made every frame).
template <class D, class F>
bool GuardWith(D&& describe, F&& fn) {
  try {
    std::forward<F>(fn)();
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(std::string(describe()) + ": " + e.what());
  } catch (...) {
    Debug::LogException(std::string(describe()) + ": unknown exception");
  }
  return false;
}

template <class F>
bool Guard(std::string_view what, F&& fn) {
  return GuardWith([what] { return what; }, std::forward<F>(fn));
}

}  // namespace Engine

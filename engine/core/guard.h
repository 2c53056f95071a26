#pragma once
// Guard(what, fn): runs one engine callback, routine step or listener; an exception is written
// to the log as an exception (prefixed with `what`) and swallowed, so the frame goes on.
// Returns false when fn threw.
#include <exception>
#include <string>
#include <utility>

#include "engine/core/debug.h"

namespace Engine {

template <class F>
bool Guard(std::string_view what, F&& fn) {
  try {
    std::forward<F>(fn)();
    return true;
  } catch (const std::exception& e) {
    Debug::LogException(std::string(what) + ": " + e.what());
  } catch (...) {
    Debug::LogException(std::string(what) + ": unknown exception");
  }
  return false;
}

}  // namespace Engine

/*
 * Serves uniform random draws from one shared source that can be reseeded or swapped at run time.
 * The Random methods forward to whatever Source() holds, either the Mersenne Twister default or a
 * scripted queue.
 */
#include "engine/core/random.h"

#include <random>
#include <stdexcept>

namespace Engine {
namespace {

class DefaultRandom : public RandomSource {
 public:
  DefaultRandom() : gen_(std::random_device{}()) {}
  explicit DefaultRandom(uint32_t seed) : gen_(seed) {}
  // The distribution includes both ends, hence hi - 1: lo 0 and hi 10 draw 0 to 9. It needs lo <
  // hi, which Random::Range ensures.
  int RangeInt(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi - 1)(gen_); }
  float RangeFloat(float lo, float hi) override {
    // Both ends reachable: draw on a closed grid of 2^24 steps.
    uint32_t r = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(gen_);
    return lo + (hi - lo) * (static_cast<float>(r) / static_cast<float>(1u << 24));
  }

 private:
  std::mt19937 gen_;
};

std::shared_ptr<RandomSource>& Source() {
  static std::shared_ptr<RandomSource> s = std::make_shared<DefaultRandom>();
  return s;
}

}  // namespace

// The bounds are ignored, so a scripted value comes back unchanged even when it lies outside them.
int ScriptedRandom::RangeInt(int, int) {
  if (ints_.empty()) throw std::logic_error("ScriptedRandom: no integer draw scripted");
  int v = ints_.front();
  ints_.pop_front();
  return v;
}

float ScriptedRandom::RangeFloat(float, float) {
  if (floats_.empty()) throw std::logic_error("ScriptedRandom: no float draw scripted");
  float v = floats_.front();
  floats_.pop_front();
  return v;
}

// An empty range returns lo without a draw, so it uses up no scripted value.
int Random::Range(int lo, int hi) { return hi <= lo ? lo : Source()->RangeInt(lo, hi); }
float Random::Range(float lo, float hi) { return hi <= lo ? lo : Source()->RangeFloat(lo, hi); }
float Random::value() { return Source()->RangeFloat(0, 1); }
void Random::InitState(uint32_t seed) { Source() = std::make_shared<DefaultRandom>(seed); }
void Random::SetSource(std::shared_ptr<RandomSource> s) { Source() = s ? std::move(s) : std::make_shared<DefaultRandom>(); }

}  // namespace Engine

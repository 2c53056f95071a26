#pragma once
// Random: the engine's uniform generator. Unseeded (random) by default.
//   Random::Range(0, 10)       int in [0, 10)
//   Random::Range(0.f, 1.f)    float in [0, 1], both ends included
//   Random::value()            float in [0, 1]
//   Random::InitState(42)      reproducible sequence
//   Random::SetSource(std::make_shared<ScriptedRandom>(...))  tests dictate every draw
#include <cstdint>
#include <deque>
#include <memory>

namespace Engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int RangeInt(int minInclusive, int maxExclusive) = 0;
  virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
};

// Answers draws from queues filled by the test; an empty queue is a test error (throws).
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom& PushInt(int v) {
    ints_.push_back(v);
    return *this;
  }
  ScriptedRandom& PushFloat(float v) {
    floats_.push_back(v);
    return *this;
  }
  int RangeInt(int minInclusive, int maxExclusive) override;
  float RangeFloat(float minInclusive, float maxInclusive) override;
  size_t intsLeft() const { return ints_.size(); }
  size_t floatsLeft() const { return floats_.size(); }

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
};

class Random {
 public:
  // max <= min gives min.
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static void InitState(uint32_t seed);
  // Replaces the generator; null restores an unseeded default one.
  static void SetSource(std::shared_ptr<RandomSource> source);
};

}  // namespace Engine

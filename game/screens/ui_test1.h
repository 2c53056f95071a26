#pragma once
// UITest1::TweenOnGameOver: an early pan and zoom of the game board, kept for developers; a
// test scene places it. Once a board is registered it takes as its lower limit the world y of
// the cell at column 0 and the last row. One moving finger pans while the object is zoomed in
// and that cell stays above the limit; two fingers zoom by 1/200 per pixel of spread, within
// [1, 1.5]. Not the defeat dialog's TweenOnGameOver, nor the board's own zoom (UIScale).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

class UITest1 {
 public:
  class TweenOnGameOver : public Engine::Behaviour {
   public:
    static inline Engine::Vector3 CurrentScale = Engine::Vector3::one();
    static inline bool IsStartScale = false;

    Engine::Touch oldTouch1;
    Engine::Touch oldTouch2;
    float _moveSpeed = 2;
    Engine::Vector3 _positon;
    Engine::Vector3 oriPos;
    Engine::Vector3 pos;
    float _limitY = 0;
    float disX = 0;
    float disY = 0;
    Engine::Vector3 oriScale;

   protected:
    void Update() override;

   private:
    bool hasLimit_ = false;
  };
};

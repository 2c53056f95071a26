#pragma once
// BoardCell: the state of one cell of the board as the rules see it, the base of the screens'
// UICell. Part of that state is the picture the cell's Image shows, tested by identity or by
// the sprite's name:
//
//   shown sprite          name tested             meaning
//   cellTextures          "gezi"                  covered
//   signTextures          "qizi"                  flagged (always with isSign)
//   littleEmptyTextures   "littleEmptyTextures"   covered, pressed during a chord
//   textures[0]           -                       revealed, no mine around
//   textures[1..8]        "1" ... "8"             revealed number; the chord reads the count from the name
//   mineTextures          -                       a mine, shown when the mines are uncovered
//   clickMineTextures     -                       the mine that was hit (UICell::TriggerMine only)
//   WrongflagTextures     -                       a flag without a mine, shown at the loss
//
// The pictures are set in the board template.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"

namespace Engine {
class Image;
}

class BoardCell : public Engine::Behaviour {
 public:
  // Pictures.
  std::vector<std::shared_ptr<Engine::Sprite>> textures;  // 9: [0] no mine around, [n] the number n
  std::shared_ptr<Engine::Sprite> mineTextures;
  std::shared_ptr<Engine::Sprite> signTextures;
  std::shared_ptr<Engine::Sprite> cellTextures;
  std::shared_ptr<Engine::Sprite> clickMineTextures;
  std::shared_ptr<Engine::Sprite> WrongflagTextures;
  std::shared_ptr<Engine::Sprite> littleEmptyTextures;

  // State.
  bool isMine = false;
  bool isSign = false;      // flagged
  bool isNumber = false;    // revealed with a count above 0
  bool isGameOver = false;  // the mine that ended the game
  bool isVisted = false;    // counted by the win test as a flagged mine

  // The picture on the cell's Image; null without one.
  std::shared_ptr<Engine::Sprite> ShownSprite() const;
  // "" when nothing is shown.
  std::string ShownName() const;
  // False for a null sprite: an unset picture never matches.
  bool Shows(const std::shared_ptr<Engine::Sprite>& sprite) const;
  bool ShowsNamed(std::string_view name) const;
  bool ShowsRevealedEmpty() const { return Shows(Texture(0)); }
  void Show(const std::shared_ptr<Engine::Sprite>& sprite);

  // A mine shows mineTextures; any other cell textures[adjacentCount], becoming a number when
  // the count is above 0 (isNumber is never cleared here).
  virtual void LoadTexture(int adjacentCount);
  void LoadCellTextures() { Show(cellTextures); }
  bool IsCovered() const { return Shows(cellTextures); }

  // The cell's own reaction to a chord reaching its unflagged mine.
  virtual void TriggerMineForResurrection() = 0;

 protected:
  // textures[index], null when the template gave fewer.
  std::shared_ptr<Engine::Sprite> Texture(int index) const;

 private:
  Engine::Image* image() const;
};

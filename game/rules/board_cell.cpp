/*
 * Keeps a cell's state together with the picture on its Image: the queries read the sprite back
 * from the Image, and Show is the one place here that sets it. LoadTexture reveals a cell by
 * passing the picture for its count through Show and marking numbers, which the win test later
 * counts. A cell without an Image shows nothing, and its picture queries answer null, empty or
 * false.
 */
#include "game/rules/board_cell.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"

ENGINE_REGISTER(BoardCell, "BoardCell", Engine::Behaviour) {
  t.Field("textures", &BoardCell::textures);
  t.Field("mineTextures", &BoardCell::mineTextures);
  t.Field("signTextures", &BoardCell::signTextures);
  t.Field("cellTextures", &BoardCell::cellTextures);
  t.Field("clickMineTextures", &BoardCell::clickMineTextures);
  t.Field("WrongflagTextures", &BoardCell::WrongflagTextures);
  t.Field("littleEmptyTextures", &BoardCell::littleEmptyTextures);
  t.Field("isMine", &BoardCell::isMine);
  t.Field("isSign", &BoardCell::isSign);
  t.Field("isNumber", &BoardCell::isNumber);
  t.Field("isGameOver", &BoardCell::isGameOver);
  t.Field("isVisted", &BoardCell::isVisted);
}

Engine::Image* BoardCell::image() const { return GetComponent<Engine::Image>(); }

std::shared_ptr<Engine::Sprite> BoardCell::ShownSprite() const {
  Engine::Image* img = image();
  return img ? img->sprite : nullptr;
}

std::string BoardCell::ShownName() const {
  auto s = ShownSprite();
  return s ? s->name() : std::string();
}

// Compares pointers, so the same picture held in another sprite object does not match.
bool BoardCell::Shows(const std::shared_ptr<Engine::Sprite>& sprite) const { return sprite && ShownSprite() == sprite; }

bool BoardCell::ShowsNamed(std::string_view name) const {
  auto s = ShownSprite();
  return s && s->name() == name;
}

void BoardCell::Show(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (Engine::Image* img = image()) img->sprite = sprite;
}

std::shared_ptr<Engine::Sprite> BoardCell::Texture(int index) const {
  return index >= 0 && index < static_cast<int>(textures.size()) ? textures[index] : nullptr;
}

void BoardCell::LoadTexture(int adjacentCount) {
  if (isMine) {
    Show(mineTextures);
    return;
  }
  // With 9 pictures the counts 0 to 8 fit. With only 5, a count of 5 is logged, Texture gives
  // null, the Image is left without a sprite, and isNumber is still set.
  if (adjacentCount >= static_cast<int>(textures.size()))
    Engine::Debug::LogError(gameObject()->name() + ": the template gives no picture for the count " + std::to_string(adjacentCount));
  Show(Texture(adjacentCount));
  if (adjacentCount > 0) isNumber = true;
}

#pragma once
// The two orders in which the rules visit the eight neighbours of a cell.
#include <array>

struct Offset {
  int dx, dy;
};

// Every operation over the neighbours except the flood reveal.
inline constexpr std::array<Offset, 8> kRingOrder = {{{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
// The flood reveal.
inline constexpr std::array<Offset, 8> kFloodOrder = {{{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, 1}, {1, -1}, {0, -1}, {0, 1}}};

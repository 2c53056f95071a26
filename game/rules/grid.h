#pragma once
// Grid<T>: a Width x heigh array indexed [x, y], x the column and y the row.
#include <vector>

template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height, const T& fill = T())
      : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), data_(size_t(width_) * size_t(height_), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // (x, y) must lie on the grid.
  typename std::vector<T>::reference at(int x, int y) { return data_[size_t(x) * size_t(height_) + size_t(y)]; }
  typename std::vector<T>::const_reference at(int x, int y) const { return data_[size_t(x) * size_t(height_) + size_t(y)]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<T> data_;
};

#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace vel::test {

// The frames of the board's sixteen cells, m1 to m16.
using Board = std::array<int, 16>;

// The right-hand column, top to bottom, by the tiles' frames.
using Column = std::array<int, 4>;
constexpr Column kSolvedColumn{6, 3, 4, 5};

// The taps that bring a board to the column: breadth first over where the gap
// and the four pictures stand (the plain tiles are all alike).
inline std::vector<int> solveTiles(const Board& from, const Column& column = kSolvedColumn) {
  auto key = [](const std::array<int, 5>& at) {
    int v = 0;
    for (int i = 4; i >= 0; --i) v = v * 16 + at[i];
    return v;
  };
  auto unpack = [](int v) {
    std::array<int, 5> at{};
    for (int& p : at) {
      p = v % 16;
      v /= 16;
    }
    return at;
  };
  std::array<int, 5> start{};  // cells (0-based) of the gap and of frames 3, 4, 5, 6
  for (int c = 0; c < 16; ++c) {
    if (from[c] == 1) start[0] = c;
    if (from[c] >= 3) start[from[c] - 2] = c;
  }
  std::array<int, 5> goal{-1};  // by frame 3..6, the cell of the picture; the gap may stand anywhere
  for (int row = 0; row < 4; ++row) goal[column[row] - 2] = row * 4 + 3;
  std::vector<int> previous(1 << 20, -1), tapped(1 << 20, 0);
  std::deque<int> queue{key(start)};
  previous[key(start)] = key(start);
  while (!queue.empty()) {
    const int v = queue.front();
    queue.pop_front();
    const std::array<int, 5> at = unpack(v);
    if (std::equal(at.begin() + 1, at.end(), goal.begin() + 1)) {
      std::vector<int> taps;
      for (int u = v; u != key(start); u = previous[u]) taps.push_back(tapped[u]);
      std::reverse(taps.begin(), taps.end());
      return taps;
    }
    const int g = at[0], row = g / 4, col = g % 4;
    for (int n : {row > 0 ? g - 4 : -1, col > 0 ? g - 1 : -1, col < 3 ? g + 1 : -1, row < 3 ? g + 4 : -1}) {
      if (n < 0) continue;
      std::array<int, 5> next = at;
      next[0] = n;
      for (int i = 1; i < 5; ++i) {
        if (next[i] == n) next[i] = g;
      }
      const int w = key(next);
      if (previous[w] >= 0) continue;
      previous[w] = v;
      tapped[w] = n + 1;
      queue.push_back(w);
    }
  }
  return {};
}

}  // namespace vel::test

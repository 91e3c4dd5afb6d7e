// The long random-play run: each level played for the given number of steps
// from a seed, the invariants checked every 25 steps as the soak test does.
// Prints the first fault with its level, seed and step, and the steps played
// per second. Usage: bench_soak_play [steps per level] [seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/random_play.h"

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::atoi(argv[1]) : 20000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261226u;
  constexpr int kQuietEvery = 25;
  int faults = 0;
  long played = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int level = 1; level <= 3; ++level) {
    vel::test::RandomPlay play(level, seed + static_cast<unsigned>(level));
    for (int i = 1; i <= steps; ++i) {
      play.step();
      ++played;
      if (i % kQuietEvery != 0 && i != steps) continue;
      std::string fault = play.broken();
      if (fault.empty()) fault = play.resumeFault_;
      if (!fault.empty()) {
        std::printf("level %d, seed %u, step %d: %s\n", level, seed, i, fault.c_str());
        ++faults;
        break;
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%ld steps in %.1f s: %.0f steps per second, %d fault(s)\n", played, seconds, played / seconds, faults);
  return faults == 0 ? 0 : 1;
}

#pragma once
// What the benchmarks share: a person who answers every box with Ok, and the
// median time of a few runs.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/Dialogs.h"

namespace bench {

class NoPerson : public pv::Dialogs {
 public:
  pv::Answer show(const pv::MessageBox&) override { return pv::Answer::Ok; }
  std::optional<std::string> input(const pv::InputBox&) override { return std::nullopt; }
  void beep() override {}
  pv::Progress& progress() override { std::abort(); }
  void setBusyPointer(bool) override {}
};

inline double MedianSeconds(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace bench

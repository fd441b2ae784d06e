/*
 * Counts problems by kind and keeps only each kind's first linesPerKind_ lines, each starting with
 * the current place. lines() then adds one "more" line for every kind cut short, in the order the
 * kinds first appeared.
 */
#include "dataset/CheckReport.h"

namespace pv {

void CheckReport::add(std::string_view kind, const std::string& line) {
  auto found = counts_.find(kind);
  if (found == counts_.end()) {
    found = counts_.emplace(std::string(kind), 0).first;
    kindOrder_.emplace_back(kind);
  }
  if (++found->second <= linesPerKind_) shown_.push_back(place_ + line);
}

std::vector<std::string> CheckReport::lines() const {
  std::vector<std::string> all = shown_;
  for (const std::string& kind : kindOrder_) {
    const int count = counts_.find(kind)->second;
    if (count > linesPerKind_)
      all.push_back("... and " + std::to_string(count - linesPerKind_) + " more: " + kind);
  }
  return all;
}

}  // namespace pv

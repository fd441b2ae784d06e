#pragma once
// The problems a folder check finds, one readable line each. A broken folder
// of 32,000 students could otherwise give a million lines: each kind of
// problem shows its first few lines, and one closing line says how many more
// of that kind were found.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pv {

class CheckReport {
 public:
  explicit CheckReport(int linesPerKind = 20) : linesPerKind_(linesPerKind) {}

  // Every line added from now on starts with `place` ("2024-25/STUDIO1/").
  void setPlace(std::string place) { place_ = std::move(place); }
  // `kind` names the problem in a few words; it heads the closing count line.
  void add(std::string_view kind, const std::string& line);

  bool empty() const { return shown_.empty(); }
  // The lines shown, then "... and N more: <kind>" for every kind cut short.
  std::vector<std::string> lines() const;

 private:
  int linesPerKind_;
  std::string place_;
  std::vector<std::string> shown_;
  std::vector<std::string> kindOrder_;
  std::map<std::string, int, std::less<>> counts_;
};

}  // namespace pv

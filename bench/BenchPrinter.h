#pragma once
// What the printing benchmarks share: a clock that stands still, a fixed-pitch
// printer that keeps nothing but a count of characters and jobs, and one plain
// read of a file, the physical reference of a report.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/Clock.h"
#include "records/Printer.h"

namespace bench {

class StillClock : public pv::Clock {
 public:
  pv::LocalDateTime now() const override { return {{2026, 12, 12}, 9, 0, 0}; }
  bool setNow(const pv::LocalDateTime&) override { return false; }
};

// A fixed-pitch printer that measures and keeps nothing but a count.
class NullPrinter : public pv::Printer {
 public:
  std::vector<std::string> fonts() override { return {"Courier New"}; }
  std::string currentFont() override { return "Courier New"; }
  void setFont(const std::string& name, double size) override { font_ = name; size_ = size; }
  void setBold(bool bold) override { bold_ = bold; }
  void setUnderline(bool) override {}
  std::string fontName() const override { return font_; }
  double fontSize() const override { return size_; }
  bool bold() const override { return bold_; }
  int textWidth(std::string_view text) override { return static_cast<int>(text.size()) * averageCharWidth(); }
  int lineHeight() override { return static_cast<int>(size_ * 24); }
  int averageCharWidth() override { return static_cast<int>(size_ * 12); }
  int pageWidth() override { return 12240; }
  int pageHeight() override { return 15840; }
  int printableTop() override { return 0; }
  void drawText(int, int, std::string_view text) override { characters += text.size(); }
  void drawLine(int, int, int, int) override {}
  int page() const override { return page_; }
  std::size_t characters = 0;
  int jobs = 0;

 protected:
  void ejectPage() override { ++page_; }
  void finishJob() override {
    ++jobs;
    page_ = 1;
  }

 private:
  std::string font_ = "Courier New";
  double size_ = 10;
  bool bold_ = false;
  int page_ = 1;
};

inline void PlainRead(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::string all(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  ::lseek(fd, 0, SEEK_SET);
  for (std::size_t done = 0; done < all.size();) {
    const ssize_t got = ::read(fd, all.data() + done, std::min<std::size_t>(1 << 20, all.size() - done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
}

}  // namespace bench

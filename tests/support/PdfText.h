#pragma once
// What a PDF printout says, for tests that print through the Qt printer: its
// text laid out as on the paper, and a copy kept for looking at when
// PAVOLISTRA_KEEP_PDF names a folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace pv::test {

inline std::string TextOf(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (pipe) ::pclose(pipe);
  return text;
}

inline void Keep(const std::filesystem::path& pdf) {
  if (const char* keep = std::getenv("PAVOLISTRA_KEEP_PDF"))
    std::filesystem::copy_file(pdf, std::filesystem::path(keep) / pdf.filename(),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace pv::test

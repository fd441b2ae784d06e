/*
 * Builds the lines of a help topic from the help text. The text is split into lines, the topic's
 * range is copied with certain lines completed from session values, and one extra range follows
 * for a single ending line. A blank line opens and closes the result. HelpLines reads the file
 * under FileRoutine, and InstallHelpFile puts the shipped text in place.
 */
#include "tools/HelpText.h"

#include <algorithm>

#include "records/FileNames.h"
#include "records/FileRoutine.h"
#include "records/ShippedFile.h"
#include "records/TextFile.h"

namespace pv {
namespace {

// A topic that ends on this line goes on with the lines of kFollowFirst to kFollowLast.
constexpr int kFollowedLine = 684;
constexpr int kFollowFirst = 1539;
constexpr int kFollowLast = 1550;

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // A trailing CR is dropped, so "a\r\nb" splits into "a" and "b"; a last line without a line
    // end is kept.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    pos = next;
  }
  return lines;
}

std::string Completed(int number, std::string_view line, const HelpTopic& topic, const Session& session) {
  std::string text(line);
  // Only the listed line numbers change: the year name, the location number, the topic's memo, or
  // the class-list order (this last one only for the Class Rosters topic) is appended; every other
  // line is returned as it is.
  switch (number) {
    case 438: case 440: case 460: case 462:
      return text + session.yearName() + ".";
    case 453: case 475:
      return text + session.yearName() + ", Studio " + std::to_string(session.locationNumber()) + ".";
    case 579:
      return text + topic.memoText;
    case 1621:
      if (topic.title != "Class Rosters") return text;
      return text + (session.settings.classListOrder == 1 ? "Your current configuration is Chronological."
                                                           : "Your current configuration is Numerical.");
    default:
      return text;
  }
}

void AddRange(std::vector<std::string>& shown, const std::vector<std::string_view>& lines, int first, int last,
              const HelpTopic& topic, const Session& session) {
  // The start is raised to 1 and the end kept within the text, so a range past the end adds
  // nothing.
  for (int n = std::max(first, 1); n <= last && n <= static_cast<int>(lines.size()); ++n)
    shown.push_back(Completed(n, lines[static_cast<std::size_t>(n - 1)], topic, session));
}

}  // namespace

std::vector<std::string> TopicLines(std::string_view helpText, const HelpTopic& topic, const Session& session) {
  const std::vector<std::string_view> lines = SplitLines(helpText);
  std::vector<std::string> shown{" "};
  AddRange(shown, lines, topic.first, topic.last, topic, session);
  if (topic.last == kFollowedLine) AddRange(shown, lines, kFollowFirst, kFollowLast, topic, session);
  shown.push_back(" ");
  return shown;
}

std::vector<std::string> HelpLines(Session& session, const HelpTopic& topic) {
  std::string text;
  FileRoutine(session, "Form Load frmHelp",
              [&] { text = ReadTextFile(session.dialogs, session.programFolder() / kHelpFile.name); });
  // When the read fails the text stays empty and only the two blank lines come back.
  return TopicLines(text, topic, session);
}

void InstallHelpFile(Session& session) {
  InstallShippedFile(session, kHelpFile.name, ShippedHelpText(), "General Main Brindel_bas");
}

}  // namespace pv

#pragma once
// What the printed lists and rosters share: the font choice of their job, the
// blank-line question, and the page that carries a bold column heading line
// and starts a continuation page when fewer than three lines are left.
#include <string>

#include "records/Session.h"

namespace pv {

// Sets the job and its recommended font, then runs the font choice. False
// when the user cancelled.
bool ChooseJobFont(Session& session, int job, const char* font, double size);

// "Do you want to print a blank line after each entry for easier reading?"
bool AskBlankLine(Session& session);

struct ListPage {
  Session& session;
  std::string title;          // of the heading; continuation pages take it as it is
  std::string columnHeading;  // empty: none
  bool boldBody = false;
  int headingColumn = 1;

  // The report heading, the chosen font and the column heading line.
  void start();
  // One line at `column`, a blank line when asked, and a new page when less
  // than three lines' height is left.
  void line(int column, const std::string& text, bool blankLine);
  // The title, " - Page n", a blank line, the column heading line again.
  void continuation();
};

}  // namespace pv

/*
 * Drives FindSelectAFamily over a name list and number table set by hand, with scripted input and
 * message boxes answering for the person. The callback receives the index in nameList to display,
 * and each case checks which indexes arrived and which boxes came up. A number goes through
 * FamilyNumberTable to its record and then to the list item carrying that record; one letter jumps
 * to the first name starting with it; longer text walks every name containing it in either case,
 * asking after each match.
 */
#include "families/FindFamily.h"

#include <gtest/gtest.h>

#include "ProgramFolderTest.h"

namespace pv::test {
namespace {

// The name list and number table as the display builds them, without a file.
struct FindFamilyTest : ProgramFolderTest {
  std::vector<int> shownIndexes;

  FindFamilyTest() {
    // Records 1 to 5; record 5 is named with a leading blank and so is in no list.
    session.familyTables.FamilyNumberTable = {0, 10, 11, 20, 21, 30};
    // The list is in name order and holds two items named Lee, Sam, records 3 and 4; an index into
    // the number table is a record number, so number 11 is record 2 and number 21 is record 4.
    session.familyTables.nameList = {{"Ang, Alan", 1}, {"Lee, Sam", 3}, {"Lee, Sam", 4}, {"Ng, Al", 2}};
    // familyCount is 5 though only four records are listed, because record 5's leading blank keeps
    // it out of the list.
    session.familyCount = 5;
  }
};

TEST_F(FindFamilyTest, TheWalkShowsWhatWasAskedFor) {
  struct Case {
    const char* name;
    std::optional<std::string> typed;
    std::vector<Answer> foundAnswers;  // to each "Found this Family - Ok?" box
    std::vector<int> shown;
    std::vector<std::string> otherBoxes;  // titles of the boxes after the walk
  };
  // For "al", Ang, Alan at index 0 and Ng, Al at index 3 both match; No on the first walks on and
  // Yes on the second stops. A number above 32000 ends the search without any box.
  const std::vector<Case> cases = {
      {"a number selects the item carrying its record, not a name holding its name", "11", {}, {3}, {}},
      {"of two families named alike, the one with that number", "21", {}, {2}, {}},
      {"a number nobody has", "99", {}, {}, {"Data Entry Problem"}},
      {"a number whose record is in no list", "30", {}, {}, {"Data Entry Problem"}},
      {"one letter, either case", "n", {}, {3}, {}},
      {"one letter nobody's name begins with", "q", {}, {}, {"Data Entry Problem"}},
      {"text: No goes on, Yes stops", "al", {Answer::No, Answer::Yes}, {0, 3}, {}},
      {"text: No to every one", "LEE", {Answer::No, Answer::No}, {1, 2}, {"Data Entry Problem"}},
      {"text found nowhere", "xyz", {}, {}, {"Data Entry Problem"}},
      {"cancelled", std::nullopt, {}, {}, {}},
      {"a number above 32000", "40000", {}, {}, {}},
  };
  // The recorders are cleared for each case, and the answers are queued before the call because
  // the boxes come up during it; done() checks that every queued box was used.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shownIndexes.clear();
    dialogs.shown.clear();
    for (Answer a : c.foundAnswers) dialogs.expect("Found this Family - Ok?", a);
    for (const std::string& title : c.otherBoxes) dialogs.expect(title);
    dialogs.expectInput(c.typed);
    FindSelectAFamily(session, [&](int i) { shownIndexes.push_back(i); });
    EXPECT_EQ(shownIndexes, c.shown);
    EXPECT_TRUE(dialogs.done());
  }
  const InputBox& box = dialogs.inputsShown.at(0);
  EXPECT_EQ(box.title, "Find/Display Another Family");
  EXPECT_EQ(box.prompt,
            "Enter the Family Number or any part of the Name of the Family whose record you wish to display.\r\n\r\n"
            "Enter one letter to jump to that section of the list.");
}

TEST_F(FindFamilyTest, TheBoxesSayWhatWasNotFound) {
  dialogs.expectInput("99");
  dialogs.expect("Data Entry Problem");
  FindSelectAFamily(session, [](int) {});
  EXPECT_EQ(dialogs.shown.at(0).lines.at(5), "Can't find that Family Number.");

  dialogs.expectInput("lee");
  dialogs.expect("Found this Family - Ok?", Answer::No);
  dialogs.expect("Found this Family - Ok?", Answer::No);
  dialogs.expect("Data Entry Problem");
  const int beepsBefore = dialogs.beeps;
  FindSelectAFamily(session, [](int) {});
  // Box 1 is the first confirmation, and it quotes the text as it was typed.
  EXPECT_EQ(dialogs.shown.at(1).text(),
            "IS THIS THE CORRECT FAMILY?\r\n\r\n(If No, Pavolistra will continue the search for lee).");
  // Index 3 follows the number box and the two confirmations.
  const MessageBox& notFound = dialogs.shown.at(3);
  EXPECT_EQ(notFound.text(),
            "Can't find a Name lee.\r\nEnter any part of an actual name in your records,\r\n"
            "and Pavolistra will find that name.\r\n\r\n(The search is NOT Case Sensitive.)");
  EXPECT_EQ(notFound.icon, Icon::Error);
  EXPECT_EQ(dialogs.beeps - beepsBefore, 1);
}

// An empty name list alone stops the search before the input box, even though the number table and
// familyCount are still set.
TEST_F(FindFamilyTest, WithoutFamiliesNothingIsAsked) {
  session.familyTables.nameList.clear();
  FindSelectAFamily(session, [](int) { FAIL(); });
  EXPECT_TRUE(dialogs.inputsShown.empty());
}

}  // namespace
}  // namespace pv::test

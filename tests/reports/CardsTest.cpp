// Record cards printed on a recording printer: where each card goes, the
// lines of SRC and SSC cards, the choice of students and the refusals.
#include "reports/CardDesk.h"

#include <gtest/gtest.h>

#include "ListsFixture.h"
#include "records/MoneyText.h"
#include "reports/MasterLists.h"

namespace pv::test {
namespace {

// The card tests run against a CardDesk built on the fixture's session.
struct CardsTest : ListsFixture {
  CardDesk desk{session};

  // `count` students "Student 001" ... with numbers 1 ...; `codes` for each.
  void WriteStudents(int count, const std::string& codesText = "A") {
    std::vector<StudentRecord> students;
    for (int n = 1; n <= count; ++n) {
      char name[32];
      // Zero-padding keeps the names in number order, and every name starts with "Student, ", the
      // prefix NameLines looks for.
      std::snprintf(name, sizeof name, "Student, %03d", n);
      students.push_back(Student(static_cast<std::int16_t>(n), name, codesText));
    }
    Write(students);
  }
  // The name lines printed (underlined and starting with the name), one per card.
  std::vector<PrintedText> NameLines() const {
    std::vector<PrintedText> lines;
    // rfind starting at position 0 tests only for a prefix.
    for (const PrintedText& t : printer.texts)
      if (t.underline && t.text.rfind("Student, ", 0) == 0) lines.push_back(t);
    return lines;
  }
  // Prints every student's card of type `optType`, temporarily deleted ones left out.
  void PrintAll(int optType) {
    // Schedule card types first ask whether to keep the message. Yes keeps it, so no new message
    // is asked for.
    if (CardTypeOf(optType).schedule) dialogs.expect("SSC Message", Answer::Yes);
    dialogs.expect("Include Temporarily Deleted Student?", Answer::No);
    dialogs.expect("Printing Cards", Answer::Ok);
    dialogs.expect("Ok . . .");
    // Printing all students runs to the end and returns Done.
    EXPECT_EQ(desk.print(optType, CardsFor::AllStudents, {}), CardDesk::Next::Done);
    EXPECT_TRUE(dialogs.done());
  }
};

TEST_F(CardsTest, LaserCardsFillTheirPagesAndStartAtTheTopAgain) {
  // Type 4 puts three cards on a page, 4320 apart starting at 1480. Type 5 puts two, 5760 apart
  // starting at 2160. Type 6 follows type 4's places and type 7 follows type 5's.
  struct Case {
    int optType, cards;
    std::int16_t vertical;
    std::vector<int> pages, tops;
  } cases[] = {
      {4, 7, 0, {1, 1, 1, 2, 2, 2, 3}, {1480, 5800, 10120, 1480, 5800, 10120, 1480}},
      {5, 5, 0, {1, 1, 2, 2, 3}, {2160, 7920, 2160, 7920, 2160}},
      // The vertical adjustment moves every card once, not again for each card below the first.
      {7, 3, 2, {1, 1, 2}, {2340, 8100, 2340}},
      {6, 4, -1, {1, 1, 1, 2}, {1390, 5710, 10030, 1390}},
  };
  for (const Case& c : cases) {
    printer.texts.clear();
    WriteStudents(c.cards);
    desk.load();
    // Each step of vertical adjustment moves a card by 90. Type 7 with 2 puts the first card at
    // 2160 + 180 = 2340 and the second at 7920 + 180 = 8100.
    session.print.verticalAdjustment = c.vertical;
    PrintAll(c.optType);
    const auto lines = NameLines();
    // One name line per card shows that no card was dropped or printed twice.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.cards)) << c.optType;
    for (int i = 0; i < c.cards; ++i) {
      EXPECT_EQ(lines[static_cast<std::size_t>(i)].page, c.pages[static_cast<std::size_t>(i)]) << c.optType << " card " << i + 1;
      EXPECT_EQ(lines[static_cast<std::size_t>(i)].y, c.tops[static_cast<std::size_t>(i)]) << c.optType << " card " << i + 1;
    }
  }
}

// Types 0 to 3 run on continuous forms, so the cards follow one another on page 1 with no fixed
// tops.
TEST_F(CardsTest, ContinuousFormCardsFollowOneAnotherFedByLinesOfBlanks) {
  struct Case {
    int optType;
    int feed;
  } cases[] = {{0, 6}, {1, 10}, {2, 6}, {3, 10}};
  for (const Case& c : cases) {
    printer.texts.clear();
    WriteStudents(2);
    desk.load();
    PrintAll(c.optType);
    const auto lines = NameLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(RecordingPrinter::columnOf(lines[0]), 2);  // Tab(2), whatever the adjustment
    // Between the cards: the class block's closing line, then the feed at Tab(2).
    int feed = 0;
    for (const PrintedText& t : printer.texts)
      if (t.y > lines[0].y && t.y < lines[1].y && t.text == std::string(10, ' ') && RecordingPrinter::columnOf(t) == 2)
        ++feed;
    // Types 0 and 2 feed 6 blank lines between cards; types 1 and 3 feed 10.
    EXPECT_EQ(feed, c.feed) << c.optType;
    const PrintedText& last = *std::find_if(printer.texts.rbegin(), printer.texts.rend(),
                                            [&](const PrintedText& t) { return t.y < lines[1].y; });
    // Each line is 240 below the one before, so the next name line sits one line under the last
    // text printed before it.
    EXPECT_EQ(lines[1].y, last.y + 240) << c.optType;
    EXPECT_EQ(lines[1].page, 1);
  }
}

TEST_F(CardsTest, TheJobEndsAfterEvery99thIndexCardAndThePageCounterStartsAgain) {
  WriteStudents(100);
  desk.load();
  PrintAll(4);
  // 99 cards at three to a page fill 33 pages. The job ends there and again after card 100, which
  // makes two ends.
  EXPECT_EQ(printer.jobsEnded, 2);
  const auto lines = NameLines();
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[98].job, 0);
  EXPECT_EQ(lines[98].page, 33);
  EXPECT_EQ(lines[99].job, 1);
  EXPECT_EQ(lines[99].page, 1);
  // The new job starts at page 1 with the card in the first place.
  EXPECT_EQ(lines[99].y, 1480);
}

TEST_F(CardsTest, ClassSlotsStandInTwoColumnsAndTheNameLineIsBoldAndUnderlined) {
  // Slots 1, 2 and 4 hold classes 1 to 3 and slot 3 stays empty, to show how an empty slot is
  // printed.
  StudentRecord s = School()[2];  // Abel: family 3, codes "AB"
  s.classSlots = {};
  s.classSlots[1] = 1;
  s.classSlots[2] = 2;
  s.classSlots[4] = 3;
  Write({s});
  WriteClasses({Class(1, "Mon", " 4:00P-5:00", 3), Class(2, "Tue", " 5:00P-6:00", 3), Class(3, "Wed", " 6:00P-7:00", 3)});
  desk.load();
  dialogs.expectInput("7");
  dialogs.expect("Include Temporarily Deleted Student?", Answer::No);
  dialogs.expect("Printing Cards", Answer::Ok);
  // Yes prints the sheet now and ends the job.
  dialogs.expect("Card Printing", Answer::Yes);
  dialogs.expect("Ok . . .");
  desk.print(4, CardsFor::OneStudent, {});
  ASSERT_TRUE(dialogs.done());
  EXPECT_EQ(dialogs.inputsShown[0].title, "Card for What Student?");

  const auto& texts = printer.texts;
  ASSERT_FALSE(texts.empty());
  // The codes are padded to four places and the number to five digits.
  EXPECT_EQ(texts[0].text, "Abel, Ann (AB  ) No. 00007");
  EXPECT_TRUE(texts[0].bold);
  EXPECT_TRUE(texts[0].underline);
  EXPECT_EQ(RecordingPrinter::columnOf(texts[0]), 18);  // Tab(HorizontalAdjustment + 18)
  for (const PrintedText& t : texts) EXPECT_TRUE(t.bold) << t.text;

  auto row = [&](const std::string& start) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i].text.rfind(start, 0) == 0) return i;
    ADD_FAILURE() << start;
    return std::size_t{0};
  };
  const std::size_t first = row("  1 Mon");
  // Odd slots print at column 30 and even slots at column 70, on the same row.
  EXPECT_EQ(texts[first].text, "  1 Mon   4:00P-5:00  Tap");
  EXPECT_EQ(RecordingPrinter::columnOf(texts[first]), 30);
  EXPECT_EQ(texts[first + 1].text, "  2 Tue   5:00P-6:00  Tap");
  EXPECT_EQ(RecordingPrinter::columnOf(texts[first + 1]), 70);
  EXPECT_EQ(texts[first + 1].y, texts[first].y);
  // Slot 3 is empty, so ten blanks stand at column 30 and slot 4's class follows at column 70.
  EXPECT_EQ(texts[first + 2].text, std::string(10, ' '));
  EXPECT_EQ(RecordingPrinter::columnOf(texts[first + 2]), 30);
  EXPECT_EQ(texts[first + 3].text, "  3 Wed   6:00P-7:00  Tap");
  EXPECT_EQ(RecordingPrinter::columnOf(texts[first + 3]), 70);
  // The second row is one line, 240, lower.
  EXPECT_EQ(texts[first + 3].y, texts[first].y + 240);

  // The record lines, with today's date and the family number at the right.
  EXPECT_EQ(texts[1].text, "1 Elm St  Springfield IL 62701");
  // The date is placed at column 92.
  EXPECT_EQ(texts[2].text, "Dec 12 2026");
  EXPECT_EQ(RecordingPrinter::columnOf(texts[2]), 92);
  EXPECT_EQ(texts[row("Fam: ")].text, "Fam: 00003");
  EXPECT_EQ(texts[row("Birthday-Age: ")].text, "Birthday-Age: Jun 05 2001-8");
  EXPECT_EQ(texts[row("B: ")].text, "B: 24   W: 20   H: 26   I: 22   O: 30  G: 50   H: 48   S: 8    M: M   ");
  EXPECT_EQ(printer.jobsEnded, 1);
}

TEST_F(CardsTest, TheScheduleMessageIsSplitAtTheLastBlankUpToCharacter73) {
  const std::string words = "Classes resume on Monday the ninth; please bring your shoes and a water bottle to every "
                            "class.";
  const std::string noBlank(100, 'x');
  // A blank at or before position 73 ends the first part and is dropped. With no such blank, the
  // text is cut at 73 and a blank just after the cut stays, so 73 'y' then " z" leaves " z". The
  // rest is held to 67, so 150 'w' give 73 and 67.
  struct Case {
    std::string message, first, rest;
  } cases[] = {
      {"Short message", "Short message", ""},
      {words, "Classes resume on Monday the ninth; please bring your shoes and a water",
       "bottle to every class."},
      {noBlank, std::string(73, 'x'), std::string(27, 'x')},
      {std::string(72, 'y') + " z", std::string(72, 'y'), "z"},
      {std::string(73, 'y') + " z", std::string(73, 'y'), " z"},
      {std::string(150, 'w'), std::string(73, 'w'), std::string(67, 'w')},
  };
  for (const Case& c : cases) {
    const auto [first, rest] = SplitMessage(c.message);
    EXPECT_EQ(first, c.first) << c.message;
    EXPECT_EQ(rest, c.rest) << c.message;
  }
}

TEST_F(CardsTest, TheScheduleCardKeepsItsOwnMessageAndTheClassSchedule) {
  StudentRecord baker = School()[1];  // number 12
  baker.classSlots[1] = 1;
  Write({baker});
  WriteClasses({Class(1, "Mon", " 4:00P-5:00", 3)});
  desk.load();
  // Answering No asks for a new message through the callback. If that gives no value or an empty
  // text, no further question comes and nothing prints.
  auto printOne = [&](Answer keep, std::optional<std::string> typed) {
    dialogs.expectInput("12");
    dialogs.expect("SSC Message", keep);
    if (keep == Answer::Yes || (typed && !typed->empty())) {
      dialogs.expect("Include Temporarily Deleted Student?", Answer::No);
      dialogs.expect("Printing Cards", Answer::Ok);
      dialogs.expect("Card Printing", Answer::Yes);
      dialogs.expect("Ok . . .");
    }
    desk.print(7, CardsFor::OneStudent, [typed] { return typed; });
    EXPECT_TRUE(dialogs.done());
  };
  printOne(Answer::No, std::string(150, 'm'));
  // Only 140 characters are kept: 73 for the first line and 67 for the second.
  EXPECT_EQ(desk.sscMessage(), std::string(140, 'm'));
  // The SSC box shows the current message on its third line.
  EXPECT_EQ(dialogs.shown[0].lines[2], "");  // the message starts empty

  printer.texts.clear();
  printOne(Answer::Yes, std::nullopt);
  EXPECT_EQ(dialogs.shown.back().title, "Ok . . .");
  std::vector<std::string> texts;
  for (const PrintedText& t : printer.texts) texts.push_back(t.text);
  ASSERT_GE(texts.size(), 8u);
  // The name is fitted to 30 characters and followed by the tuition.
  EXPECT_EQ(texts[1], Fit("--", 30) + " Tuition: " + FormatCurrency(Money::FromCents(2000)));
  EXPECT_EQ(texts[2], "Fam: 00000");
  EXPECT_EQ(texts[3], "") << "the code definitions of a post card: none defined";
  EXPECT_EQ(texts[4], std::string(73, 'm'));
  EXPECT_EQ(texts[5], std::string(67, 'm'));
  // The two message lines are one line apart. The heading comes two lines below, leaving a blank
  // line between.
  EXPECT_EQ(printer.texts[5].y, printer.texts[4].y + 240);
  EXPECT_EQ(texts[6], "Class Schedule");
  EXPECT_TRUE(printer.texts[6].underline);
  EXPECT_EQ(printer.texts[6].y, printer.texts[5].y + 2 * 240);
  EXPECT_EQ(texts[7], "  1 Mon   4:00P-5:00  Tap");

  // A message left empty in the input window stops the job.
  printer.texts.clear();
  printOne(Answer::No, std::string());
  EXPECT_TRUE(printer.texts.empty());
}

// Codes "At" and "tA" both contain a t in different positions; "AB" has none.
TEST_F(CardsTest, ATAnywhereInTheCodesLeavesTheStudentOutWhenAsked) {
  Write({Student(1, "Alpha, A", "At"), Student(2, "Beta, B", "tA"), Student(3, "Gamma, G", "AB")});
  desk.load();
  for (Answer answer : {Answer::No, Answer::Yes}) {
    printer.texts.clear();
    dialogs.expect("Include Temporarily Deleted Student?", answer);
    dialogs.expect("Printing Cards", Answer::Ok);
    dialogs.expect("Ok . . .");
    desk.print(4, CardsFor::AllStudents, {});
    std::vector<std::string> names;
    for (const PrintedText& t : printer.texts)
      if (t.underline) names.push_back(t.text.substr(0, 5));
    // Answering No leaves out both students with a t; Yes includes all three in record order.
    const std::vector<std::string> expected =
        answer == Answer::No ? std::vector<std::string>{"Gamma"} : std::vector<std::string>{"Alpha", "Beta,", "Gamma"};
    EXPECT_EQ(names, expected);
  }
}

TEST_F(CardsTest, AClassBelowOneOrAboveTheCountIsRefused) {
  Write(School());
  WriteClasses({Class(1, "Mon", " 4:00P-5:00", 3), Class(2, "Tue", " 5:00P-6:00", 3)});
  desk.load();
  // Only two classes exist, so 0, -1, 3 and a word are all refused.
  for (const char* answer : {"0", "-1", "3", "two"}) {
    dialogs.expectInput(answer);
    dialogs.expect("Data Entry Problem");
    desk.print(4, CardsFor::AClass, {});
    ASSERT_TRUE(dialogs.done()) << answer;
    // The refusal text is the sixth line of the box.
    EXPECT_EQ(dialogs.shown.back().lines[5], "There is no such Class Number.") << answer;
    EXPECT_EQ(dialogs.inputsShown.back().title, "Cards for What Class?");
  }
  EXPECT_TRUE(printer.texts.empty());

  // Class 2 prints only its students (Abel has 12 and 5, Baker 5: nobody is in 2).
  dialogs.expectInput("2");
  dialogs.expect("Include Temporarily Deleted Student?", Answer::Yes);
  dialogs.expect("Printing Cards", Answer::Ok);
  dialogs.expect("Ok . . .");
  desk.print(4, CardsFor::AClass, {});
  // A class with no students prints nothing and shows no problem box.
  EXPECT_TRUE(printer.texts.empty());
}

TEST_F(CardsTest, WaitingCardsShareTheirSheetUntilTheChoiceChanges) {
  Write(School());
  desk.load();
  auto one = [&](const char* number, Answer start) {
    dialogs.expectInput(number);
    dialogs.expect("Include Temporarily Deleted Student?", Answer::No);
    dialogs.expect("Printing Cards", Answer::Ok);
    // No leaves the card waiting on the sheet for the next one.
    dialogs.expect("Card Printing", start);
    dialogs.expect("Ok . . .");
    desk.print(4, CardsFor::OneStudent, {});
    ASSERT_TRUE(dialogs.done());
  };
  one("7", Answer::No);
  one("12", Answer::No);
  EXPECT_TRUE(desk.cardsWaiting());
  EXPECT_EQ(printer.jobsEnded, 0);
  std::vector<int> tops;
  for (const PrintedText& t : printer.texts)
    if (t.underline) tops.push_back(t.y);
  // The two waiting cards take the first two places of a type 4 sheet.
  EXPECT_EQ(tops, (std::vector<int>{1480, 5800}));

  // Another card type: the waiting cards are printed first, the next card starts a sheet.
  desk.choiceChanged();
  EXPECT_EQ(printer.jobsEnded, 1);
  EXPECT_FALSE(desk.cardsWaiting());
  one("7", Answer::No);
  // Exiting with a card waiting ends that job, so the count reaches 2 and the last text lies in
  // the second job.
  dialogs.expect("Exiting Cards", Answer::No);
  desk.askExiting();
  EXPECT_EQ(printer.jobsEnded, 2) << "leaving never leaves cards to another report's pages";
  EXPECT_EQ(printer.texts.back().job, 1);
}

TEST_F(CardsTest, FromToTakesRecordNumbersInOrder) {
  Write(School());  // records: Cole, Baker, Abel
  desk.load();
  // A start after the end, 0 below the first record, 4 past the three records, and a word are each
  // refused.
  for (auto [from, to] : {std::pair{"2", "1"}, std::pair{"0", "2"}, std::pair{"1", "4"}, std::pair{"a", "2"}}) {
    dialogs.expect("Data Entry Problem");
    EXPECT_EQ(desk.okFromTo(4, from, to, {}), CardDesk::FrameOutcome::Refused);
    EXPECT_EQ(dialogs.shown.back().lines[5], "You have not entered valid Record Numbers\r\nin chronological sequence.");
  }
  // Choosing from-to only shows the frame; printing waits for okFromTo.
  EXPECT_EQ(desk.print(4, CardsFor::FromTo, {}), CardDesk::Next::ShowFrame);
  dialogs.expect("Include Temporarily Deleted Student?", Answer::Yes);
  dialogs.expect("Printing Cards", Answer::Ok);
  dialogs.expect("Ok . . .");
  // Records 2 and 3 print Baker and Abel in record order; Baker's stored name starts with a small
  // letter.
  EXPECT_EQ(desk.okFromTo(4, "2", "3", {}), CardDesk::FrameOutcome::Done);
  std::vector<std::string> names;
  for (const PrintedText& t : printer.texts)
    if (t.underline) names.push_back(t.text.substr(0, 5));
  EXPECT_EQ(names, (std::vector<std::string>{"baker", "Abel,"}));
}

TEST_F(CardsTest, PostCardsListCodeDefinitionsFromAShortCodeTable) {
  StudentRecord s = School()[2];  // codes "AB"
  Write({s});
  // A code table of 30 entries: "A" (28) is defined, "B" (29) too; nothing past the end is read.
  CodeTable shortTable(codes.begin(), codes.begin() + 30);
  CardContext context{CardTypeOf(5), ColumnsFor(CardStock::Laser4x6, 0), nullptr, &shortTable, "", 0};
  const auto rows = CardRows(s, context);
  bool found = false;
  for (const CardRow& r : rows)
    for (const CardPiece& p : r) found = found || p.text == "Adults Ballet ";
  EXPECT_TRUE(found);
  const CodeTable tiny(codes.begin(), codes.begin() + 2);
  context.codes = &tiny;
  // With only two entries, the student's codes fall past the table's end, and building the rows
  // must still not throw.
  EXPECT_NO_THROW(CardRows(s, context));
}

TEST_F(CardsTest, TheHorizontalAdjustmentHasItsFloorPerCardSize) {
  Write({School()[1]});
  desk.load();
  // Types 4 and 0 have a floor of -1 and type 5 a floor of -4. Values at or above the floor stay
  // as they are, and the floored value is written back to session.print.
  struct Case {
    int optType;
    std::int16_t before, after;
  } cases[] = {{4, -6, -1}, {4, -1, -1}, {4, 3, 3}, {5, -6, -4}, {5, -4, -4}, {5, -2, -2}, {0, -3, -1}};
  for (const Case& c : cases) {
    session.print.horizontalAdjustment = c.before;
    PrintAll(c.optType);
    EXPECT_EQ(session.print.horizontalAdjustment, c.after) << c.optType << " " << c.before;
  }
}

}  // namespace
}  // namespace pv::test

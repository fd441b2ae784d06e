#pragma once
// The Student Record Card (SRC) and the Student Schedule Card (SSC): the
// lines of one student's card in Tab columns, and where each card goes on its
// stock. Laser stock holds three 3 x 5 cards or two 4 x 6 cards a page, one
// below the other; continuous-form cards follow one another and are fed on by
// lines of blanks.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classes/ClassRecord.h"
#include "records/Printer.h"
#include "records/Session.h"
#include "students/StudentRecord.h"
#include "tools/Codes.h"

namespace pv {

inline constexpr int kCardJob = 19;
inline constexpr const char* kCardFont = "Courier New";
inline constexpr double kCardFontSize = 8;
inline constexpr std::size_t kSscMessageLength = 140;
inline constexpr std::size_t kSscFirstLineLongest = 73;
inline constexpr int kCardClassSlots = 15;

enum class CardStock { ContinuousForm, Laser3x5, Laser4x6 };

// What the card type optType 0 to 7 prints, and on what.
struct CardType {
  bool schedule = false;  // SSC rather than SRC
  CardStock stock = CardStock::Laser3x5;
  bool tall = false;      // 3 1/2 x 6 continuous form
  // The cards after which the job is ended, so that the printer starts.
  int cardsPerJob() const { return stock == CardStock::Laser4x6 ? 100 : 99; }
};
CardType CardTypeOf(int optType);

// The Tab columns of a card: the name line, the other lines, the right-hand items.
struct CardColumns {
  int name = 0;
  int left = 0;
  int right = 0;
};
CardColumns ColumnsFor(CardStock stock, int horizontalAdjustment);

// One printed line of a card: pieces at Tab columns; an empty row is an empty line.
struct CardPiece {
  int column = 0;
  std::string text;
  bool underline = false;
  friend bool operator==(const CardPiece&, const CardPiece&) = default;
};
using CardRow = std::vector<CardPiece>;

// The SSC message padded to 140 and split at the last blank at or before
// character 73 (at 73 when there is none); trailing blanks removed.
std::pair<std::string, std::string> SplitMessage(std::string_view message);

// Everything the lines of a card need besides the student.
struct CardContext {
  CardType type;
  CardColumns columns;
  const std::vector<ClassRecord>* classes = nullptr;  // class n is (*classes)[n - 1]
  const CodeTable* codes = nullptr;
  std::string message;  // the SSC message
  DayNumber today = 0;
};
std::vector<CardRow> CardRows(const StudentRecord& student, const CardContext& context);
// The two-column class block: slots 1 to 15, then a line of 10 blanks.
std::vector<CardRow> ClassBlock(const StudentRecord& student, const CardContext& context);

// Where each laser card's top goes: the page counter and the last card's top.
// The counter is reset when a job ends and when the card type or the choice of
// students changes.
class CardSheet {
 public:
  // Counts the card and returns its top in twips, after a new page when the
  // page is full.
  int place(Printer& printer, CardStock stock, int verticalAdjustment);
  void reset() { counter_ = 0; lastTop_ = 0; }
  int counter() const { return counter_; }

 private:
  int counter_ = 0;
  int lastTop_ = 0;
};

}  // namespace pv

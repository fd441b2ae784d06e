/*
 * Each menu command reads the class records through the held class file and either fills the
 * fixed-pitch result list with lines, or fills the sorted picker with studios or teachers and
 * remembers in pick_ what the pick is for. A double-click in the picker then goes through pick()
 * to the studio, teacher or schedule step, which builds the lines and, when printing, asks for a
 * font and prints them. Every command and pick runs under RunGuarded, as do the lock calls made
 * when either menu opens. The weekly schedule reads the calendar first and keeps it in calendar_
 * until a studio is picked. done() releases the file, drops the calendar and gives control back to
 * the opener.
 */
#include "classes/frmClassList.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "classes/ClassListPrint.h"
#include "classes/ClassListing.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "startup/QtProgramEnd.h"
#include "tools/frmNudge.h"

namespace pv {
namespace {

// Sizes and positions in twips, turned into pixels with the screen's logical DPI so the layout
// follows it; at 96 DPI, 9015 twips is about 601 pixels (1440 twips to the inch).
constexpr int kWidthTwips = 9360;
constexpr int kHeightTwips = 6195;
constexpr int kBelowCentreTwips = 40;
constexpr int kResultWidthTwips = 9015;
constexpr int kResultHeightTwips = 4785;
constexpr int kPickerLeftTwips = 1320;
constexpr int kPickerWidthTwips = 2415;
constexpr int kStudioPickerHeightTwips = 2000;
constexpr int kTeacherPickerHeightTwips = 2500;

// Both lists use a 9-point monospace font so the column-aligned lines from the listing functions
// stay aligned; each starts hidden, and the command that fills a list also shows it.
QListWidget* FixedList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  list->setFont(fixed);
  list->hide();
  return list;
}

}  // namespace

// Builds the menus, both lists and the Esc button, sizes the window, disables the opener, and
// holds the class file as the last step.
frmClassList::frmClassList(Session& session, QWidget* opener)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      opener_(opener),
      classes_(session) {
  setObjectName(QStringLiteral("frmClassList"));
  setWindowTitle(QStringLiteral("Display / Print Class Lists"));

  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("mnuBar"));
  QMenu* display = bar->addMenu(QStringLiteral("&Display Options"));
  display->setObjectName(QStringLiteral("mnuDisplay"));
  QMenu* print = bar->addMenu(QStringLiteral("&Print Options"));
  print->setObjectName(QStringLiteral("mnuPrint"));
  // Each menu entry is tied to a member function pointer and runs through run(), so every command
  // is guarded the same way; `name` becomes the action's object name.
  auto add = [this](QMenu* menu, const char* name, const char* caption, void (frmClassList::*command)()) {
    QAction* action = MenuCommand(menu, name, QString::fromLatin1(caption));
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
  };
  add(display, "mnuDsplyChrono", "&Chronological", &frmClassList::displayChronological);
  add(display, "mnuDsplyNum", "&Numerical Order", &frmClassList::displayNumerical);
  add(display, "mnuDsplyDesc", "by &Description", &frmClassList::displayByDescription);
  add(display, "mnuDsplyStudio", "by &Studio", &frmClassList::displayByStudio);
  add(display, "mnuDsplyTeacher", "by &Teacher", &frmClassList::displayByTeacher);
  add(print, "mnuPrntChrono", "&Chronological", &frmClassList::printChronological);
  add(print, "mnuPrntNum", "&Numerical", &frmClassList::printNumerical);
  add(print, "mnuPrntDesc", "by &Description", &frmClassList::printByDescription);
  add(print, "mnuPrntStudio", "by &Studio", &frmClassList::printByStudio);
  add(print, "mnuPrntTeacher", "by &Teacher", &frmClassList::printByTeacher);
  add(print, "mnuPrntSchedule", "&Weekly Schedule", &frmClassList::printWeeklySchedule);
  print->addSeparator();
  add(print, "mnuNudge", "Printer &Adjustment", &frmClassList::printerAdjustment);
  // Opening either menu takes the class file's lock again, as other
  // workstations see it.
  connect(display, &QMenu::aboutToShow, this,
          [this] { RunGuarded(session_, [this] { classes_.hold("LoadIt frmClassList"); }); });
  connect(print, &QMenu::aboutToShow, this,
          [this] { RunGuarded(session_, [this] { classes_.hold("mnuPrint_click frmClassList"); }); });

  lstResult_ = FixedList(this, "lstResult");
  lstPicker_ = FixedList(this, "lstPicker");
  // The picker is sorted, so a row is a position in sorted order; pick() takes the chosen text
  // from the item itself, never from an index into the values passed in.
  lstPicker_->setSortingEnabled(true);
  connect(lstPicker_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { RunGuarded(session_, [&] { pick(lstPicker_->row(item)); }); });

  QPushButton* esc = CommandButton(this, "cmdEscape", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  connect(esc, &QPushButton::clicked, this, &frmClassList::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addStretch();
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  foot->addWidget(esc);
  layout->addLayout(foot);

  // lstResult_ is placed by geometry just below the menu bar's hinted height rather than by the
  // layout, whose stretch only pushes Esc to the bottom; the window adds the menu height so the
  // list keeps its full twips height.
  const int dpiX = logicalDpiX();
  const int dpiY = logicalDpiY();
  const int menu = bar->sizeHint().height();
  lstResult_->setGeometry(0, menu, TwipsToPixels(kResultWidthTwips, dpiX), TwipsToPixels(kResultHeightTwips, dpiY));
  resize(TwipsToPixels(kWidthTwips, dpiX), TwipsToPixels(kHeightTwips, dpiY) + menu);
  PlaceOnScreen(this, -kBelowCentreTwips);
  if (opener_) opener_->setEnabled(false);
  RunGuarded(session_, [this] { classes_.hold("FormLoad frmClassList"); });
}

frmClassList::~frmClassList() = default;

// Runs a menu command under the session's guard, the same way the lock calls and picker
// double-clicks are run.
void frmClassList::run(void (frmClassList::*command)()) {
  RunGuarded(session_, [this, command] { (this->*command)(); });
}

// Resetting pick_ to None makes a later double-click do nothing once the picker is gone.
void frmClassList::hideLists() {
  lstPicker_->clear();
  lstPicker_->hide();
  pick_ = Pick::None;
}

// Hides the picker first so only one list shows at a time; the result list is rebuilt from scratch
// each time.
void frmClassList::showLines(const std::vector<std::string>& lines) {
  hideLists();
  lstResult_->clear();
  for (const std::string& line : lines) lstResult_->addItem(ToQString(line));
  lstResult_->show();
}

// The picker sits at kPickerLeftTwips just below the menu bar, with a height that depends on the
// kind of pick; pick_ is set before it shows, so a double-click always finds the right step.
void frmClassList::offerPicker(Pick pick, const std::vector<std::string>& values, int heightTwips) {
  lstResult_->hide();
  lstPicker_->clear();
  for (const std::string& value : values) lstPicker_->addItem(ToQString(value));
  const int menu = layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0;
  lstPicker_->setGeometry(TwipsToPixels(kPickerLeftTwips, logicalDpiX()), menu,
                          TwipsToPixels(kPickerWidthTwips, logicalDpiX()), TwipsToPixels(heightTwips, logicalDpiY()));
  pick_ = pick;
  lstPicker_->show();
  lstPicker_->setFocus();
}

// Returns nullopt when the input is cancelled or left empty, and clears and hides the result list;
// no records are read in that case, so callers release the class file themselves.
std::optional<std::string> frmClassList::askDescription() {
  std::optional<std::string> answer = session_.dialogs.input(WhatTypeInput());
  if (!answer || answer->empty()) {
    lstResult_->clear();
    lstResult_->hide();
    return std::nullopt;
  }
  return answer;
}

void frmClassList::displayChronological() {
  // Per the header, readAll reads through the one held file and then releases and closes it; the
  // string is the tag for that read.
  showLines(ChronologicalLines(classes_.readAll("mnuDsplyChrono_click frmClassList")));
}

void frmClassList::displayNumerical() { showLines(NumericalLines(classes_.readAll("DsplyNum_click frmClassList"))); }

// With no description nothing is read, so the file is released here instead of by readAll.
void frmClassList::displayByDescription() {
  const std::optional<std::string> answer = askDescription();
  if (!answer) {
    classes_.release();
    return;
  }
  showLines(DescriptionLines(classes_.readAll("cmdDsplyDesc_click frmClassList"), *answer));
}

void frmClassList::displayByStudio() {
  offerPicker(Pick::DisplayStudio, StudioPicker(classes_.readAll("GetWhatStudio frmClassList")),
              kStudioPickerHeightTwips);
}

void frmClassList::displayByTeacher() {
  // The file stays held until the teacher's list is made.
  offerPicker(Pick::DisplayTeacher, TeacherPicker(classes_.readAll("GetWhatTeacher frmClassList", true)),
              kTeacherPickerHeightTwips);
}

// The font is chosen before anything is read; cancelling returns with no records read and nothing
// printed.
void frmClassList::printChronological() {
  if (!ChooseClassListFont(session_, kChronologicalJob)) return;
  const std::vector<ClassRecord> classes = classes_.readAll("mnuPrntChrono_click frmClassList");
  PrintChronologicalList(session_, classes);
}

void frmClassList::printNumerical() {
  if (!ChooseClassListFont(session_, kNumericalJob)) return;
  const std::vector<ClassRecord> classes = classes_.readAll("PrntNum_click frmClassList");
  PrintNumericalList(session_, classes);
}

// The lines are shown on screen before the font is asked for, so a cancelled font choice still
// leaves the list displayed.
void frmClassList::printByDescription() {
  const std::optional<std::string> answer = askDescription();
  if (!answer) {
    classes_.release();
    return;
  }
  const std::vector<std::string> lines = DescriptionLines(classes_.readAll("PrntDesc_click frmClassList"), *answer);
  showLines(lines);
  if (!ChooseClassListFont(session_, kDescriptionJob)) return;
  PrintClassLines(session_, "List of " + *answer + " Classes", lines, kClassListColumn, false);
}

void frmClassList::printByStudio() {
  offerPicker(Pick::PrintStudio, StudioPicker(classes_.readAll("GetWhatStudio frmClassList")),
              kStudioPickerHeightTwips);
}

void frmClassList::printByTeacher() {
  offerPicker(Pick::PrintTeacher, TeacherPicker(classes_.readAll("GetWhatTeacher frmClassList", true)),
              kTeacherPickerHeightTwips);
}

// The calendar comes first; without one the file is released and no picker is offered. A calendar
// that is read stays in calendar_ for scheduleChosen.
void frmClassList::printWeeklySchedule() {
  calendar_ = ReadCalendar(session_);
  if (!calendar_) {
    classes_.release();
    return;
  }
  offerPicker(Pick::Schedule, StudioPicker(classes_.readAll("GetWhatStudio frmClassList")),
              kStudioPickerHeightTwips);
}

void frmClassList::printerAdjustment() { ShowNudge(session_, "Class", this); }

// Rows outside the picker are ignored; the step taken depends only on pick_, and Pick::None does
// nothing.
void frmClassList::pick(int row) {
  if (row < 0 || row >= lstPicker_->count()) return;
  const std::string chosen = FromQString(lstPicker_->item(row)->text());
  switch (pick_) {
    case Pick::DisplayStudio: return studioChosen(chosen, false);
    case Pick::PrintStudio: return studioChosen(chosen, true);
    case Pick::DisplayTeacher: return teacherChosen(chosen, false);
    case Pick::PrintTeacher: return teacherChosen(chosen, true);
    case Pick::Schedule: return scheduleChosen(chosen);
    case Pick::None: return;
  }
}

// Displaying only shows the lines; printing then asks for a font, and cancelling it still leaves
// the lines on screen.
void frmClassList::studioChosen(const std::string& studio, bool print) {
  const std::vector<std::string> lines = StudioLines(classes_.readAll("StudioList frmClassList"), studio);
  showLines(lines);
  if (!print || !ChooseClassListFont(session_, kStudioJob)) return;
  PrintClassLines(session_, "List of Classes - " + studio, lines, kClassListColumn, false);
}

// Lines and totals come from the same records. The totals box follows both display and print, but
// a cancelled font choice returns before the box appears.
void frmClassList::teacherChosen(const std::string& teacher, bool print) {
  const std::vector<ClassRecord> classes = classes_.readAll("TeacherList frmClassList");
  const std::vector<std::string> lines = TeacherLines(classes, teacher);
  const TeacherTotals totals = TotalsOfTeacher(classes, teacher);
  showLines(lines);
  if (print) {
    if (!ChooseClassListFont(session_, kTeacherJob)) return;
    PrintClassLines(session_, "List of Classes - Instructor: " + teacher, lines, kClassListColumn, false, totals);
  }
  session_.dialogs.show(TeacherTotalsBox(teacher, totals));
}

// A cancelled font choice returns before hideLists, so the picker stays up for another studio;
// after printing, the picker is hidden and pick_ is reset, so a second double-click prints
// nothing.
void frmClassList::scheduleChosen(const std::string& studio) {
  const std::string room = RoomOfStudio(studio);
  if (!calendar_ || !ChooseClassListFont(session_, kWeeklyScheduleJob)) return;
  const std::vector<ClassRecord> classes = classes_.readAll("StudioList frmClassList");
  PrintSchedule(session_, BuildSchedule(classes, room, *calendar_), *calendar_, room);
  hideLists();
}

// Only the result list is checked: with just the picker showing, Esc closes the window.
void frmClassList::reject() {
  if (lstResult_->isVisible()) {
    lstResult_->hide();
    return;
  }
  QDialog::reject();
}

// Runs on every way of closing. It releases the class file so other workstations can lock it, and
// re-enables the opener disabled in the constructor; the QPointer skips an opener that has been
// deleted.
void frmClassList::done(int result) {
  lstResult_->clear();
  hideLists();
  calendar_.reset();
  classes_.release();
  if (opener_) {
    opener_->setEnabled(true);
    opener_->show();
  }
  QDialog::done(result);
}

// The window is shown in front first, so the information box appears over it.
frmClassList* ShowClassList(Session& session, QWidget* opener) {
  auto* window = ShowInFront(new frmClassList(session, opener));
  session.dialogs.show(ClassListInformationBox());
  return window;
}

}  // namespace pv

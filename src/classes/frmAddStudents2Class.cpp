/*
 * Runs the Add Students To A Class window. It opens on the class list; double-clicking a class
 * keeps its number and swaps that list for two student lists built from the whole student file.
 * Double-clicking an offered student enrols that student through EnrolOnly and rebuilds both
 * lists. An opener it was given is disabled while the window is open, and done enables and shows
 * it again. Selecting, adding and help run through RunGuarded.
 */
#include "classes/frmAddStudents2Class.h"

#include <algorithm>

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "classes/ClassFile.h"
#include "classes/Enrolment.h"
#include "classes/ManyStudentsLists.h"
#include "records/DataFileHold.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/StudentLookup.h"
#include "records/TextRecords.h"
#include "startup/QtProgramEnd.h"

namespace pv {
namespace {

// The window's height; its width is worked out in the constructor from the font and the class
// list.
constexpr int kHeightTwips = 6200;
// The class list stands at a fixed place below the menu bar, the caption
// above it.
constexpr int kClassListLeftTwips = 1800;
constexpr int kClassListTopTwips = 240;
constexpr int kClassListWidthTwips = 3855;
constexpr int kClassListHeightTwips = 5070;
// What an entry of the students who may be added carries.
constexpr int kRecordNumberRole = Qt::UserRole;
constexpr int kStudentNumberRole = Qt::UserRole + 1;

// Makes a hidden list in a 9-point fixed-pitch font so the padded columns of its entries line up.
// Each list is shown only when its step of the window is reached.
QListWidget* FixedList(QWidget* parent, const char* name, const QString& tip) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  list->setFont(fixed);
  list->setToolTip(tip);
  list->hide();
  return list;
}

// A question mark on a blue disc.
QPixmap HelpPicture() {
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 80, 170));
  painter.drawEllipse(QRectF(1, 1, 22, 22));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(17);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
  return picture;
}

std::vector<StudentRecord> ReadAllStudents(Session& session) {
  const std::string bytes = session.studentFile.readAll();
  std::vector<StudentRecord> students;
  // Splits the file's bytes into fixed-length records, leaving out a short tail that is not a
  // whole record. Index i is record i + 1, as the lists store it.
  for (std::size_t at = 0; at + kStudentRecordLength <= bytes.size(); at += kStudentRecordLength)
    students.push_back(DecodeStudentRecord(std::string_view(bytes).substr(at, kStudentRecordLength)));
  return students;
}

}  // namespace

frmAddStudents2Class::frmAddStudents2Class(Session& session, QWidget* opener)
    // A window of its own, not the opener's child: a child would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      opener_(opener) {
  setObjectName(QStringLiteral("frmAddStudents2Class"));
  setWindowTitle(QStringLiteral("Add Students To A Class"));
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("mnuBar"));
  auto* select = bar->addAction(QStringLiteral("&Select A Class"));
  select->setObjectName(QStringLiteral("mnuSelectAClass"));
  connect(select, &QAction::triggered, this, [this] { RunGuarded(session_, [this] { selectAClass(); }); });
  auto* help = bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  connect(help, &QAction::triggered, this, [this] { RunGuarded(session_, [this] { showHelp(); }); });
  auto* exit = bar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  // Exit, like Esc, goes through reject, which reaches done and so enables the opener again.
  connect(exit, &QAction::triggered, this, &QDialog::reject);

  lblCaption_ = NamedLabel(this, QStringLiteral("lblCaption"));
  label1_ = NamedLabel(this, QStringLiteral("Label1"));
  lblPrompt_ = NamedLabel(this, QStringLiteral("lblPrompt"),
                          QStringLiteral("Double-click the student you want to add to the class."));
  lstClasses_ = FixedList(this, "lstClasses", {});
  lstStudents_ = FixedList(this, "lstStudents", QStringLiteral(" Double-Click A Student To Add To The Class "));
  lstInTheClass_ = FixedList(this, "lstInTheClass", QStringLiteral(" These Students Are In The Class "));
  connect(lstClasses_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row is taken at the moment of the click; pickClass ignores a row outside the list.
    RunGuarded(session_, [&] { pickClass(lstClasses_->row(item)); });
  });
  connect(lstStudents_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    RunGuarded(session_, [&] { addStudent(lstStudents_->row(item)); });
  });
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, &QDialog::reject);
  // The help picture opens the same help as the menu.
  QPushButton* picHelp = CommandButton(this, "picHelp", QString(), QStringLiteral(" Help "));
  picHelp->setIcon(HelpPicture());
  picHelp->setIconSize(QSize(24, 24));
  picHelp->setAccessibleName(QStringLiteral("Help"));
  picHelp->setFlat(true);
  connect(picHelp, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { showHelp(); }); });

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  auto* students = new QGridLayout;
  students->addWidget(lblPrompt_, 0, 0);
  students->addWidget(label1_, 0, 1);
  students->addWidget(lstStudents_, 1, 0);
  students->addWidget(lstInTheClass_, 1, 1);
  layout->addLayout(students, 1);
  layout->addStretch(0);  // keeps Esc at the foot while the student lists are hidden
  auto* foot = new QHBoxLayout;
  foot->addWidget(picHelp);
  foot->addStretch();
  foot->addWidget(esc);
  layout->addLayout(foot);

  // The window is as wide as 60 fixed-pitch digits plus 60 pixels, for the two student lists side
  // by side. If the class list plus half its left margin on the right is wider, that width is
  // used.
  const int width = lstStudents_->fontMetrics().horizontalAdvance(QString(60, QChar('0'))) + 60;
  const int classListRight = TwipsToPixels(kClassListLeftTwips, logicalDpiX()) + classListWidth();
  resize(std::max(width, classListRight + TwipsToPixels(kClassListLeftTwips, logicalDpiX()) / 2),
         TwipsToPixels(kHeightTwips, logicalDpiY()));
  PlaceOnScreen(this, -65);
  // Disabled until done enables it again, so the opener cannot be used while students are being
  // added.
  if (opener_) opener_->setEnabled(false);
}

void frmAddStudents2Class::selectAClass() {
  // Choosing again starts from nothing: all three lists are emptied and hidden and the chosen
  // class number is cleared.
  for (QListWidget* list : {lstClasses_, lstStudents_, lstInTheClass_}) {
    list->hide();
    list->clear();
  }
  label1_->hide();
  label1_->clear();
  lblPrompt_->hide();
  classNumber_ = 0;
  lblCaption_->setText(QStringLiteral("Double-click to select a class."));
  placeClassList();
  lblCaption_->show();
  // The classes are read again each time, so the enrolled counts shown include additions made
  // since the last choice.
  const std::vector<ClassRecord> classes = ReadAllClasses(session_, "mnuSelectAClass frmAddStudents2Class");
  // A classListOrder of 1 asks for chronological order; any other value keeps class number order.
  for (const std::string& line : ManyStudentsClassList(classes, session_.settings.classListOrder == 1))
    lstClasses_->addItem(ToQString(line));
  lstClasses_->show();
  lstClasses_->setFocus();
}

// The list's place width, or the width a whole entry needs in this screen's
// font when that is more: an entry cut off would hide the teacher and count.
int frmAddStudents2Class::classListWidth() const {
  const int entry = lstClasses_->fontMetrics().horizontalAdvance(QString(kClassEntryWidth, QChar('0')));
  // For example, with digits 7 pixels wide, the 59 characters take 413 pixels. Two frames, the
  // scroll bar and 8 pixels of room are added to that.
  const int needed = entry + 2 * lstClasses_->frameWidth() + lstClasses_->verticalScrollBar()->sizeHint().width() + 8;
  return std::max(TwipsToPixels(kClassListWidthTwips, logicalDpiX()), needed);
}

void frmAddStudents2Class::placeClassList() {
  const int dpiX = logicalDpiX();
  const int dpiY = logicalDpiY();
  const int menu = layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0;
  const int left = TwipsToPixels(kClassListLeftTwips, dpiX);
  // The list is placed by hand at its twip position below the menu bar, outside the layout, which
  // holds only the student lists and the foot.
  const int top = menu + TwipsToPixels(kClassListTopTwips, dpiY);
  lstClasses_->setGeometry(left, top, classListWidth(), TwipsToPixels(kClassListHeightTwips, dpiY));
  const int captionHeight = lblCaption_->sizeHint().height();
  // The caption sits just above the list, but never over the menu bar.
  lblCaption_->setGeometry(left, std::max(menu, top - captionHeight), lstClasses_->width(), captionHeight);
}

void frmAddStudents2Class::pickClass(int row) {
  if (row < 0 || row >= lstClasses_->count()) return;
  const std::string entry = FromQString(lstClasses_->item(row)->text());
  // An entry bearing the deleted description is refused before any class number is taken from it.
  if (entry.find(kDeletedDescription) != std::string::npos) {
    session_.dialogs.show({"Class Selection Error", {"Sorry, this class has been deleted."}});
    return;
  }
  // The ChronoKey was cut off the shown entry, so it begins with the class number, and its leading
  // whole value is the class.
  classNumber_ = WholeValue(entry);
  // The heading is the text after the class number's three characters.
  label1_->setText(ToQString(ClassHeading(entry)));
  lstClasses_->clear();
  lstClasses_->hide();
  lblCaption_->hide();
  makeTheLists();
}

void frmAddStudents2Class::makeTheLists() {
  ClassStudentLists lists;
  FileRoutine(session_, "MakeTheLists frmAddStudents2Class", [&] {
    StudentFileHold hold(session_);
    lists = BuildClassStudentLists(ReadAllStudents(session_), classNumber_);
  });
  lstStudents_->clear();
  lstInTheClass_->clear();
  for (const OfferedStudent& s : lists.offered) {
    auto* item = new QListWidgetItem(ToQString(s.text), lstStudents_);
    item->setData(kRecordNumberRole, QVariant::fromValue(static_cast<qlonglong>(s.recordNumber)));
    item->setData(kStudentNumberRole, QVariant::fromValue(static_cast<int>(s.studentNumber)));
  }
  for (const std::string& text : lists.inTheClass) lstInTheClass_->addItem(ToQString(text));
  for (QWidget* shown : {static_cast<QWidget*>(lstStudents_), static_cast<QWidget*>(lstInTheClass_),
                         static_cast<QWidget*>(label1_), static_cast<QWidget*>(lblPrompt_)})
    shown->show();
}

void frmAddStudents2Class::addStudent(int row) {
  if (row < 0 || row >= lstStudents_->count()) {
    // A row outside the list only beeps; nothing is written.
    session_.dialogs.beep();
    return;
  }
  // The student is the one the entry was read from, found again by its number
  // under the lock: another workstation's permanent delete may have moved the
  // records, or removed the student.
  const QListWidgetItem* item = lstStudents_->item(row);
  std::int64_t recordNum = item->data(kRecordNumberRole).toLongLong();
  const auto number = static_cast<std::int16_t>(item->data(kStudentNumberRole).toInt());
  const SavedRecord<StudentRecord> saved =
      EnrolOnly(session_, "lstStudents DblClick frmAddStudents2Class", recordNum, number, classNumber_);
  // A student gone from the file gets a message naming its number. Every outcome is followed by
  // fresh lists, so an added student moves across and a removed one disappears.
  if (saved.outcome == SaveOutcome::RecordGone) MsgStudentNotFound(session_, number);
  makeTheLists();
}

void frmAddStudents2Class::showHelp() {
  // With no help viewer in the session, both help commands do nothing.
  if (session_.help) session_.help->show(kAddManyStudentsHelp);
}

void frmAddStudents2Class::done(int result) {
  if (opener_) {
    opener_->setEnabled(true);
    // Shown as well as enabled, so a hidden opener comes back when this window closes.
    opener_->show();
  }
  QDialog::done(result);
}

frmAddStudents2Class* ShowAddStudents2Class(Session& session, QWidget* opener) {
  // A read-only session gets no window and a null return.
  if (RefuseReadOnly(session)) return nullptr;
  auto* window = ShowInFront(new frmAddStudents2Class(session, opener));
  // The window opens straight on class choice, as the Select A Class menu would.
  RunGuarded(session, [&] { window->selectAClass(); });
  return window;
}

}  // namespace pv

/*
 * Builds and runs the Main Window: a tool bar and menus whose entries call member commands, a row
 * of status labels, a drawn picture and two hidden lists for choosing a year or Location. Commands
 * are member-function pointers; a null pointer in the tool bar table, or an entry added through
 * addFutureCommand, leaves the entry disabled. load runs only once. It takes the instance lock and
 * ends the program if another copy holds it, then shows the window, asks for the access level and
 * starts the ten-second timer. Clicks on the labels and keys in the lists are handled through
 * eventFilter. closeEvent asks before closing, then shuts the student and family files and quits,
 * and the ending_ flag lets the final close go through without asking again.
 */
#include "startup/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "records/FileErrors.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "startup/CommandLine.h"
#include "startup/DataFileCheck.h"
#include "startup/MainCommands.h"
#include "startup/MainWindowText.h"
#include "startup/QtProgramEnd.h"
#include "startup/Startup.h"

namespace pv {
namespace {

// The window's size in twips.
constexpr int kWidthTwips = 9650;
// Both sizes are turned into pixels with the screen's own dots per inch in placeAndShow.
constexpr int kHeightTwips = 7350;

// Every status label is named and centred in the same way.
QLabel* Label(QWidget* parent, const char* name) {
  QLabel* label = NamedLabel(parent, QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// The picture of the window: a dancer's leap over the school's floor, drawn
// to the size the window gives it.
class MainPicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Leaves a 2-pixel margin, keeps the height at least 20 and caps the width at twice the height.
  // For example, a 604 x 204 widget gives height 200, width 400 and a horizontal offset of (604 -
  // 400) / 2 = 102, so the picture sits centred.
  void paintEvent(QPaintEvent*) override {
    const int height = std::max(this->height() - 4, 20);
    const int width = std::min(this->width() - 4, height * 2);
    QPainter painter(this);
    painter.translate((this->width() - width) / 2.0, 2);
    Paint(painter, width, height);
  }

 private:
  // Every figure coordinate is a multiple of s = height / 3.4 around a centre at 62% of the
  // height, so the figure scales with the widget; a height of 200 gives s of about 58.8 and cy =
  // 124.
  static void Paint(QPainter& painter, int width, int height) {
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient floor(0, 0, 0, height);
  floor.setColorAt(0, QColor(250, 240, 230));
  floor.setColorAt(1, QColor(205, 170, 125));
  painter.setBrush(floor);
  painter.setPen(QPen(QColor(120, 80, 40), 1.5));
  // The frame is inset by one pixel so its 1.5-pixel pen is not clipped at the edges.
  painter.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 10, 10);
  painter.setPen(QPen(QColor(90, 20, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const double cx = width / 2.0;
  const double cy = height * 0.62;
  const double s = height / 3.4;
  painter.setBrush(QColor(90, 20, 60));
  painter.drawEllipse(QPointF(cx + 0.2 * s, cy - 1.35 * s), 0.22 * s, 0.22 * s);
  QPainterPath body;
  body.moveTo(cx + 0.1 * s, cy - 1.1 * s);
  body.lineTo(cx - 0.1 * s, cy);
  // The brush is cleared after drawing the head so the body and limbs are drawn as lines only.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(body);
  painter.drawLine(QPointF(cx - 0.1 * s, cy), QPointF(cx - 1.3 * s, cy - 0.2 * s));    // leg behind
  painter.drawLine(QPointF(cx - 0.1 * s, cy), QPointF(cx + 1.2 * s, cy + 0.35 * s));   // leg in front
  painter.drawLine(QPointF(cx + 0.05 * s, cy - 0.85 * s), QPointF(cx - 0.9 * s, cy - 1.6 * s));  // arm raised
  painter.drawLine(QPointF(cx + 0.05 * s, cy - 0.85 * s), QPointF(cx + 1.0 * s, cy - 1.0 * s));  // arm forward
  QPainterPath skirt;
  skirt.moveTo(cx - 0.55 * s, cy + 0.05 * s);
  skirt.quadTo(cx - 0.1 * s, cy - 0.45 * s, cx + 0.45 * s, cy + 0.2 * s);
  // The second curve returns to the starting point, closing the skirt so its brush can fill it.
  skirt.quadTo(cx - 0.05 * s, cy + 0.1 * s, cx - 0.55 * s, cy + 0.05 * s);
  painter.setBrush(QColor(200, 90, 140));
  painter.setPen(QPen(QColor(90, 20, 60), 1.5));
  painter.drawPath(skirt);
  }
};

}  // namespace

// The tool bar, menus and labels are built before setCaptions, which needs the labels and the
// practice-help action to exist. The timer is created here but only started by load.
frmMain::frmMain(Session& session, StartupWindows& windows, std::function<void(Session&)> askAccessLevel,
                 QWidget* parent)
    : QMainWindow(parent), session_(session), windows_(windows), askAccessLevel_(std::move(askAccessLevel)) {
  setObjectName(QStringLiteral("frmMain"));
  buildToolBar();
  buildMenus();
  setCentralWidget(buildLabels());
  timer_ = new QTimer(this);
  timer_->setInterval(10000);
  connect(timer_, &QTimer::timeout, this, &frmMain::tick);
  setCaptions();
}

void frmMain::buildToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Tool Bar"));
  toolBar_->setObjectName(QStringLiteral("Toolbar1"));
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  struct Button {
    const char* key;
    const char* caption;
    const char* tip;
    void (frmMain::*command)();  // null: its window is not part of the program yet
  };
  const Button buttons[] = {
      {"Classes", "&Classes", " Create/Change/List/Populate Classes ", &frmMain::openClasses},
      {"SRD", "SRD-F5", " F5 For The Student Record Display ", &frmMain::studentRecordDisplay},
      {"FRD", "FRD-F6", " F6 For The Family Record Display ", &frmMain::familyRecordDisplay},
      {"AR", "&AR", " Accounts Receivable / Statements ", &frmMain::receivables},
      {"Apportion", "App&or", " Apportion Your Tuition Income ", &frmMain::apportion},
      {"Ledgers", "&Ledgers", " Audits, Income Ledgers, Financial Reports ", &frmMain::ledgers},
      {"Posting", "&Posting", " Create / Change Income Categories; &Post Charges ", &frmMain::openPosting},
      {"Attend", "Atte&nd", " Mark and Report Attendance ", &frmMain::attendance},
      {"Lists", "Lis&ts", " Student Lists/Rosters/Reports/Record Cards ", &frmMain::lists},
      {"Recital", "&Recital", " Costumes and Recital ", &frmMain::recital},
      {"Labels", "La&bels", " Mailing and Other Labels ", &frmMain::labels},
  };
  for (const Button& b : buttons) {
    auto* action = new QAction(QString::fromLatin1(b.caption), toolBar_);
    action->setObjectName(QStringLiteral("tbr") + QString::fromLatin1(b.key));
    action->setToolTip(QString::fromLatin1(b.tip));
    // An entry with no command is still added to the bar, just disabled and left unconnected.
    action->setEnabled(b.command != nullptr);
    if (b.command) {
      // The pointer is copied out of the loop variable so the lambda does not refer to `b` after
      // the loop.
      auto command = b.command;
      connect(action, &QAction::triggered, this, [this, command] {
        // While a year or Location list is showing the tool bar only beeps.
        if (choosing()) {
          session_.dialogs.beep();
          return;
        }
        (this->*command)();
      });
    }
    toolBar_->addAction(action);
  }
}

// Creates the named menu action and connects it straight to the member command; unlike the tool
// bar buttons, these do not go through the choosing() check.
QAction* frmMain::addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                             void (frmMain::*command)()) {
  QAction* action = MenuCommand(menu, name, caption, shortcut);
  connect(action, &QAction::triggered, this, command);
  return action;
}

// The entry is visible but disabled and gets no handler.
QAction* frmMain::addFutureCommand(QMenu* menu, const char* name, const QString& caption,
                                   const QKeySequence& shortcut) {
  QAction* action = MenuCommand(menu, name, caption, shortcut);
  action->setEnabled(false);
  return action;
}

void frmMain::buildMenus() {
  QMenuBar* bar = menuBar();
  mnuFile_ = bar->addMenu(QStringLiteral("&File"));
  mnuFile_->setObjectName(QStringLiteral("mnuFile"));
  // The action carries a handler that shows the unsupported box, but it starts disabled.
  QAction* backup = mnuFile_->addAction(QStringLiteral("&BackUp && Restore"), this, [this] {
    session_.dialogs.show(BackupRestoreUnsupportedBox());
  });
  backup->setObjectName(QStringLiteral("mnuBackup"));
  backup->setEnabled(false);
  addCommand(mnuFile_, "mnuChangeLocation", QStringLiteral("Change Active &Location"), QKeySequence(Qt::CTRL | Qt::Key_S),
             &frmMain::changeActiveLocation);
  addCommand(mnuFile_, "mnuChangeYear", QStringLiteral("Change Active &Year"), QKeySequence(Qt::CTRL | Qt::Key_Y),
             &frmMain::changeActiveYear);
  addFutureCommand(mnuFile_, "mnuAddLocation", QStringLiteral("Add A New Location"));
  QAction* newYear = mnuFile_->addAction(QStringLiteral("&New Year Options"), this, [this] {
    session_.dialogs.show(NewYearUnsupportedBox());
  });
  newYear->setObjectName(QStringLiteral("mnuNewYear"));
  newYear->setEnabled(false);
  addFutureCommand(mnuFile_, "mnuDeleteYear", QStringLiteral("Delete A Year"));
  QAction* rename = mnuFile_->addAction(QStringLiteral("Rename A Year"), this, [this] {
    session_.dialogs.show(RenameYearUnsupportedBox());
  });
  rename->setObjectName(QStringLiteral("mnuRenameYear"));
  rename->setEnabled(false);
  mnuFile_->addSeparator();
  QAction* minimize = mnuFile_->addAction(QStringLiteral("&Minimize"), this, &QWidget::showMinimized);
  minimize->setObjectName(QStringLiteral("mnuMinimize"));
  addCommand(mnuFile_, "mnuPrinterSetup", QStringLiteral("&Printer Setup"), {}, &frmMain::printerSetup);
  addCommand(mnuFile_, "mnuRefresh", QStringLiteral("&Refresh"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
             &frmMain::refresh);
  addCommand(mnuFile_, "mnuExit", QStringLiteral("E&xit"), {}, &frmMain::exitProgram);
  mnuFile_->addSeparator();
  QAction* fileHelp = mnuFile_->addAction(QStringLiteral("&File Menu Help"), this,
                                          [this] { showHelpTopic(1, 29, "Main Window File Menu"); });
  fileHelp->setObjectName(QStringLiteral("mnuFileHelp"));
  QAction* mainHelp = mnuFile_->addAction(QStringLiteral("Main Window &Help"), this,
                                          [this] { showHelpTopic(30, 49, "About the Pavolistra Main Window"); });
  mainHelp->setObjectName(QStringLiteral("mnuMainWindowHelp"));
  // F1 gives the same Main Window help as this menu entry.
  mainHelp->setShortcut(QKeySequence(Qt::Key_F1));
  addCommand(mnuFile_, "mnuAbout", QStringLiteral("&About Pavolistra"), {}, &frmMain::showAbout);

  mnuGoTo_ = bar->addMenu(QStringLiteral("&GoTo"));
  mnuGoTo_->setObjectName(QStringLiteral("mnuGoTo"));
  addCommand(mnuGoTo_, "mnuStudentRecordDisplay", QStringLiteral("&Student Record Display"),
             QKeySequence(Qt::Key_F5), &frmMain::studentRecordDisplay);
  addCommand(mnuGoTo_, "mnuFamilyRecordDisplay", QStringLiteral("&Family Record Display"),
             QKeySequence(Qt::Key_F6), &frmMain::familyRecordDisplay);
  addCommand(mnuGoTo_, "mnuAlarmClock", QStringLiteral("&Alarm Clock"), {}, &frmMain::alarmClock);
  addCommand(mnuGoTo_, "mnuCodes", QStringLiteral("&Codes"), {}, &frmMain::openCodes);
  addFutureCommand(mnuGoTo_, "mnuGlobalTuition", QStringLiteral("&Global Tuition Change"));
  addCommand(mnuGoTo_, "mnuReminder", QStringLiteral("&Reminder"), {}, &frmMain::openReminder);
  addCommand(mnuGoTo_, "mnuSetRegNums", QStringLiteral("Set Registration Numbers"), {},
             &frmMain::setRegistrationNumbers);
  mnuGoTo_->addSeparator();
  QAction* heading = mnuGoTo_->addAction(QStringLiteral("Tool Bar Items:"));
  heading->setObjectName(QStringLiteral("mnuToolBarItems"));
  addCommand(mnuGoTo_, "mnuClasses", QStringLiteral("   &Classes"), QKeySequence(Qt::CTRL | Qt::Key_C),
             &frmMain::openClasses);
  addCommand(mnuGoTo_, "mnuAR", QStringLiteral("   &AR (Accounts Receivable)"), QKeySequence(Qt::CTRL | Qt::Key_A),
             &frmMain::receivables);
  addCommand(mnuGoTo_, "mnuApportion", QStringLiteral("   App&ortion"), QKeySequence(Qt::CTRL | Qt::Key_O),
             &frmMain::apportion);
  addCommand(mnuGoTo_, "mnuLedgers", QStringLiteral("   &Ledgers"), QKeySequence(Qt::CTRL | Qt::Key_L),
             &frmMain::ledgers);
  addCommand(mnuGoTo_, "mnuPosting", QStringLiteral("   Income Categories/&Posting"),
             QKeySequence(Qt::CTRL | Qt::Key_P), &frmMain::openPosting);
  addCommand(mnuGoTo_, "mnuAttendance", QStringLiteral("   Atte&ndance"), QKeySequence(Qt::CTRL | Qt::Key_N),
             &frmMain::attendance);
  addCommand(mnuGoTo_, "mnuLists", QStringLiteral("   Lis&ts"), QKeySequence(Qt::CTRL | Qt::Key_T), &frmMain::lists);
  addCommand(mnuGoTo_, "mnuQuery", QStringLiteral("   &Query"), QKeySequence(Qt::CTRL | Qt::Key_Q), &frmMain::query);
  // Reached only through the tool bar's Recital button.
  addFutureCommand(mnuGoTo_, "mnuRecital", QStringLiteral("   &Recital"), QKeySequence(Qt::CTRL | Qt::Key_R));
  addCommand(mnuGoTo_, "mnuLabels", QStringLiteral("   La&bels"), QKeySequence(Qt::CTRL | Qt::Key_B), &frmMain::labels);

  QMenu* income = bar->addMenu(QStringLiteral("&Income"));
  income->setObjectName(QStringLiteral("mnuIncome"));
  addCommand(income, "mnuIncomeDate", QStringLiteral("&3 Income Date"), QKeySequence(Qt::CTRL | Qt::Key_D),
             &frmMain::postingDate);
  addCommand(income, "mnuNonStudentIncome", QStringLiteral("&4 Non-Student Income"), {}, &frmMain::nonStudentIncome);

  // A disabled top-level item with no menu under it.
  QAction* configuration = bar->addAction(QStringLiteral("C&onfiguration"));
  configuration->setObjectName(QStringLiteral("mnuConfiguration"));
  configuration->setEnabled(false);
  // The top-level Exit uses the same command as File > Exit, so both end in the confirmation asked
  // in closeEvent.
  QAction* exit = bar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExitTop"));
  connect(exit, &QAction::triggered, this, &frmMain::exitProgram);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  // Opening the Help menu shows the Main Window's help first; the menu drops
  // down again once the help is closed, without showing the help twice.
  connect(help, &QMenu::aboutToShow, this, [this, help] {
    if (helpMenuReopening_) {
      helpMenuReopening_ = false;
      return;
    }
    // Deferring with a zero-delay timer lets aboutToShow return before the menu is hidden. The
    // flag is set before the menu is reopened so that the reopening's own aboutToShow returns
    // early. If the menu does not actually open, the flag is cleared so the next real opening
    // shows the help again.
    QTimer::singleShot(0, this, [this, help] {
      help->hide();
      showHelpTopic(30, 49, "About the Pavolistra Main Window");
      helpMenuReopening_ = true;
      menuBar()->setActiveAction(help->menuAction());
      if (!help->isVisible()) helpMenuReopening_ = false;
    });
  });
  QAction* helpMain = help->addAction(QStringLiteral("&Main Window Help"), this,
                                      [this] { showHelpTopic(30, 49, "The Pavolistra Main Window"); });
  helpMain->setObjectName(QStringLiteral("mnuHelpMain"));
  addCommand(help, "mnuHelpAbout", QStringLiteral("&About Pavolistra"), {}, &frmMain::showAbout);

  // The action is enabled or disabled by setCaptions according to InPracticeYear.
  mnuPracticeHelp_ = bar->addAction(QStringLiteral("&0000-00 Help"));
  mnuPracticeHelp_->setObjectName(QStringLiteral("mnuPracticeHelp"));
  connect(mnuPracticeHelp_, &QAction::triggered, this, &frmMain::showPracticeYearHelp);
}

QWidget* frmMain::buildLabels() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("picBackground"));
  central->setAutoFillBackground(true);
  QPalette palette = central->palette();
  // The light-yellow background only shows because auto-fill is on.
  palette.setColor(QPalette::Window, QColor(255, 255, 224));
  central->setPalette(palette);

  lblDateTime_ = Label(central, "lblDateTime");
  lblDateTime_->setToolTip(QStringLiteral(" Click To Change The System Date Or Time "));
  QFont dateFont = lblDateTime_->font();
  dateFont.setBold(true);
  lblDateTime_->setFont(dateFont);

  lblHeading_ = Label(central, "lblHeading");
  QFont headingFont(QStringLiteral("Arial"), 17);
  headingFont.setBold(true);
  lblHeading_->setFont(headingFont);
  lblHeading_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

  picMain_ = new MainPicture(central);
  picMain_->setObjectName(QStringLiteral("picMain"));

  lblAccess_ = Label(central, "lblAccess");
  lblAlarm_ = Label(central, "lblAlarm");
  lblCreditCard_ = Label(central, "lblCreditCard");
  for (QLabel* label : {lblAccess_, lblAlarm_, lblCreditCard_}) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }

  lblSchool_ = Label(central, "lblSchool");
  lblSchool_->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblSchool_->setLineWidth(2);
  lblSchool_->setMargin(6);
  QFont schoolFont = lblSchool_->font();
  schoolFont.setPointSize(13);
  schoolFont.setBold(true);
  lblSchool_->setFont(schoolFont);
  lblSchool_->setAutoFillBackground(true);
  lblSchool_->setStyleSheet(QStringLiteral("background-color: white; color: rgb(128, 0, 0);"));

  lblBottom_ = Label(central, "lblBottom");
  lblBottom_->setText(QStringLiteral("Pavolistra Network Version 8.10.00NT"));
  lblBottom_->setToolTip(QStringLiteral(" About Pavolistra "));

  // The filter sends mouse presses on these labels to eventFilter, where they act as commands.
  for (QLabel* label : {lblDateTime_, lblHeading_, lblAccess_, lblAlarm_, lblCreditCard_, lblSchool_, lblBottom_})
    label->installEventFilter(this);

  auto* labels = new QHBoxLayout;
  labels->addWidget(lblAccess_, 1);
  labels->addWidget(lblAlarm_, 1);
  labels->addWidget(lblCreditCard_, 1);

  auto* layout = new QVBoxLayout(central);
  layout->addWidget(lblDateTime_);
  layout->addWidget(lblHeading_);
  layout->addWidget(picMain_, 1);
  layout->addLayout(labels);
  layout->addWidget(lblSchool_);
  layout->addWidget(lblBottom_);

  // The year and Location lists stand over the window's top left while shown.
  for (QListWidget** list : {&lstLocations_, &lstYears_}) {
    *list = new QListWidget(central);
    (*list)->hide();
    (*list)->installEventFilter(this);
    // The lambda captures the address of the member pointer, not the pointer itself, so it reads
    // the list that the member holds when an item is activated.
    connect(*list, &QListWidget::itemActivated, this, [this, list] { takeChoice(*list); });
  }
  lstLocations_->setObjectName(QStringLiteral("lstStudios"));
  lstYears_->setObjectName(QStringLiteral("lstYears"));
  return central;
}

// Refreshes every caption from the session and the clock, and enables the practice-year help only
// while InPracticeYear holds.
void frmMain::setCaptions() {
  setWindowTitle(ToQString(MainCaption(session_)));
  lblSchool_->setText(ToQString(SchoolBoxText(session_)));
  lblHeading_->setText(ToQString(HeadingText(session_)));
  lblDateTime_->setText(ToQString(DateTimeLine(session_.clock.now())));
  mnuPracticeHelp_->setEnabled(InPracticeYear(session_));
  setAccessLabels();
  setAlarmLabel();
}

void frmMain::setAccessLabels() {
  lblAccess_->setText(ToQString(AccessLabelText(session_.accessMode)));
  lblCreditCard_->setText(ToQString(CreditCardLabelText(session_.creditCardAccess)));
}

// With afterAlarm set, the label shows the alarm as off in grey. Otherwise it shows bold red when
// an alarm is set and plain dark green when none is.
void frmMain::setAlarmLabel(bool afterAlarm) {
  QFont font = lblAlarm_->font();
  QColor colour(0, 128, 0);  // dark green: no alarm
  if (afterAlarm) {
    lblAlarm_->setText(QStringLiteral("Pavolistra Alarm Clock Off"));
    colour = QColor(192, 192, 192);
  } else {
    lblAlarm_->setText(ToQString(AlarmLabelText(alarm_)));
    font.setBold(alarm_.has_value());
    if (alarm_) colour = QColor(255, 0, 0);
  }
  QPalette palette = lblAlarm_->palette();
  palette.setColor(QPalette::WindowText, colour);
  lblAlarm_->setPalette(palette);
  lblAlarm_->setFont(font);
}

void frmMain::placeAndShow() {
  // Twips are 1440 to the inch, so at 96 dots per inch the 9650-twip width comes to about 643
  // pixels.
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
  PlaceOnScreen(this, 0);
  show();
  // showNormal undoes the minimized state that load sets while the window is being built.
  showNormal();
}

void frmMain::load() {
  // loaded_ makes repeated calls harmless; only the first runs the lock check and the setup.
  if (loaded_) return;
  bool refused = false;
  try {
    // acquire returning false means another copy holds the lock; a FileError leaves refused false,
    // so the program runs on.
    refused = !instanceLock_.acquire(InstanceLockPath());
  } catch (const FileError&) {
    // No place for the lock file: a second copy cannot be told apart, so run.
  }
  if (refused) {
    // EndSecondCopy throws, so loaded_ stays false and nothing below runs.
    QCoreApplication::setApplicationName(QStringLiteral("... duplicate instance."));
    EndSecondCopy(session_);
  }
  loaded_ = true;
  setWindowState(windowState() | Qt::WindowMinimized);  // while it is being built
  loadWindow(false);
  // The timer starts only after the first full load, so tick never runs on a half-built window.
  timer_->start();
}

// With reload set, the access level is neither cleared nor asked again; only the first load asks
// the password.
void frmMain::loadWindow(bool reload) {
  setCaptions();
  // No access level is shown until the password has decided it.
  if (!reload) lblAccess_->clear();
  placeAndShow();
  if (!reload && askAccessLevel_) askAccessLevel_(session_);
  setAccessLabels();
  // The network access box appears on every load and on every reload after a change.
  session_.dialogs.show(NetworkAccessBox(session_.accessMode));
  ClearTemporarilyDeletedClasses(session_);
  picMain_->show();
}

// Checks the new year's files first, then reloads the window and both hidden displays, and records
// their counts as start-up does.
void frmMain::reloadAfterChange() {
  CheckDataFiles(session_);  // the new year's files, before anything is written in them
  loadWindow(true);
  windows_.loadStudentDisplay(session_);
  session_.knownStudentCount = session_.studentCount;
  windows_.loadFamilyDisplay(session_);
  session_.knownFamilyCount = session_.familyCount;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == lblDateTime_) {
      systemDateAndTime();
      return true;
    }
    // A click on the school box or the heading is consumed even outside a practice year, where it
    // does nothing.
    if (watched == lblSchool_ || watched == lblHeading_) {
      if (InPracticeYear(session_)) showPracticeYearHelp();
      return true;
    }
    if (watched == lblAccess_) {
      session_.dialogs.show(PasswordLevelBox());
      return true;
    }
    if (watched == lblCreditCard_) {
      session_.dialogs.show(CreditCardAccessBox());
      return true;
    }
    if (watched == lblAlarm_) {
      alarmClock();
      return true;
    }
    if (watched == lblBottom_) {
      showAbout();
      return true;
    }
  }
  // Only key presses on the two choice lists are handled; Return or Enter takes the current item,
  // Escape ends the choice, and any other key passes on.
  if (event->type() == QEvent::KeyPress && (watched == lstLocations_ || watched == lstYears_)) {
    auto* key = static_cast<QKeyEvent*>(event);
    auto* list = static_cast<QListWidget*>(watched);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      takeChoice(list);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      endChoice(list);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event) {
  // Set once the user has confirmed, so the close that follows quit() is accepted without asking
  // again.
  if (ending_) {
    event->accept();
    return;
  }
  session_.dialogs.beep();
  const Answer answer = session_.dialogs.show(ExitBox(false, session_.clock.now().date.month, true));
  // Any answer other than Ok keeps the window open.
  if (answer != Answer::Ok) {
    event->ignore();
    return;
  }
  ending_ = true;
  // Both record files are closed before quitting, after the user has confirmed.
  session_.studentFile.close();
  session_.familyFile.close();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace pv

// The Student Record Display's menus and button row.
#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/QtPlacement.h"
#include "records/QtRecordDisplay.h"
#include "students/StudentHelpTopics.h"
#include "students/frmSRD.h"

namespace pv {

// The object name given here is how enableCommand and setEnrolmentMode find the action.
QAction* frmSRD::addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                            void (frmSRD::*command)()) {
  QAction* action = MenuCommand(menu, name, caption, shortcut);
  // Inside the lambda, command names the captured member pointer. The member function command() is
  // therefore reached as this->command.
  connect(action, &QAction::triggered, this, [this, command] { this->command([&] { (this->*command)(); }); });
  return action;
}

// Help entries have no shortcut. The topic is captured by reference, so it must outlive the
// window, as the named topic constants here do.
QAction* frmSRD::addHelp(QMenu* menu, const char* name, const QString& caption, const HelpTopic& topic) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, [this, &topic] { command([&] { showHelp(topic); }); });
  return action;
}

// A disabled entry with no handler, kept in the menu and reachable by name.
QAction* frmSRD::addLaterCommand(QMenu* menu, const char* name, const QString& caption,
                                 const QKeySequence& shortcut) {
  QAction* action = MenuCommand(menu, name, caption, shortcut);
  action->setEnabled(false);
  return action;
}

QPushButton* frmSRD::addButton(const char* name, const QString& caption, const QString& tip,
                               void (frmSRD::*command)()) {
  QPushButton* button = RowButton(this, name, caption, tip);
  // Only buttons given a member function are connected and enabled.
  if (command)
    connect(button, &QPushButton::clicked, this, [this, command] { this->command([&] { (this->*command)(); }); });
  button->setEnabled(command != nullptr);
  return button;
}

void frmSRD::setIndicatorCaption(QPushButton* button, const QString& caption) {
  button->setText(caption);
}

// Applies to both an action and a button when they share the name. A name matching neither does
// nothing. Only the first child found of each kind is changed.
void frmSRD::enableCommand(const char* name, bool enabled) {
  const QString objectName = QString::fromLatin1(name);
  if (auto* action = findChild<QAction*>(objectName)) action->setEnabled(enabled);
  if (auto* button = findChild<QPushButton*>(objectName)) button->setEnabled(enabled);
}

void frmSRD::buildMenus() {
  QMenuBar* bar = menuBar();
  // Only the Finances menu is kept as a member; the other menus are local.
  mnuFinances_ = bar->addMenu(QStringLiteral("&Finances"));
  mnuFinances_->setObjectName(QStringLiteral("mnuFinances"));
  addCommand(mnuFinances_, "mnuCharge", QStringLiteral("&Charge"), QKeySequence(Qt::Key_F2), &frmSRD::charge);
  addCommand(mnuFinances_, "mnuPayment", QStringLiteral("&Payment"), QKeySequence(Qt::Key_F3), &frmSRD::payment);
  addCommand(mnuFinances_, "mnuAdjustment", QStringLiteral("&Adjustment"), QKeySequence(Qt::Key_F4),
             &frmSRD::adjustment);
  addCommand(mnuFinances_, "mnuLedger", QStringLiteral("&Ledger"), QKeySequence(Qt::CTRL | Qt::Key_L),
             &frmSRD::ledger);
  addCommand(mnuFinances_, "mnuIncomeDate", QStringLiteral("Income / Ledger Posting &Date"),
             QKeySequence(Qt::CTRL | Qt::Key_D), &frmSRD::incomePostingDate);

  QMenu* goTo = bar->addMenu(QStringLiteral("&GoTo"));
  goTo->setObjectName(QStringLiteral("mnuGoTo"));
  addCommand(goTo, "mnuFRD", QStringLiteral("&Family Record Display"), QKeySequence(Qt::Key_F6),
             &frmSRD::familyRecordDisplay);
  addCommand(goTo, "mnuMainWindow", QStringLiteral("&Main Window"), QKeySequence(Qt::CTRL | Qt::Key_W),
             &frmSRD::toMainWindow);
  addCommand(goTo, "mnuFind", QStringLiteral("&Find / Select A Student"), QKeySequence(Qt::CTRL | Qt::Key_F),
             &frmSRD::findSelectAStudent);
  addCommand(goTo, "mnuNext", QStringLiteral("&Next Student"), QKeySequence(Qt::CTRL | Qt::Key_X),
             &frmSRD::nextStudent);
  addCommand(goTo, "mnuPrevious", QStringLiteral("&Previous Student"), QKeySequence(Qt::CTRL | Qt::Key_Z),
             &frmSRD::previousStudent);
  // An empty key sequence leaves the command without a shortcut.
  addCommand(goTo, "mnuAdjustGrade", QStringLiteral("Adjust Students' &Grade"), {}, &frmSRD::adjustGrades);
  addCommand(goTo, "mnuApportion", QStringLiteral("&Apportion"), QKeySequence(Qt::CTRL | Qt::Key_A),
             &frmSRD::apportion);
  addCommand(goTo, "mnuQuery", QStringLiteral("&Query"), QKeySequence(Qt::CTRL | Qt::Key_Q), &frmSRD::query);
  // The network version does not offer the recital operations.
  addLaterCommand(goTo, "mnuRecital", QStringLiteral("&Recital"), QKeySequence(Qt::CTRL | Qt::Key_R));
  addCommand(goTo, "mnuSearch", QStringLiteral("&Search"), QKeySequence(Qt::CTRL | Qt::Key_S),
             &frmSRD::searchAllYears);

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  addCommand(options, "mnuRegister", QStringLiteral("Register A &New Student"), QKeySequence(Qt::CTRL | Qt::Key_N),
             &frmSRD::registerNewStudent);
  // Each "^ Help" entry gives help for the command just above it.
  addHelp(options, "mnuRegisterHelp", QStringLiteral("    ^ Help"), kRegisterStudentHelp);
  addCommand(options, "mnuTransfer", QStringLiteral("&Transfer A Student"), QKeySequence(Qt::CTRL | Qt::Key_T),
             &frmSRD::transferStudent);
  addHelp(options, "mnuTransferHelp", QStringLiteral("    ^ Help"), kTransferStudentHelp);
  options->addSeparator();
  addCommand(options, "mnuChangeName", QStringLiteral("C&hange This Student's Name"), {}, &frmSRD::changeName);
  addCommand(options, "mnuPermanentDelete", QStringLiteral("&Permanently Delete This Student"),
             QKeySequence(Qt::SHIFT | Qt::Key_Delete), &frmSRD::permanentlyDeleteStudent);
  addCommand(options, "mnuTemporaryDelete", QStringLiteral("T&emporarily Delete This Student"),
             QKeySequence(Qt::CTRL | Qt::Key_F5), &frmSRD::temporarilyDeleteStudent);
  addHelp(options, "mnuDeleteHelp", QStringLiteral("    ^ Help"), kDeleteStudentsHelp);
  options->addSeparator();
  // Ctrl+F3 here is distinct from F3 for Payment, and Ctrl+F2 for total price is distinct from F2
  // for Charge.
  addCommand(options, "mnuCreditCard", QStringLiteral("&Automatic Credit Card Payment"),
             QKeySequence(Qt::CTRL | Qt::Key_F3), &frmSRD::creditCard);
  addHelp(options, "mnuCreditCardHelp", QStringLiteral("    ^ Help"), kStudentCreditCardHelp);
  addCommand(options, "mnuAddClassMethod", QStringLiteral("Adding A Student to A Class (&Method of)"), {},
             &frmSRD::addClassMethod);
  addHelp(options, "mnuAddClassMethodHelp", QStringLiteral("    ^ Help"), kAddClassMethodHelp);
  addCommand(options, "mnuClassListConfig", QStringLiteral("Class &List Configuration"), {},
             &frmSRD::classListConfiguration);
  addHelp(options, "mnuClassListConfigHelp", QStringLiteral("    ^ Help"), kClassListConfigurationHelp);
  addCommand(options, "mnuCodeList", QStringLiteral("C&ode Definition List"), {}, &frmSRD::toggleCodeList);
  options->addSeparator();
  addCommand(options, "mnuCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &frmSRD::copyStudent);
  addHelp(options, "mnuCopyHelp", QStringLiteral("    ^ Help"), kCopySrdHelp);
  addCommand(options, "mnuRefresh", QStringLiteral("&Refresh"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
             &frmSRD::refresh);
  addHelp(options, "mnuRefreshHelp", QStringLiteral("    ^ Help"), kRefreshSrdHelp);
  // Undo restores the last entered field's text from undoTexts_.
  addCommand(options, "mnuUndo", QStringLiteral("&Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace), &frmSRD::undo);
  addHelp(options, "mnuUndoHelp", QStringLiteral("    ^ Help"), kUndoHelp);

  QMenu* more = bar->addMenu(QStringLiteral("&Show More Info"));
  more->setObjectName(QStringLiteral("mnuShowMoreInfo"));
  addCommand(more, "mnuCodeDefinition", QStringLiteral("&Code Definition"), QKeySequence(Qt::CTRL | Qt::Key_O),
             &frmSRD::codeDefinition);
  addCommand(more, "mnuMemo1", QStringLiteral("Memo &1"), QKeySequence(Qt::SHIFT | Qt::Key_F1), &frmSRD::memo1);
  addCommand(more, "mnuMemo2", QStringLiteral("Memo &2"), QKeySequence(Qt::SHIFT | Qt::Key_F2), &frmSRD::memo2);
  addCommand(more, "mnuPicture", QStringLiteral("&Picture (Show/Hide)"), QKeySequence(Qt::CTRL | Qt::Key_P),
             &frmSRD::togglePicture);
  addCommand(more, "mnuPreviousStatement", QStringLiteral("Previous &Statement"), QKeySequence(Qt::CTRL | Qt::Key_V),
             &frmSRD::previousStatement);
  addCommand(more, "mnuRegistrationDate", QStringLiteral("&Registration Date (Show)"),
             QKeySequence(Qt::CTRL | Qt::Key_G), &frmSRD::registrationDate);
  addCommand(more, "mnuTotalPrice", QStringLiteral("&Total Price of All Classes"),
             QKeySequence(Qt::CTRL | Qt::Key_F2), &frmSRD::totalPrice);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  addHelp(help, "mnuSRDHelp", QStringLiteral("&Student Record Display"), kSrdHelp);
  addHelp(help, "mnuPictureHelp", QStringLiteral("About Student &Pictures"), kStudentPicturesHelp);
}

// Builds two rows of buttons: money commands first, window commands second. Object names follow
// the "cmd" prefix that setEnrolmentMode looks for when it matches All and Quit.
QWidget* frmSRD::buildButtons() {
  auto* panel = new QWidget(this);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  auto* money = new QHBoxLayout;
  auto* windows = new QHBoxLayout;
  rows->addLayout(money);
  rows->addLayout(windows);

  for (QPushButton* b : {addButton("cmdCharge", QStringLiteral("Charge"), QStringLiteral(" Post A Charge "), &frmSRD::charge),
                         addButton("cmdPay", QStringLiteral("Pay"), QStringLiteral(" Post A Payment "), &frmSRD::payment),
                         addButton("cmdAdjust", QStringLiteral("Adjust"), QStringLiteral(" Make An Adjustment "),
                                   &frmSRD::adjustment),
                         addButton("cmdLedger", QStringLiteral("Ledger"), QStringLiteral(" Show The Ledger "),
                                   &frmSRD::ledger)})
    money->addWidget(b);
  // Indicator buttons with no caption at the start. Their width is fixed to "$$$$" in their own
  // font, so a caption change does not shift the row.
  cmdDollar_ = addButton("cmdDollar", QString(), QStringLiteral(" This Student Owes Money "), &frmSRD::dollar);
  cmdEmail_ = addButton("cmdEmail", QString(), QStringLiteral(" E-Mail Addresses "), &frmSRD::emailAddresses);
  for (QPushButton* b : {cmdDollar_, cmdEmail_}) {
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("$$$$")));
    setIndicatorCaption(b, QString());
    money->addWidget(b);
  }
  // The stretch pushes Add, Drop, All, Quit and Tel to the right end of the row.
  money->addStretch();
  money->addWidget(addButton("cmdAdd", QStringLiteral("&+ Add"), QStringLiteral(" Add A Class "), &frmSRD::addClass));
  money->addWidget(addButton("cmdDrop", QStringLiteral("&- Drop"), QStringLiteral(" Drop A Class "), &frmSRD::dropClass));
  QPushButton* all = addButton("cmdAll", QStringLiteral("&All"), QStringLiteral(" All Classes "),
                               &frmSRD::dropAllClasses);
  // Hidden until setEnrolmentMode enters dropping mode.
  all->hide();
  money->addWidget(all);
  cmdCancel_ = addButton("cmdCancel", QStringLiteral("&Quit"), QStringLiteral(" Leave Without A Change "),
                         &frmSRD::quitEnrolment);
  // Hidden until setEnrolmentMode enters either mode.
  cmdCancel_->hide();
  money->addWidget(cmdCancel_);
  money->addWidget(addButton("cmdTelephone", QStringLiteral("Tel"), QStringLiteral(" Dial A Telephone Number "),
                             &frmSRD::telephone));

  windows->addWidget(addButton("cmdFRD", QStringLiteral("FRD"), QStringLiteral(" Family Record Display "),
                               &frmSRD::familyRecordDisplay));
  windows->addWidget(addButton("cmdFind", QStringLiteral("Find"), QStringLiteral(" Find / Select A Student "),
                               &frmSRD::findSelectAStudent));
  windows->addWidget(addButton("cmdPrevious", QStringLiteral("<"), QStringLiteral(" Previous Student "),
                               &frmSRD::previousStudent));
  windows->addWidget(addButton("cmdNext", QStringLiteral(">"), QStringLiteral(" Next Student "),
                               &frmSRD::nextStudent));
  windows->addWidget(addButton("cmdAR", QStringLiteral("&AR"), QStringLiteral(" Accounts Receivable "),
                               &frmSRD::receivables));
  windows->addWidget(addButton("cmdLedgers", QStringLiteral("&Ledgers"), QStringLiteral(" Audits And Ledgers "),
                               &frmSRD::ledgers));
  windows->addWidget(addButton("cmdPosting", QStringLiteral("&Posting"), QStringLiteral(" Income Categories "),
                               &frmSRD::incomeCategories));
  windows->addWidget(addButton("cmdAttend", QStringLiteral("Atte&nd"), QStringLiteral(" Attendance "), &frmSRD::attendance));
  windows->addWidget(addButton("cmdLists", QStringLiteral("Lis&ts"), QStringLiteral(" Lists "), &frmSRD::lists));
  windows->addWidget(addButton("cmdNew", QStringLiteral("New"), QStringLiteral(" Register A New Student "),
                               &frmSRD::registerNewStudent));
  windows->addStretch();
  QPushButton* esc = addButton("cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"), &frmSRD::toMainWindow);
  // Escape triggers this button, which goes to the main window.
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  windows->addWidget(esc);
  return panel;
}

}  // namespace pv

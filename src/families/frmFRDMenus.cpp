// The Family Record Display's menus and button bar.
#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "families/FamilyHelpTopics.h"
#include "families/frmFRD.h"
#include "records/QtPlacement.h"
#include "records/QtRecordDisplay.h"

namespace pv {
namespace {

// The commands whose windows later work brings (apportioning, the query and
// the other working windows).
// Enabling one is removing it here and connecting it.
constexpr std::string_view kLaterCommands[] = {
    // Stays disabled: the way of adding is the setting's.
    "mnuAddStudentMethod",
};

// This is a linear search of kLaterCommands; with its one entry, only "mnuAddStudentMethod"
// matches.
bool IsLaterCommand(std::string_view name) {
  return std::find(std::begin(kLaterCommands), std::end(kLaterCommands), name) != std::end(kLaterCommands);
}

}  // namespace

// MenuCommand creates the action, and each trigger runs through the command() wrapper.
QAction* frmFRD::addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                            void (frmFRD::*command)()) {
  QAction* action = MenuCommand(menu, name, caption, shortcut);
  // this->command names the member wrapper, because the parameter called command shadows it inside
  // the lambda.
  if (command)
    connect(action, &QAction::triggered, this, [this, command] { this->command([&] { (this->*command)(); }); });
  // An action is enabled only when it has a command and is not listed as later;
  // mnuAddStudentMethod fails both tests, since it is added with nullptr.
  action->setEnabled(command != nullptr && !IsLaterCommand(name));
  return action;
}

// The topic is captured by reference, so it has to outlive the action; every call in buildMenus
// passes a named k...Help constant.
QAction* frmFRD::addHelp(QMenu* menu, const char* name, const QString& caption, const HelpTopic& topic) {
  QAction* action = MenuCommand(menu, name, caption);
  connect(action, &QAction::triggered, this, [this, &topic] { command([&] { showHelp(topic); }); });
  return action;
}

QPushButton* frmFRD::addButton(int index, const QString& caption, const QString& tip, void (frmFRD::*command)()) {
  // The object name comes from the index, not the position: index 12 gives "cmdMenu12".
  const std::string name = "cmdMenu" + std::to_string(index);
  QPushButton* button = RowButton(this, name.c_str(), caption, tip);
  // Every button but the ledger's and AR's closes the Accounts Receivable window first.
  const bool closesReceivables = index != 0 && index != 4;
  if (command)
    connect(button, &QPushButton::clicked, this, [this, command, closesReceivables] {
      if (closesReceivables && closeReceivables_) closeReceivables_();
      this->command([&] { (this->*command)(); });
    });
  // No cmdMenu name appears in kLaterCommands, so a button is disabled here only when its command
  // is null.
  button->setEnabled(command != nullptr && !IsLaterCommand(name));
  return button;
}

void frmFRD::setIndicatorCaption(QPushButton* button, const QString& caption) {
  button->setText(caption);
  // Without its command, a captionless button would be a blank that does
  // nothing: it stands only while its caption says something.
  button->setVisible(!caption.isEmpty() || !IsLaterCommand(button->objectName().toStdString()));
}

// Only a QAction with that object name is affected; an unknown name changes nothing, and a later
// command stays disabled whatever is asked.
void frmFRD::enableCommand(const char* name, bool enabled) {
  const QString objectName = QString::fromLatin1(name);
  enabled = enabled && !IsLaterCommand(name);
  if (auto* action = findChild<QAction*>(objectName)) action->setEnabled(enabled);
}

void frmFRD::buildMenus() {
  QMenuBar* bar = menuBar();
  // Each top menu gets its object name, and a hook that runs through command() each time the menu
  // is about to open.
  auto topMenu = [&](const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    const bool finances = std::string_view(name) == "mnuFinances";
    // Opening a menu saves what was typed, as leaving the field would.
    connect(menu, &QMenu::aboutToShow, this, [this, finances] {
      command([&] {
        // For a temporarily deleted family, opening Finances only beeps, and the pending edits are
        // not saved.
        if (finances && IsFamilyTemporarilyDeleted(current_))
          session_.dialogs.beep();
        else
          updateCurrentFamily();
      });
    });
    return menu;
  };

  QMenu* finances = topMenu("mnuFinances", QStringLiteral("&Finances"));
  addCommand(finances, "mnuCharge", QStringLiteral("&Charge"), QKeySequence(Qt::Key_F2), &frmFRD::charge);
  addCommand(finances, "mnuPayment", QStringLiteral("&Payment"), QKeySequence(Qt::Key_F3), &frmFRD::payment);
  addCommand(finances, "mnuAdjustment", QStringLiteral("&Adjustment"), QKeySequence(Qt::Key_F4),
             &frmFRD::adjustment);
  addCommand(finances, "mnuLedger", QStringLiteral("&Ledger"), QKeySequence(Qt::CTRL | Qt::Key_L), &frmFRD::ledger);
  // Ctrl+D reaches incomePostingDate, which asks for the date and then shows it on the label.
  addCommand(finances, "mnuIncomeDate", QStringLiteral("Income / Ledger Posting &Date"),
             QKeySequence(Qt::CTRL | Qt::Key_D), &frmFRD::incomePostingDate);

  QMenu* goTo = topMenu("mnuGoTo", QStringLiteral("&GoTo"));
  addCommand(goTo, "mnuSRD", QStringLiteral("&Student Record Display (SRD)"), QKeySequence(Qt::Key_F5),
             &frmFRD::toStudentDisplay);
  addCommand(goTo, "mnuMainWindow", QStringLiteral("Main &Window"), QKeySequence(Qt::CTRL | Qt::Key_W),
             &frmFRD::toMainWindow);
  addCommand(goTo, "mnuFind", QStringLiteral("&Find / Select A Family Record"), QKeySequence(Qt::CTRL | Qt::Key_F),
             &frmFRD::findSelectAFamily);
  addCommand(goTo, "mnuNext", QStringLiteral("&Next Family"), QKeySequence(Qt::CTRL | Qt::Key_X),
             &frmFRD::nextFamily);
  addCommand(goTo, "mnuPrevious", QStringLiteral("&Previous Family"), QKeySequence(Qt::CTRL | Qt::Key_Z),
             &frmFRD::previousFamily);
  addCommand(goTo, "mnuApportion", QStringLiteral("&Apportion"), QKeySequence(Qt::CTRL | Qt::Key_A),
             &frmFRD::apportion);
  addCommand(goTo, "mnuQuery", QStringLiteral("&Query"), QKeySequence(Qt::CTRL | Qt::Key_Q), &frmFRD::query);
  // The network version does not offer the recital operations.
  QAction* recitalItem = addCommand(goTo, "mnuRecital", QStringLiteral("&Recital"),
                                    QKeySequence(Qt::CTRL | Qt::Key_R), &frmFRD::recital);
  // The Recital item is disabled after creation, even though it has a command.
  recitalItem->setEnabled(false);
  QAction* goToHelp = addHelp(goTo, "mnuGoToHelp", QStringLiteral("&Help"), kAboutFamiliesHelp);
  // addHelp takes no shortcut, so F1 is set on the returned action.
  goToHelp->setShortcut(QKeySequence(Qt::Key_F1));

  QMenu* options = topMenu("mnuOptions", QStringLiteral("&Options"));
  addCommand(options, "mnuRegister", QStringLiteral("&Register A New Family"), QKeySequence(Qt::CTRL | Qt::Key_N),
             &frmFRD::registerNewFamily);
  addHelp(options, "mnuRegisterHelp", QStringLiteral("    ^ Help"), kRegisterFamilyHelp);
  addCommand(options, "mnuTransfer", QStringLiteral("&Transfer A Family"), QKeySequence(Qt::CTRL | Qt::Key_T),
             &frmFRD::transferFamily);
  addHelp(options, "mnuTransferHelp", QStringLiteral("    ^ Help"), kTransferFamilyHelp);
  options->addSeparator();
  // An empty QKeySequence adds the item with no shortcut.
  addCommand(options, "mnuChangeName", QStringLiteral("&Change This Family's Name"), {}, &frmFRD::changeName);
  addCommand(options, "mnuDelete", QStringLiteral("&Delete This Family"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
             &frmFRD::deleteFamily);
  addCommand(options, "mnuTemporaryDelete", QStringLiteral("Temporarily Delete This Family"), {},
             &frmFRD::temporarilyDelete);
  addHelp(options, "mnuDeleteHelp", QStringLiteral("    ^ Help"), kDeleteFamiliesHelp);
  options->addSeparator();
  // Added with a null command, so it is disabled; its help item still works.
  addCommand(options, "mnuAddStudentMethod", QStringLiteral("Adding A Student (&Method of)"), {}, nullptr);
  addHelp(options, "mnuAddStudentMethodHelp", QStringLiteral("    ^ Help"), kAddStudentToFamilyHelp);
  QAction* creditCardItem = addCommand(options, "mnuCreditCard", QStringLiteral("&Automatic Credit Card Payment"),
                                       QKeySequence(Qt::CTRL | Qt::Key_F3), &frmFRD::creditCard);
  // Disabled after creation like Recital, so Ctrl+F3 triggers nothing.
  creditCardItem->setEnabled(false);
  addHelp(options, "mnuCreditCardHelp", QStringLiteral("    ^ Help"), kFamilyCreditCardHelp);
  options->addSeparator();
  addCommand(options, "mnuRefresh", QStringLiteral("&Refresh"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
             &frmFRD::refresh);
  // Undo puts back the saved text of the last field entered.
  addCommand(options, "mnuUndo", QStringLiteral("&Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace), &frmFRD::undo);
  addCommand(options, "mnuCopy", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &frmFRD::copyFamily);
  addHelp(options, "mnuCopyHelp", QStringLiteral("    ^ Help"), kCopyFrdHelp);

  QMenu* more = topMenu("mnuShowMoreInfo", QStringLiteral("&Show More Info"));
  addCommand(more, "mnuEMail", QStringLiteral("&E-Mail Address"), QKeySequence(Qt::CTRL | Qt::Key_E),
             &frmFRD::emailAddress);
  addCommand(more, "mnuMemo", QStringLiteral("&Memo (Show / Edit)"), QKeySequence(Qt::CTRL | Qt::Key_M),
             &frmFRD::memo);
  addCommand(more, "mnuRegistrationDate", QStringLiteral("Re&gristration Date"), QKeySequence(Qt::CTRL | Qt::Key_G),
             &frmFRD::registrationDate);

  // The Help menu is a command of its own: it has no items.
  QAction* help = bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  // It shows the same topic as the GoTo menu's Help item.
  connect(help, &QAction::triggered, this, [this] { command([&] { showHelp(kAboutFamiliesHelp); }); });
}

QWidget* frmFRD::buildButtons() {
  auto* panel = new QWidget(this);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  // The index becomes the button's name suffix and decides whether a click closes the receivables
  // window; the order in the arrays decides only the position.
  struct Button {
    int index;
    const char* caption;
    const char* tip;
    void (frmFRD::*command)();
  };
  // The account's money on the first row, the moves and other windows on the second.
  const Button money[] = {
      {0, "Ledger", " Show The Ledger ", &frmFRD::ledger},
      {1, "Adjust", " Make An Adjustment ", &frmFRD::adjustment},
      {2, "Pay", " Post A Payment ", &frmFRD::payment},
      {12, "Charge", " Post A Charge ", &frmFRD::charge},
      {5, "", "", nullptr},
  };
  // Index 4 is AR, so it keeps the receivables window open; the other buttons in this row close it
  // first.
  const Button moves[] = {
      {3, "SRD", " Student Record Display ", &frmFRD::toStudentDisplay},
      {8, "Find", " Find / Select A Family ", &frmFRD::findSelectAFamily},
      {11, "<", " Previous Family ", &frmFRD::previousFamily},
      {13, ">", " Next Family ", &frmFRD::nextFamily},
      {4, "&AR", " Accounts Receivable ", &frmFRD::receivables},
      {6, "&Ledgers", " Audits And Ledgers ", &frmFRD::ledgers},
      {7, "&Posting", " Income Categories ", &frmFRD::incomeCategories},
      {9, "Atte&nd", " Attendance ", &frmFRD::attendance},
      {10, "Lis&ts", " Lists ", &frmFRD::lists},
      {15, "New", " Register A New Family ", &frmFRD::registerNewFamily},
  };
  auto* first = new QHBoxLayout;
  for (const Button& b : money) {
    QPushButton* button = addButton(b.index, QString::fromLatin1(b.caption), QString::fromLatin1(b.tip), b.command);
    // Button 5 has neither caption nor command: it would be a blank in the row.
    if (b.index == 5) button->hide();
    first->addWidget(button);
  }
  // The stretch after each row packs its buttons to the left.
  first->addStretch();
  auto* second = new QHBoxLayout;
  for (const Button& b : moves)
    second->addWidget(addButton(b.index, QString::fromLatin1(b.caption), QString::fromLatin1(b.tip), b.command));
  second->addStretch();
  // Esc is made by CommandButton rather than addButton, so it closes the receivables window
  // through toMainWindow and not through the click handler.
  QPushButton* esc = CommandButton(panel, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  FitButtonToCaption(esc);
  // The Escape key works as the shortcut whatever the button's caption shows.
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, [this] { command([&] { toMainWindow(); }); });
  second->addWidget(esc);
  rows->addLayout(first);
  rows->addLayout(second);
  return panel;
}

}  // namespace pv

/*
 * Runs the Accounts Receivable window, which shows or prints the master and class AR lists and
 * drives the statement runs (All, One Student, One Family, You Select). Every menu command and
 * button passes its work through run(), so it happens under RunGuarded. A statement run moves
 * through fixed steps: a Statements kind sets kind_ and shows the category frame, categoriesOk
 * records checked_ and shows the options frame, optionsOk takes the late fee and message and
 * enables Print, and printAll or printOne prints and ends in endOfRun, which resets the boxes. The
 * codes "DM", "PM", "DC" and "PC" in kind_ tell categoriesOk which list to show or print.
 */
#include "receivables/frmAR.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "billing/IncomeCategories.h"
#include "billing/PostingCategories.h"
#include "classes/ClassFile.h"
#include "classes/ClassLines.h"
#include "receivables/ReceivableHelpTopics.h"
#include "receivables/ReceivableReports.h"
#include "receivables/frmStatementConfig.h"
#include "records/DateInput.h"
#include "records/DataFileHold.h"
#include "records/DataFiles.h"
#include "records/FileRoutine.h"
#include "records/MessageBoxes.h"
#include "records/MoneyText.h"
#include "records/QtPlacement.h"
#include "records/QtPrinter.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/StudentLookup.h"
#include "records/TypedNumber.h"
#include "startup/QtProgramEnd.h"
#include "startup/PrintFonts.h"
#include "tools/frmNudge.h"

namespace pv {
namespace {

// The window's starting size in twips, turned into pixels by the screen's dpi in the constructor.
constexpr int kWidthTwips = 9600;
constexpr int kHeightTwips = 6900;

// Captions of the seven option boxes, indexed by the kBox constants below; & marks each
// accelerator key.
const char* const kOptionCaptions[7] = {
    "NonFamily &Student Accounts",     "&Family Accounts",
    "All Accounts in A Specific Class", "Accounts with a &Balance Due",
    "Accounts with a &Credit Balance", "Include A &Late Fee",
    "Include A &Message",
};

// Indexes into chkBox_ and kOptionCaptions, so their order must match the captions.
constexpr int kBoxStudents = 0, kBoxFamilies = 1, kBoxClass = 2, kBoxBalanceDue = 3, kBoxCredit = 4, kBoxLateFee = 5, kBoxMessage = 6;

void ShowHelp(Session& session, const HelpTopic& topic) {
  // Nothing is shown when the session has no help viewer.
  if (session.help) session.help->show(topic);
}

std::string Joined(std::initializer_list<const char*> lines) {
  std::string text;
  // Lines are joined with CR LF and no separator before the first: {"a","b"} gives "a\r\nb".
  for (const char* line : lines) text += (text.empty() ? "" : "\r\n") + std::string(line);
  return text;
}

// Runs `body` with the printer's jobs joined into one PDF file when it prints to one.
template <class Body>
void InOneDocument(Session& session, Body body) {
  // Only a QtPrinter joins jobs; with any other printer body runs with each job on its own.
  auto* qt = dynamic_cast<QtPrinter*>(session.printer);
  if (qt) qt->startJoinedSeries();
  body();
  if (qt) qt->endJobSeries();
}

}  // namespace

frmAR::frmAR(Session& session, DisplayDoors doors) : session_(session), doors_(std::move(doors)) {
  setObjectName(QStringLiteral("frmAR"));
  setWindowTitle(QStringLiteral("Accounts Receivable"));
  buildMenus();
  setCentralWidget(buildBody());
  resize(TwipsToPixels(kWidthTwips, logicalDpiX()), TwipsToPixels(kHeightTwips, logicalDpiY()));
}

// config_ is made without a parent (see statementConfiguration), so Qt won't delete it with this
// window and it is deleted here.
frmAR::~frmAR() { delete config_; }

// Every menu action and button of this window routes its work through here.
void frmAR::run(const std::function<void()>& body) { RunGuarded(session_, body); }

void frmAR::buildMenus() {
  // Adds a named menu command whose body runs under run() when triggered; a command with no body
  // is shown but disabled.
  const auto add = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> body,
                          const QKeySequence& shortcut = {}) {
    QAction* action = MenuCommand(menu, name, caption, shortcut);
    if (body)
      connect(action, &QAction::triggered, this, [this, body] { run(body); });
    else
      action->setEnabled(false);
    return action;
  };
  QMenuBar* bar = menuBar();
  mnuMaster_ = bar->addMenu(QStringLiteral("&Master AR List"));
  mnuMaster_->setObjectName(QStringLiteral("mnuMaster"));
  add(mnuMaster_, "mnuMasterDisplay", QStringLiteral("&Display"), [this] { masterDisplay(); });
  add(mnuMaster_, "mnuMasterPrint", QStringLiteral("&Print"), [this] { masterPrint(); });
  mnuClass_ = bar->addMenu(QStringLiteral("&Class AR List"));
  mnuClass_->setObjectName(QStringLiteral("mnuClass"));
  add(mnuClass_, "mnuClassDisplay", QStringLiteral("&Display"), [this] { classDisplay(); });
  add(mnuClass_, "mnuClassPrint", QStringLiteral("&Print"), [this] { classPrint(); });

  mnuStatements_ = bar->addMenu(QStringLiteral("&Statements"));
  mnuStatements_->setObjectName(QStringLiteral("mnuStatements"));
  // Opening the Statements menu itself runs statementsMenu, which refuses read-only access and
  // rereads the return address before any kind is picked.
  connect(mnuStatements_, &QMenu::aboutToShow, this, [this] { run([this] { statementsMenu(); }); });
  struct Kind {
    const char* name;
    const char* caption;
    const char* kind;  // null: present and disabled
    const HelpTopic* help;
  };
  // A kind with a null code appears disabled; every kind, enabled or not, is followed by its own "
  // ^ Help" entry.
  const Kind kinds[] = {
      {"mnuAll", "&1 All", "AS", &kAllStatementsHelp},
      {"mnuClassStatements", "&2 Class", nullptr, &kClassStatementsHelp},
      {"mnuOneFamily", "&3 One Family", "OF", &kOneFamilyHelp},
      {"mnuOneStudent", "&4 One Student", "OS", &kOneStudentHelp},
      {"mnuYouSelect", "&5 You Select", "YS", &kYouSelectHelp},
      {"mnuFromTo", "&6 From ... [SN] to ... [SN]", nullptr, &kFromToHelp},
      {"mnuByCode", "&7 Students By Code", nullptr, &kByCodeHelp},
  };
  for (const Kind& k : kinds) {
    const char* kind = k.kind;
    QAction* action = add(mnuStatements_, k.name, QString::fromLatin1(k.caption),
                          kind ? std::function<void()>([this, kind] { statementKind(kind); }) : std::function<void()>());
    // The All and You Select actions are kept so setMenusEnabled can tie them to runsDone_.
    if (kind && std::string(kind) == "AS") mnuAll_ = action;
    if (kind && std::string(kind) == "YS") mnuYouSelect_ = action;
    const HelpTopic* topic = k.help;
    // The help entry's object name is the kind's name plus "Help", e.g. "mnuAllHelp".
    add(mnuStatements_, (std::string(k.name) + "Help").c_str(), QStringLiteral(" ^ Help"),
        [this, topic] { ShowHelp(session_, *topic); });
  }
  mnuStatements_->addSeparator();
  add(mnuStatements_, "mnuStatementFont", QStringLiteral("Statement &Font Selection"), [this] { statementFont(); });
  add(mnuStatements_, "mnuStatementConfig", QStringLiteral("&Statement Configuration"),
      [this] { statementConfiguration(); });
  add(mnuStatements_, "mnuHelp", QStringLiteral("&Help"), [this] { ShowHelp(session_, kStatementsHelp); },
      QKeySequence(Qt::Key_F1));

  mnuGoTo_ = bar->addMenu(QStringLiteral("&GoTo"));
  mnuGoTo_->setObjectName(QStringLiteral("mnuGoTo"));
  add(mnuGoTo_, "mnuSRD", QStringLiteral("Student Record Display (SRD)"), [this] { leave('S'); },
      QKeySequence(Qt::Key_F5));
  add(mnuGoTo_, "mnuFRD", QStringLiteral("Family Record Display (FRD)"), [this] { leave('F'); },
      QKeySequence(Qt::Key_F6));
  add(mnuGoTo_, "mnuMainWindow", QStringLiteral("Main &Window"), [this] { leave('M'); },
      QKeySequence(Qt::CTRL | Qt::Key_W));
  add(mnuGoTo_, "mnuFind", QStringLiteral("&Find A Student / Number"), [this] { findAStudent(); },
      QKeySequence(Qt::CTRL | Qt::Key_F));
  add(mnuGoTo_, "mnuNudge", QStringLiteral("Print &Adjustment"), [this] { printerAdjustment(); });
}

QWidget* frmAR::buildBody() {
  auto* body = new QWidget(this);
  // A fixed-pitch font keeps the columns of the AR lines aligned in both lists.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);

  lblTitle_ = NamedLabel(body, QStringLiteral("lblTitle"));
  lst1_ = new QListWidget(body);
  lst1_->setObjectName(QStringLiteral("lst1"));
  lst1_->setFont(fixed);
  lst1_->setMinimumSize(TwipsToPixels(9400, logicalDpiX()), TwipsToPixels(4650, logicalDpiY()));
  connect(lst1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { run([this, item] { lineClicked(lst1_->row(item)); }); });
  lblTotal_ = NamedLabel(body, QStringLiteral("lblTotal"));

  lstClasses_ = new QListWidget(body);
  lstClasses_->setObjectName(QStringLiteral("lstClasses"));
  lstClasses_->setFont(fixed);
  // Several classes can be selected: showClassDisplay uses only the first, printing uses them all.
  lstClasses_->setSelectionMode(QAbstractItemView::MultiSelection);
  lblSelect_ = CommandButton(body, "lblSelect", QString());
  lblSelect_->setFlat(true);
  connect(lblSelect_, &QPushButton::clicked, this, [this] { run([this] { classesChosen(); }); });

  fraCategories_ = new QGroupBox(QStringLiteral("for Categories . . . ."), body);
  fraCategories_->setObjectName(QStringLiteral("fraCategories"));
  auto* categories = new QGridLayout(fraCategories_);
  // Category boxes are indexed from 1 to kLastCategory and fill ten rows per column: category 11
  // goes to row 0 of column 1.
  for (int c = 1; c <= kLastCategory; ++c) {
    chkCat_[c] = new QCheckBox(fraCategories_);
    chkCat_[c]->setObjectName(QStringLiteral("chkCat%1").arg(c));
    categories->addWidget(chkCat_[c], (c - 1) % 10, (c - 1) / 10);
  }
  QPushButton* all = CommandButton(fraCategories_, "cmdAllCategories", QStringLiteral("&All Active Categories"));
  connect(all, &QPushButton::clicked, this, [this] { run([this] { allCategories(); }); });
  cmdOk_ = CommandButton(fraCategories_, "cmdOk", QStringLiteral("O&k"));
  connect(cmdOk_, &QPushButton::clicked, this, [this] { run([this] { categoriesOk(); }); });
  // The two buttons take row 10, below the ten category rows.
  categories->addWidget(all, 10, 0);
  categories->addWidget(cmdOk_, 10, 1);

  fraOptions_ = new QGroupBox(QStringLiteral("Statements for . . . ."), body);
  fraOptions_->setObjectName(QStringLiteral("fraOptions"));
  auto* options = new QVBoxLayout(fraOptions_);
  for (int i = 0; i < 7; ++i) {
    chkBox_[i] = new QCheckBox(QString::fromLatin1(kOptionCaptions[i]), fraOptions_);
    chkBox_[i]->setObjectName(QStringLiteral("chkBox%1").arg(i));
    options->addWidget(chkBox_[i]);
  }
  // The Class box stays disabled here, in showOptions and in resetRun.
  chkBox_[kBoxClass]->setEnabled(false);
  // Students or Families and Class exclude each other: checking either of the first two clears
  // Class, and checking Class clears both.
  connect(chkBox_[kBoxStudents], &QCheckBox::toggled, this, [this](bool on) { if (on) chkBox_[kBoxClass]->setChecked(false); });
  connect(chkBox_[kBoxFamilies], &QCheckBox::toggled, this, [this](bool on) { if (on) chkBox_[kBoxClass]->setChecked(false); });
  connect(chkBox_[kBoxClass], &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    chkBox_[kBoxStudents]->setChecked(false);
    chkBox_[kBoxFamilies]->setChecked(false);
  });
  // Unchecking Late Fee drops any fee already entered, so optionsOk asks again the next time it is
  // checked.
  connect(chkBox_[kBoxLateFee], &QCheckBox::toggled, this, [this](bool on) {
    if (on) return;
    lblLateFee_->clear();
    lateFee_ = Money();
    feeSet_ = false;
  });
  connect(chkBox_[kBoxMessage], &QCheckBox::toggled, this, [this](bool on) {
    if (!on) {
      txtMessage_->clear();
      txtMessage_->hide();
      return;
    }
    // The saved message is loaded under run() so a read failure is handled there; the box is shown
    // and focused either way.
    run([this] { txtMessage_->setText(ToQString(LoadStatementMessage(session_, "chkBox Click frmAR"))); });
    txtMessage_->show();
    txtMessage_->setFocus();
  });
  lblLateFee_ = NamedLabel(fraOptions_, QStringLiteral("lblLateFee"));
  options->addWidget(lblLateFee_);
  txtMessage_ = new QLineEdit(fraOptions_);
  txtMessage_->setObjectName(QStringLiteral("txtMessage"));
  // The box takes no more text than a stored statement message may hold.
  txtMessage_->setMaxLength(static_cast<int>(kStatementMessageWidth));
  MakeTextBox(txtMessage_);
  // The filter catches focus leaving the box; see eventFilter.
  txtMessage_->installEventFilter(this);
  txtMessage_->hide();
  options->addWidget(txtMessage_);
  // && shows a single ampersand in a button caption.
  lblFont_ = CommandButton(fraOptions_, "lblFont", QStringLiteral("(Remember to select a font && size.)"));
  lblFont_->setFlat(true);
  connect(lblFont_, &QPushButton::clicked, this, [this] { run([this] { statementFont(); }); });
  options->addWidget(lblFont_);
  cmdOk2_ = CommandButton(fraOptions_, "cmdOk2", QStringLiteral("O&k"));
  connect(cmdOk2_, &QPushButton::clicked, this, [this] { run([this] { optionsOk(); }); });
  cmdPrintAll_ = CommandButton(fraOptions_, "cmdPrintAll", QStringLiteral("&Print"));
  connect(cmdPrintAll_, &QPushButton::clicked, this, [this] { run([this] { printAll(); }); });
  auto* optionButtons = new QHBoxLayout;
  optionButtons->addWidget(cmdOk2_);
  optionButtons->addWidget(cmdPrintAll_);
  options->addLayout(optionButtons);

  QPushButton* esc = CommandButton(body, "cmdEsc", QStringLiteral("Esc"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, [this] { run([this] { escape(); }); });

  auto* lists = new QVBoxLayout;
  lists->addWidget(lblTitle_);
  lists->addWidget(lst1_);
  lists->addWidget(lblTotal_);
  lists->addWidget(lblSelect_);
  lists->addWidget(lstClasses_);
  auto* middle = new QHBoxLayout;
  middle->addLayout(lists, 1);
  middle->addWidget(fraCategories_, 0, Qt::AlignTop);
  middle->addWidget(fraOptions_, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(body);
  layout->addLayout(middle);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(esc);
  layout->addLayout(bottom);
  return body;
}

void frmAR::open(char from) {
  from_ = from;
  session_.returnTo = from;
  resetRun();
  // Each opening starts from a blank window: run state cleared, lists and both frames hidden.
  hideLists();
  fraCategories_->hide();
  fraOptions_->hide();
  setMenusEnabled(true);
  PlaceOnScreen(this, -150);
  show();
  raise();
  activateWindow();
  run([this] {
    loadCategories();
    // The statement date is set to today only while it is empty; a date already set is kept.
    if (settings_.statementDate.empty()) settings_.statementDate = FormatMmmDdYyyy(session_.clock.today());
  });
}

void frmAR::loadCategories() {
  const std::optional<IncomeCategoryTable> table = LoadIncomeCategories(session_, "LoadMonths frmAR");
  names_ = NameLinesOf(table ? *table : IncomeCategoryTable{});
  for (int c = 1; c <= kLastCategory; ++c) {
    // A category is usable when its name line is not marked inactive and doesn't start with "--";
    // unusable boxes are disabled and unchecked, so categoriesOk never counts them.
    const bool inUse = !IsInactiveCategoryLine(names_[c]) && names_[c].rfind("--", 0) != 0;
    chkCat_[c]->setText(ToQString(ShownCategoryName(names_[c])));
    chkCat_[c]->setEnabled(inUse);
    if (!inUse) chkCat_[c]->setChecked(false);
  }
}

void frmAR::setMenusEnabled(bool enabled) {
  for (QMenu* menu : {mnuMaster_, mnuClass_, mnuGoTo_}) menu->menuAction()->setEnabled(enabled);
  // Statements stays disabled under read-only access even when the other menus are enabled.
  mnuStatements_->menuAction()->setEnabled(enabled && session_.accessMode != AccessMode::ReadOnly);
  // All and You Select follow runsDone_, which endOfRun sets.
  mnuAll_->setEnabled(runsDone_);
  mnuYouSelect_->setEnabled(runsDone_);
}

void frmAR::hideLists() {
  for (QWidget* w : std::initializer_list<QWidget*>{lblTitle_, lst1_, lblTotal_, lstClasses_, lblSelect_}) w->hide();
  // Only the account list's lines are dropped; the class list keeps its rows and classOfRow_.
  lst1_->clear();
}

void frmAR::showCategories(bool enabled) {
  fraOptions_->hide();
  fraCategories_->show();
  fraCategories_->setEnabled(enabled);
}

void frmAR::masterDisplay() {
  kind_ = "DM";
  hideLists();
  showCategories(true);
}

void frmAR::masterPrint() {
  kind_ = "PM";
  hideLists();
  showCategories(true);
}

void frmAR::classDisplay() {
  kind_ = "DC";
  hideLists();
  fraCategories_->hide();
  fraOptions_->hide();
  classes_ = ReadAllClasses(session_, "LoadClasses frmAR");
  lstClasses_->clear();
  classOfRow_.clear();
  // A classListOrder of 1 asks ClassListLines for chronological order.
  const bool chronological = session_.settings.classListOrder == 1;
  for (const std::string& line : ClassListLines(classes_, chronological)) {
    const int number = ClassNumberOfLine(line, true);
    // Lines whose class number is outside 1..classes_.size() are skipped, so classOfRow_ stays in
    // step with the rows: row r shows class classOfRow_[r].
    if (number < 1 || number > static_cast<int>(classes_.size())) continue;
    lstClasses_->addItem(ToQString(ReceivableClassLine(classes_[static_cast<std::size_t>(number - 1)], number)));
    classOfRow_.push_back(number);
  }
  // kind_ is "DC" at this point; classPrint sets "PC" and its own caption afterwards.
  lblSelect_->setText(kind_ == "PC" ? QStringLiteral("Select the Class AR List to print,\nthen click HERE.")
                                    : QStringLiteral("Select the Class AR List to display,\nthen click HERE."));
  lblSelect_->show();
  lstClasses_->show();
}

void frmAR::classPrint() {
  // Builds the same list as Display, then marks the kind as a print.
  classDisplay();
  kind_ = "PC";
  lblSelect_->setText(QStringLiteral("Select the Class AR List to print,\nthen click HERE."));
}

std::vector<int> frmAR::selectedClasses() const {
  std::vector<int> chosen;
  // The row check keeps a list longer than classOfRow_ from reading past its end.
  for (int row = 0; row < lstClasses_->count(); ++row)
    if (lstClasses_->item(row)->isSelected() && row < static_cast<int>(classOfRow_.size()))
      chosen.push_back(classOfRow_[static_cast<std::size_t>(row)]);
  return chosen;
}

void frmAR::classesChosen() {
  if (selectedClasses().empty()) {
    // With no class selected the click only beeps and the list stays shown.
    session_.dialogs.beep();
    return;
  }
  lstClasses_->hide();
  lblSelect_->hide();
  showCategories(true);
}

void frmAR::allCategories() {
  // Toggles the enabled boxes: if any of them is unchecked all are checked, otherwise all are
  // unchecked; disabled boxes are left as they are.
  bool anyClear = false;
  for (int c = 1; c <= kLastCategory; ++c)
    if (chkCat_[c]->isEnabled() && !chkCat_[c]->isChecked()) anyClear = true;
  for (int c = 1; c <= kLastCategory; ++c)
    if (chkCat_[c]->isEnabled()) chkCat_[c]->setChecked(anyClear);
}

void frmAR::categoriesOk() {
  // checked_ is rebuilt from scratch out of the boxes that are both enabled and checked.
  checked_ = {};
  bool any = false;
  for (int c = 1; c <= kLastCategory; ++c) {
    checked_[c] = chkCat_[c]->isEnabled() && chkCat_[c]->isChecked();
    any = any || checked_[c];
  }
  if (!any) {
    MsgDataEntryProblem(session_, Joined({"When printing statements or printing an",
                                          "AR list, you must select at least one", "category to check balances.",
                                          "Otherwise, it will not know what balance",
                                          "or balances it should look for."}));
    return;
  }
  lblTitle_->setText(QStringLiteral("Accounts Receivable"));
  // kind_ picks the work: the master kinds, then the class kinds, then the statement kinds, which
  // go on to the options frame; any other kind_, such as an empty one, does nothing more.
  if (kind_ == "DM") return showMasterDisplay();
  if (kind_ == "PM") {
    const ReceivableAccounts accounts = ReadListedAccounts(session_, "DisplayPrintMaster frmAR", checked_);
    if (PrintMasterList(session_, accounts, checked_, names_)) MsgOperationComplete(session_);
    return;
  }
  if (kind_ == "DC") return showClassDisplay();
  if (kind_ == "PC") {
    const AccountRecords records = ReadAccountRecords(session_, "PrintClass frmAR");
    // A failed read ends the print without a message.
    if (!records.read) return;
    bool printed = false;
    // All chosen classes print into one joined document, and Operation complete is shown only when
    // PrintClassLists reports something printed.
    InOneDocument(session_, [&] {
      printed = PrintClassLists(session_, selectedClasses(), classes_, records, checked_, names_);
    });
    if (printed) MsgOperationComplete(session_);
    return;
  }
  if (kind_ == "AS" || kind_ == "OS" || kind_ == "OF" || kind_ == "YS") showOptions();
}

void frmAR::showMasterDisplay() {
  const ReceivableAccounts accounts = ReadListedAccounts(session_, "DisplayPrintMaster frmAR", checked_);
  const MasterDisplay display = MakeMasterDisplay(accounts, checked_);
  fraCategories_->hide();
  lst1_->clear();
  for (const std::string& line : display.lines) lst1_->addItem(ToQString(line));
  lblTitle_->show();
  lst1_->show();
  // The total line is shown only under ReadWrite access.
  const bool level2 = session_.accessMode == AccessMode::ReadWrite;
  lblTotal_->setText(level2 ? ToQString(MasterDisplayTotal(display.total)) : QString());
  lblTotal_->setVisible(level2);
}

void frmAR::showClassDisplay() {
  const std::vector<int> chosen = selectedClasses();
  if (chosen.empty()) return;
  // Only the first selected class is displayed.
  const int number = chosen.front();
  const AccountRecords records = ReadAccountRecords(session_, "DisplayClass frmAR");
  if (!records.read) return;
  const std::vector<ReceivableAccount> accounts = ClassAccounts(number, records.students, records.families);
  fraCategories_->hide();
  lst1_->clear();
  for (const ReceivableAccount& account : accounts)
    if (IsListed(account, checked_)) lst1_->addItem(ToQString(MasterDisplayLine(account, checked_)));
  lblTitle_->setText(ToQString(ClassDisplayTitle(classes_[static_cast<std::size_t>(number - 1)], number)));
  lblTitle_->show();
  lst1_->show();
  lblTotal_->hide();
}

void frmAR::lineClicked(int row) {
  if (row < 0 || row >= lst1_->count()) return;
  AccountKind kind;
  std::int16_t number = 0;
  // A line that yields no account kind and number does nothing when clicked.
  if (!AccountOfDisplayLine(FromQString(lst1_->item(row)->text()), kind, number)) return;
  if (kind == AccountKind::Family) {
    std::int64_t found = 0;
    // The family number is looked up under the family file's hold; a result of zero means no such
    // family, and the window stays.
    FileRoutine(session_, "lst1 Click frmAR", [&] {
      FamilyFileHold hold(session_);
      found = RecordHoldingNumber(session_.familyFile, number);
    });
    if (found == 0) {
      MsgDataEntryProblem(session_, "There is no Family " + std::to_string(number) +
                                        ".\r\nMaybe they have been deleted?");
      return;
    }
  }
  // Leaving for a record display drops the run and the kind, then hands the number to the matching
  // door if one is set.
  resetRun();
  kind_.clear();
  hide();
  if (kind == AccountKind::Family) {
    if (doors_.toFamilyDisplay) doors_.toFamilyDisplay(number);
  } else if (doors_.toStudentDisplay) {
    doors_.toStudentDisplay(number);
  }
}

void frmAR::statementsMenu() {
  if (session_.accessMode == AccessMode::ReadOnly) return MsgReadOnly(session_);
  // The return address is reread each time; the category frame is shown disabled until a kind is
  // picked.
  settings_.returnAddress = ReadReturnAddress(session_, "mnuStatements frmAR");
  hideLists();
  showCategories(false);
  setMenusEnabled(true);
}

void frmAR::statementKind(const char* kind) {
  if (session_.accessMode == AccessMode::ReadOnly) return MsgReadOnly(session_);
  // Goes through statementsMenu so the return address is reread, then enables the categories for
  // this kind.
  statementsMenu();
  kind_ = kind;
  showCategories(true);
}

void frmAR::showOptions() {
  // The font dialog appears only until fontChosen_ is set; a Cancel there keeps the options frame
  // hidden.
  if (!fontChosen_ && !chooseStatementFont()) return;
  fraCategories_->hide();
  fraOptions_->show();
  const bool youSelect = kind_ == "YS";
  // You Select checks and locks all four who and which boxes; the other kinds leave them to the
  // user.
  for (int i : {kBoxStudents, kBoxFamilies, kBoxBalanceDue, kBoxCredit}) {
    if (youSelect) chkBox_[i]->setChecked(true);
    chkBox_[i]->setEnabled(!youSelect);
  }
  chkBox_[kBoxClass]->setChecked(false);
  chkBox_[kBoxClass]->setEnabled(false);
  cmdOk2_->setEnabled(true);
  cmdPrintAll_->setEnabled(false);
}

bool frmAR::chooseStatementFont() {
  // Tells the font routine this is print job 9 and what to recommend; the chosen font, its size
  // and the printer adjustments are read back from session_.print.
  session_.print.printJobNumber = kStatementPrintJob;
  session_.print.recommendedFont = "Courier New  or  Courier";
  session_.print.recommendedSize = 12;
  FontSelectionRoutine(session_);
  if (session_.lastAnswer == Answer::Cancel) return false;
  font_ = {session_.print.chosenFont, session_.print.chosenFontSize};
  fontTop_ = session_.print.verticalAdjustment;
  fontLeft_ = session_.print.horizontalAdjustment;
  fontChosen_ = true;
  lblFont_->setText(QStringLiteral("Statement Font Selected"));
  return true;
}

void frmAR::statementFont() { chooseStatementFont(); }

void frmAR::optionsOk() {
  // The fee is asked for once per run: feeSet_ stays true until Late Fee is unchecked or resetRun
  // runs.
  if (chkBox_[kBoxLateFee]->isChecked() && !feeSet_) {
    const std::optional<std::string> answer =
        session_.dialogs.input({Joined({"Enter the amount of the Late Fee.",
                                        "For example, for a $5.00 Late Fee, enter [ 5 ].",
                                        "Or, for a $7.50 Late Fee, enter [ 7.5 ]."}),
                                "Amount of Late Fee?"});
    // A cancelled box reads as empty text, which ReadLateFee turns into no fee.
    const LateFeeAnswer fee = ReadLateFee(answer ? *answer : std::string());
    if (fee.refused) {
      MsgDataEntryProblem(session_, kLateFeeRefused);
      return;
    }
    // A blank answer unchecks Late Fee; an amount is kept, shown as its label, and the box is
    // locked for the rest of the run.
    if (fee.fee == Money()) {
      chkBox_[kBoxLateFee]->setChecked(false);
    } else {
      lateFee_ = fee.fee;
      feeSet_ = true;
      lblLateFee_->setText(ToQString(LateFeeLabel(fee.fee)));
      chkBox_[kBoxLateFee]->setEnabled(false);
    }
  }
  const bool whose = chkBox_[kBoxStudents]->isChecked() || chkBox_[kBoxFamilies]->isChecked() || chkBox_[kBoxClass]->isChecked();
  const bool which = chkBox_[kBoxBalanceDue]->isChecked() || chkBox_[kBoxCredit]->isChecked();
  // All and You Select need at least one who box and one which box, or the click beeps and opens
  // the statements help; One Student and One Family go on because printOne sets its own boxes.
  if ((!whose || !which) && kind_ != "OS" && kind_ != "OF") {
    session_.dialogs.beep();
    ShowHelp(session_, kStatementsHelp);
    return;
  }
  // The typed message is stored and split now so makeRun finds it in message_.
  if (chkBox_[kBoxMessage]->isChecked()) messageLeft();
  // Menus stay disabled until endOfRun, so no other command starts while a run is being set up.
  setMenusEnabled(false);
  if (kind_ == "OS") return printOne(AccountKind::Student);
  if (kind_ == "OF") return printOne(AccountKind::Family);

  const bool youSelect = kind_ == "YS";
  const bool pleaseReturn = session_.settings.pleaseReturn == 1;
  MessageBox ready;
  ready.title = "Ready to Print";
  ready.lines = {youSelect ? "You select . . ." : "Ready?", "", "Ready to print", "statements for accounts",
                 "as selected in the", "check boxes to the right.", "", "Use the Print command",
                 "button to Start Printing.", "",
                 std::string("\"Please return...\"") + (pleaseReturn ? " is on." : " is off."), "", "Statement Date:",
                 settings_.statementDate, "",
                 ReturnAddressOn(settings_.returnAddress) ? "Return Address is ON." : "Return Adress is OFF.", ""};
  if (session_.statementDueDate != 0) {
    ready.lines.push_back("Due Date is:");
    ready.lines.push_back(FormatMmmDdYyyy(session_.statementDueDate));
  } else {
    ready.lines.push_back("There is no Due Date.");
  }
  for (const char* line : {"", "If all this is not Ok,", "press Esc after you ", "leave this dialog box.!"})
    ready.lines.push_back(line);
  // After the Ready box, the late fee and message are frozen and only Print stays enabled.
  session_.dialogs.show(ready);
  chkBox_[kBoxLateFee]->setEnabled(false);
  chkBox_[kBoxMessage]->setEnabled(false);
  txtMessage_->setEnabled(false);
  cmdOk2_->setEnabled(false);
  cmdPrintAll_->setEnabled(true);
}

StatementRun frmAR::makeRun() const {
  StatementRun run;
  run.checked = checked_;
  run.balanceDue = chkBox_[kBoxBalanceDue]->isChecked();
  run.credit = chkBox_[kBoxCredit]->isChecked();
  // The fee goes in only while its box is checked and a fee was accepted.
  if (chkBox_[kBoxLateFee]->isChecked() && feeSet_) run.lateFee = lateFee_;
  const DayNumber today = session_.clock.today();
  // An unreadable statement date falls back to today.
  const std::optional<DayNumber> date = ParseDate(settings_.statementDate, today);
  run.statementDate = date ? *date : today;
  if (session_.statementDueDate != 0) run.dueDate = session_.statementDueDate;
  run.previousLine = settings_.previousLine;
  run.pleaseReturn = session_.settings.pleaseReturn == 1;
  run.returnAddress = settings_.returnAddress;
  const auto& locations = session_.settings.locationNames;
  // locationNumber counts from 1; a number outside the list leaves the location name unset.
  const int n = session_.locationNumber();
  if (n >= 1 && n <= static_cast<int>(locations.size())) run.locationName = locations[static_cast<std::size_t>(n - 1)];
  if (chkBox_[kBoxMessage]->isChecked()) run.message = message_;
  run.topAdjustment = fontTop_;
  run.leftAdjustment = fontLeft_;
  return run;
}

void frmAR::printOne(AccountKind kind) {
  const bool student = kind == AccountKind::Student;
  const std::optional<std::string> answer = session_.dialogs.input(
      student ? InputBox{"Enter the Number of the Student for whom you wish to print a statement.",
                         "Statement for One Student"}
              : InputBox{"Enter the Number of the Family for which you wish to print a statement.",
                         "Statement for One Family"});
  // Blank or cancelled input ends the run without Operation complete, though endOfRun still resets
  // the window.
  if (!answer || answer->find_first_not_of(' ') == std::string::npos) return endOfRun(false);
  const std::optional<std::int64_t> typed = ReadTypedWhole(*answer);
  // Anything but a whole number from 1 to 32767 becomes -1, which the finders never match, so it
  // ends as not found.
  const long number = typed && *typed > 0 && *typed <= 32767 ? static_cast<long>(*typed) : -1;
  const AccountRecords records =
      ReadAccountRecords(session_, student ? "OnlyOneStudent frmAR" : "OnlyOneFamily frmAR");
  if (!records.read) return endOfRun(false);
  ReceivableAccount account;
  const OneAccount found = student ? FindStatementStudent(records.students, number, checked_, account)
                                   : FindStatementFamily(records.families, number, checked_, account);
  switch (found) {
    case OneAccount::NotFound:
      if (student)
        MsgStudentNotFound(session_, typed ? static_cast<long>(*typed) : 0);
      else
        MsgDataEntryProblem(session_, "Pavolistra can't find that family.\r\nBe sure to enter a valid Number or Name.");
      return endOfRun(false);
    case OneAccount::FamilyStudent:
      MsgDataEntryProblem(session_, "This is a Family Student.");
      return endOfRun(false);
    case OneAccount::NotListed:
      MsgDataEntryProblem(session_, kNothingToState);
      return endOfRun(false);
    case OneAccount::Found: break;
  }
  // The account's kind box and both balance boxes are checked and locked, so makeRun takes both
  // balance signs for this one account.
  for (int i : {student ? kBoxStudents : kBoxFamilies, kBoxBalanceDue, kBoxCredit}) {
    chkBox_[i]->setChecked(true);
    chkBox_[i]->setEnabled(false);
  }
  // One account with no asking; the pointer refers to the local account, which lives until
  // printRun returns.
  printRun({&account}, records, {}, false);
  endOfRun(true);
}

void frmAR::printAll() {
  const AccountRecords records = ReadAccountRecords(session_, "cmdPrintAll frmAR");
  if (!records.read) return endOfRun(false);
  const ReceivableAccounts accounts = MakeReceivableAccounts(records.students, records.families);
  StatementChoice choice;
  choice.students = chkBox_[kBoxStudents]->isChecked();
  choice.families = chkBox_[kBoxFamilies]->isChecked();
  choice.balanceDue = chkBox_[kBoxBalanceDue]->isChecked();
  choice.credit = chkBox_[kBoxCredit]->isChecked();
  const bool youSelect = kind_ == "YS";
  // Progress is shown only when no asking happens, and its total is the count of every student and
  // family record read.
  if (!youSelect) session_.dialogs.progress().show(static_cast<double>(records.students.size() + records.families.size()));
  // StatementAccounts returns pointers into accounts, which stays alive through printRun.
  printRun(StatementAccounts(accounts, checked_, choice), records, accounts, youSelect);
  endOfRun(true);
}

void frmAR::printRun(const std::vector<const ReceivableAccount*>& accounts, const AccountRecords& records,
                     const ReceivableAccounts&, bool ask) {
  const StatementRun run = makeRun();
  AskForAccount asker;
  // With asking on, each account's question box answer is handed back to PrintStatements.
  if (ask)
    asker = [this](const ReceivableAccount& account, Money balance) {
      return session_.dialogs.show(AskStatementFor(account, balance));
    };
  StatementsPrinted printed;
  InOneDocument(session_, [&] { printed = PrintStatements(session_, records, accounts, run, names_, font_, asker); });
  // Accounts whose pages couldn't be finished are listed in one box after the joined document
  // ends.
  if (!printed.unfinished.empty()) session_.dialogs.show(UnfinishedStatementsBox(printed.unfinished));
}

void frmAR::endOfRun(bool complete) {
  fraOptions_->hide();
  resetRun();
  // runsDone_ is set even by a run that ended early, which enables All and You Select.
  runsDone_ = true;
  setMenusEnabled(true);
  // The progress bar is closed whether or not it was shown.
  session_.dialogs.progress().close();
  if (complete) MsgOperationComplete(session_);
}

void frmAR::resetRun() {
  for (QCheckBox* box : chkBox_) {
    box->setChecked(false);
    // Every option box is unchecked and enabled except Class, which stays disabled.
    box->setEnabled(box != chkBox_[kBoxClass]);
  }
  lateFee_ = Money();
  feeSet_ = false;
  lblLateFee_->clear();
  txtMessage_->clear();
  txtMessage_->setEnabled(true);
  txtMessage_->hide();
  message_ = {};
}

void frmAR::messageLeft() {
  // The text is fitted to the stored width and written back to the box only when that changed it.
  const std::string text = StoredStatementText(FromQString(txtMessage_->text()), kStatementMessageWidth);
  if (txtMessage_->text() != ToQString(text)) txtMessage_->setText(ToQString(text));
  SaveStatementMessage(session_, "txtMessage LostFocus frmAR", text);
  const std::optional<std::array<std::string, 2>> lines = SplitStatementMessage(text);
  // message_ keeps its earlier lines when the text can't be split into two.
  if (lines) message_ = *lines;
}

void frmAR::statementConfiguration() {
  // A window of its own: a child of this window would be disabled with it.
  if (!config_) config_ = new frmStatementConfig(session_, settings_, nullptr);
  // This window stays disabled while the configuration window is open; openFrom is handed this
  // window.
  setEnabled(false);
  config_->openFrom(this);
}

void frmAR::printerAdjustment() { ShowNudge(session_, "AR", this); }

void frmAR::findAStudent() {
  const std::int64_t record = FindAStudent(session_);
  const auto& numbers = session_.studentTables.StudentNumberTable;
  // A record number outside the student number table does nothing.
  if (record < 1 || record >= static_cast<std::int64_t>(numbers.size())) return;
  const std::int16_t number = numbers[static_cast<std::size_t>(record)];
  resetRun();
  kind_.clear();
  hide();
  if (doors_.toStudentDisplay) doors_.toStudentDisplay(number);
}

void frmAR::escape() {
  // Esc first closes a shown list; only with no list shown does it leave for the window this one
  // came from.
  if (lst1_->isVisible() || lstClasses_->isVisible()) {
    hideLists();
    return;
  }
  leave(from_);
}

void frmAR::closeQuietly() {
  resetRun();
  kind_.clear();
  hideLists();
  fraCategories_->hide();
  fraOptions_->hide();
  hide();
}

void frmAR::leave(char to) {
  closeQuietly();
  doors_.leaveTo(to);
}

bool frmAR::eventFilter(QObject* watched, QEvent* event) {
  // Only a focus loss by the user's action while Message is checked stores the message and shows
  // how its two lines will print.
  if (watched == txtMessage_ && event->type() == QEvent::FocusOut && LeftByTheUser(event) &&
      chkBox_[kBoxMessage]->isChecked()) {
    run([this] {
      messageLeft();
      session_.dialogs.show({"Statement Message",
                             {"Here is how your message will appear:", "", message_[0], message_[1], "",
                              "(If you need to change it, click the text box, then edit the message.)"}});
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmAR::closeEvent(QCloseEvent* event) {
  // The close is refused; the window leaves through leave(from_) instead, which hides it and opens
  // the window it came from.
  event->ignore();
  run([this] { leave(from_); });
}

}  // namespace pv

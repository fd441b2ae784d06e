/*
 * Builds and runs the label-printing window. It offers six mailing kinds and four class kinds that
 * act as one choice, plus a label size, a sort, an optional code filter and a hidden From/To frame
 * of student or record numbers. chooseMailing, chooseClass, chooseSort and tickCodes check,
 * uncheck, enable and disable the sort and code controls to fit the chosen kind. options gathers
 * the whole window into a LabelOptions, which ok, okWhatStudents and leaveWindow hand to the
 * LabelDesk in desk_. Its answers decide whether the range frame opens, stays open or the window
 * closes.
 */
#include "reports/frmLabels.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/StudentLookup.h"
#include "reports/Labels.h"
#include "reports/ListPrinting.h"
#include "startup/QtProgramEnd.h"
#include "tools/frmNudge.h"

namespace pv {
namespace {

QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {}) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  option->setToolTip(tip);
  return option;
}

// An option button cleared even when it is the one chosen in its frame.
void Clear(QRadioButton* option) {
  // A checked auto-exclusive button cannot be unchecked directly, so exclusivity is lifted for the
  // change and restored after it.
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(true);
}

QLineEdit* StudentBox(QWidget* parent, const char* name, const QString& tip) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setToolTip(tip);
  // Student and record numbers take at most five characters.
  box->setMaxLength(5);
  MakeTextBox(box);
  return box;
}

}  // namespace

// A null parent makes it a top-level window with a title bar and close box only.
frmLabels::frmLabels(Session& session, QWidget* opener, std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      opener_(opener),
      closed_(std::move(closed)),
      desk_(session) {
  setObjectName(QStringLiteral("frmLabels"));
  setWindowTitle(QStringLiteral("Print Labels"));

  auto* mailing = new QGroupBox(QStringLiteral(" Mailing Labels "), this);
  mailing->setObjectName(QStringLiteral("frameMailing"));
  const struct {
    const char* caption;
    const char* tip;
  } mailingKinds[] = {
      {"NonFamily Students", " Print A Mailing Label For All Non-Family Students "},
      {"Families", " Print Mailing Labels For All Families "},
      {"One Student", " Print A Mailing Label For One Student "},
      {"All Students-Name, No., One Class",
       " One Label For Each Student - Contains Name, No., And The Number Of One Class - Sorted By Class "},
      {"From . . . [SN] To . . . [SN]",
       " Print Mailing Labels For Specified Student Numbers - Right-Click for Help "},
      {"From . . . [RN] To . . . [RN]", " Print Mailing Labels For Specified Record Numbers - Right-Click for Help "},
  };
  auto* mailingRows = new QVBoxLayout(mailing);
  // The option's index is the mailing kind passed to chooseMailing and reported by options;
  // constants such as kStudentNumberRange index this vector.
  for (int k = 0; k < 6; ++k) {
    QRadioButton* option = Option(mailing, QStringLiteral("optMailing%1").arg(k),
                                  QString::fromLatin1(mailingKinds[k].caption), QString::fromLatin1(mailingKinds[k].tip));
    connect(option, &QRadioButton::clicked, this, [this, k] { RunGuarded(session_, [this, k] { chooseMailing(k); }); });
    mailingRows->addWidget(option);
    optMailing_.push_back(option);
  }
  // Both range options are filtered for their right-click help.
  optMailing_[kStudentNumberRange]->installEventFilter(this);
  optMailing_[kRecordNumberRange]->installEventFilter(this);

  auto* classes = new QGroupBox(QStringLiteral(" Class Labels "), this);
  classes->setObjectName(QStringLiteral("frameClass"));
  const struct {
    const char* caption;
    const char* tip;
  } classKinds[] = {
      {"Name and Number", " Label For All Students In A Selected Class - Contains Name And Student Number "},
      {"Name and Address", " Mailing Label For All Students In A Selected Class "},
      {"Name, Number, Class, Phone",
       " Label For All Students In A Selected Class - Contains Name, Student Number, The Class Number, And One Phone "},
      {"Name, Number, Class No.",
       " Label For All Students In A Selected Class - Contains Name, Student Number, And The Class Number "},
  };
  auto* classRows = new QVBoxLayout(classes);
  // Class kinds sit in a separate group box, so checking a mailing kind does not uncheck them;
  // chooseMailing and chooseClass clear the other group by hand.
  for (int k = 0; k < 4; ++k) {
    QRadioButton* option = Option(classes, QStringLiteral("optClass%1").arg(k), QString::fromLatin1(classKinds[k].caption),
                                  QString::fromLatin1(classKinds[k].tip));
    connect(option, &QRadioButton::clicked, this, [this, k] { RunGuarded(session_, [this, k] { chooseClass(k); }); });
    classRows->addWidget(option);
    optClass_.push_back(option);
  }

  auto* stock = new QGroupBox(QStringLiteral(" Label Size (inches) "), this);
  stock->setObjectName(QStringLiteral("frameType"));
  auto* stockRows = new QVBoxLayout(stock);
  // A size's position is its LabelStock value in options.
  optType_.push_back(Option(stock, QStringLiteral("optType0"), QStringLiteral("15/16 Continuous Form"),
                            QStringLiteral(" For Older Dot Matrix Printers Only ")));
  optType_.push_back(Option(stock, QStringLiteral("optType1"), QStringLiteral("1 x 4 Laser or Ink Jet"),
                            QStringLiteral(" Two Columns, 20 On A Page ")));
  optType_.push_back(Option(stock, QStringLiteral("optType2"), QStringLiteral("1 x 2 5/8 Laser or Ink Jet"),
                            QStringLiteral(" Three Columns, 30 On A Page ")));
  for (QRadioButton* option : optType_) stockRows->addWidget(option);
  // The 1 x 4 size is chosen at opening.
  optType_[1]->setChecked(true);

  auto* sort = new QGroupBox(QStringLiteral("Type of Sort"), this);
  sort->setObjectName(QStringLiteral("frameSort"));
  sort->setToolTip(QStringLiteral(" This Is How Pavolistra Will Sort The Labels "));
  auto* sortRows = new QVBoxLayout(sort);
  optSort_.push_back(Option(sort, QStringLiteral("optSort0"), QStringLiteral("Alphabetical")));
  optSort_.push_back(Option(sort, QStringLiteral("optSort1"), QStringLiteral("Postal (Zip) Code")));
  for (int k = 0; k < 2; ++k) {
    // The sort options call chooseSort directly, not under RunGuarded; the second option means
    // postal.
    connect(optSort_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { chooseSort(k == 1); });
    sortRows->addWidget(optSort_[static_cast<std::size_t>(k)]);
  }
  chkCodes_ = new QCheckBox(QStringLiteral("Codes"), sort);
  chkCodes_->setObjectName(QStringLiteral("chkCodes"));
  chkCodes_->setToolTip(QStringLiteral(" Print Labels By Code? "));
  connect(chkCodes_, &QCheckBox::clicked, this, &frmLabels::tickCodes);
  txtCodes_ = new QLineEdit(sort);
  txtCodes_->setObjectName(QStringLiteral("txtCodes"));
  txtCodes_->setToolTip(QStringLiteral(" Enter The Code(s) "));
  // Codes take at most four characters.
  txtCodes_->setMaxLength(4);
  MakeTextBox(txtCodes_);
  // Shown only while Codes is ticked.
  txtCodes_->hide();
  sortRows->addWidget(chkCodes_);
  sortRows->addWidget(txtCodes_);

  frameWhatStudents_ = new QGroupBox(QStringLiteral("Students . . ."), this);
  frameWhatStudents_->setObjectName(QStringLiteral("frameWhatStudents"));
  txtFromStudent_ = StudentBox(frameWhatStudents_, "txtFromStudent", QStringLiteral(" From What Student? "));
  txtToStudent_ = StudentBox(frameWhatStudents_, "txtToStudent", QStringLiteral(" To What Student? "));
  label3_ = NamedLabel(frameWhatStudents_, QStringLiteral("Label3"));
  label3_->setWordWrap(true);
  QPushButton* okWhat = CommandButton(frameWhatStudents_, "cmdOkWhatStudents", QStringLiteral("O&k"));
  QPushButton* cancelWhat = CommandButton(frameWhatStudents_, "cmdCancelWhatStudents", QStringLiteral("&Cancel"));
  connect(okWhat, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { okWhatStudents(); }); });
  connect(cancelWhat, &QPushButton::clicked, this, &frmLabels::cancelWhatStudents);
  auto* frameGrid = new QGridLayout(frameWhatStudents_);
  frameGrid->addWidget(NamedLabel(frameWhatStudents_, QStringLiteral("lblFrom"), QStringLiteral("From:")), 0, 0);
  frameGrid->addWidget(txtFromStudent_, 0, 1);
  frameGrid->addWidget(NamedLabel(frameWhatStudents_, QStringLiteral("lblTo"), QStringLiteral("To:")), 1, 0);
  frameGrid->addWidget(txtToStudent_, 1, 1);
  frameGrid->addWidget(label3_, 2, 0, 1, 2);
  frameGrid->addWidget(okWhat, 3, 0);
  frameGrid->addWidget(cancelWhat, 3, 1);
  // Hidden until ok gets ShowRangeFrame from the desk.
  frameWhatStudents_->hide();

  QPushButton* cmdNudge = CommandButton(this, "cmdNudge", QStringLiteral("&Print Adjust"), QStringLiteral(" Adjust Printing "));
  QPushButton* cmdFonts = CommandButton(this, "cmdFonts", QStringLiteral("&Fonts"), QStringLiteral(" Select Font & Font Size "));
  label2_ = NamedLabel(this, QStringLiteral("Label2"), QStringLiteral("Font Not Selected"));
  label2_->setToolTip(QStringLiteral(" Click To Select Font "));
  label2_->installEventFilter(this);
  QPushButton* cmdOk = CommandButton(this, "cmdOk", QStringLiteral("O&k"), QStringLiteral(" Print The Labels "));
  QPushButton* cmdFind = CommandButton(this, "cmdFind", QStringLiteral("Find"), QStringLiteral(" Find A Student/Student Number "));
  QPushButton* cmdHelp = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral("Help"));
  QPushButton* btnEsc = CommandButton(this, "btnEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  connect(cmdNudge, &QPushButton::clicked, this, [this] { ShowNudge(session_, "L", this); });
  connect(cmdFonts, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { fonts(); }); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { ok(); }); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { find(); }); });
  connect(cmdHelp, &QPushButton::clicked, this, &frmLabels::help);
  connect(btnEsc, &QPushButton::clicked, this, &frmLabels::reject);

  auto* left = new QVBoxLayout;
  left->addWidget(mailing);
  left->addWidget(classes);
  auto* right = new QVBoxLayout;
  right->addWidget(stock);
  right->addWidget(sort);
  right->addWidget(frameWhatStudents_);
  right->addStretch();
  auto* frames = new QHBoxLayout;
  frames->addLayout(left);
  frames->addLayout(right);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(cmdFonts);
  fontRow->addWidget(label2_, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdOk, cmdFind, cmdNudge, cmdHelp}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(btnEsc);
  // With auto-default off on every button, Enter in a box presses none of them.
  for (QPushButton* b : {cmdOk, cmdFind, cmdNudge, cmdHelp, btnEsc, cmdFonts, okWhat, cancelWhat}) b->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(fontRow);
  layout->addLayout(buttons);

  // The window opens on non-family students, and chooseMailing sets the sort and code controls to
  // match.
  optMailing_[kNonFamilyStudents]->setChecked(true);
  chooseMailing(kNonFamilyStudents);
  adjustSize();
  PlaceOnScreen(this, 0);
  session_.returnTo = 'M';
  // Re-enabled only when leaveWindow gets the desk's agreement.
  if (opener_) opener_->setEnabled(false);
}

frmLabels::~frmLabels() = default;

// Both options are cleared first, since a checked exclusive option would stay checked when only
// the other changes; passing false for both leaves neither chosen.
void frmLabels::setSort(bool alphabetical, bool postal, bool alphabeticalEnabled, bool postalEnabled) {
  for (QRadioButton* option : optSort_) Clear(option);
  optSort_[0]->setChecked(alphabetical);
  optSort_[1]->setChecked(postal);
  optSort_[0]->setEnabled(alphabeticalEnabled);
  optSort_[1]->setEnabled(postalEnabled);
}

// When disabled, Codes is unticked and its box emptied and hidden; whenever the box is disabled
// its text is cleared, so options then reads empty codes.
void frmLabels::setCodes(bool enabled, bool boxEnabled) {
  if (!enabled) {
    chkCodes_->setChecked(false);
    txtCodes_->clear();
    txtCodes_->hide();
  }
  chkCodes_->setEnabled(enabled);
  if (!boxEnabled) txtCodes_->clear();
  SetTextBoxEnabled(txtCodes_, boxEnabled);
}

void frmLabels::chooseMailing(int kind) {
  // The click has already moved the check, so on refusal the previous kind in mailing_ is checked
  // again and nothing else changes.
  if (!desk_.mayChooseMailing(kind)) {
    optMailing_[static_cast<std::size_t>(mailing_)]->setChecked(true);
    return;
  }
  mailing_ = kind;
  // Class options are in another frame and would otherwise stay checked alongside the mailing
  // kind.
  for (QRadioButton* option : optClass_) Clear(option);
  optMailing_[static_cast<std::size_t>(kind)]->setChecked(true);
  // The starting point for any mailing kind: alphabetical, with both sorts enabled.
  setSort(true, false, true, true);
  // Only non-family students may use codes.
  if (kind == kNonFamilyStudents) {
    setCodes(true, true);
  } else {
    setCodes(false, false);
  }
  // The range line comes after this one, so for the two ranges its alphabetical-only setting is
  // the one that stays.
  if (kind >= kOneStudent) setSort(false, false, false, false);
  if (kind == kStudentNumberRange || kind == kRecordNumberRange) setSort(true, false, true, false);
}

void frmLabels::chooseClass(int kind) {
  for (QRadioButton* option : optMailing_) Clear(option);
  // A mailing_ of -1 records that a class kind, not a mailing kind, is chosen.
  mailing_ = -1;
  optClass_[static_cast<std::size_t>(kind)]->setChecked(true);
  // Class labels sort alphabetically only and take no codes.
  setSort(true, false, true, false);
  setCodes(false, false);
}

void frmLabels::chooseSort(bool postal) {
  // Postal sorting turns codes off; going back to alphabetical enables Codes and its box again but
  // leaves Codes unticked and the box hidden.
  if (postal) {
    setCodes(false, false);
  } else {
    chkCodes_->setEnabled(true);
    SetTextBoxEnabled(txtCodes_, true);
  }
}

// Unticking empties the box, so options then reads no codes.
void frmLabels::tickCodes(bool ticked) {
  if (ticked) {
    txtCodes_->show();
    txtCodes_->setFocus();
  } else {
    txtCodes_->clear();
    txtCodes_->hide();
  }
}

LabelOptions frmLabels::options() const {
  LabelOptions o;
  // Stays -1 when a class kind is chosen; classKind keeps whatever LabelOptions starts with when
  // no class option is checked.
  o.mailing = -1;
  for (int k = 0; k < static_cast<int>(optMailing_.size()); ++k)
    if (optMailing_[static_cast<std::size_t>(k)]->isChecked()) o.mailing = k;
  for (int k = 0; k < static_cast<int>(optClass_.size()); ++k)
    if (optClass_[static_cast<std::size_t>(k)]->isChecked()) o.classKind = k;
  for (int k = 0; k < static_cast<int>(optType_.size()); ++k)
    if (optType_[static_cast<std::size_t>(k)]->isChecked()) o.stock = static_cast<LabelStock>(k);
  // When neither sort option is checked, postal is false.
  o.postal = optSort_[1]->isChecked();
  o.codesTicked = chkCodes_->isChecked();
  // Read whether or not Codes is ticked; the handlers here empty the box whenever they hide or
  // disable it.
  o.codes = FromQString(txtCodes_->text());
  o.fontChosen = fontChosen_;
  return o;
}

void frmLabels::fonts() {
  if (!ChooseJobFont(session_, kLabelJob, kLabelFont, kLabelFontSize)) return;
  // Reported through options, so the desk knows whether a font was picked in this window.
  fontChosen_ = true;
  label2_->setText(QStringLiteral("Font Selected!"));
}

void frmLabels::ok() {
  const LabelOptions chosen = options();
  if (desk_.ok(chosen) != LabelDesk::Next::ShowRangeFrame) return;
  // The note under the boxes fits the range: student numbers in an alphabetical sequence, record
  // numbers in chronological order.
  label3_->setText(chosen.mailing == kStudentNumberRange
                       ? QStringLiteral("Enter above two non-family student numbers in an alphabetical sequence.")
                       : QStringLiteral("Enter above two non-family student Record Numbers in chronological order."));
  frameWhatStudents_->show();
  txtFromStudent_->setFocus();
}

void frmLabels::okWhatStudents() {
  // The options are gathered again here, so the desk receives the window as it is when Ok is
  // pressed.
  const LabelDesk::RangeOutcome outcome =
      desk_.okWhatStudents(options(), FromQString(txtFromStudent_->text()), FromQString(txtToStudent_->text()));
  // RefusedEmptyBoxes empties both boxes, RefusedKeepBoxes leaves them for correction, and only
  // Done closes the frame.
  switch (outcome) {
    case LabelDesk::RangeOutcome::RefusedEmptyBoxes:
      txtFromStudent_->clear();
      txtToStudent_->clear();
      txtFromStudent_->setFocus();
      break;
    case LabelDesk::RangeOutcome::RefusedKeepBoxes:
      txtFromStudent_->setFocus();
      break;
    case LabelDesk::RangeOutcome::Done:
      frameWhatStudents_->hide();
      break;
  }
}

void frmLabels::cancelWhatStudents() { frameWhatStudents_->hide(); }

void frmLabels::find() { FindAStudent(session_); }

void frmLabels::help() {
  if (session_.help) session_.help->show(kLabelsHelp);
}

void frmLabels::reject() {
  // Esc with the range frame open only closes the frame.
  if (frameWhatStudents_->isVisible()) {
    cancelWhatStudents();
    return;
  }
  RunGuarded(session_, [this] { leaveWindow(); });
}

void frmLabels::closeEvent(QCloseEvent* event) {
  // The close is ignored so the close box goes through leaveWindow, where the desk may keep the
  // window open.
  event->ignore();
  RunGuarded(session_, [this] { leaveWindow(); });
}

void frmLabels::leaveWindow() {
  // When the desk does not agree to leave, the window stays open and the opener stays disabled.
  if (!desk_.leave(options())) return;
  if (opener_) opener_->setEnabled(true);
  if (closed_) closed_();
  QDialog::done(QDialog::Rejected);
}

bool frmLabels::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A press on the font label acts as the Fonts button and is consumed.
    if (watched == label2_) {
      RunGuarded(session_, [this] { fonts(); });
      return true;
    }
    // Only right presses with a help viewer are consumed; other presses on the range options reach
    // the base filter, so the options can still be chosen.
    if (mouse->button() == Qt::RightButton && session_.help) {
      if (watched == optMailing_[kStudentNumberRange]) {
        session_.help->show(kStudentNumberRangeHelp);
        return true;
      }
      if (watched == optMailing_[kRecordNumberRange]) {
        session_.help->show(kRecordNumberRangeHelp);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmLabels* ShowLabels(Session& session, QWidget* opener, std::function<void()> closed) {
  auto* window = new frmLabels(session, opener, std::move(closed));
  // The window is freed when done closes it.
  window->setAttribute(Qt::WA_DeleteOnClose);
  return ShowInFront(window);
}

}  // namespace pv

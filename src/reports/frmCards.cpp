/*
 * Builds and runs the card-printing window: a frame of eight card types, a frame of four choices
 * of whom to print for, and a hidden From/To frame of record numbers. The window keeps only widget
 * state. Each print, range confirmation and exit is passed to the CardDesk in desk_, whose answers
 * decide whether the From/To frame is shown, kept or hidden. The opener stays disabled from
 * construction until leaveWindow, the single way out for both Esc and the close box.
 */
#include "reports/frmCards.h"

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
#include "reports/ListPrinting.h"
#include "startup/QtProgramEnd.h"
#include "students/frmMemo.h"
#include "tools/frmNudge.h"

namespace pv {
namespace {

// The value given to PlaceOnScreen when the window is placed.
constexpr int kAboveMiddleTwips = 900;

QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {}) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  option->setToolTip(tip);
  return option;
}

// Boxes for record numbers take at most five characters.
QLineEdit* RecordBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(5);
  MakeTextBox(box);
  return box;
}

}  // namespace

// A null parent makes the window top-level; the flags give it a title bar and close box only.
frmCards::frmCards(Session& session, QWidget* opener, int optType, std::function<void()> closed)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      opener_(opener),
      closed_(std::move(closed)),
      desk_(session) {
  setObjectName(QStringLiteral("frmCards"));
  setWindowTitle(QStringLiteral("Print Student Record Cards & Student Schedule Cards"));
  // The default message question: a memo input window limited to kSscMessageLength characters,
  // giving nullopt when it is not accepted; setMessageInput can replace it.
  askMessage_ = [this]() -> std::optional<std::string> {
    frmMemoInput input("", static_cast<int>(kSscMessageLength), this);
    if (input.exec() != QDialog::Accepted) return std::nullopt;
    return input.text();
  };

  auto* types = new QGroupBox(QStringLiteral("Type of Card"), this);
  types->setObjectName(QStringLiteral("frameType"));
  types->setToolTip(QStringLiteral(" Select The Type Of Cards You Are Using "));
  const char* typeCaptions[] = {
      "SRC  3 x 5  Continuous Form",       "SRC  3 1/2 x 6  Continuous Form", "SSC  3 x 5  Continuous Form",
      "SSC  3 1/2 x 6  Continuous Form",   "SRC  3 x 5  Laser Index Cards",   "SRC  4 x 6  Laser Post Cards",
      "SSC  3 x 5  Laser Index Cards",     "SSC  4 x 6  Laser Post Cards",
  };
  auto* typeRows = new QVBoxLayout(types);
  // cardType returns the checked option's index, so the order of typeCaptions is the numbering of
  // card types.
  for (int k = 0; k < 8; ++k) {
    QRadioButton* option = Option(types, QStringLiteral("optType%1").arg(k), QString::fromLatin1(typeCaptions[k]));
    connect(option, &QRadioButton::clicked, this, [this] { RunGuarded(session_, [this] { desk_.choiceChanged(); }); });
    typeRows->addWidget(option);
    optType_.push_back(option);
  }
  // A type outside 0 to 7 falls back to option 4, the same value cardType reports when nothing is
  // checked.
  optType_[static_cast<std::size_t>(optType >= 0 && optType < 8 ? optType : 4)]->setChecked(true);

  auto* whom = new QGroupBox(QStringLiteral("For whom . . ."), this);
  whom->setObjectName(QStringLiteral("frameWhom"));
  const struct {
    const char* caption;
    const char* tip;
  } whomChoices[] = {
      {"All Students", " Print Cards For All Students "},
      {"A Class", " Print Cards For All Students In A Specified Class "},
      {"One Student", " Print A Card For One Student "},
      {"From . . . To . . .", " Print Cards For Specified Record Numbers - Right-Click for Help "},
  };
  auto* whomRows = new QVBoxLayout(whom);
  // Positions here are CardsFor values cast to an index, so the order of whomChoices follows that
  // enum.
  for (int k = 0; k < 4; ++k) {
    QRadioButton* option = Option(whom, QStringLiteral("optWhom%1").arg(k), QString::fromLatin1(whomChoices[k].caption),
                                  QString::fromLatin1(whomChoices[k].tip));
    connect(option, &QRadioButton::clicked, this, [this] { RunGuarded(session_, [this] { desk_.choiceChanged(); }); });
    whomRows->addWidget(option);
    optWhom_.push_back(option);
  }
  optWhom_[static_cast<std::size_t>(CardsFor::OneStudent)]->setChecked(true);
  // Only the From/To option is filtered, for its right-click help.
  optWhom_[static_cast<std::size_t>(CardsFor::FromTo)]->installEventFilter(this);

  frameStudents_ = new QGroupBox(QStringLiteral("Students . . ."), this);
  frameStudents_->setObjectName(QStringLiteral("frameStudents"));
  txtFrom_ = RecordBox(frameStudents_, "txtFrom");
  txtTo_ = RecordBox(frameStudents_, "txtTo");
  QPushButton* okFrame = CommandButton(frameStudents_, "cmdOkFrame", QStringLiteral("O&k"));
  QPushButton* cancelFrame = CommandButton(frameStudents_, "cmdCancelFrame", QStringLiteral("&Cancel"));
  connect(okFrame, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { okFromTo(); }); });
  connect(cancelFrame, &QPushButton::clicked, this, &frmCards::cancelFromTo);
  auto* note = NamedLabel(frameStudents_, QStringLiteral("lblNote"),
                          QStringLiteral("Enter above two student Record Numbers in chronological order."));
  note->setWordWrap(true);
  auto* frameGrid = new QGridLayout(frameStudents_);
  frameGrid->addWidget(NamedLabel(frameStudents_, QStringLiteral("lblFrom"), QStringLiteral("From:")), 0, 0);
  frameGrid->addWidget(txtFrom_, 0, 1);
  frameGrid->addWidget(NamedLabel(frameStudents_, QStringLiteral("lblTo"), QStringLiteral("To:")), 1, 0);
  frameGrid->addWidget(txtTo_, 1, 1);
  frameGrid->addWidget(note, 2, 0, 1, 2);
  frameGrid->addWidget(okFrame, 3, 0);
  frameGrid->addWidget(cancelFrame, 3, 1);
  // Hidden until print gets ShowFrame from the desk.
  frameStudents_->hide();

  QPushButton* cmdFont = CommandButton(this, "cmdCommand0", QStringLiteral("&Font"));
  label1_ = NamedLabel(this, QStringLiteral("Label1"), QStringLiteral("Font Not Selected"));
  label1_->setToolTip(QStringLiteral(" Click To Select Font/Font Size "));
  label1_->installEventFilter(this);
  QPushButton* cmdPrint = CommandButton(this, "cmdCommand1", QStringLiteral("&Print"), QStringLiteral(" Print Cards "));
  QPushButton* cmdFind = CommandButton(this, "cmdFind", QStringLiteral("Find"), QStringLiteral(" Find Student Name/Number "));
  QPushButton* cmdNudge = CommandButton(this, "cmdNudge", QStringLiteral("&Adjust"), QStringLiteral(" Adjust Printing "));
  QPushButton* cmdHelp = CommandButton(this, "cmdHelp", QStringLiteral("?"), QStringLiteral("Help"));
  QPushButton* cmdEsc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  connect(cmdFont, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { fonts(); }); });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { print(); }); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { RunGuarded(session_, [this] { find(); }); });
  // The Adjust button is the only command not run under RunGuarded; it opens the nudge window with
  // "C".
  connect(cmdNudge, &QPushButton::clicked, this, [this] { ShowNudge(session_, "C", this); });
  connect(cmdHelp, &QPushButton::clicked, this, &frmCards::help);
  connect(cmdEsc, &QPushButton::clicked, this, &frmCards::reject);

  auto* frames = new QHBoxLayout;
  frames->addWidget(types);
  auto* right = new QVBoxLayout;
  right->addWidget(whom);
  right->addWidget(frameStudents_);
  right->addStretch();
  frames->addLayout(right);
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(cmdFont);
  fontRow->addWidget(label1_, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdPrint, cmdFind, cmdNudge, cmdHelp}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdEsc);
  // With auto-default off on every button, Enter in a box presses none of them.
  for (QPushButton* b : {cmdFont, cmdPrint, cmdFind, cmdNudge, cmdHelp, cmdEsc, okFrame, cancelFrame}) b->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(fontRow);
  layout->addLayout(buttons);

  adjustSize();
  PlaceOnScreen(this, kAboveMiddleTwips);
  // Re-enabled only in leaveWindow.
  if (opener_) opener_->setEnabled(false);
  // Loading comes last, once every option exists, so the desk sees the finished window.
  RunGuarded(session_, [this] { desk_.load(); });
}

int frmCards::cardType() const {
  for (int k = 0; k < static_cast<int>(optType_.size()); ++k)
    if (optType_[static_cast<std::size_t>(k)]->isChecked()) return k;
  return 4;
}

CardsFor frmCards::whom() const {
  for (int k = 0; k < static_cast<int>(optWhom_.size()); ++k)
    if (optWhom_[static_cast<std::size_t>(k)]->isChecked()) return static_cast<CardsFor>(k);
  return CardsFor::OneStudent;
}

void frmCards::fonts() {
  if (!ChooseJobFont(session_, kCardJob, kCardFont, kCardFontSize)) return;
  // The label changes only when a font was chosen; a declined choice leaves it as it was.
  label1_->setText(QStringLiteral("Font Selected!"));
}

void frmCards::print() {
  // Only a ShowFrame answer opens the range frame and puts focus in From; every other answer
  // leaves the window as it is.
  if (desk_.print(cardType(), whom(), askMessage_) != CardDesk::Next::ShowFrame) return;
  frameStudents_->show();
  txtFrom_->setFocus();
}

void frmCards::okFromTo() {
  // A refusal empties both boxes and returns focus to From with the frame still open; any other
  // outcome closes the frame.
  if (desk_.okFromTo(cardType(), FromQString(txtFrom_->text()), FromQString(txtTo_->text()), askMessage_) ==
      CardDesk::FrameOutcome::Refused) {
    txtFrom_->clear();
    txtTo_->clear();
    txtFrom_->setFocus();
    return;
  }
  frameStudents_->hide();
}

void frmCards::cancelFromTo() { frameStudents_->hide(); }

void frmCards::find() { FindAStudent(session_); }

void frmCards::help() {
  if (session_.help) session_.help->show(kCardsHelp);
}

void frmCards::reject() {
  // Esc with the range frame open only closes the frame; a second Esc leaves the window.
  if (frameStudents_->isVisible()) {
    cancelFromTo();
    return;
  }
  RunGuarded(session_, [this] { leaveWindow(); });
}

void frmCards::closeEvent(QCloseEvent* event) {
  // The close is ignored so the close box takes the same path as Esc, through leaveWindow, which
  // ends the window with done.
  event->ignore();
  RunGuarded(session_, [this] { leaveWindow(); });
}

// Esc and the close box alike: waiting cards are printed or given up knowingly.
void frmCards::leaveWindow() {
  // The desk's exit question comes first; nothing after it depends on its answer.
  desk_.askExiting();
  if (opener_) opener_->setEnabled(true);
  // The closed callback runs before done ends the window.
  if (closed_) closed_();
  QDialog::done(QDialog::Rejected);
}

bool frmCards::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // A press on the font label acts as the Font button and is consumed.
    if (watched == label1_) {
      RunGuarded(session_, [this] { fonts(); });
      return true;
    }
    // Only a right press with a help viewer is consumed; a left press falls through to the base
    // filter, so the option can still be chosen.
    if (watched == optWhom_[static_cast<std::size_t>(CardsFor::FromTo)] &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && session_.help) {
      session_.help->show(kCardsRangeHelp);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmCards* ShowCards(Session& session, QWidget* opener, int optType, std::function<void()> closed) {
  auto* window = new frmCards(session, opener, optType, std::move(closed));
  // The window is freed when done closes it, so the closed callback marks the end of the returned
  // pointer's life.
  window->setAttribute(Qt::WA_DeleteOnClose);
  return ShowInFront(window);
}

}  // namespace pv

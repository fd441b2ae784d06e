#include "startup/frmPassWord.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "records/FileErrors.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/QtTextBox.h"
#include "records/Session.h"

namespace pv {
namespace {


constexpr int kCloseAfterMilliseconds = 1100;

bool MovesOn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab; }

bool Edits(int key) {
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

}  // namespace

frmPassWord::frmPassWord(Session& session, QWidget* parent)
    // A title without a close box: the program runs only after a good entry.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      check_(session, ReadPasswordFile(session)) {
  setObjectName(QStringLiteral("frmPassWord"));
  setWindowTitle(QStringLiteral("Pavolistra PassWord"));

  txtEntry_ = new QLineEdit(this);
  txtEntry_->setObjectName(QStringLiteral("txtEntry"));
  txtEntry_->setEchoMode(QLineEdit::Password);
  txtEntry_->setMaxLength(5);
  txtEntry_->setToolTip(QStringLiteral(" Enter A Level 1 Or A Level 2 Password "));
  // Only typed keys reach the entry, each of them checked as it comes.
  txtEntry_->setContextMenuPolicy(Qt::NoContextMenu);
  txtEntry_->setAcceptDrops(false);
  MakeTextBox(txtEntry_);
  // Installed after the text box rules, so it sees every key first.
  txtEntry_->installEventFilter(this);
  QFont entryFont = txtEntry_->font();
  entryFont.setPointSize(14);
  txtEntry_->setFont(entryFont);
  // A "*" for each character, not the style's dots. Set on the window, since
  // the text box sets its own colours as it gains and loses the cursor.
  setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));

  lblLevel_ = new QLabel(this);
  lblLevel_->setObjectName(QStringLiteral("lblLevel"));
  lblLevel_->setTextFormat(Qt::PlainText);
  lblLevel_->setAlignment(Qt::AlignCenter);
  lblLevel_->setStyleSheet(QStringLiteral("color: red;"));
  const QString longest = ToQString(LevelLabelText(AccessLevel::Level1)) + QStringLiteral("  ");
  lblLevel_->setMinimumWidth(QFontMetrics(lblLevel_->font()).horizontalAdvance(longest));

  cmdEsc_ = CommandButton(this, "cmdEsc", QStringLiteral("Esc"),
                          QStringLiteral(" Click Here If You Do Not Wish To Run Pavolistra "));
  // A click on it must not take the cursor from the entry, which would check it.
  cmdEsc_->setFocusPolicy(Qt::NoFocus);
  connect(cmdEsc_, &QPushButton::clicked, this, &frmPassWord::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtEntry_);
  layout->addWidget(lblLevel_);
  layout->addWidget(cmdEsc_, 0, Qt::AlignHCenter);

  txtEntry_->setFocus();
}

void frmPassWord::showEvent(QShowEvent* event) {
  // Placed once its size is final, as it first shows.
  if (!placed_) {
    placed_ = true;
    ensurePolished();
    layout()->activate();
    adjustSize();
    PlaceOnScreen(this, 420, 40);
  }
  QDialog::showEvent(event);
}

bool frmPassWord::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtEntry_) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) return false;  // the dialog's cancel key
    if (MovesOn(key->key())) {
      checkEntry();
      return true;
    }
    if (Edits(key->key())) return false;
    const QString text = key->text();
    if (text.isEmpty()) return false;  // Shift and the like: no character
    const std::string typed = FromQString(text);
    if (typed.size() == 1 && IsPasswordKey(typed.front())) return false;
    take(check_.wrongKey());
    return true;
  }
  if (event->type() == QEvent::FocusOut) {
    // Another window coming to the front (a box this check shows) is not the
    // cursor leaving the entry.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) checkEntry();
  }
  return false;
}

void frmPassWord::checkEntry() {
  if (checking_ || level_ || programEnds_ || txtEntry_->text().isEmpty()) return;
  take(check_.checkEntry(FromQString(txtEntry_->text())));
}

void frmPassWord::take(CheckResult result) {
  if (checking_ || level_ || programEnds_) return;
  checking_ = true;
  switch (result) {
    case CheckResult::Level1:
    case CheckResult::Level2:
      level_ = result == CheckResult::Level1 ? AccessLevel::Level1 : AccessLevel::Level2;
      lblLevel_->setText(ToQString(LevelLabelText(*level_)));
      txtEntry_->setReadOnly(true);
      cmdEsc_->setEnabled(false);
      QTimer::singleShot(kCloseAfterMilliseconds, this, [this] {
        closing_ = true;
        accept();
      });
      break;
    case CheckResult::TryAgain:
      lblLevel_->setText(QString::fromLatin1(kSecondAttemptLabel));
      txtEntry_->clear();
      txtEntry_->setFocus();
      break;
    case CheckResult::ProgramEnds:
      endProgram();
      break;
  }
  checking_ = false;
}

void frmPassWord::reject() {
  if (level_ || checking_) return;  // given a level, the dialog closes by itself
  endProgram();
}

void frmPassWord::endProgram() {
  programEnds_ = true;
  closing_ = true;
  QDialog::reject();
}

void frmPassWord::closeEvent(QCloseEvent* event) {
  if (!closing_) event->ignore();
}

void AskAccessLevel(Session& session) {
  bool ends = true;
  {
    frmPassWord dialog(session);
    dialog.exec();
    ends = dialog.programEnds() || !dialog.level();
  }
  // Outside the dialog's own event loop, so the program ends from where it
  // was asked.
  if (ends) throw ProgramEnd{0};
}

}  // namespace pv

/*
 * Shows memo 1 and, when asked, edits it. ShowMemo1 drives the sequence: it refuses the Practice
 * Year, reads the memo with ReadMemo1, and shows it in a modal frmMemo. After Yes it checks write
 * access, then opens a modal frmMemoInput seeded with the memo and saves its text with SaveMemo1
 * when accepted. The two windows share nothing beyond what ShowMemo1 passes them.
 */
#include "students/frmMemo.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/DisplayNames.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "students/Memos.h"

namespace pv {

frmMemo::frmMemo(const std::string& name, const std::string& memo, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMemo"));
  setWindowTitle(QStringLiteral("Memo:"));
  auto* layout = new QVBoxLayout(this);
  QLabel* lblName = NamedLabel(this, QStringLiteral("lblName"), ToQString(name));
  QFont bold = lblName->font();
  bold.setBold(true);
  lblName->setFont(bold);
  layout->addWidget(lblName);
  QLabel* lblMemo = NamedLabel(this, QStringLiteral("lblMemo"), ToQString(memo));
  lblMemo->setWordWrap(true);
  // The memo is at least as wide as 60 'x' characters in the window's font, so word wrap does not
  // squeeze a long memo into a narrow column.
  lblMemo->setMinimumWidth(fontMetrics().horizontalAdvance(QString(60, QChar('x'))));
  layout->addWidget(lblMemo);
  layout->addWidget(NamedLabel(this, QStringLiteral("lblQuestion"), QStringLiteral("Do you want to edit this memo?")));
  auto* buttons = new QHBoxLayout;
  QPushButton* yes = CommandButton(this, "cmdYes", QStringLiteral("&Yes"));
  QPushButton* no = CommandButton(this, "cmdNo", QStringLiteral("&No"));
  connect(yes, &QPushButton::clicked, this, &QDialog::accept);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addStretch();
  buttons->addWidget(yes);
  buttons->addWidget(no);
  layout->addLayout(buttons);
  // The window is sized to its contents first, so it is placed at its final size.
  adjustSize();
  PlaceOnScreen(this, 800);
}

// Clicks on Yes or No go to the buttons; only a click on the window's own area lands here and
// answers No.
void frmMemo::mousePressEvent(QMouseEvent*) { reject(); }

void frmMemo::keyPressEvent(QKeyEvent*) { reject(); }

frmMemoInput::frmMemoInput(const std::string& text, int longest, QWidget* parent)
    : QDialog(parent), longest_(longest) {
  setObjectName(QStringLiteral("frmMemoInput"));
  setWindowTitle(QStringLiteral("Enter Memo/Message:"));
  auto* layout = new QVBoxLayout(this);
  txtMemo_ = new QPlainTextEdit(this);
  txtMemo_->setObjectName(QStringLiteral("txtMemo"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  txtMemo_->setFont(fixed);
  // The starting text is cut to `longest` as well, so a stored memo longer than the limit opens
  // shortened.
  txtMemo_->setPlainText(ToQString(text.substr(0, static_cast<std::size_t>(longest))));
  txtMemo_->setMinimumSize(txtMemo_->fontMetrics().horizontalAdvance(QString(50, QChar('x'))),
                           txtMemo_->fontMetrics().lineSpacing() * 8);
  txtMemo_->installEventFilter(this);
  // At most `longest` characters, whatever is typed or pasted.
  connect(txtMemo_, &QPlainTextEdit::textChanged, this, [this] {
    const QString all = txtMemo_->toPlainText();
    // setPlainText below fires textChanged again, but the text then fits and this return ends the
    // repeat. Example with longest 10: pasting up to 14 characters keeps the first 10 and puts the
    // cursor at the end.
    if (all.size() <= longest_) return;
    txtMemo_->setPlainText(all.left(longest_));
    txtMemo_->moveCursor(QTextCursor::End);
  });
  layout->addWidget(txtMemo_);
  auto* buttons = new QHBoxLayout;
  QPushButton* save = CommandButton(this, "cmdSave", QStringLiteral("&Save the Memo then Close"),
                                    QStringLiteral(" Closes The Window And Saves Any Text Above "));
  QPushButton* close = CommandButton(this, "cmdClose", QStringLiteral("&Close && Save NO Memo (Esc)"),
                                     QStringLiteral(" Closes The Window And Sets The Mesage To Nothing  "));
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(save);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // The save button takes focus, so focusNextChild from the memo reaches it.
  save->setFocusPolicy(Qt::StrongFocus);
}

std::string frmMemoInput::text() const { return FromQString(txtMemo_->toPlainText()); }

bool frmMemoInput::eventFilter(QObject* watched, QEvent* event) {
  // Enter moves to the buttons.
  if (watched == txtMemo_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter never reach the editor, so typing them cannot put a line break in the memo.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowMemo1(Session& session, QWidget* opener, FileName memoFile, std::int16_t number, const std::string& name) {
  // Any memo file other than the student one is treated as a family's. This choice picks both the
  // refusal message and the routine's location name.
  const bool student = std::string_view(memoFile.name) == kStudentMemoFile.name;
  // The Practice Year is refused before anything is read.
  if (session.yearName() == kPracticeYear) {
    session.dialogs.beep();
    session.dialogs.show({"Memo Problem",
                          {student ? "Students in the Tutorial Year do not have memos."
                                   : "Families in the Tutorial Year do not have memos."}});
    return;
  }
  const std::string_view location = student ? "mnuMemo_Click frmSRD" : "mnuMemo_Click frmFRD";
  const std::optional<std::string> memo = ReadMemo1(session, memoFile, number, location);
  // A failed read ends here, without opening a window.
  if (!memo) return;
  frmMemo shown(NameInDisplayOrder(name), *memo, opener);
  if (shown.exec() != QDialog::Accepted) return;
  // Write access is checked only after Yes, so a read-only workstation can still read the memo.
  if (RefuseReadOnly(session)) return;
  frmMemoInput input(*memo, static_cast<int>(kMemoTextWidth), opener);
  // Only the save button leads on to SaveMemo1.
  if (input.exec() != QDialog::Accepted) return;
  SaveMemo1(session, memoFile, number, input.text(), location);
}

}  // namespace pv

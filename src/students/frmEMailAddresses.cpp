/*
 * Builds and runs the e-mail window for one student or family. The constructor lays out the name,
 * a disabled send button, two filtered address boxes, Save and Esc, then fills the boxes from
 * ReadEmailAddresses. eventFilter screens each keystroke and runs addressLeft when a box loses
 * focus. save checks both boxes again, writes them with SaveEmailAddresses and reports to the
 * opener through `saved_`; closing clears returnTo and runs `closed_`.
 */
#include "students/frmEMailAddresses.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "startup/QtProgramEnd.h"

namespace pv {

// With no parent this is a top-level window; the opener hears from it only through the two
// callbacks.
frmEMailAddresses::frmEMailAddresses(Session& session, EmailOwner owner, std::int16_t number,
                                     const std::string& shownName, std::function<void(bool)> saved,
                                     std::function<void()> closed)
    : QDialog(nullptr),
      session_(session),
      owner_(owner),
      number_(number),
      shownName_(shownName),
      saved_(std::move(saved)),
      closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmEMailAddresses"));
  setWindowTitle(QStringLiteral("E-Mail Addresses"));
  auto* grid = new QGridLayout(this);
  QLabel* name = NamedLabel(this, QStringLiteral("lblName"), ToQString(shownName));
  name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  grid->addWidget(name, 0, 0, 1, 3);
  QPushButton* send = CommandButton(this, "cmdSendEMail", QStringLiteral("Send E-Mail"),
                                    QStringLiteral(" Send E-Mail To ") + ToQString(shownName) + QStringLiteral(" "));
  send->setEnabled(false);
  grid->addWidget(send, 1, 0, 1, 3);
  // Rows: 0 is the name, 1 the send button, 2 and 3 the addresses. The loop leaves `row` at 4 for
  // the buttons, and row 5 takes the stretch.
  int row = 2;
  for (QLineEdit** box : {&txtAddress1_, &txtAddress2_}) {
    const bool first = box == &txtAddress1_;
    grid->addWidget(NamedLabel(this, first ? QStringLiteral("lblAddress1") : QStringLiteral("lblAddress2"),
                               first ? QStringLiteral("Address 1") : QStringLiteral("Address 2")),
                    row, 0);
    *box = new QLineEdit(this);
    (*box)->setObjectName(first ? QStringLiteral("txtAddress1") : QStringLiteral("txtAddress2"));
    (*box)->setMaxLength(static_cast<int>(kEmailAddressWidth));
    (*box)->setToolTip(QStringLiteral(" Type An E-Mail Address Then Press Enter "));
    (*box)->installEventFilter(this);
    grid->addWidget(*box, row, 1, 1, 2);
    ++row;
  }
  QPushButton* saveButton = CommandButton(this, "cmdSave", QStringLiteral("&Save"));
  saveButton->setAutoDefault(false);
  connect(saveButton, &QPushButton::clicked, this, [this] { RunGuarded(session_, [&] { save(); }); });
  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setAutoDefault(false);
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(esc, &QPushButton::clicked, this, &QWidget::close);
  grid->addWidget(saveButton, row, 1);
  grid->addWidget(esc, row, 2);
  // The window's height beyond its rows stays below them.
  grid->setRowStretch(row + 1, 1);

  // When nothing is on file, both boxes stay empty.
  if (const std::optional<EmailRecord> record = ReadEmailAddresses(session_, owner_, number_)) {
    txtAddress1_->setText(ToQString(record->firstAddress));
    txtAddress2_->setText(ToQString(record->secondAddress));
  }
  resize(TwipsToPixels(4680, logicalDpiX()), TwipsToPixels(3420, logicalDpiY()));
  PlaceOnScreen(this, 110);
}

void frmEMailAddresses::addressLeft(QLineEdit* box) {
  const QString trimmed = box->text().trimmed();
  box->setText(trimmed);
  if (trimmed.contains(QLatin1Char(' '))) {
    session_.dialogs.show({"E-Mail Address Problem", {"That does not appear to be a valid E-Mail Address."}});
    box->clear();
  }
}

bool frmEMailAddresses::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && (box == txtAddress1_ || box == txtAddress2_)) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Enter is consumed and moves focus on; returning true keeps it from both the line edit and
      // the dialog.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
      }
      const QString typed = key->text();
      // Only keystrokes that carry a printable code are screened. Control characters below 32,
      // code 127, and keys with no text (such as the arrows) pass through untouched.
      if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127) {
        const char16_t c = typed.at(0).unicode();
        // Any other character (a comma, a blank, a double quote) beeps and
        // empties the box.
        if (c > 126 || !EmailCharacterAccepted(static_cast<char>(c))) {
          session_.dialogs.beep();
          box->clear();
          return true;
        }
      }
    } else if (event->type() == QEvent::FocusOut) {
      // Focus-out is not consumed: after the check, the event still goes on to the box.
      RunGuarded(session_, [&] { addressLeft(box); });
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmEMailAddresses::save() {
  // Both boxes are trimmed and checked again here, so the text saved never contains a blank.
  addressLeft(txtAddress1_);
  addressLeft(txtAddress2_);
  const std::string first = FromQString(txtAddress1_->text());
  const std::string second = FromQString(txtAddress2_->text());
  const EmailSaved saved = SaveEmailAddresses(session_, owner_, number_, shownName_, first, second);
  if (saved != EmailSaved::Nothing && saved_) saved_(saved == EmailSaved::Written && first.find('@') != std::string::npos);
}

void frmEMailAddresses::closeEvent(QCloseEvent* event) {
  event->accept();
  // This is cleared on every close, whether by Esc, the title bar or otherwise.
  session_.returnTo = '\0';
  if (closed_) closed_();
}

}  // namespace pv

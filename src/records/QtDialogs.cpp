/*
 * Shows the program's message boxes, input boxes and busy window through Qt widgets. Small switch
 * helpers map the module's icon, button and answer enums to QMessageBox values. Each box is
 * parented to the active modal or active window, but never to the busy window. The busy window's
 * bar counts tenths of the caller's values (kScale 10). It is repainted directly, at most about
 * every 30 ms, because the work that drives it does not return to the event loop. The busy pointer
 * is an override cursor that is pushed once and restored once, including at destruction.
 */
#include "records/QtDialogs.h"

#include <QApplication>
#include <QCursor>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "records/BusyWindow.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"

namespace pv {
namespace {

// The width an input box gives its prompt.
constexpr int kInputPromptWidthTwips = 6000;

// Lines passed in may themselves hold CR LF; Qt breaks on LF alone.
QString Lines(const std::vector<std::string>& lines) {
  // Joining on LF and then replacing CR LF leaves a single LF wherever a line carried its own CR
  // LF.
  QStringList out;
  for (const std::string& line : lines) out << ToQString(line);
  return out.join(u'\n').replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Icon::None, and any value the switch does not name, falls through to no icon.
QMessageBox::Icon IconFor(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// first is the fallback when the requested default is not in the set; escape is also the answer
// reported when the box closes without a click.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton first;
  QMessageBox::StandardButton escape;  // Esc and the window's close request
};

// Esc answers No for YesNo and Cancel for YesNoCancel; for Ok it can only answer Ok.
ButtonSet ButtonsFor(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case Buttons::OkCancel: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel};
  }
  return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// Answer::None gives NoButton, which belongs to no set, so show() falls back to the set's first
// button.
QMessageBox::StandardButton StandardFor(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::None: break;
  }
  return QMessageBox::NoButton;
}

// Any button outside these four maps to Answer::None.
Answer AnswerFor(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::None;
  }
}

}  // namespace

// ---- the busy window ----

QtProgress::QtProgress(const Clock& clock)
    : clock_(clock),
      // A title but no close button: the window goes when the work is done.
      window_(std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)) {
  // The object names let the widgets be found with findChild.
  window_->setObjectName(QStringLiteral("frmProgress"));
  window_->setWindowTitle(QString::fromLatin1(kBusyWindowTitle));
  // The window appears without taking activation away from the window the person was working in.
  window_->setAttribute(Qt::WA_ShowWithoutActivating);

  lblBusy_ = new QLabel(window_.get());
  lblBusy_->setObjectName(QStringLiteral("lblBusy"));
  lblBusy_->setAlignment(Qt::AlignCenter);
  lblBusy_->setTextFormat(Qt::PlainText);

  prgBusy_ = new QProgressBar(window_.get());
  prgBusy_->setObjectName(QStringLiteral("prgBusy"));
  prgBusy_->setTextVisible(false);
  prgBusy_->setToolTip(QString::fromLatin1(kBusyWindowToolTip));
  // Starts at 0 to 10000, the default max of 1000 in tenths; show() sets the range again.
  prgBusy_->setRange(0, static_cast<int>(1000 * kScale));
  prgBusy_->setValue(0);

  auto* layout = new QVBoxLayout(window_.get());
  // 120 twips is one twelfth of an inch: at 96 dpi that is 8 pixels, used as the top margin and
  // the spacing.
  const int margin = TwipsToPixels(120, window_->logicalDpiY());
  layout->setContentsMargins(0, margin, 0, 0);
  layout->setSpacing(margin);
  layout->addWidget(lblBusy_, 1);
  layout->addWidget(prgBusy_);

  // About 3.75 by 0.7 inches, wider when the longest line needs it.
  const QString longest = QString::fromLatin1(BusyLineForHour(7));
  // The line for hour 7 is taken as the widest, with four margins of room beside it.
  const int textWidth = lblBusy_->fontMetrics().horizontalAdvance(longest) + 4 * margin;
  // 5400 twips is 3.75 inches and 1000 twips about 0.7 inches; at 96 dpi these come to 360 by 67
  // pixels.
  window_->setFixedSize(std::max(TwipsToPixels(5400, window_->logicalDpiX()), textWidth),
                        std::max(TwipsToPixels(1000, window_->logicalDpiY()), window_->sizeHint().height()));
}

QtProgress::~QtProgress() = default;

// Example at 96 dpi: on a 1920 by 1080 screen at the origin with a 360 by 67 window, the lift is
// 67 pixels, which gives (780, 439).
QPoint QtProgress::placeOn(const QRect& screen) const {
  const QSize size = window_->size();
  const int lift = TwipsToPixels(1000, window_->logicalDpiY());
  return {screen.x() + (screen.width() - size.width()) / 2,
          screen.y() + (screen.height() - size.height()) / 2 - lift};
}

void QtProgress::show(double max) {
  // The line is chosen afresh from the clock's hour each time the window is shown.
  lblBusy_->setText(ToQString(BusyLineForHour(clock_.now().hour)));
  // A max of 1000 becomes a range of 0 to 10000. The value held from before is clamped into it, so
  // a value set while the window was hidden shows on the bar.
  prgBusy_->setRange(0, static_cast<int>(std::lround(max * kScale)));
  prgBusy_->setValue(std::clamp(static_cast<int>(std::lround(value_ * kScale)), 0, prgBusy_->maximum()));
  // Without a primary screen the window stays where it last stood.
  if (QScreen* screen = QGuiApplication::primaryScreen()) window_->move(placeOn(screen->geometry()));
  window_->show();
  window_->raise();
  // Painted now: the work that follows keeps the event loop waiting.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  window_->repaint();
  // Starts the repaint throttle that setValue checks.
  lastPaint_.start();
}

void QtProgress::setValue(double value) {
  // The unscaled value is kept even when the bar would not change, so value() reports exactly what
  // was set.
  value_ = value;
  const int scaled = std::clamp(static_cast<int>(std::lround(value * kScale)), 0, prgBusy_->maximum());
  // The same tenth needs no paint: 12.31 and 12.34 both give 123.
  if (scaled == prgBusy_->value()) return;
  prgBusy_->setValue(scaled);
  // A sweep sets the bar thousands of times without returning to the event
  // loop: paint it directly, a few dozen times a second at most.
  if (window_->isVisible() && (!lastPaint_.isValid() || lastPaint_.elapsed() >= 30 || scaled == prgBusy_->maximum())) {
    prgBusy_->repaint();
    lastPaint_.start();
  }
}

// Hidden, not destroyed: the next show() shows the same window again.
void QtProgress::close() { window_->hide(); }

bool QtProgress::visible() const { return window_->isVisible(); }

// ---- the boxes ----

namespace {

// A modal window is preferred over the active one; if the candidate is the busy window, the box
// gets no parent and stands on its own.
QWidget* BoxParent(const QWidget* busyWindow) {
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  return parent == busyWindow ? nullptr : parent;
}

}  // namespace

QtDialogs::QtDialogs(const Clock& clock) : progress_(clock) {}

QtDialogs::~QtDialogs() {
  // Restores the override cursor this object pushed, so the wait cursor does not outlive the
  // dialogs.
  if (busyPointer_) QApplication::restoreOverrideCursor();
}

Answer QtDialogs::show(const MessageBox& box) {
  QMessageBox mb(BoxParent(progress_.window()));
  mb.setWindowTitle(ToQString(box.title));
  mb.setTextFormat(Qt::PlainText);
  mb.setText(Lines(box.lines));
  mb.setIcon(IconFor(box.icon));
  const ButtonSet set = ButtonsFor(box.buttons);
  mb.setStandardButtons(set.buttons);
  QMessageBox::StandardButton defaultButton = StandardFor(box.defaultButton);
  // A default the set lacks, such as Cancel on a YesNo box, becomes the set's first button, here
  // Yes.
  if (!(set.buttons & defaultButton)) defaultButton = set.first;
  mb.setDefaultButton(defaultButton);
  mb.setEscapeButton(set.escape);
  mb.exec();
  QAbstractButton* clicked = mb.clickedButton();
  // When no button was clicked and the box closed some other way, the answer is the escape
  // button's, for example Cancel for OkCancel.
  return clicked ? AnswerFor(mb.standardButton(clicked)) : AnswerFor(set.escape);
}

std::optional<std::string> QtDialogs::input(const InputBox& box) {
  QInputDialog dialog(BoxParent(progress_.window()));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ToQString(box.title));
  // Qt breaks lines on LF, so CR LF is reduced to LF.
  dialog.setLabelText(ToQString(box.prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  dialog.setTextValue(ToQString(box.defaultAnswer));
  // The prompt wraps within the box's width, as an input box's prompt does:
  // a long first line must not carry the box past the screen's edge.
  if (auto* label = dialog.findChild<QLabel*>()) {
    label->setWordWrap(true);
    // 6000 twips is about 4.2 inches, which is 400 pixels at 96 dpi.
    label->setFixedWidth(TwipsToPixels(kInputPromptWidthTwips, dialog.logicalDpiX()));
  }
  if (box.masked) dialog.setTextEchoMode(QLineEdit::Password);
  // Cancel or closing the box gives no value, which is distinct from an empty answer.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQString(dialog.textValue());
}

void QtDialogs::beep() { QApplication::beep(); }

void QtDialogs::setBusyPointer(bool busy) {
  // A call that repeats the current state does nothing, so each override cursor pushed is matched
  // by exactly one restore.
  if (busy == busyPointer_) return;
  busyPointer_ = busy;
  if (busy)
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace pv

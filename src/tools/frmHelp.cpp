/*
 * Shows a help topic in a modal dialog: a heading, the topic's title beside a painted lamp, and
 * the topic's lines in a fixed-pitch list. Any key, a click on the dialog or on the lamp, a key in
 * the list or a double click in the list closes the window. The event filter catches the events
 * that the child widgets would otherwise take. The dialog is centred over the parent's window or
 * the primary screen, with an optional top edge.
 */
#include "tools/frmHelp.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "records/QtText.h"

namespace pv {
namespace {

constexpr int kTextColumns = 84;
// The list is at least 84 character widths wide and 34 lines high, each line two pixels taller
// than the font.
constexpr int kTextRows = 34;

// A lit lamp: the picture that turns the help off.
QPixmap Lamp() {
  QPixmap picture(48, 64);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 200, 0, 120), 2));
  // Eight rays, one every 45 degrees around the bulb's centre at (24, 22), each drawn from 18 to
  // 22 pixels out.
  for (int i = 0; i < 8; ++i) {
    painter.save();
    painter.translate(24, 22);
    painter.rotate(i * 45);
    painter.drawLine(0, -18, 0, -22);
    painter.restore();
  }
  painter.setPen(QPen(QColor(160, 120, 0), 1.5));
  painter.setBrush(QColor(255, 230, 60));
  painter.drawEllipse(QPointF(24, 22), 13, 13);
  painter.setBrush(QColor(150, 150, 150));
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.drawRect(QRectF(18, 36, 12, 12));
  painter.drawLine(18, 40, 30, 40);
  painter.drawLine(18, 44, 30, 44);
  return picture;
}

}  // namespace

frmHelp::frmHelp(Session& session, const HelpTopic& topic, QWidget* parent, std::optional<int> top)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("Pavolistra Network Version"));
  setModal(true);

  auto* lblHeading = new QLabel(QStringLiteral("Pavolistra Help Window"), this);
  lblHeading->setObjectName(QStringLiteral("lblHeading"));
  QFont headingFont = lblHeading->font();
  headingFont.setPointSize(headingFont.pointSize() + 4);
  headingFont.setBold(true);
  lblHeading->setFont(headingFont);

  auto* lblTitle = new QLabel(ToQString(topic.title), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  // Plain text, so a title is never read as rich text.
  lblTitle->setTextFormat(Qt::PlainText);
  QFont titleFont = lblTitle->font();
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);

  picHelp_ = new QLabel(this);
  picHelp_->setObjectName(QStringLiteral("picHelp"));
  picHelp_->setPixmap(Lamp());
  picHelp_->setToolTip(
      QStringLiteral(" Press Any Key To Close This Help Window or Click Here To Turn Off The Light "));
  picHelp_->setCursor(Qt::PointingHandCursor);
  picHelp_->installEventFilter(this);

  lstHelp_ = new QListWidget(this);
  lstHelp_->setObjectName(QStringLiteral("lstHelp"));
  // The help lines are laid out in columns of characters.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamily(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  lstHelp_->setFont(fixed);
  lstHelp_->setSelectionMode(QAbstractItemView::NoSelection);
  for (const std::string& line : HelpLines(session, topic)) lstHelp_->addItem(ToQString(line));
  const QFontMetrics metrics(fixed);
  lstHelp_->setMinimumSize(metrics.horizontalAdvance(QString(kTextColumns, QChar('M'))),
                           kTextRows * (metrics.height() + 2));
  lstHelp_->installEventFilter(this);
  // Key presses go to the list and mouse clicks go to its viewport, so both are watched.
  lstHelp_->viewport()->installEventFilter(this);

  auto* headings = new QVBoxLayout;
  headings->addWidget(lblHeading);
  headings->addWidget(lblTitle);
  auto* topRow = new QHBoxLayout;
  topRow->addWidget(picHelp_);
  topRow->addLayout(headings, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topRow);
  layout->addWidget(lstHelp_, 1);

  adjustSize();
  // With no parent, the area is the primary screen's available geometry, and it stays empty when
  // there is no screen either.
  QRect area = parent ? parent->window()->geometry() : QRect();
  if (QScreen* screen = QGuiApplication::primaryScreen(); !parent && screen) area = screen->availableGeometry();
  // Centres the dialog: an area of 1000 by 800 at the origin and a dialog of 400 by 300 give a
  // corner at (300, 250).
  QPoint corner = area.center() - rect().center();
  // A given top replaces only the vertical position.
  if (top) corner.setY(*top);
  move(corner);
}

void frmHelp::keyPressEvent(QKeyEvent*) { reject(); }

void frmHelp::mousePressEvent(QMouseEvent*) { reject(); }

bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
  bool closes = false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: closes = watched == picHelp_; break;
    case QEvent::KeyPress: closes = watched == lstHelp_; break;
    // In the list, only a double click closes the window; other events go on to QDialog.
    case QEvent::MouseButtonDblClick: closes = watched == lstHelp_->viewport(); break;
    default: break;
  }
  if (!closes) return QDialog::eventFilter(watched, event);
  reject();
  return true;
}

void ShowHelp(Session& session, const HelpTopic& topic, QWidget* parent, std::optional<int> top) {
  // exec blocks until the window is closed, and the window is destroyed on return.
  frmHelp window(session, topic, parent, top);
  window.exec();
}

}  // namespace pv

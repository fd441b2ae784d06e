/*
 * Shows a modal dialog for choosing a printer font and point size, filled from the session's print
 * values: the printer's fonts, the recommended font and size, and the vertical and horizontal
 * adjustments. Ok hands the two typed or chosen texts to AcceptFontChoice and closes the dialog
 * only when that accepts them. The Esc button, the Escape key and the close box all pass through
 * reject, which calls CancelFontChoice before closing. QtFontDialog::run builds the dialog over
 * the active window and blocks in exec until it closes.
 */
#include "startup/frmFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "records/TextRecords.h"
#include "tools/frmHelp.h"

namespace pv {
namespace {

// A line of text that answers a click.
class ClickableLabel : public QLabel {
 public:
  // Keeps the callback and shows a pointing hand so the label reads as clickable.
  ClickableLabel(const QString& text, std::function<void()> clicked, QWidget* parent)
      : QLabel(text, parent), clicked_(std::move(clicked)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Only the left button runs the callback; the press is not passed on to QLabel.
    if (event->button() == Qt::LeftButton) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

// Plain text keeps characters such as '&' or '<' in the text from being read as markup.
QLabel* PlainLabel(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The empty first entry lets the size box start blank, so no size is chosen until the user picks
// or types one.
const char* const kSizes[] = {"", "6", "7", "8", "8.5", "9", "10", "12"};

}  // namespace

frmFonts::frmFonts(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  const PrintValues& print = session.print;
  setObjectName(QStringLiteral("frmFonts"));
  setWindowTitle(QStringLiteral("Select Font & Font Size (Points)"));
  setModal(true);

  cboFont_ = new QComboBox(this);
  cboFont_->setObjectName(QStringLiteral("cboFont"));
  cboFont_->setEditable(true);
  // Editable with NoInsert: typed text becomes currentText but is never added to the list.
  cboFont_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& font : print.printerFonts) cboFont_->addItem(ToQString(font));
  const int courierNew = cboFont_->findText(QStringLiteral("Courier New"));
  // findText gives -1 when the font is absent, in which case the first printer font is selected.
  cboFont_->setCurrentIndex(courierNew >= 0 ? courierNew : 0);

  cboSize_ = new QComboBox(this);
  cboSize_->setObjectName(QStringLiteral("cboSize"));
  cboSize_->setEditable(true);
  cboSize_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* size : kSizes) cboSize_->addItem(QString::fromLatin1(size));
  cboSize_->setCurrentIndex(0);

  // The recommendation is built from the session's font name and the formatted point size.
  QLabel* lblRecommend = PlainLabel(ToQString("Recommend: " + print.recommendedFont + "; " +
                                              FormatNumber(print.recommendedSize) + " point"),
                                    "lblRecommend", this);
  auto* lblAdjustment = new ClickableLabel(
      ToQString("Vertical Adjustment = " + FormatNumber(print.verticalAdjustment) +
                "   Horizontal Adjustment = " + FormatNumber(print.horizontalAdjustment)),
      [this] { lblAdjustment_Click(); }, this);
  lblAdjustment->setObjectName(QStringLiteral("lblAdjustment"));
  lblAdjustment->setTextFormat(Qt::PlainText);
  // "&A" marks the mnemonic, shown underlined rather than as an ampersand.
  auto* lblNote = new QLabel(QStringLiteral("To set the adjustment factor, exit and GoTo Printer &Adjustment."), this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  // With the font box as buddy, the mnemonic in the note moves focus to the font list.
  lblNote->setBuddy(cboFont_);

  auto* cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
  cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
  // With auto-default off on Help and Esc, Enter always goes to the default Ok button.
  cmdHelp->setAutoDefault(false);
  auto* cmdOk = new QPushButton(QStringLiteral("O&k"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  auto* cmdEsc = new QPushButton(QStringLiteral("Esc"), this);
  cmdEsc->setObjectName(QStringLiteral("cmdEsc"));
  cmdEsc->setAutoDefault(false);

  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
  // Esc goes through the overridden reject, so CancelFontChoice runs for it just as for the Escape
  // key and the close box.
  connect(cmdEsc, &QPushButton::clicked, this, &frmFonts::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    ShowHelp(session_, HelpTopic{1710, 1741, "Selecting Printer Fonts and Font Sizes"}, this);
  });

  auto* lists = new QHBoxLayout;
  // The font list gets three parts of the row's width for each one part given to the sizes.
  lists->addWidget(cboFont_, 3);
  lists->addWidget(cboSize_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdHelp);
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdEsc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(lblRecommend);
  layout->addWidget(lblAdjustment);
  layout->addWidget(lblNote);
  layout->addLayout(buttons);
  // The size is fixed before placing, so the centring uses the dialog's final size.
  adjustSize();
  placeOnScreen();
}

// Centred, 1600 twips above the middle of the screen.
void frmFonts::placeOnScreen() {
  PlaceOnScreen(this, 1600);
}

void frmFonts::cmdOk_Click() {
  // When AcceptFontChoice returns false the dialog stays open for another choice.
  if (AcceptFontChoice(session_, FromQString(cboFont_->currentText()), FromQString(cboSize_->currentText())))
    accept();
}

void frmFonts::reject() {
  CancelFontChoice(session_);
  QDialog::reject();
}

void frmFonts::lblAdjustment_Click() {
  session_.dialogs.show({"Printer Adjustment",
                         {"To adjust your printing vertically and/or horizontally, click Printer Adjustment in "
                          "GoTo in most window menu bars"},
                         Buttons::Ok});
}

void QtFontDialog::run(Session& session) {
  frmFonts window(session, QApplication::activeWindow());
  // exec blocks until the dialog closes; the dialog lives on the stack and is destroyed when run
  // returns.
  window.exec();
}

}  // namespace pv

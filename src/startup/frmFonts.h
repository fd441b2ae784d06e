#pragma once
// The font dialog "Select Font & Font Size (Points)": the printer's fonts, the
// point sizes, the suggestion for the job and its position adjustments.
#include <QDialog>

#include "startup/PrintFonts.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace pv {

class frmFonts : public QDialog {
  Q_OBJECT

 public:
  explicit frmFonts(Session& session, QWidget* parent = nullptr);

  // Esc, the Escape key and the close box: the default font, LastAnswer Cancel.
  void reject() override;

 private:
  void cmdOk_Click();
  void lblAdjustment_Click();
  void placeOnScreen();

  Session& session_;
  QComboBox* cboFont_;
  QComboBox* cboSize_;
};

// The font dialog as the font choice runs it: modally, over the active window.
class QtFontDialog : public FontDialog {
 public:
  void run(Session& session) override;
};

}  // namespace pv

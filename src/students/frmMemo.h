#pragma once
// Memo 1 of a student or a family: the memo window that shows it and asks
// whether to edit it, and the input window "Enter Memo/Message:" that edits it.
#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "records/FileNames.h"
#include "records/Session.h"

class QPlainTextEdit;

namespace pv {

// The memo window, titled "Memo:": the name, the memo, and "Do you want to
// edit this memo?". A click on the window or any key answers No.
class frmMemo : public QDialog {
  Q_OBJECT

 public:
  frmMemo(const std::string& name, const std::string& memo, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The input window: at most `longest` characters in a fixed-width font; the
// text when saved, nullopt (no memo) when closed with the other button or Esc.
class frmMemoInput : public QDialog {
  Q_OBJECT

 public:
  frmMemoInput(const std::string& text, int longest, QWidget* parent);
  std::string text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* txtMemo_ = nullptr;
  int longest_;
};

// Memo 1 from a record display: the Practice Year refused, the memo shown,
// and when the user asks to edit it (write access only) the input window; a
// text that is not empty is stored. `memoFile`: sMemo.dat or fMemo.dat.
void ShowMemo1(Session& session, QWidget* opener, FileName memoFile, std::int16_t number, const std::string& name);

}  // namespace pv

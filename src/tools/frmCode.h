#pragma once
// The Student Codes window: the codes "&" to "Z" with their definitions, defined
// one at a time and printed as a list. Its opener stays disabled while it is open.
#include <QDialog>
#include <QPointer>

#include "tools/Codes.h"

class QListWidget;

namespace pv {

class frmCode : public QDialog {
  Q_OBJECT

 public:
  // Reads CODES.DAT and disables `opener` until the window closes.
  frmCode(Session& session, QWidget* opener);

  const CodeTable& codeTable() const { return table_; }

  // cmdDefine and a double-click on an entry.
  void defineCode();
  // cmdPrint.
  void printCodes();

 protected:
  void done(int result) override;

 private:
  void showTable();

  Session& session_;
  QPointer<QWidget> opener_;
  CodeTable table_;
  QListWidget* lstCodes_;
};

// The Main Window's "&Codes": refused in read-only access (the read-only box,
// nullptr); otherwise the window, shown and deleted when it closes.
frmCode* ShowCodes(Session& session, QWidget* opener);

}  // namespace pv

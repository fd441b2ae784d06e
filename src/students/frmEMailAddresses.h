#pragma once
// The e-mail window of a student or a family ("E-Mail Addresses"): two
// address boxes that take only the characters of an address, "&Save" and
// "Esc". Opened without blocking; the record display that opened it stays
// disabled until it closes.
#include <QDialog>
#include <functional>
#include <string>

#include "records/Session.h"
#include "students/EmailAddresses.h"

class QLineEdit;

namespace pv {

class frmEMailAddresses : public QDialog {
  Q_OBJECT

 public:
  // `shownName`: the name box ("<name in display order> <number>", or the
  // family's mailing name and number). `saved` tells the opener whether an
  // address is on file now (its "E" button); `closed` runs as it closes.
  frmEMailAddresses(Session& session, EmailOwner owner, std::int16_t number, const std::string& shownName,
                    std::function<void(bool hasAddress)> saved, std::function<void()> closed);

  void save();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void addressLeft(QLineEdit* box);

  Session& session_;
  EmailOwner owner_;
  std::int16_t number_;
  std::string shownName_;
  std::function<void(bool)> saved_;
  std::function<void()> closed_;
  QLineEdit* txtAddress1_ = nullptr;
  QLineEdit* txtAddress2_ = nullptr;
};

}  // namespace pv

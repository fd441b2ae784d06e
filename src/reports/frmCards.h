#pragma once
// "Print Student Record Cards & Student Schedule Cards": one card per student
// on index cards or post cards. Opened from the Lists window's Other Lists
// menu; the Lists window stays disabled until it closes.
#include <QDialog>
#include <QPointer>
#include <functional>

#include "records/HelpViewer.h"
#include "records/Session.h"
#include "reports/CardDesk.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace pv {

inline const HelpTopic kCardsHelp{269, 303, "Printing Record and Schedule Cards"};
inline const HelpTopic kCardsRangeHelp{2055, 2076, "Cards - From . . . [SN] To . . . [SN]"};

class frmCards : public QDialog {
  Q_OBJECT

 public:
  // `optType`: the card type chosen at opening (4: SRC 3 by 5 laser).
  // `closed` runs when the window has closed.
  frmCards(Session& session, QWidget* opener, int optType = 4, std::function<void()> closed = {});

  void fonts();
  void print();
  void okFromTo();
  void cancelFromTo();
  void find();
  void help();
  // Esc: the frame first; then "Exiting Cards", and the window closes.
  void reject() override;

  // The message input window (tests script it).
  void setMessageInput(AskMessage ask) { askMessage_ = std::move(ask); }
  int cardType() const;
  CardsFor whom() const;
  const CardDesk& desk() const { return desk_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void leaveWindow();

  Session& session_;
  QPointer<QWidget> opener_;
  std::function<void()> closed_;
  CardDesk desk_;
  AskMessage askMessage_;
  std::vector<QRadioButton*> optType_;
  std::vector<QRadioButton*> optWhom_;
  QLabel* label1_ = nullptr;
  QGroupBox* frameStudents_ = nullptr;
  QLineEdit* txtFrom_ = nullptr;
  QLineEdit* txtTo_ = nullptr;
};

frmCards* ShowCards(Session& session, QWidget* opener, int optType, std::function<void()> closed = {});

}  // namespace pv

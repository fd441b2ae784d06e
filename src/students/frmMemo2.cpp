/*
 * Lists a student's Memo 2 notes and lets the user add or delete them. The constructor builds a
 * menu bar, the list, a hidden entry row and Esc, then calls reload. reload reads the notes with
 * ReadMemo2 into notes_ and rebuilds the list row for row. Add shows the entry row, and save
 * checks it, stores it with AddMemo2 and reloads. deleteTicked finds the one ticked row, confirms
 * twice and calls DeleteMemo2; closing runs `closed_`.
 */
#include "students/frmMemo2.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "records/DisplayNames.h"
#include "records/HelpViewer.h"
#include "records/MessageBoxes.h"
#include "records/QtPlacement.h"
#include "records/QtText.h"
#include "startup/QtProgramEnd.h"
#include "students/StudentHelpTopics.h"

namespace pv {

frmMemo2::frmMemo2(Session& session, std::int16_t studentNumber, const std::string& name,
                   std::function<void()> closed)
    : QDialog(nullptr), session_(session), studentNumber_(studentNumber), closed_(std::move(closed)) {
  setObjectName(QStringLiteral("frmMemo2"));
  setWindowTitle(QStringLiteral("Memo 2 - ") + ToQString(NameInDisplayOrder(name)));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  // Each menu command runs its member function through RunGuarded. The helper lambda captures
  // `bar` by reference and is used only while the constructor runs.
  auto command = [&](const char* objectName, const QString& caption, void (frmMemo2::*run)()) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, [this, run] { RunGuarded(session_, [&] { (this->*run)(); }); });
  };
  command("mnuAdd", QStringLiteral("&Add"), &frmMemo2::add);
  command("mnuDelete", QStringLiteral("&Delete"), &frmMemo2::deleteTicked);
  command("mnuExit", QStringLiteral("E&xit"), &frmMemo2::exit);
  command("mnuHelp", QStringLiteral("&Help"), &frmMemo2::help);

  lstNotes_ = new QTreeWidget(this);
  lstNotes_->setObjectName(QStringLiteral("lstNotes"));
  lstNotes_->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Intitals"), QStringLiteral("Note . . .")});
  lstNotes_->setRootIsDecorated(false);
  lstNotes_->header()->setStretchLastSection(true);
  layout->addWidget(lstNotes_);

  // The entry row stays hidden until Add, and is hidden again after a successful save.
  entry_ = new QWidget(this);
  auto* row = new QHBoxLayout(entry_);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(NamedLabel(entry_, QStringLiteral("lblInitials"), QStringLiteral("Initials")));
  txtInitials_ = new QLineEdit(entry_);
  txtInitials_->setObjectName(QStringLiteral("txtInitials"));
  txtInitials_->setMaxLength(static_cast<int>(kMemo2InitialsWidth));
  txtInitials_->setFixedWidth(txtInitials_->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 8);
  row->addWidget(txtInitials_);
  row->addWidget(NamedLabel(entry_, QStringLiteral("lblNote"), QStringLiteral("Memo 2 . . .")));
  txtNote_ = new QLineEdit(entry_);
  txtNote_->setObjectName(QStringLiteral("txtNote"));
  txtNote_->setMaxLength(static_cast<int>(kMemo2NoteWidth));
  row->addWidget(txtNote_, 1);
  cmdSave_ = CommandButton(entry_, "cmdSave", QStringLiteral("&Save"));
  connect(cmdSave_, &QPushButton::clicked, this, [this] { RunGuarded(session_, [&] { save(); }); });
  row->addWidget(cmdSave_);
  layout->addWidget(entry_);
  entry_->hide();

  QPushButton* esc = CommandButton(this, "cmdEsc", QStringLiteral("Esc"), QStringLiteral("Close Window"));
  esc->setShortcut(QKeySequence(Qt::Key_Escape));
  esc->setAutoDefault(false);
  // Esc goes through exit, the same path as the E&xit menu command.
  connect(esc, &QPushButton::clicked, this, [this] { exit(); });
  layout->addWidget(esc, 0, Qt::AlignRight);

  resize(TwipsToPixels(9015, logicalDpiX()), TwipsToPixels(3225, logicalDpiY()));
  PlaceOnScreen(this, 370);
  reload();
}

void frmMemo2::reload() {
  // notes_ and the list rows stay in the same order, so row i is notes_[i]; deleteTicked depends
  // on this.
  notes_ = ReadMemo2(session_, studentNumber_);
  lstNotes_->clear();
  int n = 0;
  for (const Memo2Note& note : notes_) {
    // Rows are numbered from 1 in the date column; for example, the third note shows "3. " before
    // its date. That number is the one the delete messages use.
    auto* item = new QTreeWidgetItem(lstNotes_, {QString::number(++n) + QStringLiteral(". ") + ToQString(note.date),
                                                 ToQString(note.initials), ToQString(note.note)});
    item->setCheckState(0, Qt::Unchecked);
  }
  // Only the date and initials columns are fitted to their contents; the note column stretches.
  for (int c = 0; c < 2; ++c) lstNotes_->resizeColumnToContents(c);
}

void frmMemo2::showEntry(bool shown) {
  entry_->setVisible(shown);
  // Showing the row always starts it empty, with the cursor in Initials.
  if (shown) {
    txtInitials_->clear();
    txtNote_->clear();
    txtInitials_->setFocus();
  }
}

void frmMemo2::add() { showEntry(true); }

void frmMemo2::save() {
  // Both texts are trimmed, so an entry of only blanks counts as empty.
  const std::string initials = FromQString(txtInitials_->text().trimmed());
  const std::string note = FromQString(txtNote_->text().trimmed());
  if (initials.empty()) {
    session_.dialogs.show({"Entry Problem", {"You must have an entry in the Initials Text Box."}});
    return;
  }
  if (note.empty()) {
    session_.dialogs.show({"Entry Problem", {"You must have an entry in the Memo . . . Text Box."}});
    return;
  }
  // When AddMemo2 fails, the row stays open with what was typed.
  if (!AddMemo2(session_, studentNumber_, initials, note)) return;
  showEntry(false);
  reload();
}

void frmMemo2::deleteTicked() {
  std::vector<int> ticked;
  for (int i = 0; i < lstNotes_->topLevelItemCount(); ++i)
    if (lstNotes_->topLevelItem(i)->checkState(0) == Qt::Checked) ticked.push_back(i);
  // Zero ticks and several ticks get the same message, and nothing is deleted.
  if (ticked.size() != 1) {
    session_.dialogs.show({"Problem",
                           {"You must place a check mark in the ONE ITEM you wish to remove from the list.  Then, "
                            "click Delete in the Menu Bar.",
                            "", "Pavolistra will then delete that Item."}});
    return;
  }
  // Example: ticking the third row gives i = 2 and number "3".
  const int i = ticked.front();
  const Memo2Note& note = notes_.at(static_cast<std::size_t>(i));
  const std::string number = std::to_string(i + 1);
  if (session_.dialogs.show({"Remove an Item", {"You want to remove Item " + number + " from the List?"},
                             Buttons::YesNo}) != Answer::Yes)
    return;
  if (session_.dialogs.show({"ABOUT TO DELETE . . .for ",
                             {"Item Date: " + note.date, "Item Note: " + note.note + "."},
                             Buttons::YesNo}) != Answer::Yes)
    return;
  // The list is read again whether or not the delete worked, so it shows the file as it now is.
  if (DeleteMemo2(session_, note))
    session_.dialogs.show({"Done . . .", {"Item #" + number + " has been removed from the list."}});
  reload();
}

void frmMemo2::exit() { close(); }

void frmMemo2::help() {
  // When the session has no help viewer, the Help command does nothing.
  if (session_.help) session_.help->show(kMemo2Help);
}

void frmMemo2::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closed_) closed_();
}

}  // namespace pv

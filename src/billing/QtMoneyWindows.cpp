#include "billing/QtMoneyWindows.h"

#include <QFont>
#include <QFontMetrics>
#include <QListWidget>

#include "records/QtText.h"

namespace pv {

QListWidget* BalanceListWidget(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QStringLiteral("lstBalances"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  list->setFont(fixed);
  // Ten lines to a column, the columns side by side.
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setResizeMode(QListView::Adjust);
  const QFontMetrics metrics(fixed);
  const int lineHeight = metrics.height() + 2;
  list->setFixedHeight(lineHeight * 10 + 2 * list->frameWidth() + 6);
  list->setMinimumWidth(metrics.horizontalAdvance(QString(23, QLatin1Char('M'))) * 2 + 24);
  return list;
}

void FillBalanceList(QListWidget* list, const BalanceList& balances) {
  list->clear();
  for (const std::string& line : balances.lines) list->addItem(ToQString(line));
}

}  // namespace pv

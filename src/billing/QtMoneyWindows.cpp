/*
 * Builds the fixed-font balance list that the money windows share, laid out as two columns of ten
 * lines, and fills it with one item per line of a BalanceList.
 */
#include "billing/QtMoneyWindows.h"

#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QSize>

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
  // The two extra pixels add spacing between lines.
  const int lineHeight = metrics.height() + 2;
  // A line is 23 characters; two more keep the columns apart.
  const int columnWidth = metrics.horizontalAdvance(QString(25, QLatin1Char('M')));
  list->setGridSize(QSize(columnWidth, lineHeight));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height is exactly ten lines plus the frame and a little margin, so wrapping starts an
  // eleventh item in a new column.
  list->setFixedHeight(lineHeight * 10 + 2 * list->frameWidth() + 6);
  list->setMinimumWidth(columnWidth * 2 + 2 * list->frameWidth() + 8);
  return list;
}

void FillBalanceList(QListWidget* list, const BalanceList& balances) {
  list->clear();
  for (const std::string& line : balances.lines) list->addItem(ToQString(line));
}

}  // namespace pv

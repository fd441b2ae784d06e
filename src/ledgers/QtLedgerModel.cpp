/*
 * Holds a list of numbered transactions as a Qt table model, together with the category labels
 * used to turn them into text. The cell text comes from LedgerGridText each time the view asks, so
 * no per-row items are kept. setRows and clear replace the whole list inside a model reset, so
 * attached views re-read everything. sort builds one text key per row, orders the row indexes
 * stably and swaps in the reordered rows the same way. numberAt, recordAt, shownRecords and total
 * read the rows in their current, possibly sorted, order.
 */
#include "ledgers/QtLedgerModel.h"

#include <algorithm>
#include <numeric>

#include "records/QtText.h"

namespace pv {

QtLedgerModel::QtLedgerModel(QObject* parent) : QAbstractTableModel(parent) {}

void QtLedgerModel::setRows(std::vector<NumberedTransaction> rows, const LedgerCategoryLabels& labels) {
  beginResetModel();
  rows_ = std::move(rows);
  labels_ = labels;
  endResetModel();
}

void QtLedgerModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

// Returns 0 for a row outside the list, and recordAt returns nullptr in the same case, so callers
// can pass any view row.
std::int64_t QtLedgerModel::numberAt(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].number : 0;
}

const TransactionRecord* QtLedgerModel::recordAt(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)].record : nullptr;
}

std::vector<TransactionRecord> QtLedgerModel::shownRecords() const {
  std::vector<TransactionRecord> shown;
  shown.reserve(rows_.size());
  for (const NumberedTransaction& row : rows_) shown.push_back(row.record);
  return shown;
}

Money QtLedgerModel::total() const {
  Money sum;
  for (const NumberedTransaction& row : rows_) sum += row.record.AllocatedAmount;
  return sum;
}

int QtLedgerModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a child of a row. The table is flat, so those have no rows, and
  // columnCount has no columns for them.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int QtLedgerModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLedgerGridColumns; }

QVariant QtLedgerModel::data(const QModelIndex& index, int role) const {
  const TransactionRecord* record = index.isValid() ? recordAt(index.row()) : nullptr;
  if (!record) return {};
  if (role == Qt::DisplayRole)
    return ToQString(LedgerGridText(numberAt(index.row()), *record, labels_, index.column()));
  // Right-aligns only columns 4, 5 and 7. Every other role, and every other column's alignment,
  // falls through to an empty QVariant.
  if (role == Qt::TextAlignmentRole && (index.column() == 4 || index.column() == 5 || index.column() == 7))
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant QtLedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display headers have text. Vertical headers and other roles return nothing.
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return QString::fromLatin1(LedgerGridHeading(section));
}

void QtLedgerModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kLedgerGridColumns) return;
  // Each key is made once per row, not once per comparison, and compared as plain strings. As a
  // result, "10" sorts before "9".
  std::vector<std::string> keys(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i)
    keys[i] = LedgerGridText(rows_[i].number, rows_[i].record, labels_, column);
  std::vector<std::size_t> sorted(rows_.size());
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  // stable_sort keeps rows with equal keys in their previous order in both directions, because
  // descending order swaps the operands instead of negating the test.
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  std::vector<NumberedTransaction> rows;
  rows.reserve(rows_.size());
  // Moves the rows out of rows_ in sorted order. rows_ is then replaced inside a reset, so no view
  // reads the moved-from entries.
  for (std::size_t i : sorted) rows.push_back(std::move(rows_[i]));
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

}  // namespace pv

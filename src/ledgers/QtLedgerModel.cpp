#include "ledgers/QtLedgerModel.h"

#include <algorithm>
#include <numeric>

#include "records/QtText.h"

namespace pv {

QtLedgerModel::QtLedgerModel(QObject* parent) : QAbstractTableModel(parent) {}

void QtLedgerModel::setRows(std::shared_ptr<const std::vector<TransactionRecord>> records,
                            std::vector<std::int64_t> numbers, const LedgerCategoryLabels& labels) {
  beginResetModel();
  records_ = std::move(records);
  numbers_ = std::move(numbers);
  labels_ = labels;
  endResetModel();
}

void QtLedgerModel::clear() {
  beginResetModel();
  records_.reset();
  numbers_.clear();
  endResetModel();
}

std::int64_t QtLedgerModel::numberAt(int row) const {
  return row >= 0 && row < static_cast<int>(numbers_.size()) ? numbers_[static_cast<std::size_t>(row)] : 0;
}

const TransactionRecord* QtLedgerModel::recordAt(int row) const {
  const std::int64_t number = numberAt(row);
  if (!records_ || number < 1 || number > static_cast<std::int64_t>(records_->size())) return nullptr;
  return &(*records_)[static_cast<std::size_t>(number - 1)];
}

std::vector<TransactionRecord> QtLedgerModel::shownRecords() const {
  std::vector<TransactionRecord> shown;
  shown.reserve(numbers_.size());
  for (int row = 0; row < static_cast<int>(numbers_.size()); ++row)
    if (const TransactionRecord* record = recordAt(row)) shown.push_back(*record);
  return shown;
}

Money QtLedgerModel::total() const {
  Money sum;
  for (int row = 0; row < static_cast<int>(numbers_.size()); ++row)
    if (const TransactionRecord* record = recordAt(row)) sum += record->AllocatedAmount;
  return sum;
}

int QtLedgerModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(numbers_.size());
}

int QtLedgerModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLedgerGridColumns; }

QVariant QtLedgerModel::data(const QModelIndex& index, int role) const {
  const TransactionRecord* record = index.isValid() ? recordAt(index.row()) : nullptr;
  if (!record) return {};
  if (role == Qt::DisplayRole)
    return ToQString(LedgerGridText(numberAt(index.row()), *record, labels_, index.column()));
  if (role == Qt::TextAlignmentRole && (index.column() == 4 || index.column() == 5 || index.column() == 7))
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant QtLedgerModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return QString::fromLatin1(LedgerGridHeading(section));
  return {};
}

void QtLedgerModel::sort(int column, Qt::SortOrder order) {
  if (!records_ || column < 0 || column >= kLedgerGridColumns) return;
  std::vector<std::string> keys(numbers_.size());
  for (std::size_t row = 0; row < numbers_.size(); ++row)
    keys[row] = LedgerGridText(numbers_[row], *recordAt(static_cast<int>(row)), labels_, column);
  std::vector<std::size_t> order_(numbers_.size());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    return order == Qt::AscendingOrder ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  std::vector<std::int64_t> sorted;
  sorted.reserve(numbers_.size());
  for (std::size_t i : order_) sorted.push_back(numbers_[i]);
  beginResetModel();
  numbers_ = std::move(sorted);
  endResetModel();
}

}  // namespace pv

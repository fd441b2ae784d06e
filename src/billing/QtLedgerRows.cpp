/*
 * Serves ledger rows to a Qt view. setRows copies the rows and renders every cell's text once.
 * data answers display requests from those texts, and answers the sort role with numbers for the
 * number, date and amount columns.
 */
#include "billing/QtLedgerRows.h"

#include "records/QtText.h"

namespace pv {
namespace {

// The first column (the entry or transaction number) has no heading.
const char* const kHeadings[kLedgerColumns] = {"",          "Date",   "Catgeory",  "Charge", "Paid",
                                               "Total Paid", "Method", "Reference", "Memo"};

}  // namespace

LedgerRowsModel::LedgerRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void LedgerRowsModel::setRows(const AccountLedger& ledger, const CategoryNameLines& names) {
  // The reset brackets the swap so that attached views drop every old row and index before the new
  // rows appear.
  beginResetModel();
  rows_ = ledger.rows;
  texts_.clear();
  texts_.reserve(rows_.size());
  for (const LedgerRow& row : rows_) {
    QStringList texts;
    for (const std::string& text : LedgerRowTexts(row, names)) texts << ToQString(text);
    texts_.push_back(std::move(texts));
  }
  endResetModel();
}

int LedgerRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LedgerRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLedgerColumns; }

QVariant LedgerRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto r = static_cast<std::size_t>(index.row());
  const int column = index.column();
  if (role == Qt::DisplayRole) return texts_[r][column];
  // Columns 3 to 5 are Charge, Paid and Total Paid, aligned right as amounts.
  if (role == Qt::TextAlignmentRole && column >= 3 && column <= 5)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != kSortRole) return {};
  const LedgerRow& row = rows_[r];
  switch (column) {
    // Adding 2^40 puts every payment after every charge whose number is below that, so a sort on
    // this column keeps the two kinds apart.
    case 0: return QVariant::fromValue<qlonglong>(row.payment ? row.number + (qlonglong{1} << 40) : row.number);
    case 1: return row.date;
    // A payment has no charge and a charge has no paid amounts; an empty QVariant is returned for
    // those cells.
    case 3: return row.payment ? QVariant() : QVariant::fromValue<qlonglong>(row.charge.tenThousandths);
    case 4: return row.payment ? QVariant::fromValue<qlonglong>(row.paid.tenThousandths) : QVariant();
    case 5: return row.payment ? QVariant::fromValue<qlonglong>(row.totalPaid.tenThousandths) : QVariant();
    // Columns without a numeric key, such as Category or Memo, sort by their display text.
    default: return texts_[r][column];
  }
}

QVariant LedgerRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display headings exist; any other request gets an empty QVariant.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kLedgerColumns) return {};
  return QString::fromLatin1(kHeadings[section]);
}

}  // namespace pv

#pragma once
// The rows of the income ledger grid as a table model: each cell's text is
// made when the view asks for it, so a part of tens of thousands of
// transactions is shown without an item per row.
#include <QAbstractTableModel>
#include <vector>

#include "ledgers/IncomeLedger.h"

namespace pv {

class QtLedgerModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit QtLedgerModel(QObject* parent = nullptr);

  void setRows(std::vector<NumberedTransaction> rows, const LedgerCategoryLabels& labels);
  void clear();

  std::int64_t numberAt(int row) const;
  const TransactionRecord* recordAt(int row) const;
  // The rows' transactions in the order shown.
  std::vector<TransactionRecord> shownRecords() const;
  Money total() const;  // AllocatedAmount of the rows

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // By the column's text, as text.
  void sort(int column, Qt::SortOrder order) override;

 private:
  std::vector<NumberedTransaction> rows_;
  LedgerCategoryLabels labels_;
};

}  // namespace pv

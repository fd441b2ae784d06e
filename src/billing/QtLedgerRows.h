#pragma once
// The account ledger's rows as a table model: the list view shows any number
// of them and sorts them on a click of a column heading (amounts and dates by
// value, the other columns as text).
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "billing/AccountLedger.h"

namespace pv {

class LedgerRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // What a column sorts by.
  static constexpr int kSortRole = Qt::UserRole;

  explicit LedgerRowsModel(QObject* parent = nullptr);
  void setRows(const AccountLedger& ledger, const CategoryNameLines& names);
  const LedgerRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<LedgerRow> rows_;
  std::vector<QStringList> texts_;
};

}  // namespace pv

#pragma once
// What the money windows show alike: the balance list in two columns of a
// fixed font.
#include "billing/Balances.h"

class QListWidget;
class QWidget;

namespace pv {

// The list `lstBalances`: 20 lines in two columns, one category a line.
QListWidget* BalanceListWidget(QWidget* parent);
void FillBalanceList(QListWidget* list, const BalanceList& balances);

}  // namespace pv

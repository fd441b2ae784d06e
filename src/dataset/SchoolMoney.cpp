/*
 * Generates the school's money: ledgers of charges, payment transactions and closing category
 * balances. run opens one account per family and per lone student who is not temporarily deleted.
 * Then, each billing month, bill posts charges to every account's ledger and, when the habit and
 * the date allow, queues a payment for what is due. takeOtherIncome adds income tied to no
 * student, and the month's payments, sorted by date, are encoded by record into
 * school_.transactions. storeBalances finally copies each account's running balances into its
 * family or student record, and because every draw comes from one SchoolRandom in a fixed order,
 * reordering steps changes what a seed gives.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "billing/TransactionRecord.h"
#include "dataset/MadeSchool.h"
#include "dataset/SchoolCategories.h"

namespace pv {
namespace {

// The 100LL keeps the product in 64 bits, so 35 dollars becomes 3500 cents.
Money Dollars(int dollars) { return Money::FromCents(dollars * 100LL); }

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// CivilFromDay gives months 1 to 12, hence the minus one: month 3 reads kMonthNames[2], "Mar".
std::string MonthName(DayNumber day) { return kMonthNames[CivilFromDay(day).month - 1]; }

std::string SlashDate(DayNumber day) {
  const CivilDate d = CivilFromDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month, d.day, d.year);
  return text;
}

// Drawn in open and overridden for the first three billable accounts; bill reads it to add
// adjustments, a late fee, an overpayment or withheld payments.
enum class Habit { OnTime, Late, Overpays, Adjusted };

struct Account {
  AccountKind kind = AccountKind::Student;
  std::int16_t number = 0;
  std::size_t record = 0;              // in the students or the families
  std::vector<std::size_t> members;    // the students it pays for
  std::vector<std::int16_t> classes;   // its class list, for the equal split
  // Taken from the record, not from classes.size(); splitEqually divides each tuition allocation
  // by it.
  int classCount = 0;
  Money tuition;
  Habit habit = Habit::OnTime;
  bool splitsTuition = false;
  std::size_t ledger = 0;
  // Running balance per category number: post adds each charge and bill subtracts each scheduled
  // payment. Slot 0 stays zero, since every loop starts at category 1.
  std::array<Money, kCategoryEntries> balance{};
  std::array<bool, kCategoryEntries> posted{};
};

struct Allocation {
  int category = 0;
  Money amount;
};

// One payment: a check, cash or a card, allocated over one or more categories.
struct Payment {
  DayNumber date = 0;
  const Account* account = nullptr;  // none for non-student income
  std::vector<Allocation> allocations;
  std::string memo;
};

class MoneyMaker {
 public:
  MoneyMaker(MadeSchool& school, SchoolRandom& random)
      : school_(school), random_(random), categories_(SchoolIncomeCategories()),
        nonStudent_(SchoolNonStudentCategories()) {}

  // Accounts must exist before any month is billed, and balances are stored only after the last
  // month, once every charge and payment has been applied.
  void run() {
    openAccounts();
    for (int month = 0; month < kBillingMonths; ++month) {
      std::vector<Payment> payments;
      for (Account& account : accounts_) bill(account, month, payments);
      takeOtherIncome(month, payments);
      // Stable, so payments on one day keep their order: accounts in opening order, then other
      // income. record's counters and random draws follow that order.
      std::stable_sort(payments.begin(), payments.end(),
                       [](const Payment& a, const Payment& b) { return a.date < b.date; });
      for (const Payment& payment : payments) record(payment);
    }
    storeBalances();
  }

 private:
  DayNumber billingDay(int month) const { return school_.calendar.billingDays[static_cast<std::size_t>(month)]; }

  void openAccounts() {
    // Maps every 16-bit student number to its index in school_.students, with -1 where there is
    // none; the uint16 cast puts negative numbers in the upper half of the table.
    std::vector<std::int32_t> recordOf(1 << 16, -1);
    for (std::size_t s = 0; s < school_.students.size(); ++s)
      recordOf[static_cast<std::uint16_t>(school_.students[s].StudentNumber)] = static_cast<std::int32_t>(s);
    for (std::size_t f = 0; f < school_.families.size(); ++f) {
      const FamilyRecord& family = school_.families[f];
      Account account;
      account.kind = AccountKind::Family;
      account.number = family.FamilyNumber;
      account.record = f;
      // Member slots run from 1. Empty slots and numbers with no student record are skipped, so a
      // family may end with fewer members than slots, or none.
      for (int slot = 1; slot <= kMostMembers; ++slot)
        if (const std::int16_t member = family.Members[static_cast<std::size_t>(slot)]; member != 0)
          if (const std::int32_t s = recordOf[static_cast<std::uint16_t>(member)]; s >= 0)
            account.members.push_back(static_cast<std::size_t>(s));
      account.classCount = family.FamilyClasses;
      account.tuition = family.FamilyTuition;
      open(account);
    }
    for (std::size_t s = 0; s < school_.students.size(); ++s) {
      const StudentRecord& student = school_.students[s];
      if (student.FamilyNumber != 0 || IsTemporarilyDeleted(student)) continue;
      Account account;
      account.kind = AccountKind::Student;
      account.number = student.StudentNumber;
      account.record = s;
      account.members.push_back(s);
      account.classCount = ClassCount(student);
      account.tuition = student.StudentTuition;
      open(account);
    }
    // The first accounts with classes show each way an account can stand.
    const Habit shown[] = {Habit::Overpays, Habit::Late, Habit::Adjusted};
    std::size_t next = 0;
    // Accounts are in opening order, families first, so Overpays, Late and Adjusted go to the
    // first three accounts with classes and positive tuition. The habit open drew for them is
    // replaced, though its draw was still taken.
    for (Account& account : accounts_)
      if (next < std::size(shown) && account.classCount > 0 && account.tuition > Money{})
        account.habit = shown[next++];
  }

  // Gathers the members' class numbers from slot 1 on, keeping at most kApportionSlots - 1 of them
  // because splitEqually writes them from apportion index 1.
  void open(Account& account) {
    for (std::size_t s : account.members)
      for (int slot = 1; slot < kClassSlots; ++slot)
        if (const std::int16_t c = school_.students[s].classSlots[static_cast<std::size_t>(slot)]; c != 0)
          if (account.classes.size() < kApportionSlots - 1) account.classes.push_back(c);
    // Rolls of 1-78 pay on time, 79-88 pay late, 89-94 overpay and 95-100 get adjustments: 78, 10,
    // 6 and 6 percent.
    const int roll = random_.between(1, 100);
    account.habit = roll <= 78 ? Habit::OnTime : roll <= 88 ? Habit::Late : roll <= 94 ? Habit::Overpays
                                                                           : Habit::Adjusted;
    account.splitsTuition = random_.chance(30);
    // A family has its ledger from registration on; a student alone only
    // once charged.
    if (account.kind == AccountKind::Family || !account.members.empty()) {
      account.ledger = school_.ledgers.size();
      school_.ledgers.push_back({account.kind, account.number, {}});
    }
    accounts_.push_back(account);
  }

  // Each charge lands in three places: the ledger entry, the running balance with its posted flag,
  // and due, the month's total that bill turns into the payment.
  void post(Account& account, std::array<Money, kCategoryEntries>& due, DayNumber date, int category, Money amount,
            const std::string& description) {
    school_.ledgers[account.ledger].entries.push_back({date, static_cast<std::int16_t>(category), amount, description});
    account.balance[static_cast<std::size_t>(category)] += amount;
    account.posted[static_cast<std::size_t>(category)] = true;
    due[static_cast<std::size_t>(category)] += amount;
  }

  void bill(Account& account, int month, std::vector<Payment>& payments) {
    // A family none of whose members were found has nothing to bill and gets no ledger entries.
    if (account.members.empty()) return;
    const DayNumber day = billingDay(month);
    std::array<Money, kCategoryEntries> due{};
    if (month == 0)
      for (std::size_t m = 0; m < account.members.size(); ++m)
        post(account, due, day, kRegistrationCategory, Dollars(35), "Registration");
    if (account.tuition > Money{}) post(account, due, day, kTuitionCategory, account.tuition, MonthName(day) + " tuition");
    if (month == 6 && !account.classes.empty()) {
      Money costumes;
      // Each class adds 45 dollars plus 10 times its number mod 3: class 7 adds $55 and class 9
      // adds $45. categories_ starts at category 1, hence the index kCostumeCategory - 1.
      for (std::int16_t c : account.classes) costumes += Dollars(45 + c % 3 * 10);
      post(account, due, day + 3, kCostumeCategory,
           ExactlyTaxable(costumes, categories_[kCostumeCategory - 1].taxRate), "Costumes");
    }
    if (month == 7)
      for (std::size_t s : account.members)
        if (school_.students[s].Codes.find('R') != std::string::npos)
          post(account, due, day + 3, kRecitalCategory, Dollars(40), "Recital fee");
    // Only accounts with tuition above $10 are adjusted: $10 off in month 2 and $15 more in month
    // 5, each posted five days after the billing day.
    if (account.habit == Habit::Adjusted && account.tuition > Dollars(10)) {
      // Typed 10 on a balance due: moved down; typed -15: moved up.
      if (month == 2) post(account, due, day + 5, kTuitionCategory, Dollars(-10), "Adj Sibling disc");
      if (month == 5) post(account, due, day + 5, kTuitionCategory, Dollars(15), "Adj Extra class");
    }
    // A late account is charged $10 in the last month and pays nothing in the last two, so those
    // months' charges remain in its balance.
    if (account.habit == Habit::Late) {
      if (month == kBillingMonths - 1) post(account, due, day, kLateFeeCategory, Dollars(10), "Late fee");
      if (month >= kBillingMonths - 2) return;  // still owing
    }

    Payment payment;
    // Payment comes 0 to 12 days after billing; a date past today leaves the month unpaid and its
    // charges owing.
    payment.date = day + random_.between(0, 12);
    if (payment.date > school_.calendar.today) return;  // not paid yet
    payment.account = &account;
    payment.memo = MonthName(day) + " payment";
    // Only categories with a positive net due are paid, so a month whose charges net to zero or
    // less makes no payment.
    for (int category = 1; category < kCategoryEntries; ++category)
      if (due[static_cast<std::size_t>(category)] > Money{})
        payment.allocations.push_back({category, due[static_cast<std::size_t>(category)]});
    if (payment.allocations.empty()) return;
    // Adding $20 to the first allocation in the first month leaves that category's balance at a
    // $20 credit.
    if (account.habit == Habit::Overpays && month == 0) {
      Allocation& first = payment.allocations.front();
      first.amount += Dollars(20);
    }
    for (const Allocation& a : payment.allocations) account.balance[static_cast<std::size_t>(a.category)] -= a.amount;
    payments.push_back(payment);
  }

  // Each month gives max(2, students / 400) chances at income tied to no student: 2 for up to 1199
  // students, 5 for 2000. Category 1 is $150, 2 a taxed $20-$120, 3 a multiple of $10 up to $300,
  // and 4 is $25-$500.
  void takeOtherIncome(int month, std::vector<Payment>& payments) {
    static const char* const kMemos[] = {"Hall rental", "Snack bar", "Recital tix", "Donation"};
    const int count = std::max(2, static_cast<int>(school_.students.size() / 400));
    for (int i = 0; i < count; ++i) {
      Payment payment;
      payment.date = billingDay(month) + random_.between(0, 27);
      if (payment.date > school_.calendar.today) continue;
      const int category = random_.between(1, 4);
      Money amount = category == 1   ? Dollars(150)
                     : category == 2 ? ExactlyTaxable(Dollars(random_.between(20, 120)),
                                                      nonStudent_[1].taxRate)
                     : category == 3 ? Dollars(10 * random_.between(1, 30))
                                     : Dollars(random_.between(25, 500));
      payment.allocations.push_back({kNonStudentCategoryBase + category, amount});
      payment.memo = kMemos[category - 1];
      payments.push_back(payment);
    }
  }

  // Numbers above kNonStudentCategoryBase index nonStudent_ from 0, and the rest index categories_
  // from 0. The base plus 2 reads nonStudent_[1], the row takeOtherIncome uses; category 1 reads
  // categories_[0].
  TaxRate taxRate(int category) const {
    if (category > kNonStudentCategoryBase)
      return nonStudent_[static_cast<std::size_t>(category - kNonStudentCategoryBase - 1)].taxRate;
    return categories_[static_cast<std::size_t>(category - 1)].taxRate;
  }

  // The first six account payments take the kAll methods in turn. Later ones roll: 3 for 40
  // percent, 4 for 15, 0 for 20, 1 for 12, 2 for 6 and 6 for 7.
  std::int16_t accountMethod() {
    // Every method a window writes turns up among the first payments.
    static const std::int16_t kAll[] = {3, 4, 0, 1, 2, 6};
    if (accountPayments_ < std::size(kAll)) return kAll[accountPayments_++];
    const int roll = random_.between(1, 100);
    return roll <= 40 ? 3 : roll <= 55 ? 4 : roll <= 75 ? 0 : roll <= 87 ? 1 : roll <= 93 ? 2 : 6;
  }

  void record(const Payment& payment) {
    TransactionRecord base;
    base.PostingDate = payment.date;
    base.AccountCode = payment.account == nullptr ? 0
                       : payment.account->kind == AccountKind::Family ? FamilyAccountCode(payment.account->number)
                                                                       : StudentAccountCode(payment.account->number);
    // Income that belongs to no student comes in as cash or checks.
    base.PaymentMethod = payment.account != nullptr ? accountMethod() : random_.chance(50) ? 4 : 3;
    // Method 4 gets "Cash", method 3 a number from 1001 to 9899, and any other method "XXXX" plus
    // four digits.
    base.Reference = base.PaymentMethod == 4   ? "Cash"
                     : base.PaymentMethod == 3 ? std::to_string(random_.between(1001, 9899))
                                               : "XXXX" + std::to_string(random_.between(1000, 9999));
    base.PaymentMemo = payment.memo;
    for (const Allocation& a : payment.allocations) base.DocumentTotal += a.amount;
    // Counts every payment, other income too, before the void test, so the ninth payment recorded
    // always gets a void.
    ++paymentsMade_;

    std::vector<TransactionRecord> records;
    for (const Allocation& a : payment.allocations) {
      TransactionRecord r = base;
      r.CategoryNumber = static_cast<std::int16_t>(a.category);
      r.AllocatedAmount = a.amount;
      // TaxIncluded holds the tax part SplitTax finds in the allocated amount; untaxed categories
      // keep base's value.
      if (taxRate(a.category) > TaxRate{}) r.TaxIncluded = SplitTax(a.amount, taxRate(a.category)).tax;
      if (a.category == kTuitionCategory && payment.account != nullptr && payment.account->splitsTuition)
        splitEqually(r, *payment.account);
      records.push_back(r);
    }
    // Now and then a payment was keyed wrongly, voided, and keyed again.
    if (paymentsMade_ == 9 || random_.chance(1)) {
      // Voided copies go in before the real records; each is taken by value, so records stays
      // intact for the second pass.
      for (TransactionRecord r : records) {
        voidRecord(r, payment);
        append(r);
      }
    }
    for (const TransactionRecord& r : records) append(r);
  }

  // The equal split the payment window offers: the payment divided by the
  // class count in each slot of the class list.
  static void splitEqually(TransactionRecord& r, const Account& account) {
    if (account.classCount <= 0) return;
    // Every listed class gets the same DivideHalfEven share of the amount by classCount, a count
    // that can differ from the number of listed classes.
    const Money share = DivideHalfEven(r.AllocatedAmount, account.classCount);
    for (std::size_t i = 0; i < account.classes.size(); ++i) {
      r.ApportionClass[i + 1] = account.classes[i];
      r.ApportionAmount[i + 1] = share;
    }
  }

  static void voidRecord(TransactionRecord& r, const Payment& payment) {
    // Clears account code, category and every amount, so the void moves no money, while date and
    // method stay. Reference and memo name the voided date and the account, such as "Void F-" plus
    // a family number.
    r.AccountCode = 0;
    r.Reference = "Void " + SlashDate(payment.date);
    r.DocumentTotal = Money{};
    r.CategoryNumber = 0;
    r.TaxIncluded = Money{};
    r.AllocatedAmount = Money{};
    if (payment.account == nullptr)
      r.PaymentMemo = "Void";
    else
      r.PaymentMemo = std::string("Void ") + (payment.account->kind == AccountKind::Family ? "F-" : "S-") +
                      std::to_string(payment.account->number);
  }

  void append(const TransactionRecord& r) { school_.transactions += EncodeTransactionRecord(r); }

  void storeBalances() {
    for (const Account& account : accounts_) {
      std::array<Money, kCategoryEntries> balances{};
      std::array<char, kCategoryEntries> statuses{};
      for (int c = 1; c < kCategoryEntries; ++c) {
        const Money b = account.balance[static_cast<std::size_t>(c)];
        balances[static_cast<std::size_t>(c)] = b;
        // Status per category: 'V' if never charged, '+' if owing, '-' if in credit, and for a
        // zero balance 'P' four times in ten, else 'Z'. Only zero balances draw a random number,
        // and slot 0 keeps its defaults.
        statuses[static_cast<std::size_t>(c)] = !account.posted[static_cast<std::size_t>(c)] ? 'V'
                                                : b > Money{}                                 ? '+'
                                                : b < Money{}                                 ? '-'
                                                : random_.chance(40)                          ? 'P'
                                                                                              : 'Z';
      }
      if (account.kind == AccountKind::Family) {
        school_.families[account.record].CategoryBalance = balances;
        school_.families[account.record].CategoryStatus = statuses;
      } else {
        school_.students[account.record].CategoryBalance = balances;
        school_.students[account.record].CategoryStatus = statuses;
      }
    }
  }

  MadeSchool& school_;
  SchoolRandom& random_;
  IncomeCategoryTable categories_;
  NonStudentCategoryTable nonStudent_;
  std::vector<Account> accounts_;
  std::size_t paymentsMade_ = 0;
  std::size_t accountPayments_ = 0;
};

}  // namespace

// Runs once over a school whose students, families, classes and calendar are already made.
void MakeMoney(MadeSchool& school, SchoolRandom& random) { MoneyMaker(school, random).run(); }

}  // namespace pv

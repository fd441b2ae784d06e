/*
 * Makes the school's classes, families and students. MakePeople clamps the requested sizes, lays
 * out a class timetable, decides how many students each family brings and how many come alone,
 * then makes households in a shuffled arrival order. PeopleMaker builds each student and enrols it
 * at once in random open classes, raising the class's EnrolledCount and listing the student in
 * classStudents. NumberIssuer hands out rising numbers with occasional gaps, name sets keep every
 * student and family name unique, and all draws come from one SchoolRandom, so the call order
 * fixes the output for a seed.
 */
#include <algorithm>
#include <set>
#include <string>

#include "classes/ClassEntry.h"
#include "dataset/MadeSchool.h"
#include "dataset/SchoolWords.h"
#include "records/Settings.h"

namespace pv {
namespace {

// Caps on the requested sizes; kHighestNumber is the largest std::int16_t, the type of student and
// family numbers.
constexpr int kMostStudents = 32000;
constexpr int kMostFamilies = 10000;
constexpr int kMostClasses = 2000;
constexpr int kHighestNumber = 32767;
// Below the 55 rows of an attendance sheet, so that every class's students
// fit on its sheet.
constexpr int kClassCapacity = 40;
constexpr int kSlotsPerRoom = 30;  // five a day, six days a week

// Pads one digit to two, so 7 gives "07"; longer numbers pass unchanged.
std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

// "4:30P" for 16:30 with the suffix, "4:30" without.
std::string ClockText(int minutes, bool withSuffix) {
  // Hours wrap past midnight, and 0 or 12 show as 12: 720 minutes gives "12:00P" and 0 gives
  // "12:00A".
  const int hour = minutes / 60 % 24;
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  std::string text = std::to_string(shown) + ":" + TwoDigits(minutes % 60);
  if (withSuffix) text += hour < 12 ? "A" : "P";
  return text;
}

Money Dollars(int dollars) { return Money::FromCents(dollars * 100LL); }

void MakeClasses(MadeSchool& school, int count, SchoolRandom& random) {
  const SchoolWords& words = TheSchoolWords();
  static const int kWeekdayStarts[] = {15 * 60 + 30, 16 * 60 + 30, 17 * 60 + 30, 18 * 60 + 30, 19 * 60 + 30};
  static const int kSaturdayStarts[] = {9 * 60, 10 * 60, 11 * 60, 12 * 60, 13 * 60};
  static const std::vector<int> kLengths = {45, 60, 60, 90};
  static const std::vector<std::string> kLevels = {" I", " II", " III"};
  // Rooms hold 30 slots, so rooms = ceil(count / 30), at least 2; 100 classes use 4 rooms. Class i
  // gets room i % rooms + 1 and slot i / rooms, giving day slot % 6 + 1 and start row slot / 6 %
  // 5. With 4 rooms, class 9 is in room 2, slot 2, day 3, starting at 15:30.
  const int rooms = std::max(2, (count + kSlotsPerRoom - 1) / kSlotsPerRoom);
  for (int i = 0; i < count; ++i) {
    const int room = i % rooms + 1;
    const int slot = i / rooms;
    const int day = slot % 6 + 1;
    const int hour = slot / 6 % 5;
    const int start = day == 6 ? kSaturdayStarts[hour] : kWeekdayStarts[hour];
    const int length = random.pick(kLengths);
    std::string style = random.pick(words.classStyles);
    // Only styles of eight characters or fewer may get a level, six times in ten.
    if (style.size() <= 8 && random.chance(60)) style += random.pick(kLevels);
    ClassEntry entry;
    entry.day = DayName(day);
    entry.time = ClockText(start, true) + "-" + ClockText(start + length, false);
    entry.description = style;
    // Up to 60 classes share the named teachers; bigger schools make a teacher per class from the
    // surnames.
    entry.teacher = count <= 60 ? random.pick(words.teachers) : "Ms. " + random.pick(words.surnames);
    entry.studio = std::to_string(room);
    entry.length = std::to_string(length);
    // Price follows length: 45 minutes costs $55, 60 minutes $65 and 90 minutes $85.
    entry.amount = std::to_string(length == 45 ? 55 : length == 60 ? 65 : 85) + ".00";
    // Four classes in a hundred get the 'X' mark, the rest a zero byte.
    const char closedMark = random.chance(4) ? 'X' : '\0';
    school.classes.push_back(BuildClassRecord(i + 1, entry, 0, closedMark));
  }
  // A big school has given up a few classes during the year.
  if (count >= 50)
    for (int n = 97; n <= count; n += 97) MarkClassDeleted(school.classes[static_cast<std::size_t>(n) - 1]);
  // One empty student list per class, in class order, for enrol to fill.
  school.classStudents.assign(static_cast<std::size_t>(count), {});
}

// One address, parent and phone set, shared by a family record and every student it brings, or by
// one lone student.
struct Household {
  std::string surname;
  std::string parent;  // first name
  std::string address;
  std::string city;
  std::string postalCode;
  std::string phone;
  std::string workPhone;
};

std::string Phone(SchoolRandom& random) { return "555-" + std::to_string(random.between(1000, 9999)); }

Household MakeHousehold(SchoolRandom& random) {
  const SchoolWords& words = TheSchoolWords();
  Household h;
  h.surname = random.pick(words.surnames);
  h.parent = random.pick(words.adultNames);
  h.address = std::to_string(random.between(10, 9899)) + " " + random.pick(words.streets);
  // Three households in four live in the first town; the rest pick any town, the first included.
  h.city = random.chance(75) ? words.towns.front() : random.pick(words.towns);
  h.postalCode = "627" + TwoDigits(random.between(1, 99));
  h.phone = Phone(random);
  h.workPhone = random.chance(60) ? Phone(random) : "--";
  return h;
}

// How many students a family brings: mostly one to three.
int MembersWanted(SchoolRandom& random) {
  // Rolls give 1 student 30 percent of the time, 2 for 40, 3 for 20, 4 for 8 and 5 for 2.
  const int roll = random.between(1, 100);
  return roll <= 30 ? 1 : roll <= 70 ? 2 : roll <= 90 ? 3 : roll <= 98 ? 4 : 5;
}

int ClassesWanted(SchoolRandom& random, bool adult) {
  if (adult) return 1;
  // Children take 0 classes 4 percent of the time, 1 for 45, 2 for 30, 3 for 14, 4 for 5 and 5 for
  // 2.
  const int roll = random.between(1, 100);
  return roll <= 4 ? 0 : roll <= 49 ? 1 : roll <= 79 ? 2 : roll <= 93 ? 3 : roll <= 98 ? 4 : 5;
}

std::string Grade(int age) {
  if (age < 5) return "PK";
  if (age == 5) return "K";
  // Ages 6 to 17 give grades 1 to 12, so age 11 is "6".
  if (age <= 17) return std::to_string(age - 5);
  return "--";
}

class NumberIssuer {
 public:
  NumberIssuer(int wanted, SchoolRandom& random) : wanted_(wanted), random_(random) {}
  // The next number; now and then one is passed over, as the numbers of
  // people deleted for good are never issued again.
  std::int16_t next() {
    ++issued_;
    // Twice in a hundred a number is skipped, but only while the numbers still owed after this one
    // stay below kHighestNumber - 1. With 100 wanted, 10 issued and the last at 12, the sum is 12
    // + 1 + 90.
    if (last_ + 1 + (wanted_ - issued_) < kHighestNumber - 1 && random_.chance(2)) ++last_;
    return static_cast<std::int16_t>(++last_);
  }

 private:
  int wanted_;
  SchoolRandom& random_;
  int issued_ = 0;
  int last_ = 0;
};

// Built once in MakePeople; its number issuer and name set span every student, whether a family
// member or alone.
struct PeopleMaker {
  MadeSchool& school;
  SchoolRandom& random;
  Settings settings;
  NumberIssuer studentNumbers;
  std::set<std::string> studentNames;

  // The program warns of two students of one name in a studio, so every name
  // is made once: a middle initial, or another first name, tells them apart.
  template <typename PickFirst>
  std::string UniqueName(std::set<std::string>& used, const std::string& start, bool initial, PickFirst pickFirst) {
    // The first try adds an initial only when asked, and every retry adds a random one. A fresh
    // first name is drawn after each four failures, and a counter is appended past 200 tries. A
    // taken "Novak, Ava" becomes, for instance, "Novak, Ava K.".
    std::string first = pickFirst();
    for (int attempt = 0;; ++attempt) {
      std::string name = start + first;
      if (initial || attempt > 0) name += std::string(" ") + static_cast<char>('A' + random.between(0, 25)) + ".";
      if (attempt > 200) name += std::to_string(attempt);
      if (used.insert(name).second) return name;
      if (attempt % 4 == 3) first = pickFirst();
    }
  }

  StudentRecord makeStudent(const Household& home, std::int16_t familyNumber, bool soloStudent) {
    const SchoolWords& words = TheSchoolWords();
    const DayNumber today = school.calendar.today;
    // Lone students are adults 12 times in a hundred, family members twice.
    const bool adult = random.chance(soloStudent ? 12 : 2);
    const bool girl = random.chance(78);
    const std::string name = UniqueName(studentNames, home.surname + ", ", random.chance(20), [&] {
      return random.pick(adult ? words.adultNames : girl ? words.girlNames : words.boyNames);
    });
    // Registered from 0 to 400 days before the first billing day.
    const DayNumber registered = school.calendar.billingDays[0] - random.between(0, 400);
    StudentRecord s = NewStudentRecord(name, settings, registered);
    s.StudentNumber = studentNumbers.next();
    s.FamilyNumber = familyNumber;
    s.Address = home.address;
    s.City = home.city;
    s.PostalCode = home.postalCode;
    // An adult is their own guardian: the first name taken after the "Surname, " prefix, then the
    // surname.
    s.Guardian = adult ? name.substr(home.surname.size() + 2) + " " + home.surname : home.parent + " " + home.surname;
    s.Phone1 = home.phone;
    s.Phone2 = home.workPhone;
    const int age = adult ? random.between(19, 58) : random.between(3, 17);
    // Goes back age years of 365 days plus age / 4 leap days, then up to 364 days further.
    s.BirthDate = today - age * 365 - random.between(0, 364) - age / 4;
    s.Grade = Grade(age);
    // Years enrolled are at most 6 and at most age - 3, counted back from the registration year.
    const int enrolledYears = std::min(random.between(0, 6), std::max(0, age - 3));
    s.YearEnrolled = std::to_string(CivilFromDay(registered).year - enrolledYears);

    std::string codes;
    // Only a lone child can be temporarily deleted, once in a hundred. Other students get A if
    // adult, R 15 percent, C 5 percent and Z 1 percent, and an empty set is stored as "%".
    if (soloStudent && !adult && random.chance(1)) {
      codes = "t";  // temporarily deleted: no classes, no postings
    } else {
      if (adult) codes += "A";
      if (random.chance(15)) codes += "R";
      if (random.chance(5)) codes += "C";
      if (random.chance(1)) codes += "Z";
    }
    s.Codes = codes.empty() ? "%" : codes;
    if (s.Codes.find('R') != std::string::npos) {
      s.Waist = std::to_string(random.between(20, 30));
      s.Height = std::to_string(random.between(38, 66));
      s.Size = random.pick(std::vector<std::string>{"CS", "CM", "CL", "AS", "AM"});
    }
    if (IsTuitionExempt(s)) s.StudentTuition = Dollars(random.pick(std::vector<int>{0, 25, 40}));
    if (soloStudent && random.chance(3)) s.CreditCardStatus = "1";
    // Temporarily deleted students take no classes. students and studentRegistered grow together,
    // so one index serves both.
    if (!IsTemporarilyDeleted(s)) enrol(s, ClassesWanted(random, adult));
    school.students.push_back(s);
    school.studentRegistered.push_back(registered);
    return s;
  }

  // Each wanted class gets up to 30 random tries, passing over deleted classes, full ones
  // (kClassCapacity) and classes already taken. A class not found in 30 tries is not taken, so a
  // student may end with fewer; slots fill from 1.
  void enrol(StudentRecord& s, int wanted) {
    const int classCount = static_cast<int>(school.classes.size());
    int slot = 1;
    for (int taken = 0; taken < wanted && classCount > 0; ++taken) {
      for (int attempt = 0; attempt < 30; ++attempt) {
        const int number = random.between(1, classCount);
        ClassRecord& c = school.classes[static_cast<std::size_t>(number) - 1];
        if (IsDeletedClass(c) || c.EnrolledCount >= kClassCapacity) continue;
        // Slot 0 is unused, so the search starts at begin() + 1.
        if (std::find(s.classSlots.begin() + 1, s.classSlots.end(), number) != s.classSlots.end()) continue;
        s.classSlots[static_cast<std::size_t>(slot++)] = static_cast<std::int16_t>(number);
        ++c.EnrolledCount;
        school.classStudents[static_cast<std::size_t>(number) - 1].push_back(s.StudentNumber);
        break;
      }
    }
    RecountClasses(s);
  }
};

}  // namespace

void MakePeople(MadeSchool& school, const SchoolSize& size, SchoolRandom& random) {
  const int studentCount = std::clamp(size.students, 0, kMostStudents);
  const int familyCount = std::clamp(size.families, 0, kMostFamilies);
  MakeClasses(school, std::clamp(size.classes, 0, kMostClasses), random);

  // A quarter of the students (when there are students enough) come alone;
  // the others come in families, each family bringing at least one while
  // students last.
  const int soloStudents = familyCount < studentCount ? std::min(studentCount / 4, studentCount - familyCount) : 0;
  // With 1000 students and 300 families, min(250, 700) = 250 come alone and 750 go to families;
  // with as many families as students, none come alone.
  int available = studentCount - soloStudents;
  std::vector<int> members(static_cast<std::size_t>(familyCount));
  for (int f = 0; f < familyCount; ++f) {
    const int later = familyCount - f - 1;
    // Keeps one student back for each later family, so 10 available with 3 families to come allows
    // at most 7 here. Even so, each family takes one while any students are left.
    const int most = std::max(0, available - std::min(later, available));
    int wanted = std::min(MembersWanted(random), most);
    if (wanted == 0 && available > 0) wanted = 1;
    members[static_cast<std::size_t>(f)] = wanted;
    available -= wanted;
  }
  // Students the families could not use join those who come alone.
  const int alone = soloStudents + available;

  // The order in which they registered: families and lone students mixed.
  std::vector<int> arrivals;  // a family's index, or -1 for a student alone
  for (int f = 0; f < familyCount; ++f) arrivals.push_back(f);
  arrivals.insert(arrivals.end(), static_cast<std::size_t>(alone), -1);
  random.shuffle(arrivals);

  Settings settings;
  settings.defaultCity = TheSchoolWords().towns.front();
  settings.defaultState = "IL";
  settings.defaultZipCode = "62701";
  PeopleMaker maker{school, random, settings, NumberIssuer(studentCount, random)};
  NumberIssuer familyNumbers(familyCount, random);
  std::set<std::string> familyNames;
  for (int arrival : arrivals) {
    const Household home = MakeHousehold(random);
    if (arrival < 0) {
      maker.makeStudent(home, 0, true);
      continue;
    }
    const std::int16_t number = familyNumbers.next();
    std::string familyName = home.surname + ", " + home.parent;
    // A taken family name gets " & " and another adult's name, and after 50 tries a number
    // instead.
    for (int attempt = 0; !familyNames.insert(familyName).second; ++attempt)
      familyName = home.surname + ", " + home.parent +
                   (attempt > 50 ? " " + std::to_string(attempt) : " & " + random.pick(TheSchoolWords().adultNames));
    FamilyRecord family = NewFamilyRecord(familyName, number, settings);
    family.Address = home.address;
    family.City = home.city;
    family.PostalCode = home.postalCode;
    family.MailingName = home.parent + " " + home.surname;
    family.HomePhone = home.phone;
    family.WorkPhone = home.workPhone;
    // Two families in a hundred pay the staff rate: a $50 family tuition and a note.
    if (random.chance(2)) {
      family.Miscellaneous = "Z - staff family rate";
      family.FamilyTuition = Dollars(50);
    }
    if (random.chance(4)) SetFamilyFlag(family, 1, '1');
    // Index of the family's first member, whose registration date becomes the family's; a family
    // with no members takes the first billing day.
    const std::size_t at = school.students.size();
    for (int m = 0; m < members[static_cast<std::size_t>(arrival)]; ++m) {
      const StudentRecord member = maker.makeStudent(home, number, false);
      family.Members[static_cast<std::size_t>(m) + 1] = member.StudentNumber;
    }
    school.families.push_back(family);
    school.familyRegistered.push_back(at < school.studentRegistered.size() ? school.studentRegistered[at]
                                                                           : school.calendar.billingDays[0]);
  }
}

}  // namespace pv

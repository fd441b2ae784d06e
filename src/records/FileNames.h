#pragma once
// Every file the system reads or writes, spelled exactly one way, with the
// record length of the record files. Names are case-sensitive on this platform.
#include <cstddef>

namespace pv {

struct FileName {
  const char* name;
  std::size_t recordLength;  // 0 for text files
};

// Data folder
inline constexpr FileName kStudentsFile{"STUDENTS.DAT", 600};
inline constexpr FileName kOldStudentFile{"STUDENT.DAT", 530};  // previous program version
inline constexpr FileName kFamilyFile{"FAMILY.DAT", 460};
inline constexpr FileName kClassFile{"CLASS.DAT", 80};
inline constexpr FileName kTransFile{"TRANS.DAT", 330};
inline constexpr FileName kAttendFile{"ATTEND.DAT", 6435};
inline constexpr std::size_t kLedgerRecordLength = 34;  // ST<n>.DAT, FM<n>.DAT
inline constexpr FileName kDeletedStudentsFile{"XSTUDENT.DAT", 0};
inline constexpr FileName kDeletedFamiliesFile{"XFAMILY.DAT", 0};
inline constexpr FileName kTuitionScaleFile{"TuitionScale.dat", 0};
inline constexpr FileName kTuitionScale2File{"TuitionScale2.dat", 0};
inline constexpr FileName kCodesFile{"CODES.DAT", 0};
inline constexpr FileName kMonthsFile{"MONTHS.DAT", 0};
inline constexpr FileName kNonStudentCategoriesFile{"NSIC.DAT", 0};
inline constexpr FileName kStatementMessageFile{"MSG.txt", 0};

// Program folder
inline constexpr FileName kStudentRegistrationFile{"StRD.dat", 60};
inline constexpr FileName kFamilyRegistrationFile{"FmRD.dat", 60};
inline constexpr FileName kStudentEmailFile{"StRD2.dat", 82};
inline constexpr FileName kFamilyEmailFile{"FmRd2.dat", 82};
inline constexpr FileName kStudentMemoFile{"sMemo.dat", 300};
inline constexpr FileName kFamilyMemoFile{"fMemo.dat", 300};
inline constexpr FileName kReminderFile{"Reminder.DAT", 70};
inline constexpr FileName kLastNumbersFile{"LastNums.DAT", 0};
inline constexpr FileName kPracticeNumbersFile{"0000-00.DAT", 0};
inline constexpr FileName kCalendarFile{"CALENDAR.DAT", 0};
inline constexpr FileName kLastFontFile{"LastFont.Dat", 0};
inline constexpr FileName kPasswordFile{"JEC.DAT", 2};
inline constexpr FileName kAddressFile{"Address.dat", 0};
inline constexpr FileName kHelpFile{"PV80Help.txt", 0};
// The file of friends: deleted students kept on request, in a folder of its own.
inline constexpr const char* kFriendsFolder = "NonStud";
inline constexpr FileName kFriendsFile{"NonStud.Dat", 600};
inline constexpr FileName kMemo2File{"Memo2.txt", 0};  // data folder

// The settings file
inline constexpr FileName kSettingsFile{"PVWSTUD.INI", 0};

inline constexpr const char* kPracticeYear = "0000-00";

}  // namespace pv

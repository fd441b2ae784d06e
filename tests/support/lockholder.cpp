// A second workstation for lock tests, as a separate process.
//   pavolistra-lockholder hold PATH     lock PATH, print "locked", hold until a line or EOF on stdin
//   pavolistra-lockholder try PATH      exit 0 when the lock is free, 3 when refused
//   pavolistra-lockholder rewrite PATH SIZE
//                                       forever: lock PATH, replace it whole with SIZE bytes of
//                                       one letter, alternately 'A' and 'B'; prints each letter
//                                       once its file is in place
//   pavolistra-lockholder append PATH COUNT TAG
//                                       COUNT times: lock PATH, add a 600-byte record "TAG n", release
//   pavolistra-lockholder rewrite-same PATH COUNT
//                                       COUNT times: lock PATH, replace it whole with what it holds
//   pavolistra-lockholder student-phone PATH NUMBER TEXT
//                                       in the student file PATH, under its lock: Phone 1 of the
//                                       student numbered NUMBER becomes TEXT
//   pavolistra-lockholder student-waist PATH NUMBER TEXT
//                                       the same for the student's Waist
//   pavolistra-lockholder student-delete PATH NUMBER
//                                       in the student file PATH, under its lock: the student
//                                       numbered NUMBER removed, the file rewritten without it
//   pavolistra-lockholder family-phone PATH NUMBER TEXT
//                                       in the family file PATH, under its lock: Home Phone of
//                                       the family numbered NUMBER becomes TEXT
//   pavolistra-lockholder enrol FOLDER CLASS FIRST LAST
//                                       in the data folder FOLDER: the students numbered FIRST
//                                       to LAST put into class CLASS one by one, as the
//                                       many-students window does
#include <unistd.h>

#include <iostream>
#include <string>

#include "classes/Enrolment.h"
#include "records/Clock.h"
#include "records/Dialogs.h"
#include "records/Session.h"
#include "records/OsFile.h"
#include "families/FamilyRecord.h"
#include "records/SharedFile.h"
#include "students/StudentRecord.h"

namespace {

// Answers the file-sharing box by itself after a moment.
class RetryingDialogs : public pv::Dialogs {
 public:
  pv::Answer show(const pv::MessageBox&) override {
    usleep(1000);
    return pv::Answer::Ok;
  }
  std::optional<std::string> input(const pv::InputBox&) override { return std::nullopt; }
  void beep() override {}
  pv::Progress& progress() override { std::abort(); }
  void setBusyPointer(bool) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 64;
  const std::string mode = argv[1];
  const std::filesystem::path path = argv[2];
  if (mode == "hold") {
    pv::OsFile file = pv::OsFile::open(path, pv::OpenMode::ReadWriteCreate);
    if (!file.tryLock()) return 3;
    std::cout << "locked" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return 0;
  }
  if (mode == "try") {
    pv::OsFile file = pv::OsFile::open(path, pv::OpenMode::ReadWriteCreate);
    return file.tryLock() ? 0 : 3;
  }
  if (mode == "append" && argc >= 5) {
    RetryingDialogs dialogs;
    pv::RecordFile file(path, 600);
    for (long n = 1; n <= std::stol(argv[3]); ++n) {
      file.lock(dialogs);
      file.append(std::string(argv[4]) + " " + std::to_string(n));
      file.unlock();
      usleep(200);  // let the other workstations in
    }
    return 0;
  }
  if (mode == "rewrite-same" && argc >= 4) {
    RetryingDialogs dialogs;
    pv::SharedFile file;
    file.open(path);
    for (long n = 1; n <= std::stol(argv[3]); ++n) {
      file.lock(dialogs);
      file.replace(file.readAll());
      file.unlock();
      usleep(500);
    }
    return 0;
  }
  if (((mode == "student-phone" || mode == "student-waist") && argc >= 5) || (mode == "student-delete" && argc >= 4)) {
    RetryingDialogs dialogs;
    pv::RecordFile file(path, pv::kStudentRecordLength);
    file.lock(dialogs);
    const std::string bytes = file.readAll();
    const auto number = static_cast<std::int16_t>(std::stol(argv[3]));
    std::string kept;
    for (std::size_t at = 0; at + pv::kStudentRecordLength <= bytes.size(); at += pv::kStudentRecordLength) {
      pv::StudentRecord student = pv::DecodeStudentRecord(std::string_view(bytes).substr(at, pv::kStudentRecordLength));
      if (student.StudentNumber == number) {
        if (mode == "student-delete") continue;
        (mode == "student-waist" ? student.Waist : student.Phone1) = argv[4];
      }
      kept += pv::EncodeStudentRecord(student);
    }
    file.replace(kept);
    return 0;
  }
  if (mode == "family-phone" && argc >= 5) {
    RetryingDialogs dialogs;
    pv::RecordFile file(path, pv::kFamilyRecordLength);
    file.lock(dialogs);
    const auto number = static_cast<std::int16_t>(std::stol(argv[3]));
    for (std::int64_t r = 1; r <= file.count(); ++r) {
      pv::FamilyRecord family = pv::DecodeFamilyRecord(file.read(r));
      if (family.FamilyNumber != number) continue;
      family.HomePhone = argv[4];
      file.write(r, pv::EncodeFamilyRecord(family));
    }
    return 0;
  }
  if (mode == "enrol" && argc >= 6) {
    RetryingDialogs dialogs;
    pv::SystemClock clock;
    pv::Session session(dialogs, clock);
    session.dataFolder = path;
    const int classNumber = std::stoi(argv[3]);
    for (long n = std::stol(argv[4]); n <= std::stol(argv[5]); ++n) {
      std::int64_t recordNum = 0;
      pv::EnrolOnly(session, "enrol", recordNum, static_cast<std::int16_t>(n), classNumber);
      usleep(200);  // let the other workstation in
    }
    return 0;
  }
  if (mode == "rewrite" && argc >= 4) {
    const std::size_t size = std::stoul(argv[3]);
    RetryingDialogs dialogs;
    for (char letter = 'A';; letter = letter == 'A' ? 'B' : 'A') {
      pv::SharedFile file;
      file.open(path);
      file.lock(dialogs);
      file.replace(std::string(size, letter));
      file.close();
      std::cout << letter << std::flush;
    }
  }
  return 64;
}

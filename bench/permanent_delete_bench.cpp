// A permanent delete of one student from the largest school: STUDENTS.DAT read
// under its lock and rewritten without the record in one crash-safe step
// (temporary file, fsync, rename), then the student tables built again; beside
// one plain sequential read and write of the same file in the same run.
//   permanent_delete_bench --data DATA_FOLDER [RUNS]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "records/Clock.h"
#include "records/DataFiles.h"
#include "records/RecordFields.h"
#include "records/Session.h"
#include "records/StudentLookup.h"
#include "students/StudentDeletion.h"

namespace {

// The physical floor of a crash-safe rewrite: the plain read and write, then
// the file flushed to the disk, as a rewrite that survives a power cut must.
void PlainReadWriteAndFlush(const std::filesystem::path& path) {
  bench::PlainReadAndWrite(path);
  const int fd = ::open(path.c_str(), O_RDWR);
  ::fsync(fd);
  ::close(fd);
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  const bench::DataArgument data = bench::TakeDataArgument(argc, argv);
  if (data.folder.empty()) {
    std::fprintf(stderr, "usage: permanent_delete_bench --data DATA_FOLDER [RUNS]\n");
    return 2;
  }
  const int runs = data.more.empty() ? 9 : std::stoi(data.more[0]);
  const std::filesystem::path work = bench::CopyToWorkFolder(data.folder, {"STUDENTS.DAT"});
  const std::filesystem::path path = work / "STUDENTS.DAT";
  const std::string original = bench::ReadAll(path);
  const long records = bench::RecordsIn(path, 600);
  if (records < 2) {
    std::fprintf(stderr, "permanent_delete_bench: too few students in %s\n", data.folder.c_str());
    return 1;
  }

  bench::NoPerson person;
  pv::SystemClock clock;
  pv::Session session(person, clock);
  session.settings.programFolder = work.string();
  session.settings.yearName = "2026-27";
  session.dataFolder = work;
  // A student in the middle of the file, with no classes and no family, as a
  // permanent delete requires; made so in the copy when none is.
  const long middle = records / 2;
  std::string prepared = original;
  std::string record = prepared.substr(static_cast<std::size_t>(middle - 1) * 600, 600);
  pv::StudentRecord student = pv::DecodeStudentRecord(record);
  pv::ClearClasses(student);
  student.FamilyNumber = 0;
  student.CreditCardStatus.clear();
  prepared.replace(static_cast<std::size_t>(middle - 1) * 600, 600, pv::EncodeStudentRecord(student));

  double rewriteTotal = 0;
  double deleteTotal = 0;
  std::vector<double> rewrites;
  std::vector<double> deletes;
  for (int i = 0; i < runs; ++i) {
    WriteAll(path, prepared);
    pv::OpenStudent(session);
    session.studentFile.close();
    const auto start = std::chrono::steady_clock::now();
    pv::RecordFile file(path, 600);
    file.lock(person);
    std::string all = file.readAll();
    all.erase(static_cast<std::size_t>(middle - 1) * 600, 600);
    file.replace(all);
    file.close();
    rewrites.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    WriteAll(path, prepared);
    pv::OpenStudent(session);
    session.studentFile.close();
    const auto begin = std::chrono::steady_clock::now();
    if (!pv::RemoveStudent(session, student.StudentNumber, middle, false)) {
      std::fprintf(stderr, "permanent_delete_bench: the delete did not run\n");
      return 1;
    }
    deletes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  std::sort(rewrites.begin(), rewrites.end());
  std::sort(deletes.begin(), deletes.end());
  rewriteTotal = rewrites[rewrites.size() / 2];
  deleteTotal = deletes[deletes.size() / 2];
  WriteAll(path, prepared);
  const double plain = bench::MedianSeconds(runs, [&] { bench::PlainReadAndWrite(path); });
  const double flushed = bench::MedianSeconds(runs, [&] { PlainReadWriteAndFlush(path); });

  std::printf("STUDENTS.DAT, %ld records of 600 bytes, median of %d runs\n", records, runs);
  std::printf("  plain sequential read and write            : %8.2f ms (reference)\n", plain * 1e3);
  std::printf("  the same, flushed (fsync)                  : %8.2f ms (reference of a crash-safe rewrite)\n",
              flushed * 1e3);
  std::printf("  lock, read, crash-safe rewrite without one : %8.2f ms  ratio %.2f (goal: at most 2)  (%.2f to the "
              "flushed reference)\n",
              rewriteTotal * 1e3, rewriteTotal / plain, rewriteTotal / flushed);
  std::printf("  the whole delete, tables built again       : %8.2f ms  ratio %.2f  (%.2f to the flushed reference)\n",
              deleteTotal * 1e3, deleteTotal / plain, deleteTotal / flushed);
  std::filesystem::remove_all(work);
  return 0;
}

#pragma once
// The common message boxes every window uses, with their exact texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Dialogs.h"

namespace pv {

class Session;

// Boxes of the file discipline.
MessageBox FileInUseBox();
MessageBox FileMustNotBeOpenBox(std::string_view location);
// The system refused a step on `path`: which file, what could not be done, and why.
MessageBox FileNotUsableBox(const std::string& path, const std::string& step, const std::string& reason);
// A record file whose length is not a whole number of records.
MessageBox DamagedFileBox(const std::string& path, std::int64_t length, std::size_t recordLength);
// `oneLine`: the class-list loader's version, where the two sentences about the
// missing folder stand on one line.
MessageBox DataFolderNotFoundBox(const std::string& dataFolder, int locationNumber,
                                 const std::string& yearName, bool oneLine);

void MsgOperationComplete(Session& session);
void MsgReadOnly(Session& session);
// A command that changes data, in read-only access: shows MsgReadOnly and
// returns true (the command stops). Otherwise false, and nothing shown.
bool RefuseReadOnly(Session& session);
void MsgNoCreditCardAccess(Session& session);
void MsgLevel2Only(Session& session);
// Stores the answer in LastAnswer and returns it.
Answer AskCategoryPaid(Session& session);
void MsgBadCategory(Session& session);
void MsgBadFont(Session& session);
void MsgNameNotFound(Session& session, std::string_view text);
void MsgDataEntryProblem(Session& session, std::string_view text);
void MsgStudentNotFound(Session& session, long number);
void MsgNoStudents(Session& session);

}  // namespace pv

/*
 * Runs the "Find/Display Another Family" input box through the shared name-list walk. This file
 * supplies the two family-specific handlers: one turns a typed family number into a list position,
 * and the other shows the box for a name that matches nothing.
 */
#include "families/FindFamily.h"

#include <optional>
#include <string>

#include "records/FamilyLookup.h"
#include "records/MessageBoxes.h"
#include "records/NameListFind.h"

namespace pv {
namespace {

void ShowByNumber(Session& session, long number, const std::function<void(int)>& show) {
  const std::int64_t recordNumber = FamilyRecordNum(session, number, true);
  // A record whose name begins with a blank is in no list: not found either.
  const std::optional<int> position =
      recordNumber == 0 ? std::nullopt : ListPositionOfRecord(session.familyTables.nameList, recordNumber);
  // Only a list position leads to `show`. A number with no record and a record with no list entry
  // both get the same box.
  if (position)
    show(*position);
  else
    MsgDataEntryProblem(session, "Can't find that Family Number.");
}

void MsgFamilyNameNotFound(Session& session, const std::string& typed) {
  // The box echoes the typed text exactly as it was entered.
  session.dialogs.beep();
  session.dialogs.show({"Data Entry Problem",
                        {"Can't find a Name " + typed + ".", "Enter any part of an actual name in your records,",
                         "and Pavolistra will find that name.", "", "(The search is NOT Case Sensitive.)"},
                        Buttons::Ok,
                        Icon::Error});
}

}  // namespace

void FindSelectAFamily(Session& session, const std::function<void(int listIndex)>& show) {
  // With an empty name list, no input box appears at all.
  if (session.familyTables.nameList.empty()) return;
  const std::optional<std::string> typed = session.dialogs.input(
      {"Enter the Family Number or any part of the Name of the Family whose record you wish to display.\r\n\r\n"
       "Enter one letter to jump to that section of the list.",
       "Find/Display Another Family", ""});
  // The answer is handed over as it came back from the box, including an empty optional.
  WalkFindAnswer(session, typed,
                 {session.familyTables.nameList, "Family", show,
                  [&](long number) { ShowByNumber(session, number, show); },
                  [&](const std::string& text) { MsgFamilyNameNotFound(session, text); }, false});
}

}  // namespace pv

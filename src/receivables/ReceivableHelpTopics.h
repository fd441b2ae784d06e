/*
 * Declares the help-file topics of accounts receivable and statements as inline HelpTopic
 * constants, each holding two numbers and a title. Each topic's first number is one past the
 * previous topic's second, from 2141 through 2258.
 */
#pragma once
// The help file's topics for accounts receivable and statements.
#include "records/HelpViewer.h"

namespace pv {

// inline const gives each topic a single object shared by every translation unit that includes
// this header.
inline const HelpTopic kStatementsHelp{2141, 2160, "Printing Statements"};
inline const HelpTopic kAllStatementsHelp{2161, 2170, "Statements for All Accounts"};
inline const HelpTopic kClassStatementsHelp{2171, 2177, "Statements for A Class"};
inline const HelpTopic kOneFamilyHelp{2178, 2185, "A Statement for One Family"};
inline const HelpTopic kOneStudentHelp{2186, 2193, "A Statement for One Student"};
inline const HelpTopic kYouSelectHelp{2194, 2202, "Statements You Select"};
inline const HelpTopic kFromToHelp{2203, 2208, "Statements From ... to ..."};
inline const HelpTopic kByCodeHelp{2209, 2214, "Statements for Students By Code"};
inline const HelpTopic kReceivableListsHelp{2215, 2234, "The Master and Class AR Lists"};
inline const HelpTopic kStatementConfigHelp{2235, 2258, "Statement Configuration"};

}  // namespace pv

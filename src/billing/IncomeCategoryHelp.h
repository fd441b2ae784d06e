#pragma once
// The help topics of the Income Categories / Posting window.
#include "records/HelpViewer.h"

namespace pv {

inline const HelpTopic kCategoriesHelp{482, 501, "Creating and Naming Income Categories"};
// Also shown when the cursor leaves a category name beginning "LATE FEE".
inline const HelpTopic kLateFeeHelp{1398, 1429, "Creating A LATE FEE Category"};

}  // namespace pv

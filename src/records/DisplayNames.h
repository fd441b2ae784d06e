#pragma once
// Names are stored last name first ("Smith, Mary Ann") and shown first name
// first ("Mary Ann Smith") on captions, labels and memo titles.
#include <string>
#include <string_view>

namespace pv {

// The first names (after the first comma and the blank after it), one blank,
// then the last name. A name without a comma is returned as it is.
std::string NameInDisplayOrder(std::string_view name);

}  // namespace pv

# Turns the help text into a C++ source holding its bytes, lines ended by CR LF
# as the program's text files are, so the program carries the text itself.
#   cmake -DINPUT=data/PV80Help.txt -DOUTPUT=ShippedHelpText.cpp -P EmbedHelpText.cmake
file(READ "${INPUT}" hex HEX)
get_filename_component(name "${INPUT}" NAME)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Every line end becomes CR LF, whichever way the checkout ended it.
string(REPLACE "0x0d,0x0a," "0x0a," bytes "${bytes}")
string(REPLACE "0x0a," "0x0d,0x0a,\n" bytes "${bytes}")
file(WRITE "${OUTPUT}"
"// Generated from ${name} at build time; edit that file instead.
#include \"tools/HelpText.h\"

namespace pv {
namespace {
const unsigned char kHelpBytes[] = {
${bytes}0};
}  // namespace

std::string_view ShippedHelpText() {
  return {reinterpret_cast<const char*>(kHelpBytes), sizeof kHelpBytes - 1};
}

}  // namespace pv
")

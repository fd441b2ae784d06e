// MSG.txt: the statement message read from any text, written back, and read
// again the same; the printed lines never pass 65 characters.
#include "FuzzSupport.h"
#include "receivables/StatementFiles.h"
#include "receivables/StatementPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string message = pv::ParseStatementMessage(pv::fuzz::Bytes(data, size));
  pv::fuzz::Expect(message.size() <= pv::kStatementMessageWidth, "a message past 130 characters");
  pv::fuzz::Expect(message.find('"') == std::string::npos, "a double quote kept in the message");
  const std::string written = pv::FormatStatementMessage(message);
  pv::fuzz::Expect(pv::ParseStatementMessage(written) == message, "a saved message reads back otherwise");
  if (const auto lines = pv::SplitStatementMessage(message))
    pv::fuzz::Expect((*lines)[0].size() <= 65 && (*lines)[0].size() + (*lines)[1].size() == message.size() + 1 - ((*lines)[1].empty() ? 1 : 0),
                     "the message lines do not hold the message");
  return 0;
}

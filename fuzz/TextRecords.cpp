// The text-record conventions every quoted text file is read with: fields,
// numbers and lines in any order over any bytes, and a quoted write read back.
#include "FuzzSupport.h"
#include "records/FileErrors.h"
#include "records/TextRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pv;
  if (size == 0) return 0;
  // The first byte chooses the reads, two bits each; the rest is the file.
  const std::uint8_t reads = data[0];
  const std::string content(fuzz::Bytes(data + 1, size - 1));
  TextRecordReader reader(content);
  try {
    for (int step = 0; step < 64 && !reader.atEnd(); ++step) {
      switch ((reads >> (2 * (step % 4))) & 3) {
        case 0: reader.field(); break;
        case 1: reader.numberField(); break;
        case 2: reader.line(); break;
        default: WholeValue(reader.field()); break;
      }
    }
  } catch (const OtherFileError&) {
    // the end of the file: what a reader of a short file meets
  }
  WholeValue(content);

  // A text without quotes and line ends comes back from a quoted write as it
  // went in, leading blanks and all.
  if (content.find_first_of("\"\r\n") == std::string::npos) {
    TextRecordWriter writer;
    writer.write({content, std::int64_t{7}});
    TextRecordReader back(writer.text());
    fuzz::Expect(back.field() == content, "a quoted text changed on its way back");
    fuzz::Expect(back.numberField() == 7, "the number after a quoted text changed");
    fuzz::Expect(back.atEnd(), "a quoted write left bytes unread");
  }
  return 0;
}

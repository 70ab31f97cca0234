// The level document reader under a fuzzer. Besides never crashing or hanging: a document that
// reads writes back to one that reads again to the same records, and that text is the
// writer's fixed point; text that is no document has no records, and a value that does not
// read is named.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/LevelDocument.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/same_records.h"

namespace {

using jc::fuzz::SameRecords;

void CheckRoundTrip(const jc::LevelDocumentRead& read) {
    const std::string written = jc::WriteLevelDocument(read.Maps, "DATA");
    const jc::LevelDocumentRead again = jc::ReadLevelDocument(written);
    JC_FUZZ_CHECK(again.readable, "what the writer writes is a level document");
    JC_FUZZ_CHECK(again.malformedValues == 0, "what the writer writes holds no malformed value");
    JC_FUZZ_CHECK(again.Maps.size() == read.Maps.size() &&
                      SameRecords(again.Maps, read.Maps, read.Maps.size()),
                  "a table written and read again holds the same records");
    JC_FUZZ_CHECK(jc::WriteLevelDocument(again.Maps, "DATA") == written,
                  "writing the table read back gives the same text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const jc::LevelDocumentRead read =
        jc::ReadLevelDocument(std::string(reinterpret_cast<const char*>(data), size));
    JC_FUZZ_CHECK(read.readable || read.Maps.empty(), "text that is no document has no records");
    JC_FUZZ_CHECK((read.malformedValues == 0) == read.firstMalformed.empty(),
                  "a malformed value is named");
    if (read.readable) CheckRoundTrip(read);
    return 0;
}

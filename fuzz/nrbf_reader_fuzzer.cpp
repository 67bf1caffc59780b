// libFuzzer target for the scene state file reader: any input must be read or refused cleanly,
// and whatever reads as a record must write and read back to the very same record and bytes.
// The direct reader (for files laid out as the formatter writes them) must never read a record
// that the general reader reads otherwise or refuses.
// Built and run by scripts/fuzz-nrbf.sh.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "nrbf/MyLevelDataDirectReader.h"
#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/Reader.h"

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "round trip fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> stream(data, size);
    const auto direct = nrbf::readMyLevelDataDirectly(stream);
    auto graph = nrbf::readGraph(stream);
    if (direct) {
        if (!graph.ok()) fault("the direct reader read a stream the general reader refuses");
        auto general = nrbf::decodeMyLevelData(*graph);
        if (!general.ok()) fault("the direct reader read a record the general reader refuses");
        if (!nrbf::sameBits(*direct, *general)) fault("the two readers read different records");
    }
    if (!graph.ok()) {
        if (!graph.error().offset || *graph.error().offset > size) {
            fault("a stream error without an offset inside the stream");
        }
        return 0;
    }
    auto record = nrbf::decodeMyLevelData(*graph);
    if (!record.ok()) {
        return 0;
    }
    auto written = nrbf::writeMyLevelData(*record);
    if (!written.ok()) {
        fault("a record that was read cannot be written");
    }
    auto again = nrbf::readMyLevelData(*written);
    if (!again.ok()) {
        fault("our own stream does not read back");
    }
    if (!nrbf::sameBits(*again, *record)) {
        fault("the record changed through writing and reading");
    }
    auto rewritten = nrbf::writeMyLevelData(*again);
    if (!rewritten.ok() || *rewritten != *written) {
        fault("writing the same record twice gave different bytes");
    }
    return 0;
}

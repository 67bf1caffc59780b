// Speed and memory of writing and reading scene state records in memory (no disk), for a scene
// of 1 000 saved objects with 1 500 structure entries and one of 10 000 with 15 000. The C# peer
// (tests/nrbf/peer, "bench" mode) times the classic formatter on the same records.
//
//   nrbf_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
//
// Heap use of one call (allocations, peak bytes) is in the JSON output: --benchmark_format=json.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>

#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/Reader.h"
#include "nrbf/RecordWriter.h"
#include "tests/nrbf/LargeRecord.h"

namespace {

// Heap use of the measured code, counted by the global allocation functions below.
std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> bytesInUse{0};
std::atomic<std::int64_t> peakBytes{0};
std::atomic<std::int64_t> bytesAllocated{0};

void* allocate(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    const auto usable = static_cast<std::int64_t>(malloc_usable_size(memory));
    ++allocations;
    bytesAllocated += usable;
    const std::int64_t now = bytesInUse += usable;
    std::int64_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return memory;
}

void release(void* memory) {
    if (memory != nullptr) {
        bytesInUse -= static_cast<std::int64_t>(malloc_usable_size(memory));
        std::free(memory);
    }
}

class HeapCounter : public benchmark::MemoryManager {
public:
    void Start() override {
        allocations = 0;
        bytesAllocated = 0;
        startBytes_ = bytesInUse.load();
        peakBytes = startBytes_;
    }
    void Stop(Result* result) override {
        result->num_allocs = allocations.load();
        result->max_bytes_used = peakBytes.load() - startBytes_;
        result->total_allocated_bytes = bytesAllocated.load();
        result->net_heap_growth = bytesInUse.load() - startBytes_;
    }

private:
    std::int64_t startBytes_ = 0;
};

// Inputs are made once and kept, so that the heap figures show the measured work alone.
const nrbf::MyLevelData& benchRecord(const benchmark::State& state) {
    static std::map<std::pair<std::int64_t, std::int64_t>, nrbf::MyLevelData> records;
    const auto key = std::make_pair(state.range(0), state.range(1));
    auto it = records.find(key);
    if (it == records.end()) {
        it = records
                 .emplace(key, nrbf_test::largeRecord(static_cast<std::int32_t>(key.first),
                                                      static_cast<std::int32_t>(key.second)))
                 .first;
    }
    return it->second;
}

const std::vector<std::uint8_t>& benchStream(const benchmark::State& state) {
    static std::map<std::pair<std::int64_t, std::int64_t>, std::vector<std::uint8_t>> streams;
    const auto key = std::make_pair(state.range(0), state.range(1));
    auto it = streams.find(key);
    if (it == streams.end()) {
        it = streams.emplace(key, *nrbf::writeMyLevelData(benchRecord(state))).first;
    }
    return it->second;
}

void WriteMyLevelData(benchmark::State& state) {
    const auto& record = benchRecord(state);
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = nrbf::writeMyLevelData(record);
        benchmark::DoNotOptimize(bytes->data());
        size = bytes->size();
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void ReadMyLevelData(benchmark::State& state) {
    const auto& bytes = benchStream(state);
    for (auto _ : state) {
        auto record = nrbf::readMyLevelData(bytes);
        benchmark::DoNotOptimize(record->arrayOfStructure.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The general graph alone, without building the record from it.
void ReadGraph(benchmark::State& state) {
    const auto& bytes = benchStream(state);
    for (auto _ : state) {
        auto graph = nrbf::readGraph(bytes);
        benchmark::DoNotOptimize(graph->objects.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}


// Streams made to cost the reader as much memory as possible for their size: an object array of
// single nulls (one byte each), an array of references to one string (five bytes each), and a
// record whose arrayOfSortingLayerName repeats one string by reference. The heap peak divided by
// file_bytes is the reader's memory factor.
enum class Hostile { Nulls, References, RepeatedLayerNames };

const std::vector<std::uint8_t>& hostileStream(Hostile kind, std::int32_t count) {
    static std::map<std::pair<Hostile, std::int32_t>, std::vector<std::uint8_t>> streams;
    auto it = streams.find({kind, count});
    if (it != streams.end()) {
        return it->second;
    }
    nrbf::RecordWriter out;
    out.header(1);
    if (kind == Hostile::RepeatedLayerNames) {
        nrbf::MyLevelData record;
        record.arrayOfSortingLayerName.assign(static_cast<std::size_t>(count), std::string("Character_Layer"));
        auto bytes = *nrbf::writeMyLevelData(record);
        return streams.emplace(std::make_pair(kind, count), std::move(bytes)).first->second;
    }
    out.arraySingleObjectHeader(1, count + 1);
    out.objectString(2, "a string shared by every element");
    for (std::int32_t i = 0; i < count; ++i) {
        if (kind == Hostile::Nulls) {
            out.nulls(1);
        } else {
            out.memberReference(2);
        }
    }
    out.messageEnd();
    return streams.emplace(std::make_pair(kind, count), out.take()).first->second;
}

void ReadHostileGraph(benchmark::State& state) {
    const auto kind = static_cast<Hostile>(state.range(0));
    const auto& bytes = hostileStream(kind, 100000);
    for (auto _ : state) {
        auto graph = nrbf::readGraph(bytes);
        benchmark::DoNotOptimize(graph.ok());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void ReadHostileRecord(benchmark::State& state) {
    const auto& bytes = hostileStream(Hostile::RepeatedLayerNames, 100000);
    for (auto _ : state) {
        auto record = nrbf::readMyLevelData(bytes);
        benchmark::DoNotOptimize(record.ok());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    // The first is about the kitchen's record (29 things, 133 parent links).
    benchmark->Args({30, 140})->Args({1000, 1500})->Args({10000, 15000})->ArgNames({"objects", "structure"});
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(WriteMyLevelData)->Apply(sizes);
BENCHMARK(ReadMyLevelData)->Apply(sizes);
BENCHMARK(ReadGraph)->Apply(sizes);
BENCHMARK(ReadHostileGraph)->Arg(static_cast<int>(Hostile::Nulls))->Arg(static_cast<int>(Hostile::References))->ArgName("kind")->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadHostileRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }

int main(int argc, char** argv) {
    HeapCounter heap;
    benchmark::RegisterMemoryManager(&heap);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

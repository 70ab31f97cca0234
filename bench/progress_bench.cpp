// The level table's costs: reading and writing the 297-record level document, and recording a
// won level end to end on the SQLite save (one load, two saves, one commit to the file).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/statics.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "progress/WonLevel.h"
#include "tests/scratch_folder.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

std::string DefaultTable() {
    std::ifstream in(std::string(JC_SOURCE_ASSETS) + "/WorldData", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A table as a player's save holds it some way in: scores and stars on the first 150 levels.
std::vector<PlayerRef> PlayedTable() {
    std::vector<PlayerRef> table = ReadLevelDocument(DefaultTable()).Maps;
    for (std::size_t i = 0; i < 150; ++i) {
        table[i]->UnLocked = true;
        table[i]->Stars = static_cast<int>(i % 3) + 1;
        table[i]->HightScore = 60000 + static_cast<std::int64_t>(i) * 137;
    }
    return table;
}

// As the world screen reads it: a copy of the text from the store, and the table read from it
// replacing the one read before (which goes once the new one is whole).
void BM_ReadLevelDocument(benchmark::State& state) {
    const std::string text = WriteLevelDocument(PlayedTable(), "DATA");
    std::vector<PlayerRef> table;
    for (auto _ : state) {
        table = ReadLevelDocument(text).Maps;
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["records"] = static_cast<double>(ReadLevelDocument(text).Maps.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLevelDocument)->Unit(benchmark::kMicrosecond);

// pugixml's parse of the same text and nothing else: the yardstick for the figure above, on a
// host whose speed varies from run to run.
void BM_ParseTreeOnly(benchmark::State& state) {
    const std::string text = WriteLevelDocument(PlayedTable(), "DATA");
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(text.data(), text.size(),
                        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol,
                        pugi::encoding_utf8);
        benchmark::DoNotOptimize(doc.first_child());
    }
}
BENCHMARK(BM_ParseTreeOnly)->Unit(benchmark::kMicrosecond);

void BM_WriteLevelDocument(benchmark::State& state) {
    const std::vector<PlayerRef> table = PlayedTable();
    for (auto _ : state) {
        std::string text = WriteLevelDocument(table, "DATA");
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["records"] = static_cast<double>(table.size());
}
BENCHMARK(BM_WriteLevelDocument)->Unit(benchmark::kMicrosecond);

// The database header's change counter, one more for every committed write transaction.
std::uint32_t FileCommits(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(24);
    unsigned char b[4] = {};
    in.read(reinterpret_cast<char*>(b), 4);
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
           b[3];
}

void BM_RecordWonLevelOnSqlite(benchmark::State& state) {
    Log::SetEcho(false);
    const fs::path dir = test::NewScratchFolder("jewels-bench-");
    const fs::path file = dir / "save.db";
    {
        HeadlessBackend backend;
        SqliteStore store(file);
        OfflineAdsSdk ads;
        Engine engine(backend, store, ads, {1, JC_SOURCE_ASSETS});
        store.SetString("DATA", WriteLevelDocument(PlayedTable(), "DATA"));
        store.SetString("FIRSTTIME", "False");
        engine.RegisterScene(GlobalConsts::SCENE_WORD_SELECT,
                             [] { CreateObject("DataLoader")->AddComponent<DataLoader>(); });
        engine.LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);

        const std::uint32_t before = FileCommits(file);
        int level = 1;
        for (auto _ : state) {
            PlayerRef played = DataLoader::DataPlayer[static_cast<std::size_t>(level - 1)];
            RecordWonLevel(played, 70000 + level, 2);
            level = level % 296 + 1;
        }
        state.counters["commits_per_win"] = static_cast<double>(FileCommits(file) - before) /
                                            static_cast<double>(state.iterations());
    }
    Statics::ResetAll();
    fs::remove_all(dir);
}
BENCHMARK(BM_RecordWonLevelOnSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jc

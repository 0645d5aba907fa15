// Loading the start-up files: an Ogg file counts as loaded only when its stream
// is complete (its last page ends the file and carries the end-of-stream flag),
// because one cut short still opens and plays as a shorter sound. The cases are
// the run folder's own music and game-over sound, cut or mended page by page.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "support/captured_output.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Where the Ogg page that starts at `at` ends: its 27-byte header, its segment
// table and the segments that table lists.
std::size_t pageEnd(const Bytes& b, std::size_t at) {
    const auto segments = static_cast<unsigned char>(b[at + 26]);
    std::size_t end = at + 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) end += static_cast<unsigned char>(b[at + 27 + i]);
    return end;
}

// The start of every page, walking the stream from its first page.
std::vector<std::size_t> pageStarts(const Bytes& b) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at + 27 <= b.size() && b.compare(at, 4, "OggS") == 0; at = pageEnd(b, at))
        starts.push_back(at);
    return starts;
}

// A page's checksum field set again (CRC-32, polynomial 0x04c11db7, over the
// page with the field zeroed), so that the decoder accepts the changed page.
void sealPage(Bytes& b, std::size_t at) {
    const std::size_t end = pageEnd(b, at);
    for (std::size_t i = 22; i < 26; ++i) b[at + i] = 0;
    std::uint32_t crc = 0;
    for (std::size_t i = at; i < end; ++i) {
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) b[at + 22 + static_cast<std::size_t>(i)] = static_cast<char>((crc >> (8 * i)) & 0xff);
}

constexpr char endOfStream = 0x04;

class AssetFiles : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("bralt_asset_files_" + std::to_string(getpid()));
    fs::path runFolder = fs::current_path();
    std::unique_ptr<AssetCatalogue> assets = std::make_unique<AssetCatalogue>();

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::current_path(runFolder);
        fs::remove_all(dir);
    }

    // The music row of the start-up table, read from `bytes`: whether it loaded
    // and what it printed.
    std::pair<bool, std::string> loadMusic(const Bytes& bytes) {
        const fs::path path = dir / "music.ogg";
        writeFile(path, bytes);
        const std::string file = path.string();
        const StartupFile row{file.c_str(), AssetKind::Music, "Brak pliku music.ogg!", {}};
        bool loaded = false;
        const std::string out = writtenTo(1, [&] { loaded = loadStartupFile(*assets, row); });
        return {loaded, out};
    }
};

TEST_F(AssetFiles, MusicLoadsOnlyWhenItsStreamIsComplete) {
    const Bytes music = readFile("dzwieki/music.ogg");
    const std::vector<std::size_t> pages = pageStarts(music);
    ASSERT_GE(pages.size(), 3u);
    ASSERT_EQ(pageEnd(music, pages.back()), music.size());
    ASSERT_TRUE(music[pages.back() + 5] & endOfStream);
    const std::size_t last = pages.back();
    // Without its last page: the page before now ends the file but not the stream.
    const Bytes withoutLastPage = music.substr(0, last);
    // Cut after the last page of several segments, that page flagged as the stream's end.
    std::size_t several = pages.size() - 1;
    while (several > 0 && static_cast<unsigned char>(music[pages[several] + 26]) < 2) --several;
    ASSERT_GT(several, 2u);
    Bytes endedEarlier = music.substr(0, pageEnd(music, pages[several]));
    endedEarlier[pages[several] + 5] = static_cast<char>(endedEarlier[pages[several] + 5] | endOfStream);
    sealPage(endedEarlier, pages[several]);
    // The last page's data dropped: a page of one empty segment ends the stream.
    Bytes emptyLastPage = music.substr(0, last + 28);
    emptyLastPage[last + 26] = 1;
    emptyLastPage[last + 27] = 0;
    sealPage(emptyLastPage, last);

    struct Case {
        const char* name;
        Bytes bytes;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"the whole file", music, true},
        {"cut inside its last page", music.substr(0, music.size() - 20), false},
        {"cut inside the last page's header", music.substr(0, last + 20), false},
        {"without its last page", withoutLastPage, false},
        {"a page of several segments ends it", endedEarlier, true},
        {"an empty last page ends it", emptyLastPage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [loaded, out] = loadMusic(c.bytes);
        EXPECT_EQ(loaded, c.complete);
        EXPECT_EQ(out, c.complete ? "" : "Brak pliku music.ogg!\n");
    }
}

TEST_F(AssetFiles, MissingFilesPrintTheirLine) {
    const auto [loaded, out] = loadMusic("");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(out, "Brak pliku music.ogg!\n");

    const std::string picture = (dir / "none.png").string();
    const StartupFile row{picture.c_str(), AssetKind::Texture, "Brak pliku portal.png!", TextureId::Portal};
    bool pictureLoaded = true;
    EXPECT_EQ(writtenTo(1, [&] { pictureLoaded = loadStartupFile(*assets, row); }), "Brak pliku portal.png!\n");
    EXPECT_FALSE(pictureLoaded);
}

// The game-over sound is a sound buffer read whole, from the working directory.
TEST_F(AssetFiles, TheGameOverSoundLoadsOnlyWhenItsStreamIsComplete) {
    const Bytes sound = readFile("dzwieki/game_over.ogg");
    struct Case {
        const char* name;
        Bytes bytes;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"the whole file", sound, true},
        {"cut inside its last page", sound.substr(0, sound.size() - 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "dzwieki/game_over.ogg", c.bytes);
        fs::current_path(dir);
        bool loaded = !c.complete;
        const std::string out = writtenTo(1, [&] { loaded = loadSoundBuffer(*assets, SoundId::GameOver); });
        fs::current_path(runFolder);
        EXPECT_EQ(loaded, c.complete);
        EXPECT_EQ(out, c.complete ? "" : "Brak pliku game_over.ogg!\n");
        if (c.complete) {
            EXPECT_GT(assets->buffers[index(SoundId::GameOver)].getSampleCount(), 0u);
        }
    }
}

}  // namespace

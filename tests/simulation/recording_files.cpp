/*
 * Converts recordings between the full text format and a compact one, leaving the full format
 * itself to saveReplay and loadReplay. Saving writes a full scratch file and shortens it line by
 * line; loading expands the compact lines into a scratch file and has that read. Both directions
 * carry the previous pass's words, time and step along, so the lines must be handled in order.
 */
#include "recording_files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A scratch file beside the given one, removed when it goes out of scope.
struct Scratch {
    std::filesystem::path path;
    explicit Scratch(const std::string& beside)
        : path(std::filesystem::temp_directory_path() /
               (std::filesystem::path(beside).filename().string() + "." + std::to_string(::getpid()) + ".txt")) {}
    ~Scratch() { std::filesystem::remove(path); }
};

}  // namespace

bool saveCompactRecording(const Replay& replay, const std::string& path) {
    const Scratch full(path);
    if (!saveReplay(replay, full.path.string())) return false;
    std::ifstream in(full.path);
    std::ofstream out(path);
    std::string line;
    std::getline(in, line);
    out << line << '\n';
    std::int64_t lastMicros = replay.startMicros, lastStep = -1;
    std::vector<std::string> last;
    while (std::getline(in, line)) {
        std::vector<std::string> w = wordsOf(line);
        // The eight words are time, calendar second, mouse x and y, button, checksum, held keys
        // and events; any other count fails the save.
        if (w.size() != 8) return false;
        const std::int64_t micros = std::stoll(w[0]);
        const std::int64_t step = micros - lastMicros;
        // The checksum, w[5], is not compared, as the short line carries it. From a start of
        // 1000000, passes at 1007143 and 1014286 both step 7143, so the second can shrink to its
        // checksum.
        const bool same = !last.empty() && step == lastStep && w[1] == last[1] && w[2] == last[2] &&
                          w[3] == last[3] && w[4] == last[4] && w[6] == last[6] && w[7] == "e";
        if (same) {
            out << w[5] << '\n';
        } else {
            out << "* " << step;
            for (std::size_t i = 1; i < w.size(); ++i) out << ' ' << w[i];
            out << '\n';
        }
        lastMicros = micros;
        lastStep = step;
        last = std::move(w);
    }
    return static_cast<bool>(out);
}

std::optional<Replay> loadCompactRecording(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    const std::vector<std::string> head = wordsOf(line);
    if (head.size() < 2) return std::nullopt;
    const Scratch full(path);
    {
        // The stream lives in an inner scope so that it is flushed and closed before loadReplay
        // opens the file.
        std::ofstream out(full.path);
        out << line << '\n';
        std::int64_t micros = std::stoll(head.back()), step = 0;  // the start time
        std::vector<std::string> last;
        while (std::getline(in, line)) {
            std::vector<std::string> w = wordsOf(line);
            if (w.size() == 1 && !last.empty()) {
                micros += step;
                last[0] = std::to_string(micros);
                last[5] = w[0];
                // The pass before may have had events, which must not be repeated here.
                last[7] = "e";
            } else if (w.size() == 9 && w[0] == "*") {
                step = std::stoll(w[1]);
                micros += step;
                last.assign(w.begin() + 1, w.end());
                last[0] = std::to_string(micros);
            } else {
                return std::nullopt;
            }
            for (std::size_t i = 0; i < last.size(); ++i) out << (i ? " " : "") << last[i];
            out << '\n';
        }
    }
    return loadReplay(full.path.string());
}

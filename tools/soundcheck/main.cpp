// bralt_soundcheck RUNDIR: prints the figures of every generated sound and of the
// music: duration, peak, RMS, attack, energy above 8 kHz at pitch 1.2, energy at
// 250 Hz to 4 kHz, loudness at the start volume; for the music also the loudness
// of each sixth, octave bands, the stereo correlation and the loop seam.
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "assets/asset_tables.h"
#include "soundcheck.h"

namespace {

// The volume, in percent, at which the music's loudness is also quoted. As a linear gain of 0.3 it
// lowers the level by about 10.5 dB, so -14 LUFS would read -24.5.
constexpr float musicVolume = 30;

// Decodes the music once and takes every figure from that copy, with the spectrum averaged over
// the whole length.
void printMusic(const std::filesystem::path& file) {
    const Decoded d = decodeSound(file);
    const Spectrum s = averagedSpectrum(d, 8192, 0, durationSeconds(d));
    std::printf("\n%s: %.1f s, peak %.1f dBFS, RMS %.1f dBFS, integrated %.1f LUFS (%.1f at volume %.0f)\n",
                file.filename().c_str(), durationSeconds(d), peakDb(d), rmsDb(d), stretchLoudness(d, 0, durationSeconds(d)),
                stretchLoudness(d, 0, durationSeconds(d)) + 20 * std::log10(musicVolume / 100), musicVolume);
    std::printf("sixths (LUFS):");
    // Neighbouring stretches share their boundary: a 60 s piece is measured over 0-10 s, 10-20 s
    // and so on.
    for (int k = 0; k < 6; ++k)
        std::printf(" %.1f", stretchLoudness(d, durationSeconds(d) * static_cast<float>(k) / 6, durationSeconds(d) * static_cast<float>(k + 1) / 6));
    std::printf("\nenergy by band:");
    // Nine edges make eight bands, each edge from 160 to 10240 Hz double the one before. The last
    // band stops at 22050 Hz, half of the 44.1 kHz sample rate.
    constexpr std::array<float, 9> edges{0, 160, 320, 640, 1280, 2560, 5120, 10240, 22050};
    for (std::size_t k = 0; k + 1 < edges.size(); ++k)
        std::printf(" %.0f-%.0f Hz %.1f%%", edges[k], edges[k + 1], 100 * bandShare(s, edges[k], edges[k + 1]));
    // The share is a ratio of energies, hence 10 times the logarithm: 0.001 prints as -30 dB, and
    // a share of zero as -inf.
    std::printf("\n250 Hz-4 kHz %.1f%%, above 16 kHz %.1f dB of the total\n", 100 * bandShare(s, 250, 4000),
                10 * std::log10(bandShare(s, 16000, 22050)));
    // The same six parts as above, so the joins inside the piece give a yardstick for the error
    // and level at the loop seam.
    const Seam seam = loopSeam(d, 6);
    std::printf("left/right correlation %.2f\nloop seam: prediction error %.4f (%.4f at the largest join of the sixths), "
                "level of the 50 ms before it %.1f dBFS (%.1f before the quietest join)\n",
                stereoCorrelation(d), seam.seamError, seam.joinError, seam.seamLevelDb, seam.quietestJoinLevelDb);
}

}  // namespace

// Rows are printed as each sound is measured, so a failure part way leaves the earlier rows on
// standard output and ends with status 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bralt_soundcheck RUNDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        std::printf("| file | duration | peak | RMS | attack | above 8 kHz at pitch 1.2 | 250 Hz-4 kHz | loudness at start volume |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
        for (const SoundFile& f : soundFiles) {
            const Decoded d = decodeSound(dir / f.path);
            const Spectrum s = spectrumOf(d);
            // The upper limit of 1e9 Hz stands for no limit. Played at pitch 1.2 a sound's
            // frequencies rise by that factor, so what is heard at 8 kHz lies near 6667 Hz in the
            // file.
            std::printf("| %s | %.2f s | %.1f dBFS | %.1f dBFS | %.0f ms | %.1f%% | %.0f%% | %.1f LUFS at %.0f |\n",
                        std::filesystem::path(f.path).filename().c_str(), durationSeconds(d), peakDb(d), rmsDb(d),
                        1000 * attackSeconds(d), 100 * bandShare(s, 8000, 1e9f, 1.2f), 100 * bandShare(s, 250, 4000),
                        loudnessAtVolume(d, f.startVolume), f.startVolume);
        }
        // The sound is picked by position while its name is fixed in the text, so exp.wav has to
        // stay second in soundFiles. At pitch 0.8 the first 16 ms of the file last 16 / 0.8 = 20
        // ms.
        std::printf("\nexp.wav peak after 16 ms (20 ms at the lowest pitch 0.8): %.1f dBFS\n",
                    peakDb(decodeSound(dir / soundFiles[1].path), 0.016f));
        // The music is taken to be the last entry of startupFiles; an entry added after it would
        // be measured in its place.
        printMusic(dir / startupFiles.back().path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bralt_soundcheck: %s\n", e.what());
        return 1;
    }
    return 0;
}

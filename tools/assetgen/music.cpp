// The background music: an upbeat chiptune in A minor at 150 beats a minute, 48 bars
// (76.8 s) in six sections, rendered round a loop so that its end runs into its start.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

#include "assets/asset_tables.h"
#include "loudness.h"
#include "output.h"
#include "sounds.h"
#include "synth.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float stepSeconds = 0.1f;  // a sixteenth note at 150 beats a minute
constexpr int stepsPerBar = 16;
constexpr float barSeconds = stepSeconds * stepsPerBar;
constexpr int barsPerSection = 8;
constexpr float musicLoudness = -17.5f;  // integrated LUFS of the file; about -28 at the start volume 30
constexpr float maxPeak = 0.89f;         // -1 dBFS

// One section: a bar of melody per string ("E5:2" is E5 for two sixteenths, "-:4" a rest),
// a chord per bar, and which parts play.
struct Section {
    std::array<const char*, barsPerSection> melody;
    std::array<const char*, barsPerSection> chords;
    bool fullDrums;  // else a sparse beat for the breakdown
    bool arpeggios;  // sixteenth-note chord arpeggios
    bool stabs;      // off-beat chord stabs
    bool doubled;    // the melody doubled an octave below
    float level;     // every part of the section, so the breakdown is heard as one
};

constexpr std::array<const char*, 4> themeOpening{
    "E5:2 A5:2 C6:2 B5:2 A5:4 E5:4", "F5:2 A5:2 C6:4 A5:2 F5:2 A5:4",
    "G5:2 E5:2 G5:2 C6:2 E6:4 D6:2 C6:2", "B5:4 G5:2 D5:2 G5:4 -:4"};
constexpr std::array<const char*, 4> themeAnswer{
    "E5:2 A5:2 C6:2 E6:2 D6:2 C6:2 B5:2 A5:2", "C6:4 A5:2 F5:2 A5:2 C6:2 F6:4",
    "D6:3 C6:3 B5:2 G5:4 B5:4", "G#5:4 B5:4 E6:6 -:2"};
constexpr std::array<const char*, 4> themeClimb{
    "A5:2 B5:2 C6:2 D6:2 E6:4 A6:4", "G6:2 F6:2 E6:2 D6:2 C6:4 A5:4",
    "B5:2 C6:2 D6:2 B5:2 G5:4 D6:4", "E6:4 D6:2 B5:2 G#5:4 E5:4"};
constexpr std::array<const char*, 4> bridgeOpening{
    "A5:6 G5:2 F5:4 C6:4", "B5:6 A5:2 G5:4 D6:4", "E6:4 D6:2 B5:2 G5:4 B5:4", "C6:6 B5:2 A5:8"};

constexpr std::array<const char*, 8> themeChords{"Am", "F", "C", "G", "Am", "F", "G", "E"};

template <std::size_t N, std::size_t M>
constexpr std::array<const char*, N + M> join(const std::array<const char*, N>& a, const std::array<const char*, M>& b) {
    std::array<const char*, N + M> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < M; ++i) out[N + i] = b[i];
    return out;
}

const std::array<Section, 6> song{{
    // A: the theme.
    {join(themeOpening, themeAnswer), themeChords, true, false, true, false, 1},
    // A': the theme climbing higher, with arpeggios.
    {join(themeOpening, themeClimb), themeChords, true, true, false, true, 1},
    // B: a broader tune over a new progression.
    {join(bridgeOpening, std::array<const char*, 4>{"F6:4 E6:2 D6:2 A5:4 D6:4", "D6:4 C6:2 B5:2 G5:4 B5:4",
                                                      "C6:2 D6:2 E6:4 G6:4 E6:4", "G#6:4 F6:2 E6:2 D6:4 B5:4"}),
     {"F", "G", "Em", "Am", "Dm", "G", "C", "E"}, true, true, true, false, 1},
    // C: the breakdown, sparse, building up again.
    {{"D5:4 F5:4 A5:8", "E5:4 A5:4 C6:8", "D6:4 C6:2 A5:2 F5:8", "E5:16", "F5:2 A5:2 C6:2 F6:2 C6:2 A5:2 F5:4",
      "G5:2 B5:2 D6:2 G6:2 D6:2 B5:2 G5:4", "G#5:2 B5:2 E6:2 G#6:2 B6:4 G#6:4", "B6:2 G#6:2 E6:2 B5:2 G#5:2 E5:2 -:4"},
     {"Dm", "Am", "Dm", "Am", "F", "G", "E", "E"}, false, true, false, false, 0.45f},
    // A'': the theme in full, doubled.
    {join(themeOpening, themeClimb), themeChords, true, true, true, true, 1},
    // Turnaround: back towards the top of the theme.
    {join(bridgeOpening, std::array<const char*, 4>{"A5:4 C6:4 F6:4 E6:4", "D6:4 B5:4 G5:4 B5:4",
                                                      "G#5:4 B5:4 E6:4 D6:4", "B5:4 G#5:4 E5:4 -:4"}),
     {"F", "G", "Em", "Am", "F", "G", "E", "E"}, true, false, true, false, 1},
}};

// "G#5" -> MIDI 80; "-" -> -1 (a rest).
int parseNote(const std::string& name) {
    if (name == "-") return -1;
    constexpr std::array<int, 7> semitone{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int note = semitone[static_cast<std::size_t>(name.at(0) - 'A')];
    std::size_t i = 1;
    if (name.at(i) == '#') ++note, ++i;
    else if (name.at(i) == 'b') --note, ++i;
    return note + 12 * (std::stoi(name.substr(i)) + 1);
}

struct Note {
    int midi;  // -1 for a rest
    int step;  // start within the bar
    int length;
};

std::vector<Note> parseBar(const char* bar) {
    std::vector<Note> notes;
    std::istringstream in(bar);
    std::string token;
    int step = 0;
    while (in >> token) {
        const std::size_t colon = token.find(':');
        const int length = std::stoi(token.substr(colon + 1));
        notes.push_back({parseNote(token.substr(0, colon)), step, length});
        step += length;
    }
    if (step != stepsPerBar) throw std::logic_error(std::string("bar of the wrong length: ") + bar);
    return notes;
}

// Root (MIDI, in the bass octave) and the triad's intervals of a chord name such as "Am" or "E".
struct Chord {
    int root;
    std::array<int, 3> triad;
};

Chord parseChord(const std::string& name) {
    const bool minor = name.size() > 1 && name.back() == 'm';
    int root = parseNote(name.substr(0, minor ? name.size() - 1 : name.size()) + "2");
    if (root < 40) root += 12;  // keep roots between E2 and D#3
    return {root, {0, minor ? 3 : 4, 7}};
}

// The parts of the mix, each a mono loop, with their level and place in the stereo field (-1 left .. 1 right).
// The lead is played twice, a few cents apart, once on each side, which widens it like two players.
enum Part { Lead, LeadTwin, Echo, Low, Bass, Arp, Stab, Kick, Snare, Hat, partCount };
struct PartMix {
    float level;
    float pan;
};
constexpr std::array<PartMix, partCount> mixer{{
    {1.15f, -0.6f}, {1.15f, 0.6f}, {1.6f, 0.75f}, {1, -0.55f}, {0.4f, 0}, {1.8f, 0.6f}, {2.2f, -0.6f}, {0.4f, 0}, {0.5f, 0.05f},
    {0.7f, 0.5f},
}};

// Drum hits, made once and laid down many times.
struct Kit {
    Signal kick, snare, closedHat, openHat;
};

Kit makeKit() {
    Rng rng = seeded(150);
    Kit kit;
    kit.kick = tone(0.3f, Wave::Sine, [](float t) { return glide(t, 160, 45, 0.07f); },
                    [](float t) { return percussive(t, 0.001f, 0.09f); });
    kit.snare = noise(0.2f, rng, [](float t) { return percussive(t, 0.001f, 0.05f); });
    highPass(kit.snare, 1200, 2);
    lowPass(kit.snare, 9000);
    mixInto(kit.snare, tone(0.1f, Wave::Triangle, [](float t) { return glide(t, 240, 170, 0.05f); },
                            [](float t) { return percussive(t, 0.001f, 0.03f); }),
            0, 0.7f);
    kit.closedHat = noise(0.05f, rng, [](float t) { return percussive(t, 0.0005f, 0.012f); });
    highPass(kit.closedHat, 7000, 2);
    lowPass(kit.closedHat, 12000);
    kit.openHat = noise(0.2f, rng, [](float t) { return percussive(t, 0.0005f, 0.06f); });
    highPass(kit.openHat, 6000, 2);
    lowPass(kit.openHat, 12000);
    for (Signal* s : {&kit.kick, &kit.snare, &kit.closedHat, &kit.openHat}) fadeEnds(*s, 0, 0.01f);
    return kit;
}

void layDrums(std::array<Signal, partCount>& parts, const Kit& kit, const Section& section, int barInSection, float barStart) {
    const bool lastBar = barInSection == barsPerSection - 1;
    for (int step = 0; step < stepsPerBar; ++step) {
        const float at = barStart + static_cast<float>(step) * stepSeconds;
        if (section.fullDrums) {
            if (step == 0 || step == 8 || step == 10) mixInto(parts[Kick], kit.kick, at, 1, true);
            const bool fill = lastBar && step >= 12;
            if (step == 4 || step == 12 || fill) mixInto(parts[Snare], kit.snare, at, fill && step != 12 ? 0.6f : 1, true);
            if (step % 2 == 0) mixInto(parts[Hat], kit.closedHat, at, step % 4 == 0 ? 0.8f : 0.5f, true);
            if (section.stabs && section.arpeggios && step == 14) mixInto(parts[Hat], kit.openHat, at, 0.5f, true);
        } else {
            if (step == 0 || (barInSection >= 4 && step == 8)) mixInto(parts[Kick], kit.kick, at, 0.8f, true);
            if (step % 4 == 2) mixInto(parts[Hat], kit.closedHat, at, 0.45f, true);
            // The last two bars build back up with a growing roll.
            if (barInSection >= 6 && (barInSection == 7 || step % 2 == 0))
                mixInto(parts[Snare], kit.snare, at, 0.25f + 0.05f * static_cast<float>(step + (barInSection - 6) * 16) / 2, true);
        }
    }
}

void layMelody(std::array<Signal, partCount>& parts, const Section& section, int barInSection, float barStart) {
    for (const Note& n : parseBar(section.melody[static_cast<std::size_t>(barInSection)])) {
        if (n.midi < 0) continue;
        const float at = barStart + static_cast<float>(n.step) * stepSeconds;
        const float length = static_cast<float>(n.length) * stepSeconds * (n.length <= 2 ? 0.8f : 0.92f);
        const NoteShape lead{.attack = 0.004f, .decay = 0.1f, .sustain = 0.65f, .release = 0.04f,
                             .vibrato = n.length >= 4 ? 0.22f : 0};
        const float f = noteFrequency(static_cast<float>(n.midi));
        constexpr float detune = 1.0035f;  // 6 cents
        addNote(parts[Lead], Wave::Pulse25, f / detune, at, length, 0.2f, lead, true);
        addNote(parts[LeadTwin], Wave::Pulse25, f * detune, at, length, 0.2f, lead, true);
        addNote(parts[Echo], Wave::Pulse25, f, at + 3 * stepSeconds, length, 0.07f, lead, true);
        if (section.doubled) addNote(parts[Low], Wave::Square, f / 2, at, length, 0.08f, lead, true);
    }
}

void layHarmony(std::array<Signal, partCount>& parts, const Section& section, int barInSection, float barStart) {
    const Chord chord = parseChord(section.chords[static_cast<std::size_t>(barInSection)]);
    const NoteShape pluck{.attack = 0.002f, .decay = 0.05f, .sustain = 0.5f, .release = 0.02f};
    // Bass: driving octaves in eighths, or long notes in the breakdown; its top is filtered away
    // in the mix, so its partials stop at 4 kHz.
    constexpr float bassTop = 4000;
    if (section.fullDrums) {
        NoteShape bassPluck = pluck;
        bassPluck.partialLimit = bassTop;
        constexpr std::array<int, 8> octave{0, 0, 12, 0, 0, 12, 0, 12};
        for (int e = 0; e < 8; ++e)
            addNote(parts[Bass], Wave::Saw, noteFrequency(static_cast<float>(chord.root + octave[static_cast<std::size_t>(e)])),
                    barStart + static_cast<float>(e) * 2 * stepSeconds, 1.7f * stepSeconds, 0.42f, bassPluck, true);
    } else {
        for (int h = 0; h < 2; ++h)
            addNote(parts[Bass], Wave::Saw, noteFrequency(static_cast<float>(chord.root)),
                    barStart + static_cast<float>(h) * 8 * stepSeconds, 7.5f * stepSeconds, 0.42f,
                    NoteShape{.decay = 0.3f, .sustain = 0.7f, .release = 0.05f, .partialLimit = bassTop}, true);
    }
    const int chordBase = chord.root + 24;  // arpeggios and stabs an octave or two above the bass
    if (section.arpeggios) {
        constexpr std::array<int, 4> order{0, 1, 2, 1};
        const int every = section.fullDrums ? 1 : 2;  // the breakdown arpeggiates in eighths
        for (int step = 0; step < stepsPerBar; step += every) {
            const int tone = chord.triad[static_cast<std::size_t>(order[static_cast<std::size_t>((step / every) % 4)])] +
                             (step / every / 4 % 2) * 12;
            addNote(parts[Arp], Wave::Pulse12, noteFrequency(static_cast<float>(chordBase + tone)),
                    barStart + static_cast<float>(step) * stepSeconds, 0.8f * stepSeconds * static_cast<float>(every), 0.09f,
                    pluck, true);
        }
    }
    if (section.stabs)
        for (int e = 1; e < 8; e += 2)
            for (const int interval : chord.triad)
                addNote(parts[Stab], Wave::Square, noteFrequency(static_cast<float>(chordBase + interval)),
                        barStart + static_cast<float>(e) * 2 * stepSeconds, 0.9f * stepSeconds, 0.04f, pluck, true);
}

// The level of the whole mix at time t: each section's own. Coming from a louder section the level
// falls over a sixteenth; a section quieter than the next swells up to it over its last two bars,
// so the next one starts where the swell ends.
float sectionLevel(float t) {
    constexpr float sectionSeconds = barSeconds * barsPerSection;
    const auto index = std::min(song.size() - 1, static_cast<std::size_t>(t / sectionSeconds));
    const float into = t - static_cast<float>(index) * sectionSeconds;
    const float level = song[index].level, before = song[(index + song.size() - 1) % song.size()].level;
    const float next = song[(index + 1) % song.size()].level;
    const float fall = std::min(1.0f, into / stepSeconds);
    const float swell = std::clamp((into - (sectionSeconds - 2 * barSeconds)) / (2 * barSeconds), 0.0f, 1.0f);
    const float here = before > level ? before + (level - before) * fall : level;
    return next > level ? here + (next - here) * swell * swell : here;
}

}  // namespace

void writeMusic(const std::filesystem::path& outDir) {
    const float total = barSeconds * barsPerSection * static_cast<float>(song.size());
    std::array<Signal, partCount> parts;
    for (Signal& p : parts) p = silence(total);
    const Kit kit = makeKit();
    for (std::size_t s = 0; s < song.size(); ++s)
        for (int b = 0; b < barsPerSection; ++b) {
            const float barStart = static_cast<float>(s * barsPerSection + static_cast<std::size_t>(b)) * barSeconds;
            layDrums(parts, kit, song[s], b, barStart);
            layMelody(parts, song[s], b, barStart);
            layHarmony(parts, song[s], b, barStart);
        }
    for (const Part p : {Lead, LeadTwin, Echo, Low, Arp, Stab}) lowPass(parts[p], 7000, 2, true);
    lowPass(parts[Bass], 1100, 2, true);
    // Equal-power panning into a stereo loop, each section at its level.
    Channels stereo(2, Signal(parts[Lead].size(), 0.0f));
    for (std::size_t p = 0; p < partCount; ++p) {
        const float angle = (mixer[p].pan + 1) * pi / 4;
        const float gain = mixer[p].level * std::sqrt(2.0f);
        const float left = std::cos(angle) * gain, right = std::sin(angle) * gain;
        for (std::size_t i = 0; i < parts[p].size(); ++i) {
            stereo[0][i] += parts[p][i] * left;
            stereo[1][i] += parts[p][i] * right;
        }
    }
    for (std::size_t i = 0; i < stereo[0].size(); ++i) {
        const float level = sectionLevel(static_cast<float>(i) / sampleRateF);
        stereo[0][i] *= level;
        stereo[1][i] *= level;
    }
    const float loudness = integratedLoudness(stereo, sampleRate, 0, stereo[0].size());
    const float gain = std::min(std::pow(10.0f, (musicLoudness - loudness) / 20),
                                maxPeak / std::max(peakOf(stereo[0]), peakOf(stereo[1])));
    Signal interleaved(stereo[0].size() * 2);
    for (std::size_t i = 0; i < stereo[0].size(); ++i) {
        interleaved[2 * i] = stereo[0][i] * gain;
        interleaved[2 * i + 1] = stereo[1][i] * gain;
    }
    writeSound(interleaved, 2, outputFile(outDir, startupFiles.back().path));
}

// Synthesises the game's music and sound effects.
//
//     g++ -std=c++20 -O2 tools/sounds/make_sounds.cpp -o /tmp/make_sounds
//     /tmp/make_sounds assets/audio

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Only frequencies below half of this, 11025 Hz, can be represented.
constexpr int sampleRate = 22050;

// Rounds to the nearest sample, so 0.12 seconds give 2646. The result is unsigned, so the time
// must not be negative.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// The MIDI number of a note written like "C5" or "F#4".
int pitchOf(std::string_view name) {
    // A letter's place in this string is its distance from C in semitones, with dots for the black
    // keys. "F#4" gives 12 * (4 + 1) + 5 + 1 = 66. Flats and octaves of two digits are not
    // understood.
    constexpr std::string_view octave = "C.D.EF.G.A.B";
    const int sharp = name[1] == '#' ? 1 : 0;
    return 12 * (name.back() - '0' + 1) + static_cast<int>(octave.find(name[0])) + sharp;
}

// ---- Instruments

/// One decaying sine wave of a struck sound.
struct Overtone {
    double ratio; ///< to the note's frequency
    double level;
    double decaySeconds;
};

// The attack is a linear rise and must be longer than zero, because play divides by it. The ring
// is where the note is cut off, however much of its overtones is left.
struct Instrument {
    double attackSeconds;
    double ringSeconds;
    std::vector<Overtone> overtones;
};

const Instrument musicBox{0.002, 2.2, {{1, 1, 0.5}, {2, 0.22, 0.28}, {3, 0.06, 0.15}, {5.4, 0.05, 0.04}}};
const Instrument marimba{0.003, 1.2, {{1, 1, 0.24}, {4, 0.25, 0.05}, {9.9, 0.05, 0.012}}};
// Rich in overtones, because a phone's speaker cannot play the fundamental.
const Instrument bass{0.008, 0.9, {{1, 1, 0.32}, {2, 0.55, 0.22}, {3, 0.25, 0.12}, {4, 0.1, 0.08}}};
// The second wave is slightly sharp of the first, so the two drift in and out of step. At 440 Hz
// they differ by 1.32 Hz, a slow shimmer.
const Instrument pad{0.35, 2.5, {{1, 1, 1.6}, {1.003, 0.5, 1.6}, {2, 0.12, 1.0}}};
const Instrument woodBlock{0.001, 0.09, {{1, 1, 0.016}, {1.58, 0.4, 0.01}, {2.7, 0.2, 0.005}}};

// ---- Mixing

/// A mono recording. Whatever rings past its end comes back in at its start, so a loop has no seam.
class Track {
public:
    explicit Track(double seconds) : samples(samplesIn(seconds)) {}

    // Adds to what is already there, so notes may overlap and be played in any order. Pitch 69 is
    // 440 Hz and twelve steps double it, so pitch 72 gives about 523 Hz.
    void play(const Instrument& instrument, int pitch, double startSeconds, double volume) {
        const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
        const std::size_t start = samplesIn(startSeconds);
        const std::size_t length = samplesIn(instrument.ringSeconds);
        for (const Overtone& overtone : instrument.overtones) {
            const double hertz = frequency * overtone.ratio;
            // The marimba's highest overtone is left out on E6, where 1318.5 * 9.9 is about 13053
            // Hz, but kept on A5, at 8712 Hz.
            if (hertz >= sampleRate / 2.0) {
                continue; // It would fold back as an unrelated pitch.
            }
            for (std::size_t i = 0; i < length; ++i) {
                const double time = static_cast<double>(i) / sampleRate;
                const double attack = std::min(1.0, time / instrument.attackSeconds);
                // Stays at 1 for three quarters of the ring, then falls in a straight line to
                // zero, so the cut makes no click. A music box note of 2.2 seconds begins to fade
                // at 1.65.
                const double release = std::min(1.0, 4 * (1 - time / instrument.ringSeconds));
                const double envelope = attack * release * std::exp(-time / overtone.decaySeconds);
                samples[(start + i) % samples.size()] +=
                    volume * overtone.level * envelope * std::sin(2 * std::numbers::pi * hertz * time);
            }
        }
    }

    /// Adds a few quiet reflections, as in a small hall.
    void addRoom() {
        // The reflections are taken from this copy. Reading from samples while adding to them
        // would make echoes of echoes.
        const std::vector<double> dry = samples;
        double level = 0.14;
        for (const double delay : {0.043, 0.071, 0.113, 0.167, 0.229, 0.307, 0.401}) {
            const std::size_t offset = samplesIn(delay);
            for (std::size_t i = 0; i < dry.size(); ++i) {
                samples[(i + offset) % dry.size()] += level * dry[i];
            }
            level *= 0.75;
        }
    }

    // Scales the loudest sample, of either sign, to the given level below full scale: -5 decibels
    // make a peak of about 0.56. It comes after all mixing, which would shift the peak again, and
    // needs a track that is not silent, as it divides by the old peak.
    void normalise(double peakDecibels) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const double gain = std::pow(10, peakDecibels / 20) / std::max(-lowest, highest);
        for (double& sample : samples) {
            sample *= gain;
        }
    }

    /// Writes 16-bit PCM.
    void saveWav(const std::filesystem::path& path) const {
        std::ofstream file(path, std::ios::binary);
        // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine:
        // 22050 in four bytes becomes 22 56 00 00 in hexadecimal.
        const auto put = [&file](std::int64_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                file.put(static_cast<char>(value >> (8 * i)));
            }
        };
        constexpr int sampleBytes = 2;
        const std::int64_t dataBytes = std::ssize(samples) * sampleBytes;
        file << "RIFF";
        // The size counts what follows this field: 36 more bytes of header, then the samples.
        put(36 + dataBytes, 4);
        file << "WAVEfmt ";
        put(16, 4); // size of the format chunk
        put(1, 2);  // PCM
        put(1, 2);  // channels
        put(sampleRate, 4);
        put(sampleRate * sampleBytes, 4);
        put(sampleBytes, 2);
        put(8 * sampleBytes, 2);
        file << "data";
        put(dataBytes, 4);
        for (const double sample : samples) {
            // Samples must lie within -1 and 1 to fit 16 bits, which normalise ensures when given
            // a negative level.
            put(std::lround(sample * INT16_MAX), sampleBytes);
        }
        // A stream remembers earlier failures, so this one check also covers a file that did not
        // open. Flushing first brings out errors that would otherwise surface only on closing,
        // unnoticed.
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }

private:
    std::vector<double> samples;
};

// ---- The main theme

struct Chord {
    std::string_view root;
    std::string_view fifth;
    std::array<std::string_view, 3> voicing;
};

// The voicings all stay between C4 and C5, so the held notes move little from chord to chord.
constexpr Chord cMajor{"C3", "G2", {"E4", "G4", "C5"}};
constexpr Chord dMinor{"D3", "A2", {"D4", "F4", "A4"}};
constexpr Chord dMajor{"D3", "A2", {"D4", "F#4", "A4"}};
constexpr Chord eMinor{"E3", "B2", {"E4", "G4", "B4"}};
constexpr Chord fMajor{"F2", "C3", {"C4", "F4", "A4"}};
constexpr Chord gMajor{"G2", "D3", {"D4", "G4", "B4"}};
constexpr Chord aMinor{"A2", "E3", {"C4", "E4", "A4"}};

/// A bar of four beats. Its melody is eight quavers, in which a dot strikes nothing.
struct Bar {
    Chord chord;
    // Notes are split at white space, so extra blanks only line up the columns. A ninth entry
    // would sound in the next bar.
    std::string_view melody;
};

using Section = std::array<Bar, 8>;

constexpr Section verse{{
    {cMajor, "E5 G5 C6 .  G5 .  E5 G5"},
    {aMinor, "A5 .  .  G5 E5 .  C5 . "},
    {fMajor, "F5 A5 C6 .  A5 .  F5 A5"},
    {gMajor, "G5 .  .  E5 D5 .  .  . "},
    {cMajor, "E5 G5 C6 .  G5 .  C6 D6"},
    {aMinor, "E6 .  .  D6 C6 .  A5 . "},
    {dMajor, "A5 .  F#5 A5 D6 . C6 . "},
    {gMajor, "B5 .  A5 .  G5 .  .  . "},
}};

constexpr Section bridge{{
    {fMajor, "A5 .  .  C6 A5 .  F5 . "},
    {gMajor, "B5 .  .  D6 B5 .  G5 . "},
    {eMinor, "G5 .  B5 .  E6 .  D6 B5"},
    {aMinor, "C6 .  B5 C6 A5 .  .  . "},
    {dMinor, "F5 .  .  A5 D6 .  A5 . "},
    {cMajor, "E5 .  .  G5 C6 .  G5 . "},
    {fMajor, "F5 G5 A5 .  C6 .  A5 . "},
    {gMajor, "D6 .  B5 .  G5 .  F5 D5"},
}};

// The last bar climbs to D5 over G major, which leads back to the verse's opening E5 when the loop
// starts again.
constexpr Section homecoming{{
    {cMajor, "E5 G5 C6 .  G5 .  E5 G5"},
    {aMinor, "A5 .  .  G5 E5 .  C5 . "},
    {fMajor, "F5 A5 C6 .  A5 .  C6 D6"},
    {cMajor, "E6 .  .  C6 G5 .  .  . "},
    {fMajor, "A5 C6 F6 .  E6 .  C6 A5"},
    {gMajor, "G5 .  B5 .  D6 .  B5 . "},
    {cMajor, "C6 .  G5 E5 C5 .  .  . "},
    {gMajor, ".  .  G5 .  D5 .  B4 D5"},
}};

constexpr double beatSeconds = 60.0 / 108;
constexpr double barSeconds = 4 * beatSeconds;

/// When a quaver falls within its bar. Off-beats come a little late, which makes the tune skip along.
double quaverTime(int quaver) {
    constexpr double swing = 0.58;
    // The whole division finds the beat and the remainder tells whether the quaver is off it.
    // Quaver 3 falls at 1.58 beats, about 0.88 seconds, where even quavers would put it at 0.83.
    return (quaver / 2 + quaver % 2 * swing) * beatSeconds;
}

/// Who plays what in a section.
struct Arrangement {
    // Sections and instruments are held by reference, so they must outlive the arrangement, as the
    // constants above do.
    const Section& section;
    const Instrument& lead;
    bool brokenChords;
    bool doubledLead;
};

void playMelody(Track& track, const Arrangement& arrangement, const Bar& bar, double start) {
    std::istringstream notes{std::string(bar.melody)};
    std::string note;
    for (int quaver = 0; notes >> note; ++quaver) {
        if (note == ".") {
            continue;
        }
        const double time = start + quaverTime(quaver);
        const double accent = quaver % 2 == 0 ? 1 : 0.78;
        track.play(arrangement.lead, pitchOf(note), time, accent);
        if (arrangement.doubledLead) {
            // Twelve semitones down is the same tune an octave lower.
            track.play(marimba, pitchOf(note) - 12, time, 0.4 * accent);
        }
    }
}

void playBacking(Track& track, const Arrangement& arrangement, const Chord& chord, double start) {
    track.play(bass, pitchOf(chord.root), start, 0.75);
    // Quaver 4 is the third beat, so root and fifth share the bar evenly.
    track.play(bass, pitchOf(chord.fifth), start + quaverTime(4), 0.6);
    for (const std::string_view note : chord.voicing) {
        track.play(pad, pitchOf(note), start, 0.07);
    }
    if (arrangement.brokenChords) {
        constexpr std::array<std::size_t, 4> upAndDown{0, 1, 2, 1};
        for (int quaver = 0; quaver < 8; ++quaver) {
            const std::string_view note = chord.voicing[upAndDown[static_cast<std::size_t>(quaver % 4)]];
            track.play(musicBox, pitchOf(note), start + quaverTime(quaver), 0.26);
        }
        return;
    }
    // Without broken chords, the marimba strikes the whole chord on beats two and four, and the
    // wood block answers on the late off-beat after each.
    for (const int quaver : {2, 6}) {
        for (const std::string_view note : chord.voicing) {
            track.play(marimba, pitchOf(note), start + quaverTime(quaver), 0.22);
        }
        track.play(woodBlock, pitchOf("G6"), start + quaverTime(quaver + 1), 0.1);
    }
}

Track mainTheme() {
    const std::array<Arrangement, 3> form{{
        {.section = verse, .lead = musicBox, .brokenChords = false, .doubledLead = false},
        {.section = bridge, .lead = marimba, .brokenChords = true, .doubledLead = true},
        {.section = homecoming, .lead = musicBox, .brokenChords = false, .doubledLead = true},
    }};
    // The length is taken from the verse for every section, 3 * 8 bars or about 53.3 seconds,
    // which holds because a Section has a fixed size.
    Track track(static_cast<double>(form.size() * verse.size()) * barSeconds);
    double start = 0;
    for (const Arrangement& arrangement : form) {
        for (const Bar& bar : arrangement.section) {
            playMelody(track, arrangement, bar, start);
            playBacking(track, arrangement, bar.chord, start);
            start += barSeconds;
        }
    }
    track.addRoom();
    track.normalise(-5); // Leaves room for the effects on top.
    return track;
}

// ---- Effects, in the theme's key

Track click() {
    // The second knock ends at 0.018 + 0.09 = 0.108 seconds, within the track, so nothing wraps
    // round to its start.
    Track track(0.12);
    track.play(woodBlock, pitchOf("G5"), 0, 1);
    track.play(woodBlock, pitchOf("C6"), 0.018, 0.6);
    track.normalise(-9);
    return track;
}

Track upgrade() {
    // Short, because players buy levels in quick succession.
    const Instrument chime{0.002, 0.45, {{1, 1, 0.12}, {2, 0.25, 0.07}, {4, 0.1, 0.03}}};
    // The last chime starts at 0.15 and rings for 0.45 seconds, so 0.62 holds it whole. A longer
    // chime or a further note needs a longer track.
    Track track(0.62);
    double time = 0;
    for (const std::string_view note : {"G5", "C6", "E6", "G6"}) {
        track.play(chime, pitchOf(note), time, 1);
        time += 0.05;
    }
    track.normalise(-8);
    return track;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds OUTPUT_FOLDER\n";
        return 2;
    }
    // Failures to create the folder or write a file arrive here as exceptions and end with status
    // 1, apart from the 2 for wrong usage. Files finished before the failure stay.
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        mainTheme().saveWav(folder / "MainTheme.wav");
        click().saveWav(folder / "Click.wav");
        upgrade().saveWav(folder / "Upgrade.wav");
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return 1;
    }
}

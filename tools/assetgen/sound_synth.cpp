/*
 * Builds short sound effects and a looping tune out of sine tones, pitch glides and filtered
 * noise, as mono float samples. A role name picks a recipe from a table; the recipe makes a track
 * of fixed length, mixes layers into it by addition and hands back the scaled samples. The scaling
 * comes last and looks at the whole track, so the amplitudes inside a recipe matter only relative
 * to each other. Randomness comes from one generator, seeded per call and passed by reference, so
 * adding or moving a noise layer changes the random values of the layers after it.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "random_source.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Every sound plays over the looping music and often beside another effect: each is made well
// under full scale, so that the mix of music and effects stays below it.
constexpr double kEffectLevel = 0.35, kMusicLevel = 0.4;

// A mixing buffer in which layers add up without any limit; only normalised() brings the sum into
// range.
class Track {
  public:
    explicit Track(double seconds, bool loop = false)
        : samples_(std::size_t(seconds * kSampleRate), 0.0), loop_(loop) {}

    // Adds v at sample i; in a loop, what runs past the end wraps to the start.
    void add(std::size_t i, double v) {
        // A one-shot track drops what lies past its end, so a layer may be longer than the room
        // left for it; its ending is then cut off.
        if (i < samples_.size())
            samples_[i] += v;
        else if (loop_)
            samples_[i % samples_.size()] += v;
    }
    std::size_t size() const { return samples_.size(); }

    // A tone with partials (relative amplitudes), attack and exponential decay (seconds).
    void tone(double start, double length, double freq, double amp, double attack, double decay,
              std::initializer_list<double> partials = {1.0}) {
        std::size_t s0 = std::size_t(start * kSampleRate), n = std::size_t(length * kSampleRate);
        for (std::size_t k = 0; k < n; ++k) {
            double t = double(k) / kSampleRate;
            // The decay runs from the start of the tone, not from the end of the attack, so a slow
            // attack lowers the peak: attack 0.35 with decay 0.9 reaches about 0.68. An attack of
            // 0 starts at full level without a division by zero; the decay must be above 0.
            double env = (attack > 0 ? std::min(1.0, t / attack) : 1.0) * std::exp(-t / decay);
            double tail =
                std::min(1.0, double(n - k) / (0.005 * kSampleRate));  // no click at the end
            double v = 0;
            int h = 1;
            // The partials sit at one, two, three times the frequency and so on; a 0.0 in the list
            // skips that multiple, so {1.0, 0.0, 0.2} sounds the first and the third.
            for (double p : partials) v += p * std::sin(2 * kPi * freq * h++ * t);
            add(s0 + k, amp * env * tail * v);
        }
    }

    // A glide from f0 to f1 (exponential), sine.
    void sweep(double start, double length, double f0, double f1, double amp, double decay) {
        std::size_t s0 = std::size_t(start * kSampleRate), n = std::size_t(length * kSampleRate);
        // The phase is summed sample by sample because the frequency changes: sin(2 * pi * f * t)
        // with a moving f would give the wrong pitch.
        double phase = 0;
        for (std::size_t k = 0; k < n; ++k) {
            double t = double(k) / kSampleRate, u = t / length;
            // Equal time steps multiply the frequency by equal factors, so from 1500 to 620 Hz the
            // halfway point is about 964 Hz, not 1060. Both frequencies must be above 0.
            double f = f0 * std::pow(f1 / f0, u);
            phase += 2 * kPi * f / kSampleRate;
            double env =
                std::min(1.0, t / 0.004) * std::exp(-t / decay) * std::min(1.0, (1 - u) * 40);
            add(s0 + k, amp * env * std::sin(phase));
        }
    }

    // Filtered noise: `lowpass` and `highpass` are one-pole corner frequencies (0 = off);
    // `shape` gives the envelope over 0..1 of the length.
    void noise(double start, double length, double amp, double lowpass, double highpass,
               RandomSource& rnd, const std::function<double(double)>& shape) {
        std::size_t s0 = std::size_t(start * kSampleRate), n = std::size_t(length * kSampleRate);
        double lp = 0, hpIn = 0, hpOut = 0;
        // Share of the gap to the new input that the low-pass closes at each sample: at 700 Hz
        // about 0.18, which smooths fast changes away. Off means 1, and the input passes through.
        double a = lowpass > 0 ? 1 - std::exp(-2 * kPi * lowpass / kSampleRate) : 1;
        double rc = highpass > 0 ? 1 / (2 * kPi * highpass) : 0, dt = 1.0 / kSampleRate;
        double b = highpass > 0 ? rc / (rc + dt) : 0;
        for (std::size_t k = 0; k < n; ++k) {
            double x = rnd.range(-1, 1);
            lp += a * (x - lp);
            double y = lp;
            if (highpass > 0) {
                // The high-pass follows changes of its input and lets any steady part leak away by
                // the factor b, about 0.983 at 60 Hz. It is fed the low-passed signal, so the two
                // corners together leave a band.
                hpOut = b * (hpOut + y - hpIn);
                hpIn = y;
                y = hpOut;
            }
            add(s0 + k, amp * shape(double(k) / double(n)) * y);
        }
    }

    // Scaled so that the loudest sample is `peak` of the level every effect (or the music) is
    // held to, which leaves the mix its headroom.
    std::vector<float> normalised(double peak, double level = kEffectLevel) const {
        double m = 0;
        for (double v : samples_) m = std::max(m, std::abs(v));
        std::vector<float> out(samples_.size());
        // With peak 0.7 and level 0.35 the loudest sample comes out at 0.245, whatever the mix
        // reached before. A silent track gets a gain of 0 instead of a division by zero.
        double g = m > 0 ? peak * level / m : 0;
        for (std::size_t i = 0; i < samples_.size(); ++i) out[i] = float(samples_[i] * g);
        return out;
    }

  private:
    std::vector<double> samples_;
    bool loop_;
};

// At the end of its span this is down to about 0.0003, so the noise it shapes needs no extra fade.
auto decayFast = [](double u) { return std::exp(-u * 8); };
auto swell = [](double u) { return std::sin(kPi * u); };

double note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void woodKnock(Track& t, double at, double freq, RandomSource& rnd) {
    t.tone(at, 0.12, freq, 0.9, 0.001, 0.03, {1.0, 0.5, 0.2});
    t.noise(at, 0.03, 0.5, 2500, 200, rnd, decayFast);
}

// The upper pitches are not whole multiples of the lowest, so the ear hears metal rather than one
// musical note.
void metalClick(Track& t, double at, RandomSource& rnd) {
    t.tone(at, 0.08, 2480, 0.4, 0.0005, 0.015);
    t.tone(at, 0.08, 3720, 0.3, 0.0005, 0.012);
    t.tone(at, 0.08, 5150, 0.2, 0.0005, 0.01);
    t.noise(at, 0.015, 0.4, 8000, 1500, rnd, decayFast);
}

// The second tone, at 2.76 times the pitch, lies outside the row of whole multiples and dies away
// faster, which gives the strike a metallic start. After five decay times less than 1% of the
// first is left.
void bell(Track& t, double at, double freq, double amp, double decay) {
    t.tone(at, decay * 5, freq, amp, 0.002, decay, {1.0, 0.0, 0.35, 0.0, 0.15});
    t.tone(at, decay * 3, freq * 2.76, amp * 0.25, 0.002, decay * 0.4);
}

void pianoNote(Track& t, double at, double freq, double amp) {
    t.tone(at, 1.2, freq, amp, 0.004, 0.45, {1.0, 0.45, 0.22, 0.12, 0.05});
}

using Recipe = std::function<std::vector<float>(RandomSource&)>;

// Built on the first call and kept until the program ends. A recipe takes the generator even if it
// draws nothing, so that all of them fit one type.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> r = {
        {"click",
         [](RandomSource& rnd) {
             Track t(0.06);
             t.tone(0, 0.06, 1800, 0.7, 0.0005, 0.008);
             t.noise(0, 0.01, 0.5, 9000, 2000, rnd, decayFast);
             return t.normalised(0.7);
         }},
        {"inventory",
         [](RandomSource&) {
             Track t(0.14);
             t.tone(0, 0.06, 880, 0.6, 0.002, 0.03, {1.0, 0.3});
             t.tone(0.06, 0.08, 1320, 0.6, 0.002, 0.035, {1.0, 0.3});
             return t.normalised(0.7);
         }},
        {"door",
         [](RandomSource& rnd) {
             Track t(0.75);
             t.noise(0, 0.6, 0.8, 700, 60, rnd, swell);
             t.tone(0.55, 0.2, 85, 0.9, 0.002, 0.05, {1.0, 0.4});
             return t.normalised(0.8);
         }},
        {"key",
         [](RandomSource& rnd) {
             Track t(0.35);
             metalClick(t, 0, rnd);
             metalClick(t, 0.16, rnd);
             t.tone(0.16, 0.15, 420, 0.3, 0.001, 0.03);
             return t.normalised(0.8);
         }},
        {"furniture",
         [](RandomSource& rnd) {
             Track t(0.8);
             // A creak: a buzzing tone whose pitch wanders.
             double phase = 0;
             for (std::size_t k = 0; k < std::size_t(0.6 * kSampleRate); ++k) {
                 double s = double(k) / kSampleRate;
                 double f = 190 + 60 * std::sin(s * 9) + 25 * std::sin(s * 31);
                 phase += f / kSampleRate;
                 // Here the phase counts whole cycles, not radians; its fraction, stretched from
                 // 0..1 to -1..1, is the sawtooth.
                 double saw = 2 * (phase - std::floor(phase)) - 1;
                 t.add(k, 0.35 * saw * std::sin(kPi * s / 0.6));
             }
             woodKnock(t, 0.62, 140, rnd);
             return t.normalised(0.75);
         }},
        {"locked",
         [](RandomSource& rnd) {
             Track t(0.36);
             for (double at : {0.0, 0.08, 0.17}) {
                 t.noise(at, 0.06, 0.9, 900, 250, rnd, decayFast);
                 t.tone(at, 0.06, 330, 0.4, 0.001, 0.015);
             }
             return t.normalised(0.8);
         }},
        {"knock",
         [](RandomSource& rnd) {
             Track t(0.42);
             woodKnock(t, 0, 170, rnd);
             woodKnock(t, 0.2, 165, rnd);
             return t.normalised(0.85);
         }},
        {"turn",
         [](RandomSource& rnd) {
             Track t(0.3);
             for (int i = 0; i < 6; ++i) t.noise(i * 0.045, 0.012, 0.8, 6000, 1200, rnd, decayFast);
             return t.normalised(0.7);
         }},
        {"chime",
         [](RandomSource&) {
             Track t(1.0);
             bell(t, 0.0, note(15), 0.5, 0.18);   // C6
             bell(t, 0.12, note(19), 0.5, 0.18);  // E6
             bell(t, 0.24, note(22), 0.6, 0.25);  // G6
             return t.normalised(0.8);
         }},
        {"jingle",
         [](RandomSource&) {
             Track t(1.6);
             const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
             // Each note rings for 0.9 s but the next starts after 0.18 s, so the four pile up
             // into a chord.
             for (int i = 0; i < 4; ++i)
                 t.tone(i * 0.18, 0.9, note(notes[i]), 0.5, 0.01, 0.3, {1.0, 0.3, 0.1});
             t.tone(0.72, 0.88, note(-9), 0.3, 0.05, 0.5, {1.0, 0.5});  // C4 under it
             return t.normalised(0.8);
         }},
        {"release",
         [](RandomSource&) {
             Track t(1.0);
             bell(t, 0, note(10), 0.6, 0.2);    // G5
             bell(t, 0.2, note(5), 0.6, 0.25);  // D5
             return t.normalised(0.8);
         }},
        {"sting",
         [](RandomSource&) {
             Track t(1.5);
             for (int s : {-12, -11, -5, -4})  // A3 Bb3 E4 F4: a cluster that does not resolve
                 t.tone(0, 1.5, note(s), 0.3, 0.35, 0.9, {1.0, 0.5, 0.33, 0.25});
             return t.normalised(0.8);
         }},
        {"cut",
         [](RandomSource& rnd) {
             Track t(0.3);
             t.noise(0, 0.28, 1.0, 9000, 2500, rnd,
                     [](double u) { return std::pow(std::sin(kPi * u), 3); });
             return t.normalised(0.75);
         }},
        {"mechanism",
         [](RandomSource& rnd) {
             Track t(1.05);
             for (int i = 0; i < 12; ++i) t.noise(i * 0.07, 0.02, 0.6, 4000, 700, rnd, decayFast);
             t.tone(0, 0.9, 58, 0.5, 0.1, 0.6, {1.0, 0.6, 0.3});
             woodKnock(t, 0.88, 110, rnd);
             return t.normalised(0.8);
         }},
        {"drop",
         [](RandomSource&) {
             Track t(0.25);
             t.sweep(0, 0.22, 1500, 620, 0.8, 0.07);
             return t.normalised(0.75);
         }},
        {"spare",
         [](RandomSource&) {
             Track t(0.3);
             t.tone(0, 0.3, 660, 0.5, 0.01, 0.1);
             return t.normalised(0.6);
         }},
        {"scrape",
         [](RandomSource& rnd) {
             Track t(0.8);
             // The second factor moves the loudness between 0.4 and 1 about eleven times in the
             // 0.8 s, which makes the noise rough.
             t.noise(0, 0.8, 1.0, 2200, 500, rnd,
                     [](double u) { return std::sin(kPi * u) * (0.7 + 0.3 * std::sin(u * 70)); });
             return t.normalised(0.75);
         }},
        {"note1",
         [](RandomSource&) {
             Track t(1.2);
             pianoNote(t, 0, note(0), 0.6);  // A4
             return t.normalised(0.8);
         }},
        {"note2",
         [](RandomSource&) {
             Track t(1.2);
             pianoNote(t, 0, note(4), 0.6);  // C#5
             return t.normalised(0.8);
         }},
        {"note3",
         [](RandomSource&) {
             Track t(1.2);
             pianoNote(t, 0, note(7), 0.6);  // E5
             return t.normalised(0.8);
         }},
        {"burst",
         [](RandomSource& rnd) {
             Track t(1.2);
             t.noise(0, 0.5, 1.0, 7000, 300, rnd, decayFast);
             for (int i = 0; i < 10; ++i)
                 bell(t, rnd.range(0.02, 0.5), rnd.range(2000, 4500), 0.12, 0.12);
             // Four bursts start together when the mirror gives way, so each is a quarter as loud.
             return t.normalised(0.85 / 4);
         }},
        {"shot",
         [](RandomSource& rnd) {
             Track t(0.4);
             t.noise(0, 0.12, 1.0, 8000, 400, rnd, decayFast);
             t.sweep(0, 0.35, 140, 45, 0.9, 0.1);
             return t.normalised(0.9);
         }},
        {"shatter",
         [](RandomSource& rnd) {
             Track t(1.5);
             t.noise(0, 0.4, 0.8, 9000, 1500, rnd, decayFast);
             for (int i = 0; i < 40; ++i)
                 t.tone(rnd.range(0, 0.9), 0.25, rnd.range(2000, 6500), rnd.range(0.05, 0.2),
                        0.0005, 0.04);
             return t.normalised(0.85);
         }},
        {"grow",
         [](RandomSource&) {
             Track t(3.0);
             double phase = 0;
             for (std::size_t k = 0; k < t.size(); ++k) {
                 double s = double(k) / kSampleRate, u = s / 3.0;
                 double f = 110 * std::pow(2.0, u);
                 // The phase must keep growing and not be wrapped to one turn: the layer at 1.5
                 // times the phase would jump by half a cycle at each wrap. Driving all three
                 // layers from one phase keeps the fifth and the octave in tune while the pitch
                 // climbs from 110 Hz.
                 phase += 2 * kPi * f / kSampleRate;
                 double env = std::sin(kPi * std::min(1.0, u * 1.1)) * std::min(1.0, (1 - u) * 20);
                 t.add(k, 0.4 * env *
                              (std::sin(phase) + 0.5 * std::sin(1.5 * phase) +
                               0.25 * std::sin(2 * phase)));
             }
             return t.normalised(0.75);
         }},
        {"hop",
         [](RandomSource&) {
             Track t(0.15);
             t.sweep(0, 0.14, 300, 760, 0.8, 0.06);
             return t.normalised(0.7);
         }},
        {"menu",
         [](RandomSource&) {
             // Eight seconds that loop without a seam: four bars of A minor, F, C, E with a
             // music-box figure on top; tails wrap around to the start.
             Track t(8.0, true);
             const int chords[4][3] = {
                 {-12, -9, -5}, {-16, -12, -9}, {-21, -17, -14}, {-17, -13, -10}};
             for (int bar = 0; bar < 4; ++bar) {
                 // A chord lasts 2.6 s in a bar of 2 s, so it fades under the next one; the last
                 // bar's chord runs 0.6 s past the end and lands on the start.
                 for (int n : chords[bar])
                     t.tone(bar * 2.0, 2.6, note(n), 0.14, 0.4, 1.6, {1.0, 0.3});
                 for (int step = 0; step < 8; ++step) {
                     // Climbs the chord two octaves up, repeats it one octave higher, then drops
                     // back. In the first bar the eight steps give 12, 15, 19, 24, 27, 31, 12 and
                     // 3, in semitones from A4.
                     int n = chords[bar][step % 3] + 24 + (step >= 3 && step < 6 ? 12 : 0) -
                             (step == 7 ? 12 : 0);
                     t.tone(bar * 2.0 + step * 0.25, 0.9, note(n), 0.16, 0.003, 0.22,
                            {1.0, 0.0, 0.2});
                 }
             }
             return t.normalised(0.7, kMusicLevel);
         }},
    };
    return r;
}

}  // namespace

bool knownSoundRole(const std::string& role) {
    return recipes().count(role) != 0;
}

// The generator starts anew on each call, so the result does not depend on which sounds were made
// before. Recipes that draw nothing give the same samples for every seed.
std::vector<float> synthesiseSound(const std::string& role, unsigned seed) {
    RandomSource rnd(seed);
    auto it = recipes().find(role);
    if (it != recipes().end()) return it->second(rnd);
    Track t(0.2);
    t.tone(0, 0.2, 520, 0.5, 0.005, 0.08);
    return t.normalised(0.6);
}

}  // namespace assetgen

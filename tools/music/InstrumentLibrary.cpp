/*
 * Turns an instrument name into a freshly built synthesis object with fixed settings.
 * makeInstrument compares the name with one preset after another and builds the matching model,
 * going through pluck or mallet for the two families that share a model and a long list of
 * settings. The caller owns the result, and two calls with one name give two separate objects.
 * instrumentNames lists the same names by hand, so a preset added in one place has to be added in
 * the other.
 */
#include "music/InstrumentLibrary.h"

#include "music/DrumKit.h"
#include "music/Ensemble.h"
#include "music/Flute.h"
#include "music/MalletBar.h"
#include "music/Organ.h"
#include "music/PluckedString.h"
#include "music/SoftPiano.h"
#include "music/SynthVoice.h"

namespace music {

namespace {

// The values fill PluckedStringTone by position, so their order must match its fields. All are
// doubles, so two swapped arguments still compile and only change the sound.
std::unique_ptr<Instrument> pluck(double brightness, double sustain, double damping, double position, double release,
                                  double toneHz, double level)
{
    return std::make_unique<PluckedString>(PluckedStringTone{brightness, sustain, damping, position, release, toneHz, level});
}

// Takes the partials by value and moves them into the tone. The first partial should be the
// fundamental, as MalletBar keeps its strength the same however soft the stroke.
std::unique_ptr<Instrument> mallet(std::vector<Partial> partials, double ring, double attack, double brightness,
                                   double click, double release, double level)
{
    return std::make_unique<MalletBar>(MalletTone{std::move(partials), ring, attack, brightness, click, release, level});
}

} // namespace

std::unique_ptr<Instrument> makeInstrument(std::string_view name)
{
    if (name == "pluckedStrings") return pluck(0.55, 1.6, 0.45, 0.22, 0.35, 5000.0, 0.6);
    if (name == "harp") return pluck(0.42, 3.2, 0.4, 0.3, 1.2, 4200.0, 0.6);
    if (name == "acousticGuitar") return pluck(0.72, 2.2, 0.3, 0.14, 0.2, 7000.0, 0.55);
    if (name == "mutedGuitar") return pluck(0.5, 0.3, 0.5, 0.12, 0.05, 3200.0, 0.7);
    if (name == "ukulele") return pluck(0.66, 0.9, 0.35, 0.2, 0.12, 6000.0, 0.55);
    if (name == "pluckBass") return pluck(0.3, 1.5, 0.5, 0.25, 0.15, 1500.0, 0.8);
    if (name == "uprightBass") return pluck(0.25, 1.2, 0.5, 0.2, 0.12, 1000.0, 0.9);

    if (name == "glockenspiel") {
        // Each triple is frequency ratio, amplitude and decay scale. The second partial here
        // sounds at 2.76 times the note and rings 0.4 times as long: at A4, 0.88 s against 2.2 s.
        return mallet({{1.0, 1.0, 1.0}, {2.76, 0.3, 0.4}, {5.40, 0.16, 0.25}, {8.93, 0.06, 0.15}}, 2.2, 0.0008, 0.6, 0.08, 1.2, 0.35);
    }
    if (name == "celesta") {
        return mallet({{1.0, 1.0, 1.0}, {2.0, 0.18, 0.5}, {4.0, 0.08, 0.3}, {6.1, 0.03, 0.2}}, 1.5, 0.002, 0.4, 0.03, 0.9, 0.45);
    }
    if (name == "musicBox") {
        return mallet({{1.0, 1.0, 1.0}, {2.0, 0.1, 0.6}, {4.2, 0.25, 0.3}, {6.9, 0.1, 0.18}}, 1.8, 0.0005, 0.6, 0.06, 1.4, 0.4);
    }
    if (name == "marimba") {
        return mallet({{1.0, 1.0, 1.0}, {3.99, 0.28, 0.25}, {10.1, 0.06, 0.1}}, 0.6, 0.003, 0.5, 0.05, 0.4, 0.6);
    }
    if (name == "kalimba") {
        return mallet({{1.0, 1.0, 1.0}, {5.9, 0.16, 0.2}, {12.7, 0.04, 0.08}}, 1.3, 0.001, 0.5, 0.12, 0.6, 0.5);
    }

    if (name == "softPiano") return std::make_unique<SoftPiano>(PianoTone{0.35, 2.6, 0.3, 0.45});

    if (name == "pad") return std::make_unique<Ensemble>(EnsembleTone{3, 14.0, 1400.0, 0.1, 0.5, 1.2, 0.0, 5.0, 0.3, 0.3, 0.3});
    if (name == "strings") return std::make_unique<Ensemble>(EnsembleTone{4, 10.0, 2600.0, 0.15, 0.18, 0.5, 0.12, 5.5, 0.25, 0.0, 0.32});
    if (name == "warmStrings") return std::make_unique<Ensemble>(EnsembleTone{4, 12.0, 1700.0, 0.1, 0.3, 0.7, 0.1, 5.2, 0.3, 0.15, 0.32});

    if (name == "organ") return std::make_unique<Organ>(OrganTone{});

    if (name == "synthBass") {
        return std::make_unique<SynthVoice>(SynthTone{1.0, 0.0, 0.5, 0.3, 0.0, 300.0, 2200.0, 0.15, 0.35, 0.003, 0.25, 0.6, 0.06, 0.0, 0.25, 0.45});
    }
    if (name == "brightLead") {
        return std::make_unique<SynthVoice>(SynthTone{1.0, 0.4, 0.5, 0.0, 9.0, 1800.0, 3500.0, 0.3, 0.2, 0.008, 0.4, 0.75, 0.12, 0.15, 0.25, 0.3});
    }
    if (name == "squareLead") {
        return std::make_unique<SynthVoice>(SynthTone{0.0, 1.0, 0.5, 0.0, 0.0, 6000.0, 2000.0, 0.1, 0.0, 0.002, 0.2, 0.7, 0.04, 0.12, 0.2, 0.3});
    }
    if (name == "squarePulse") {
        return std::make_unique<SynthVoice>(SynthTone{0.0, 1.0, 0.25, 0.0, 0.0, 5000.0, 0.0, 0.1, 0.0, 0.002, 0.12, 0.5, 0.03, 0.0, 0.2, 0.22});
    }

    if (name == "flute") return std::make_unique<Flute>(FluteTone{});
    if (name == "drums") return std::make_unique<DrumKit>();
    // The match is exact and case-sensitive, so "Harp" also ends here; callers must test for null.
    return nullptr;
}

const std::vector<std::string_view>& instrumentNames()
{
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const std::vector<std::string_view> kNames{
        "pluckedStrings", "harp",     "acousticGuitar", "mutedGuitar", "ukulele",     "pluckBass",   "uprightBass",
        "glockenspiel",   "celesta",  "musicBox",       "marimba",     "kalimba",     "softPiano",   "pad",
        "strings",        "warmStrings", "organ",       "synthBass",   "brightLead",  "squareLead",  "squarePulse",
        "flute",          "drums"};
    return kNames;
}

} // namespace music

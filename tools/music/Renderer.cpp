/*
 * Turns a score into one stereo loop. Each note is rendered alone into a scratch buffer, then
 * added at its wrapped position to the dry mix and, in mono, to a reverb send. The reverb runs
 * once, after the last part, because it needs the whole loop's send; mastering comes last so that
 * it sees dry and wet sound together.
 */
#include "music/Renderer.h"

#include "music/Dsp.h"
#include "music/InstrumentLibrary.h"
#include "music/Mastering.h"
#include "music/Random.h"
#include "music/Reverb.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace music {

namespace {
constexpr double kLongestNoteSeconds = 8.0;
constexpr std::size_t kEndFade = 256; // samples, so a note cut at its window's end never clicks
} // namespace

std::optional<StereoBuffer> Renderer::render(const Score& score, std::string& error)
{
    const auto frames = static_cast<std::size_t>(std::llround(score.loopSeconds * kSampleRate));
    if (frames == 0) {
        error = "the loop is empty";
        return std::nullopt;
    }
    StereoBuffer mix(frames);
    std::vector<float> send(frames, 0.0f);
    std::vector<float> note;

    for (std::size_t p = 0; p < score.parts.size(); ++p) {
        const PartScore& part = score.parts[p];
        const auto instrument = makeInstrument(part.instrument);
        if (!instrument) {
            error = "unknown instrument '" + part.instrument + "'";
            return std::nullopt;
        }
        for (std::size_t n = 0; n < part.notes.size(); ++n) {
            const NoteEvent& event = part.notes[n];
            // The release is added to the held time so the fade has room: 1 s held with a 0.25 s
            // release gives 1.25 s, plus the end fade.
            const double seconds = std::min(kLongestNoteSeconds, event.duration + instrument->releaseSeconds());
            const auto length = static_cast<std::size_t>(seconds * kSampleRate) + kEndFade;
            // Clearing matters as well as sizing: the instruments add to what the buffer holds, so
            // the last note would otherwise sound again.
            note.assign(length, 0.0f);
            // Every note has its own noise, so adding or changing one part leaves the others alone.
            Random random(score.seed * 0x100000001B3ULL + p * 1000003ULL + n * 7919ULL + 1);
            instrument->render(event, note, random);
            for (std::size_t i = 0; i < kEndFade && i < length; ++i) {
                note[length - 1 - i] *= static_cast<float>(i) / kEndFade;
            }

            // Pan -1..1 becomes an angle of 0..90 degrees, which keeps the power constant. At the
            // centre both gains are 0.707 * 1.414 = 1; hard left gives 1.414 and 0.
            const double angle = (std::clamp(event.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
            const auto leftGain = static_cast<float>(std::cos(angle) * part.level * std::numbers::sqrt2);
            const auto rightGain = static_cast<float>(std::sin(angle) * part.level * std::numbers::sqrt2);
            const auto sendGain = static_cast<float>(part.reverbSend * part.level);
            // The second fmod handles negative starts: in a 10 s loop, -0.5 becomes 9.5 and 10.5
            // becomes 0.5. The modulo below catches a start that lands on the frame count, which
            // was rounded.
            const double wrapped = std::fmod(std::fmod(event.start, score.loopSeconds) + score.loopSeconds, score.loopSeconds);
            std::size_t at = static_cast<std::size_t>(wrapped * kSampleRate) % frames;
            for (const float sample : note) {
                mix.left[at] += sample * leftGain;
                mix.right[at] += sample * rightGain;
                send[at] += sample * sendGain;
                at = at + 1 == frames ? 0 : at + 1;
            }
        }
    }

    const StereoBuffer wet = Reverb(score.reverb).processLoop(send);
    for (std::size_t i = 0; i < frames; ++i) {
        mix.left[i] += wet.left[i];
        mix.right[i] += wet.right[i];
    }
    Mastering::finish(mix);
    return mix;
}

} // namespace music

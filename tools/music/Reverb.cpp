/*
 * Produces the reverb's stereo output for a looped mono send. The send is delayed, stripped of its
 * bass and scaled, then fed to two independent filter chains, one per side, each summing eight
 * parallel combs and passing the sum through four all-passes. The filters carry their state from
 * sample to sample and from the first pass into the second, so they must be built once per call
 * and run in order.
 */
#include "music/Reverb.h"

#include "music/Dsp.h"

#include <array>
#include <vector>

namespace music {

namespace {

// Delay lengths in samples. No two are equal, so the combs' echoes do not pile up on one repeating
// beat.
constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses{556, 441, 341, 225};
constexpr int kStereoSpread = 23;

class Comb {
public:
    Comb(int length, double feedback, double damping)
        : m_buffer(static_cast<std::size_t>(length), 0.0), m_feedback(feedback), m_damping(damping)
    {
    }

    double process(double input)
    {
        // The oldest sample is read before its slot is overwritten, which makes the delay exactly
        // the buffer's length. With feedback 0.9 and no damping, an impulse of 1 comes back as 1,
        // 0.9, 0.81 and so on.
        const double output = m_buffer[m_index];
        // The low-pass sits inside the loop, so each trip round dulls the echo further.
        m_store = output * (1.0 - m_damping) + m_store * m_damping;
        m_buffer[m_index] = input + m_store * m_feedback;
        m_index = m_index + 1 == m_buffer.size() ? 0 : m_index + 1;
        return output;
    }

private:
    std::vector<double> m_buffer;
    double m_feedback;
    double m_damping;
    double m_store = 0.0;
    std::size_t m_index = 0;
};

class Allpass {
public:
    explicit Allpass(int length) : m_buffer(static_cast<std::size_t>(length), 0.0) {}

    double process(double input)
    {
        // An impulse of 1 leaves at once as -1, then returns one buffer length later as 1, then
        // 0.5, 0.25: the echoes multiply without a long ring.
        const double delayed = m_buffer[m_index];
        m_buffer[m_index] = input + delayed * 0.5;
        m_index = m_index + 1 == m_buffer.size() ? 0 : m_index + 1;
        return delayed - input;
    }

private:
    std::vector<double> m_buffer;
    std::size_t m_index = 0;
};

struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;

    Side(int spread, double feedback, double damping)
    {
        for (const int length : kCombs) {
            combs.emplace_back(length + spread, feedback, damping);
        }
        for (const int length : kAllpasses) {
            allpasses.emplace_back(length + spread);
        }
    }

    double process(double input)
    {
        double sum = 0.0;
        for (Comb& comb : combs) {
            sum += comb.process(input);
        }
        for (Allpass& allpass : allpasses) {
            sum = allpass.process(sum);
        }
        return sum;
    }
};

} // namespace

Reverb::Reverb(const ReverbSpec& spec) : m_spec(spec) {}

StereoBuffer Reverb::processLoop(const std::vector<float>& send) const
{
    const std::size_t frames = send.size();
    StereoBuffer wet(frames);
    if (frames == 0) {
        return wet;
    }
    // Feedback has to stay below 1 or the tail would grow instead of fading: room 0 gives 0.7 and
    // room 1 gives 0.98.
    const double feedback = 0.7 + 0.28 * m_spec.room;
    const double damping = 0.4 * m_spec.damping;
    Side left(0, feedback, damping);
    Side right(kStereoSpread, feedback, damping);
    // The bass stays out of the room, or the low end turns to mud.
    OnePoleLowpass lowCut;
    lowCut.setCutoff(220.0);
    const auto preDelay = static_cast<std::size_t>(0.018 * kSampleRate);
    const double gain = 0.015 * m_spec.wet * 3.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            // The pre-delay reads backwards round the loop. Adding frames first keeps the unsigned
            // index from going below zero: with 1000 frames and a delay of 100, sample 0 reads
            // sample 900.
            const double x = send[(i + frames - preDelay % frames) % frames];
            const double input = (x - lowCut.process(x)) * gain;
            const double l = left.process(input);
            const double r = right.process(input);
            if (pass == 1) {
                wet.left[i] = static_cast<float>(l);
                wet.right[i] = static_cast<float>(r);
            }
        }
    }
    return wet;
}

} // namespace music

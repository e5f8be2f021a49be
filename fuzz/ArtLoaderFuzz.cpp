// Feeds arbitrary bytes to both art loaders. Whatever loads must instantiate, go through its
// looks, and come back unchanged through the writer.
#include "runtime/ArtLoader.h"
#include "runtime/ArtWriter.h"
#include "runtime/Button.h"
#include "runtime/Clip.h"
#include "runtime/Diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace runtime;

namespace {

// Aborting is what makes the fuzzer record the input as a crash. Unlike assert, this check also
// stays in builds with NDEBUG.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "art fuzz: %s\n", what);
        std::abort();
    }
}

// Builds symbols from the library and drives their state changes. Symbols and looks are capped so
// that one large input cannot slow the run down.
void exercise(const std::shared_ptr<const ArtLibrary>& library)
{
    int symbols = 0;
    for (const auto& [name, symbol] : library->symbols) {
        if (++symbols > 8)
            break;
        DisplayObjectPtr object = instantiate(library, name);
        require(object != nullptr, "a loaded symbol did not instantiate");
        if (auto* button = dynamic_cast<Button*>(object.get())) {
            button->setPointerState(Button::State::Down);
            button->setPointerState(Button::State::Over);
            button->setPointerState(Button::State::Up);
        } else if (auto* clip = dynamic_cast<Clip*>(object.get())) {
            // Walks down to look 0, then tries the last look and one past it. A clip with 3 looks
            // gets 3, 2, 1, 0, 3, 4, so both ends of the range are overstepped.
            const int looks = std::min(clip->lookCount(), 12);
            for (int look = looks; look >= 0; --look)
                clip->gotoLook(look);
            clip->gotoLook(clip->lookCount());
            clip->gotoLook(clip->lookCount() + 1);
        }
    }
}

// Compares saved forms with each other, not with the fuzzer's input, because different inputs can
// describe the same library. The JSON comparison adds a second view of the reloaded library.
void roundTrip(const ArtLibrary& library)
{
    const std::vector<std::uint8_t> cbor = saveArtCbor(library);
    Loaded<const ArtLibrary> back = loadArtCbor(cbor, "again.cbor");
    require(static_cast<bool>(back), "the writer's CBOR did not load again");
    require(saveArtCbor(*back.value) == cbor, "CBOR changed on a round trip");
    require(saveArtJson(*back.value) == saveArtJson(library), "JSON changed on a round trip");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A static initialiser runs once per process, so the sink is silenced on the first input and
    // stays so.
    static const bool quiet = [] {
        setDiagnosticSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;

    const std::vector<std::uint8_t> bytes(data, data + size);
    // The same bytes go to both loaders, so one corpus serves both formats.
    for (const bool cbor : {false, true}) {
        Loaded<const ArtLibrary> loaded = cbor ? loadArtCbor(bytes, "fuzz.cbor")
                                               : loadArtJson(std::string(bytes.begin(), bytes.end()), "fuzz.json");
        // The two sides differ only when exactly one of library and error is present.
        require(static_cast<bool>(loaded) != loaded.error.has_value(), "a load gave both or neither of library and error");
        if (!loaded)
            continue;
        exercise(loaded.value);
        roundTrip(*loaded.value);
    }
    return 0;
}

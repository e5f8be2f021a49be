// Feeds arbitrary bytes to the module file loader, and as art to the art validator: neither may
// crash, and the loader gives a module or an error, never both or neither.
#include "module/ArtValidator.h"
#include "module/ModuleFile.h"
#include "runtime/ArtLoader.h"
#include "runtime/Diagnostics.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the process by abort so that the fuzzer keeps the input that broke the rule.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "module fuzz: %s\n", what);
        std::abort();
    }
}

// Fixed settings for art that is loaded on its own and so brings no module settings with it.
frame::ModuleSettings someSettings()
{
    frame::ModuleSettings settings;
    settings.key = "varnel";
    settings.links = {frame::LinkKind::TrackedFamily, frame::LinkKind::TrackedHome};
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        runtime::setDiagnosticSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;

    const std::vector<std::uint8_t> bytes(data, data + size);
    frame::ModuleLoadResult module = frame::readModuleArchive(bytes, "brasko", "fuzz");
    // Both sides must agree: a module with an empty error, or no module with a message.
    require(static_cast<bool>(module) == module.error.empty(), "a load gave both or neither of module and error");
    if (module) {
        require(module.module->art != nullptr, "a module without art");
        (void)frame::validateModuleArt(*module.module->art, module.module->settings);
    }

    // Second use of the same bytes, as bare art. This reaches the validators without needing a
    // valid archive around the art.
    runtime::Loaded<const runtime::ArtLibrary> art = runtime::loadArtCbor(bytes, "fuzz.cbor");
    if (art) {
        frame::ArtValidationOptions every;
        // Binding by reference changes the options themselves, so every section listed there is
        // checked as required.
        for (auto& [section, mode] : every.modes)
            mode = frame::SectionMode::Required;
        (void)frame::validateModuleArt(*art.value, someSettings(), every);
        (void)frame::validateHostArt(*art.value, every);
    }
    return 0;
}

/*
 * Turns the command line into either a validation run or a pack request. Exit status is 0 on
 * success, 1 when the job fails and 2 for bad usage.
 */
#include "pack/PackModule.h"
#include "pack/ValidateInstall.h"

#include <iostream>
#include <map>
#include <set>
#include <string>

namespace {

constexpr const char* usage =
    "usage: gg-pack --key KEY --settings module.json --art art.cbor --music music.ogg\n"
    "               --build-settings build-settings.json --out FILE\n"
    "       gg-pack --validate --install FOLDER [--every-section]\n";

} // namespace

int main(int argc, char** argv)
{
    const std::set<std::string> known = {"--key", "--settings", "--art", "--music", "--build-settings", "--out",
                                         "--install"};
    std::map<std::string, std::string> options;
    bool validate = false, everySection = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--validate") {
            validate = true;
        } else if (arg == "--every-section") {
            everySection = true;
        } else if (known.count(arg) && i + 1 < argc) {
            // Drops the dashes and steps over the value: "--key abc" stores "abc" under "key". A
            // repeated option keeps its last value, and one with no argument after it falls
            // through to the usage text.
            options[arg.substr(2)] = argv[++i];
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    // A missing option reads as an empty string, so the checks below treat both alike.
    auto option = [&](const char* name) { return options.count(name) ? options[name] : std::string(); };

    if (validate) {
        if (option("install").empty()) {
            std::cerr << usage;
            return 2;
        }
        return pack::validateInstall(option("install"), everySection) ? 0 : 1;
    }

    // Values are matched to PackRequest's fields by position. All are strings, so a changed order
    // would still compile.
    pack::PackRequest request{option("key"), option("settings"), option("art"),
                              option("music"), option("build-settings"), option("out")};
    for (const std::string* field : {&request.key, &request.settingsFile, &request.artFile, &request.musicFile,
                                     &request.buildSettingsFile, &request.outputFile}) {
        if (field->empty()) {
            std::cerr << usage;
            return 2;
        }
    }
    return pack::packModule(request) ? 0 : 1;
}

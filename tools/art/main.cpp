// gg-art: draws the art libraries of the host and of each module, and the review pictures.
//
//   gg-art host --games DIR --out DIR          host.json and host.cbor
//   gg-art module KEY --games DIR --out DIR    KEY.json and KEY.cbor
//   gg-art review --art DIR --out DIR          PNG pictures of the generated art
//   gg-art wardrobe-review --art DIR --out DIR PNG sheets of the wardrobe and the chapter screens

#include "artgen/ArtFiles.h"
#include "artgen/GirlParams.h"
#include "artgen/HostArt.h"
#include "artgen/ModuleArt.h"
#include "artgen/ReviewSheets.h"
#include "artgen/TextOutliner.h"
#include "artgen/WardrobeReview.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: gg-art host --games DIR --out DIR\n"
                         "       gg-art module KEY --games DIR --out DIR\n"
                         "       gg-art review --art DIR --out DIR\n"
                         "       gg-art wardrobe-review --art DIR --out DIR\n");
    return 2;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "gg-art: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    std::string command = argv[1];
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) == 0) {
            if (i + 1 >= argc)
                return usage();
            options[a.substr(2)] = argv[++i];
        } else {
            positional.push_back(a);
        }
    }
    artgen::TextOutliner text;
    if (command == "host" && positional.empty() && options.count("games") && options.count("out")) {
        std::vector<artgen::GirlParams> girls;
        for (const std::string& key : artgen::moduleKeys()) {
            auto read = artgen::readGirlParams(options["games"], key);
            if (!read.params)
                return fail(read.error);
            girls.push_back(*read.params);
        }
        return artgen::writeArtFiles(artgen::buildHostArt(girls, text), options["out"], "host") ? 0 : 1;
    }
    if (command == "module" && positional.size() == 1 && options.count("games") && options.count("out")) {
        auto read = artgen::readGirlParams(options["games"], positional[0]);
        if (!read.params)
            return fail(read.error);
        return artgen::writeArtFiles(artgen::buildModuleArt(*read.params, text), options["out"], positional[0]) ? 0 : 1;
    }
    if (command == "review" && positional.empty() && options.count("art") && options.count("out"))
        return artgen::writeReviewSheets(options["art"], options["out"]) ? 0 : 1;
    if (command == "wardrobe-review" && positional.empty() && options.count("art") && options.count("out"))
        return artgen::writeWardrobeReviewSheets(options["art"], options["out"]) ? 0 : 1;
    return usage();
}

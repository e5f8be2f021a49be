#include "module/FigureInventory.h"

namespace frame {

namespace {

std::vector<std::string> numbered(const std::string& prefix, int from, int to)
{
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

} // namespace

void addFigureRules(std::vector<ArtRule>& rules, ArtSection section, const std::string& figure, FigureKind kind,
                    int hairColors, double endScaleFactor, double endPoseX)
{
    const std::vector<std::string> makeUpLayers = numbered("cat_", 2, 7);

    const std::size_t body = rules.size(); // by index: later additions move the vector
    rules.emplace_back(figure, section).is(ArtKind::NotButton);

    // Pattern overlays: six patterns, then "no pattern". Holders and masks: eight garments, then
    // "nothing worn". A stored look number means the same on every figure.
    for (const std::string& overlay : numbered("overlay", 1, 3))
        rules.emplace_back(figure + "/" + overlay, section).clip(7);
    for (const char* slot : {"bottom", "bodice", "sleeves"}) {
        ArtRule& holder = rules.emplace_back(figure + "/" + slot + "_holder", section);
        holder.clip(9);
        if (kind == FigureKind::Dressing)
            holder.takesTaps();
        rules.emplace_back(figure + "/" + slot + "_holder", ArtSection::Wardrobe).onlyWith(section).holdsGarments();
        rules.emplace_back(figure + "/" + slot + "_mask", section).clip(9);
    }

    // Hair: a start look and six styles, each look with its colour layer first. The hair screen
    // names its parts by category, where the other figures use front/mid/back.
    std::vector<std::string> hair = kind == FigureKind::Hair ? numbered("cat_", 2, 4)
                                                             : std::vector<std::string>{"front", "mid", "back"};
    for (const std::string& part : hair)
        rules.emplace_back(figure + "/" + part, section).clip(7).placedLook(1).firstChildIs(ArtKind::Clip, hairColors);

    switch (kind) {
    case FigureKind::ChapterScreen:
    case FigureKind::Dressing: {
        // Make-up shows through a face container; its "cat" children are exactly the six layers.
        rules.emplace_back(figure + "/faceMc", section).is(ArtKind::NotButton).reserve("cat", makeUpLayers);
        for (const std::string& layer : makeUpLayers)
            rules.emplace_back(figure + "/faceMc/" + layer, section).clip(7).showsAtLeast(0.5);
        break;
    }
    case FigureKind::Hair:
        // Every "cat" clip of this figure is put to look 1: make-up layers here would show shade 1.
        rules[body].reserve("cat", hair);
        rules.emplace_back(figure + "/faceMc", section).absent();
        break;
    case FigureKind::MakeUp:
        rules[body].reserve("cat", makeUpLayers).reserve("zone", {"zone"}).drawnForEndPicture(endScaleFactor, endPoseX);
        // Each tap steps a layer's opacity by 0.2 and wraps from 1 to 0: a layer placed at 1 would
        // turn transparent on its first tap, one placed at 0 would hide the shades stored.
        for (const std::string& layer : makeUpLayers)
            rules.emplace_back(figure + "/" + layer, section).clip(7).startsBetween(0, 1);
        rules.emplace_back(figure + "/zone", section).clip().takesTaps();
        break;
    }
}

} // namespace frame

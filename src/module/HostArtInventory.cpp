#include "module/ArtValidator.h"
#include "module/ModuleKeys.h"

namespace frame {

// What the host's code reaches in the host art: the title, the line-up and the share panel.
ArtInventory hostArtInventory()
{
    constexpr ArtSection H = ArtSection::Host;
    ArtInventory inv;
    inv.rootSymbol = "Game";
    auto& r = inv.rules;

    r.push_back(ArtRule("Game", H).is(ArtKind::NotButton));
    // The title screen is there before the host's set-up runs; the rest is stacked above it later.
    r.push_back(ArtRule("Game/titleScreen", H).boundTo("TitleScreen").is(ArtKind::NotButton).backMost());
    r.push_back(ArtRule("Game/titleScreen/startButton", H).clip().atLeastLooks(2).takesTaps());

    r.push_back(ArtRule("LineUpScreen", H).boundTo("LineUpScreen").is(ArtKind::NotButton));
    r.push_back(ArtRule("LineUpScreen/bg", H));
    r.push_back(ArtRule("LineUpScreen/girls", H).is(ArtKind::NotButton));
    for (std::string_view key : moduleKeys)
        r.push_back(ArtRule("LineUpScreen/girls/" + std::string(key), H).clip(2).takesTaps());
    r.push_back(ArtRule("LineUpScreen/buttons", H).is(ArtKind::NotButton));
    r.push_back(ArtRule("LineUpScreen/buttons/prev", H).button());
    r.push_back(ArtRule("LineUpScreen/buttons/next", H).button());
    // The line-up stands it at (w/2, H - h/2): only a centred origin puts it in the corner.
    r.push_back(ArtRule("LineUpScreen/soundButton", H).is(ArtKind::NotButton).takesTaps().centredOrigin(0.05));
    r.push_back(ArtRule("LineUpScreen/soundButton/play_btn", H));
    r.push_back(ArtRule("LineUpScreen/soundButton/pause_btn", H));

    r.push_back(ArtRule("FacebookPanel", H).boundTo("FacebookPanel").is(ArtKind::NotButton));
    r.push_back(ArtRule("FacebookPanel/msg", H).is(ArtKind::EditableText));
    r.push_back(ArtRule("FacebookPanel/postButton", H).button());
    r.push_back(ArtRule("FacebookPanel/closeButton", H).button());
    r.push_back(ArtRule("FacebookPanel/status", H));
    r.push_back(ArtRule("FacebookPanel/bg", H));
    return inv;
}

} // namespace frame

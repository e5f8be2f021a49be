/*
 * Gathers the controls that do not belong in a picture and draws the stage while they are hidden.
 * The caller passes the list from the first function to the second, so it can be made for whatever
 * panel and module are showing. Hiding is tied to a scope inside the capture, which restores the
 * controls whether the drawing succeeds or not.
 */
#include "host/ScreenCapture.h"

#include "host/AlertTexts.h"
#include "platform/Alerts.h"
#include "runtime/Diagnostics.h"
#include "runtime/Stage.h"

namespace host {

namespace {

constexpr const char* endScreenButtons[] = {"homeButton", "facebookButton", "moreButton", "replayButton", "saveButton", "homeButton2"};

// Hides the items and gives each back its own visibility when it goes out of scope.
class HiddenForCapture {
public:
    // Null items are skipped. Each item may be listed only once: a second entry would note it as
    // already hidden, and the destructor, restoring in list order, would leave it so.
    explicit HiddenForCapture(const std::vector<runtime::DisplayObjectPtr>& items)
    {
        m_items.reserve(items.size());
        for (const runtime::DisplayObjectPtr& item : items) {
            if (!item)
                continue;
            // The visibility is noted before it is changed, so an item that was hidden already
            // stays hidden afterwards.
            m_items.push_back({item, item->visible()});
            item->setVisible(false);
        }
    }
    ~HiddenForCapture()
    {
        for (const Noted& noted : m_items)
            noted.item->setVisible(noted.visible);
    }
    // A copy would set the visibilities again when its own scope ends, over changes made since.
    HiddenForCapture(const HiddenForCapture&) = delete;
    HiddenForCapture& operator=(const HiddenForCapture&) = delete;

private:
    struct Noted {
        runtime::DisplayObjectPtr item;
        bool visible;
    };
    std::vector<Noted> m_items;
};

} // namespace

std::vector<runtime::DisplayObjectPtr> itemsHiddenForCapture(const runtime::DisplayObjectPtr& sharePanel,
                                                             const runtime::Container* moduleRoot)
{
    std::vector<runtime::DisplayObjectPtr> items;
    if (sharePanel)
        items.push_back(sharePanel);
    // Without a module, or without a `game` container in it, the share panel alone can be on the
    // list.
    const runtime::Container* game = moduleRoot ? runtime::asContainer(moduleRoot->child("game").get()) : nullptr;
    if (!game)
        return items;
    if (runtime::DisplayObjectPtr sound = game->child("soundButton"))
        items.push_back(sound);
    if (const runtime::Container* makeup = runtime::asContainer(game->child("makeup").get())) {
        for (const char* name : endScreenButtons)
            if (runtime::DisplayObjectPtr button = makeup->child(name))
                items.push_back(button);
    }
    return items;
}

std::optional<render::Picture> captureScreen(const runtime::Stage& stage, const std::vector<runtime::DisplayObjectPtr>& hidden,
                                             platform::Alerts& alertBox)
{
    std::optional<render::Picture> picture;
    {
        // Lives only in this inner block, so the controls are back before a failure is reported
        // and the alert comes up over the normal screen.
        HiddenForCapture hide(hidden);
        render::PictureResult made = render::Picture::create(stage.screenWidth(), stage.screenHeight(), render::PictureFill::OpaqueWhite);
        // Both a picture that cannot be made and a drawing that fails leave `picture` empty, which
        // leads to the one alert below.
        if (made && made.picture->drawScreen(*stage.root()))
            picture = std::move(made.picture);
    }
    if (!picture) {
        runtime::diagnostic("capture: the screen of " + std::to_string(stage.screenWidth()) + "x" +
                            std::to_string(stage.screenHeight()) + " pixels cannot be drawn into a picture");
        alertBox.show(alerts::failed, alerts::cannotCapture, alerts::ok);
    }
    return picture;
}

} // namespace host

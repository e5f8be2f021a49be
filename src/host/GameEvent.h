#pragma once

#include "runtime/Event.h"

#include <string>

namespace host {

// The host's own event: a type and one data value. It does not travel up the display and cannot
// be cancelled.
struct GameEvent {
    // A girl was chosen in the line-up; the data is her module key.
    static constexpr const char* GIRL_SELECTED = "girl_selected";

    static runtime::Event make(std::string type, std::string data)
    {
        return runtime::Event(std::move(type), false, std::move(data));
    }
};

} // namespace host

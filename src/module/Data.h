#pragma once

namespace frame {

// The chapter flags of one module. One set per module key lives for the whole run and is shared
// by every load of that module (see DataStore); every start step of the game clears it.
struct Data {
    bool dressingPlayed = false; // the outfit is stored
    bool hairPlayed = false;     // the hair is stored
    bool makeUpPlayed = false;   // the stored shades are to be shown

    void clear() { *this = Data{}; }
};

} // namespace frame

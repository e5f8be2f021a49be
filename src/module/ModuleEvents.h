#pragma once

namespace frame {

// The plain events a module raises on its root for the host. They carry no data.
namespace moduleEvents {
inline constexpr const char* HomeButtonClicked = "HOME_BUTTON_CLICKED";
inline constexpr const char* SaveButtonClicked = "SAVE_BUTTON_CLICKED";
inline constexpr const char* ShareButtonClicked = "SHARE_ON_FACEBOOK_BUTTON_CLICKED";
inline constexpr const char* MusicOn = "MUSIC_ON";
inline constexpr const char* MusicOff = "MUSIC_OFF";
} // namespace moduleEvents

// Raised by the covering transition on itself at its covering step.
inline constexpr const char* continueEvent = "continue";

// The places of a game, numbered from 1; only the chapter screen's has a name.
namespace places {
inline constexpr int Start = 1;
inline constexpr int Chapter = 2;
inline constexpr int Dressing = 3;
inline constexpr int Hair = 4;
inline constexpr int MakeUp = 5;
inline constexpr const char* ChapterLabel = "chapter";
} // namespace places

} // namespace frame

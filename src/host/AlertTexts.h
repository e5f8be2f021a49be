#pragma once

namespace host::alerts {

// What the host tells the player, word for word: titles with a space before "!", and one button.
inline constexpr const char* success = "Success !";
inline constexpr const char* failed = "Failed !";
inline constexpr const char* ok = "OK";

inline constexpr const char* cannotCapture = "Cannot capture this screen.";
inline constexpr const char* savedAt = "This screen has been saved at below location \n"; // then the path
inline constexpr const char* cannotSave = "Cannot save this screen.";
inline constexpr const char* cannotShare = "Cannot share on facebook.";
inline constexpr const char* shareCancelled = "Cannot share on facebook. Operation has been cancelled";
inline constexpr const char* shared = "This screen has been shared on facebook.";

} // namespace host::alerts

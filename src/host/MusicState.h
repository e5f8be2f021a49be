#pragma once

namespace host {

// The music state of the whole run ("on" or "off"), "on" at launch, in memory only. The game
// holds it; the line-up reads and sets it, and every module shown is told it.
enum class MusicState { On, Off };

} // namespace host

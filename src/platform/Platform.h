#pragma once

// The interfaces the game needs of the device. Filled in with the platform layer.

#pragma once

#include "engine/Math.h"

// Where the pieces of the factory art go, in world units (100 pixels of art per unit). x is
// measured from the middle of the building (4.4 wide), y from the bottom of the storey a piece
// belongs to.
namespace smokestack::look::layout {

inline constexpr float BUILDING_WIDTH = 4.4f;
inline constexpr float LEFT = -BUILDING_WIDTH / 2;
inline constexpr float ROOF_HEIGHT = 1.7f;
inline constexpr float ROOF_OVERHANG = 0.1f;

// A floor.
inline constexpr float BELT_LEFT = LEFT + 0.72f;
inline constexpr float BELT_RIGHT = LEFT + 3.3f;
inline constexpr float BELT_BOTTOM = 0.14f;
inline constexpr float BELT_HEIGHT = 0.26f;
inline constexpr float BELT_TOP = 0.4f;
inline constexpr float PRODUCT_SIZE = 0.4f;
inline constexpr float SPAWN_X = LEFT + 2.95f;
inline constexpr float COLLECT_X = LEFT + 0.8f;
inline constexpr float PRESS_X = LEFT + 2.95f;
inline constexpr float PRESS_BOTTOM = 0.14f;
inline constexpr eng::Vec2 PRESS_BASE_SIZE{1.0f, 1.58f};
inline constexpr eng::Vec2 PRESS_HEAD_SIZE{0.56f, 0.7f};
// The head's middle, up and struck (its top hides behind the housing).
inline constexpr float PRESS_HEAD_UP_Y = 1.7f - 0.35f;
inline constexpr float PRESS_HEAD_DOWN_Y = 1.5f - 0.35f;
inline constexpr float WORKER_X = LEFT + 3.7f;
inline constexpr float WORKER_FEET = 0.14f;
// The drop shaft at the left of every storey, down to the storage room.
inline constexpr float SHAFT_X = LEFT + 0.42f;

// The ground storey and its storage room.
inline constexpr float CRATE_X = LEFT + 0.73f;
inline constexpr float CRATE_BOTTOM = 0.14f;
inline constexpr eng::Vec2 CRATE_SIZE{1.1f, 0.7f};
inline constexpr float STORAGE_ENTRY_Y = 2.1f;

// The manager in charge, standing in front of the garage door of the ground storey.
inline constexpr float CEO_X = LEFT + 3.4f;
inline constexpr float CEO_FEET = 0.12f;
inline constexpr eng::Vec2 CEO_SIZE{0.8f, 1.4f};

// The top storey's board, where the factory's logo hangs.
inline constexpr float LOGO_Y = 0.44f;
inline constexpr float LOGO_SIZE = 0.5f;

// A lot: its ground (the grass line at y = 0) and its signs.
inline constexpr eng::Vec2 LOT_GROUND_SIZE{6.0f, 1.5f};
inline constexpr float LOT_GROUND_TOP = 0.3f;
inline constexpr eng::Vec2 SIGN_SIZE{1.2f, 1.5f};

}  // namespace smokestack::look::layout

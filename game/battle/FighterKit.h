#pragma once

namespace engine {
class SceneObject;
}

namespace armory {

// What makes a body a fighter: state, health, mover, command runner and gun, plus the enemy's
// behaviour and off-screen arrow or the player's control. Bodies from the content (a model, an
// animator, colliders) get the parts they lack, with the game's default speeds, shot layers and
// hit marks; parts a template carries itself keep its settings.
class FighterKit {
public:
    static constexpr float kPlayerMoveSpeed = 3.0f;
    static constexpr float kEnemyMoveSpeed = 1.5f;

    // By the body's tag: "TAG_PLAYER" is the player, anything else an enemy.
    static void Equip(engine::SceneObject& body);
};

}  // namespace armory

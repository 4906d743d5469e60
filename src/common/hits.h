#pragma once

namespace saga {

// The three ways the hero's weapons hurt what they strike. The weapons live below the enemies in
// the library graph, so they find these on the struck object instead of the enemy classes.

// Hurt by a sword swing (the monsters that patrol and shoot).
class SwingTarget {
public:
    virtual ~SwingTarget() = default;
    virtual void takeDamage(int damage) = 0;
};

// Hurt by the hero's strike against enemies that walk on and are dazed.
class StrikeTarget {
public:
    virtual ~StrikeTarget() = default;
    virtual void takeDamage(int damage) = 0;
};

// Loses one life to a weapon's hit box.
class LivesTarget {
public:
    virtual ~LivesTarget() = default;
    virtual void ReceiveDamage() = 0;
};

}  // namespace saga

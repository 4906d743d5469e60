#pragma once

#include "platform/game.h"

namespace saga {

// The skill panel. Its class-wide flags tell which skills were bought in this run of the game.
class Skill_Handler : public Behaviour {
public:
    static inline bool skill_1 = false;
    static inline bool skill_2 = false;
    static inline bool skill_3 = false;
    static inline bool skill_4 = false;
    static inline bool skill_5 = false;
};

}  // namespace saga

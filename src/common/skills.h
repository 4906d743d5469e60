#pragma once

namespace saga {

// The skills bought in this run of the game, one class-wide flag each. The skill panel
// (`Skill_Handler`) owns and registers them; the hero reads them.
struct SkillFlags {
    static inline bool skill_1 = false;  // mana regeneration
    static inline bool skill_2 = false;  // stronger mana regeneration
    static inline bool skill_3 = false;  // opens magic walls
    static inline bool skill_4 = false;  // health regeneration
    static inline bool skill_5 = false;  // spear platforms
};

}  // namespace saga

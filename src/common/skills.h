#pragma once

namespace saga {

// The skills bought in this run of the game, one class-wide flag each (`game.values<SkillFlags>()`).
// The skill panel (`Skill_Handler`) owns and registers them; the hero reads them.
struct SkillFlags {
    bool skill_1 = false;  // mana regeneration
    bool skill_2 = false;  // stronger mana regeneration
    bool skill_3 = false;  // opens magic walls
    bool skill_4 = false;  // health regeneration
    bool skill_5 = false;  // spear platforms
    bool skill_6 = false;  // never sold: its icon alone is uncovered by skill 1
};

}  // namespace saga

#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace saga {

// The values set of T: its nested `Values` struct when it declares one (a class's class-wide
// values, `Health::Values`), else T itself (a struct that several classes read, `SkillFlags`).
template <class T>
struct ValuesOf {
    using type = T;
};
template <class T>
    requires requires { typename T::Values; }
struct ValuesOf<T> {
    using type = typename T::Values;
};
template <class T>
using ValuesOfT = typename ValuesOf<T>::type;

// The values one running game shares among all its objects: what a class keeps for the whole
// game (the hero's gauges, the purse, the skill flags) and the game's own settings. Each `Game`
// owns one, so two games in one process never see each other's, and a new game starts from the
// values' defaults. A set is made, default-constructed, at its first use.
class GameValues {
public:
    GameValues() = default;
    GameValues(const GameValues&) = delete;
    GameValues& operator=(const GameValues&) = delete;

    template <class T>
    ValuesOfT<T>& get() {
        using V = ValuesOfT<T>;
        std::shared_ptr<void>& slot = sets_[std::type_index(typeid(V))];
        if (!slot) slot = std::make_shared<V>();
        return *static_cast<V*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> sets_;
};

}  // namespace saga

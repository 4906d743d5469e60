#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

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
        std::size_t index = index_of<V>();
        if (index >= sets_.size()) sets_.resize(index + 1);
        std::shared_ptr<void>& slot = sets_[index];
        if (!slot) slot = std::make_shared<V>();
        return *static_cast<V*>(slot.get());
    }

private:
    // A number each set's type is given once in the process, in place of a hash of its name:
    // behaviours ask for their sets at every frame.
    template <class V>
    static std::size_t index_of() {
        static const std::size_t index = next_index_++;
        return index;
    }
    inline static std::atomic<std::size_t> next_index_{0};
    std::vector<std::shared_ptr<void>> sets_;
};

}  // namespace saga

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/field_types.h"
#include "platform/object.h"
#include "platform/parameter_type.h"
#include "platform/state_behaviour.h"

namespace saga {

struct AnimationData;
struct AnimationEvent;
struct AnimationState;
struct AnimationTransition;

// An animation state machine by its name (see platform/animation_data.h for the files).
struct AnimationRef {
    std::string name;
    std::shared_ptr<const AnimationData> data;
};

// Plays an animation state machine on its object. Parameters are read and written by name and
// type; a name the machine lacks, or has only with another type, is ignored (a read then gives
// false or 0) and writes one log line, the first time only for each name. With no controller,
// reads give false or 0 and sets write one line. A track's child or a field event's component
// that is missing writes one line, once.
// Giving it another controller starts that machine afresh.
class Animator : public Component {
    SAGA_CLASS(Animator, Component)
public:
    static void bind(ClassBuilder<Animator>& c);
    AnimationRef controller;

    void set_bool(const std::string& name, bool v);
    bool get_bool(const std::string& name) const;
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);
    bool get_trigger(const std::string& name) const;  // set and not yet used up by a transition
    // Whether a transition out of the current state waits on the trigger `name`: where none does,
    // a trigger set now would wait for some later state and fire there.
    bool takes_trigger(const std::string& name) const;
    void set_integer(const std::string& name, int v);
    int get_integer(const std::string& name) const;
    const std::string& state() const;  // the current state's name; empty with no controller
    float state_time() const { return static_cast<float>(state_time_); }  // seconds in this state

    // Advances by `dt` seconds: clip time, events, state behaviours, one transition. Called by the
    // engine once a frame, after the every-frame calls, while the object is active.
    void advance(float dt);
    // Freezes the pose for the next `frames` frames in which time moves (a blow landing): the
    // tracks stay where they were (a state entered meanwhile shows its first pose), while the clip,
    // its events and transitions run on, so the game plays the same with or without holds. A
    // longer hold asked for meanwhile wins.
    void hold(int frames) { held_frames_ = std::max(held_frames_, frames); }

private:
    using Type = ParameterType;
    void on_added() override;  // the engine advances it from then on
    bool bound() const { return controller.data && controller.data == bound_; }
    void bind();  // (re)starts the machine when the controller changed
    // The parameter's index, or -1 after writing the log line.
    int find(const std::string& name, Type type, bool setting) const;
    int value(const std::string& name, Type type) const;
    void write(const std::string& name, Type type, int v);
    void enter(const AnimationData& data, std::size_t state);
    void fire_events(const AnimationData& data, double from, double to);
    void run_event(const AnimationEvent& e);
    void set_field(const AnimationEvent& e);
    void apply_tracks(const AnimationState& s, double time);
    std::string line_start() const;  // "Animator on PATH: ", the start of its log lines
    // Writes `line` to the log unless a line under `key` was written before.
    void report_once(const std::string& key, const std::string& line) const;
    bool can_fire(const AnimationData& data, const AnimationTransition& t) const;
    enum Phase { Enter, Update, Exit };
    template <class F>
    void each_behaviour(const AnimationData* data, Phase phase, F&& fn);

    struct Slot {
        std::shared_ptr<StateBehaviour> behaviour;  // shared: kept alive while its callback runs
        std::string hooks[3];                       // by Phase, for the missing-reference line
    };
    std::shared_ptr<const AnimationData> bound_;
    bool entered_ = false;
    bool fresh_ = false;  // entered since the last advance: events at time 0 are still due
    std::size_t state_ = 0;
    double state_time_ = 0;
    std::vector<int> values_;  // by parameter index
    std::vector<std::vector<Slot>> behaviours_;  // by state
    mutable std::set<std::string> reported_;      // keys of lines written once
    bool calls_out_ = false;  // the machine has events or state behaviours: an advance runs other code
    // What the tracks of `targets_of_` write, as of the game's `targets_seen_` tree changes.
    struct Target {
        Object* object = nullptr;
        Color* colour = nullptr;  // a colour track's: its Sprite's look, Image's or Text's, once found
        // A rotation track's last angle and the turn made of it, so an angle that holds is not
        // turned into a quaternion again.
        float angle = std::numeric_limits<float>::quiet_NaN();
        Quat turn;
    };
    std::vector<Target> targets_;
    const AnimationState* targets_of_ = nullptr;
    std::uint64_t targets_seen_ = 0;
    int held_frames_ = 0;
    double pose_time_ = 0;  // the clip time the tracks show: the state's own, or where a hold froze it
};

template <>
struct Codec<AnimationRef> {
    static const FieldCodec& get();
};

}  // namespace saga

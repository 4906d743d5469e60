#include "progress/loader.h"


#include "platform/class_builder.h"
#include "platform/game.h"
#include <cmath>


namespace saga {

std::string percent_text(float percent) { return std::to_string(std::lround(percent)) + "%"; }

void Loader::start() {
    load_ = game().load_scene_async(SceneID);
    // As with every load from the menus, the next level starts at normal speed.
    game().set_time_scale(1);
    show_progress();
}

void Loader::update() { show_progress(); }

void Loader::show_progress() {
    if (!load_ || load_->done) return;
    // The load stops at 0.9 until the scene is activated: that is the full bar.
    float progress = load_->progress / 0.9f;
    LodingImg->fill = progress;
    LoadProgress->text = percent_text(progress * 100);
}

void Loader::bind(ClassBuilder<Loader>& c) {
    c.field("SceneID", &Loader::SceneID, "the scene it loads, by number")
        .field("LodingImg", &Loader::LodingImg, "the bar filled as the load goes")
        .field("LoadProgress", &Loader::LoadProgress, "the label that shows the load in whole percent");
}

}  // namespace saga

#pragma once

#include <memory>
#include <string>

#include "platform/game.h"
#include "platform/image.h"
#include "platform/text.h"

namespace saga {

// The loading screen: loads a scene in the background and shows how far it has come.
class Loader : public Behaviour {
    SAGA_CLASS(Loader, Behaviour)
public:
    static void bind(ClassBuilder<Loader>& c);
    int SceneID = 0;
    Ref<Image> LodingImg;
    Ref<Text> LoadProgress;

    void start() override;
    void update() override;

private:
    void show_progress();
    std::shared_ptr<AsyncLoad> load_;
};

// "45.6" reads "46%": whole percent, halves away from zero.
std::string percent_text(float percent);

}  // namespace saga

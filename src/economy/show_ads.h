#pragma once
#include "platform/object.h"


namespace saga {

// The adverts for gold: starts the advertising service, shows an advert for 1001 gold, and the
// gold buttons.
class ShowADS : public Behaviour {
    SAGA_CLASS(ShowADS, Behaviour)
public:
    static void bind(ClassBuilder<ShowADS>& c);

    void start() override;
    void NEW_ShowAdvertising();
    void ShowAdvertising();
    void AddCoins();
    void TakeCoins();
    void SetZero();
};

}  // namespace saga

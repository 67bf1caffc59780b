#pragma once
// An ads consent panel: shown at start until an answer is stored in "ConsentSet" (either answer
// counts, and either one starts the ads).

#include "engine/core/Reflection.h"

namespace playhouse {

class ConcentAndPolicy : public engine::Component {
public:
    engine::Ref<engine::SceneObject> consentPanel;
    engine::Ref<engine::SceneObject> privacyPanel;

    static void reflect(engine::ClassBuilder<ConcentAndPolicy>& c);

    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

    void onStart() override;
};

}  // namespace playhouse

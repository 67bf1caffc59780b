/*
 * Asks for consent once and starts the ads when an answer exists. onStart looks for the stored
 * ConsentSet key; Accept and Decline write it, hide the panel and start the ads, while the privacy
 * panel opens and closes without touching it.
 */
#include "game/shell/ConcentAndPolicy.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/ads/MobAdsNetwork.h"

namespace playhouse {

namespace {
void initializeAds() {
    // With no ad manager in place the game goes on with just a warning.
    if (MobAdsNetwork* ads = MobAdsNetwork::instance.get())
        ads->InitializeAds();
    else
        engine::Log::warning("No ad manager to start the ads");
}
}  // namespace

void ConcentAndPolicy::reflect(engine::ClassBuilder<ConcentAndPolicy>& c) {
    c.field("consentPanel", &ConcentAndPolicy::consentPanel).field("privacyPanel", &ConcentAndPolicy::privacyPanel);
    c.method("Accept", &ConcentAndPolicy::Accept)
        .method("Decline", &ConcentAndPolicy::Decline)
        .method("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
        .method("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}

void ConcentAndPolicy::onStart() {
    // The key's presence counts, not its value: the 0 stored by Decline keeps the panel away on
    // later starts just as the 1 from Accept does.
    if (engine::Platform::settings().hasKey("ConsentSet")) {
        initializeAds();
        if (consentPanel) consentPanel->setActive(false);
    } else if (consentPanel) {
        consentPanel->setActive(true);
    }
}

void ConcentAndPolicy::Accept() {
    engine::Platform::settings().setInt("ConsentSet", 1);
    if (consentPanel) consentPanel->setActive(false);
    initializeAds();
}

void ConcentAndPolicy::Decline() {
    engine::Platform::settings().setInt("ConsentSet", 0);
    if (consentPanel) consentPanel->setActive(false);
    initializeAds();
}

void ConcentAndPolicy::ShowPrivacy() {
    if (privacyPanel) privacyPanel->setActive(true);
}

void ConcentAndPolicy::PrivacyOkay() {
    if (privacyPanel) privacyPanel->setActive(false);
}

PLAYHOUSE_REGISTER_COMPONENT(ConcentAndPolicy)

}  // namespace playhouse

/*
 * Puts a template over an ad and mirrors the ad's remaining time into a label. AttachTo
 * instantiates the template under the ad's node, Awake finds the ad among the parents, and Update
 * polls it from then on. The ad keeps the time and does the closing.
 */
#include "game/ui/AdOverlayView.h"

#include <cmath>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/sdk/FullScreenAdOverlay.h"

namespace armory {

AdOverlayView* AdOverlayView::AttachTo(FullScreenAdOverlay& overlay) {
    engine::LoadResult<engine::Resources::TemplatePtr> loaded =
        engine::Resources::LoadTemplate(kTemplatePath);
    if (!loaded) {
        engine::Log::Error(loaded.Error());
        return nullptr;
    }
    return engine::Instantiate(*loaded.Value(), &overlay.GetNode()).GetComponent<AdOverlayView>();
}

void AdOverlayView::Awake() {
    // The copy is attached under the ad before it wakes, so the ad is already there to find.
    m_Overlay = GetComponentInParent<FullScreenAdOverlay>();
    if (btnCloseAd)
        btnCloseAd->OnClick().AddListener([this] {
            if (FullScreenAdOverlay* overlay = m_Overlay.Get()) overlay->Close();
        });
    // Needs m_Overlay set above; without an ad or a label it returns at once.
    RefreshCountdown();
}

void AdOverlayView::Update() {
    RefreshCountdown();
}

void AdOverlayView::RefreshCountdown() {
    const FullScreenAdOverlay* overlay = m_Overlay.Get();
    if (!txtCountdown || !overlay) return;
    // Rounded up, so 4.2 s left shows 5 and the label goes blank only once no time is left.
    const int seconds = static_cast<int>(std::ceil(overlay->RemainingSeconds()));
    // The text is set only when the whole second changes; m_ShownSeconds starts at -1 so that a
    // first reading of 0 or more gets through.
    if (seconds == m_ShownSeconds) return;
    m_ShownSeconds = seconds;
    txtCountdown->SetText(seconds > 0 ? std::to_string(seconds) : std::string());
}

ARMORY_COMPONENT(AdOverlayView) {
    fields.Add("txtCountdown", &AdOverlayView::txtCountdown);
    fields.Add("btnCloseAd", &AdOverlayView::btnCloseAd);
}

}  // namespace armory

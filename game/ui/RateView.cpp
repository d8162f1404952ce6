/*
 * Collects a star rating and opens the store page on submit. Submit stays disabled until
 * OnStarClick has run once; the number of stars changes only the sprites and star, not where
 * submit leads. Closing by the button also records the first refusal in the user model, which
 * submit does not do.
 */
#include "game/ui/RateView.h"

#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/SDKMgr.h"
#include "game/model/UserModel.h"

namespace armory {

ARMORY_COMPONENT(RateView) {
    fields.Include<UIBase>();
    fields.Add("stars", &RateView::stars);
    fields.Add("btnSubmit", &RateView::btnSubmit);
    fields.Add("btnClose", &RateView::btnClose);
    fields.Add("lightStar", &RateView::lightStar);
    fields.Add("blackStar", &RateView::blackStar);
    fields.Add("lightButton", &RateView::lightButton);
    fields.Add("blackButton", &RateView::blackButton);
}

void RateView::SetSprite(engine::Button& button, const std::string& sprite) const {
    // A button without an image on its own object keeps its look.
    if (auto* image = button.GetSceneObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void RateView::OnAwake() {
    UIBase::OnAwake();
    if (btnClose)
        RegBtnClick(*btnClose,
                    [this](engine::Node& node) { ClickScaleAni(node, [this] { OnbtnCloseClick(); }); });
    if (btnSubmit) {
        RegBtnClick(*btnSubmit, [this](engine::Node& node) {
            ClickScaleAni(node, [this] {
                SDKMgr::OpenMarketDetailPage();
                Close();
            });
        });
        btnSubmit->SetInteractable(false);
        SetSprite(*btnSubmit, blackButton);
    }
    if (stars)
        for (const auto& child : stars->Children())
            if (auto* button = child->GetComponent<engine::Button>()) {
                // Counts buttons, not children, so a child without a button leaves no gap. It must
                // be read before emplace_back to match the button's place in btnStars.
                const int index = static_cast<int>(btnStars.size());
                btnStars.emplace_back(button);
                SetSprite(*button, blackStar);
                RegBtnClick(
                    *button,
                    [this](engine::Node& node, int i) { ClickScaleAni(node, [this, i] { OnStarClick(i); }); },
                    index);
            }
}

void RateView::OnStarClick(int index) {
    star = index + 1;
    // A press on index 2 makes star 3, lights indices 0 to 2 and darkens the rest, so a lower
    // rating can follow a higher one.
    for (std::size_t i = 0; i < btnStars.size(); ++i)
        if (btnStars[i]) SetSprite(*btnStars[i], static_cast<int>(i) <= index ? lightStar : blackStar);
    if (btnSubmit) {
        btnSubmit->SetInteractable(true);
        SetSprite(*btnSubmit, lightButton);
    }
}

void RateView::OnbtnCloseClick() {
    Close();
    UserModel& user = UserModel::Instance();
    // Only the first close stores its time; with ShowRateNum at 1 or more, later ones leave
    // CloseRate as it is.
    if (user.ShowRateNum() == 0) {
        user.SetShowRateNum(1);
        user.SetCloseRate(engine::WallClock::Main().Now());
    }
}

}  // namespace armory

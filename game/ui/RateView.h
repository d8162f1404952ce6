#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
}

namespace armory {

// A five-star rating prompt that leads to the app's store page. The stars are the buttons among
// the children of `stars`, left to right; the rating is not sent anywhere.
class RateView : public UIBase {
public:
    int star = 0;

    engine::Ref<engine::SceneObject> stars;
    engine::Ref<engine::Button> btnSubmit;
    engine::Ref<engine::Button> btnClose;
    std::string lightStar;
    std::string blackStar;
    std::string lightButton;
    std::string blackButton;

protected:
    ARMORY_COMPONENT_ACCESS(RateView);

    void OnAwake() override;

private:
    void OnStarClick(int index);
    void OnbtnCloseClick();
    void SetSprite(engine::Button& button, const std::string& sprite) const;

    std::vector<engine::Ref<engine::Button>> btnStars;
};

}  // namespace armory

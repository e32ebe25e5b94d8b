/*
 * Puts a piece of furniture at its position as a picture that plays a sound when tapped.
 */
#include "floor/furniture/UIMyRestaurantFurniture.h"

#include "framework/SoundManager.h"
#include "framework/kit/Kit.h"

namespace solvarra {

void UIMyRestaurantFurniture::Build(Node& root, std::string_view art, Vec2 position) {
    root.SetLocalPosition(position);
    Image& picture = ui::Picture(root, "Picture", art);
    picture.SetTakesTaps(true);
    // The button shares the picture's node, so taps are taken there and not on the root.
    picture.GetNode().Add<Button>().SetOnClick({this, &UIMyRestaurantFurniture::OnClickBtnInfomation});
}

void UIMyRestaurantFurniture::OnClickBtnInfomation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Tap);
}

}  // namespace solvarra

#include "floor/UIMyRestaurant.h"

#include "engine/scene/Node.h"

namespace solvarra {

void UIMyRestaurant::Build(Node& root) {
    m_Position_BackCustomer = &root.AddChild("BackCustomer");
    m_Position_FrontChair = &root.AddChild("FrontChair");
    m_Position_FrontTable = &root.AddChild("FrontTable");
    m_Position_FrontFood = &root.AddChild("FrontFood");
    m_Position_FrontCounter = &root.AddChild("FrontCounter");
}
void UIMyRestaurant::OnMessage(eMessageType, std::string_view) {}
int UIMyRestaurant::GetEnterCustomerCount() const {
    return 0;
}
void UIMyRestaurant::QN_OnUpdate() {}
void UIMyRestaurant::Awake() {}
void UIMyRestaurant::OnDisable() {}
void UIMyRestaurant::Init() {}
void UIMyRestaurant::AddPinkCat() {}
void UIMyRestaurant::AddFanCustomerList() {}
void UIMyRestaurant::OpenRestaurant() {}
void UIMyRestaurant::FinishDayTime() {}
void UIMyRestaurant::PlayMoveAllCustomer_BreakAway() {}
void UIMyRestaurant::DisableAllFood() {}
void UIMyRestaurant::PlayAppearRestaurantGrade() {}
void UIMyRestaurant::ResetRestart() {}
void UIMyRestaurant::PlayAppearAnimation() {}
void UIMyRestaurant::PlayAppearAnimation_FromSolvarra() {}
void UIMyRestaurant::PlayDisappearAnimation_GoToSolvarra() {}
void UIMyRestaurant::RefreshRemainFoodCount_AtInventory() {}
void UIMyRestaurant::RefreshExpension() {}
void UIMyRestaurant::RefreshFloor() {}
void UIMyRestaurant::RefreshFurnitureBasic() {}
void UIMyRestaurant::EnableWaitingLine() {}
void UIMyRestaurant::EnableBtnAdd() {}
void UIMyRestaurant::DisableBtnAdd() {}

}  // namespace solvarra

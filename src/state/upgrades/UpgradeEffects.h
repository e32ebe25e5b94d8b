#pragma once

namespace solvarra {

/// The part of `GameManager` that holds what the bought upgrades add up to, as of the last `RefreshUpgradeData`.
class UpgradeEffects {
public:
    /// In canvas units a second.
    float myCharacterMoveSpeed() const { return m_myCharacterMoveSpeed; }
    // These five are how many seconds the work takes.
    float myCharacterWasingSpeed() const { return m_myCharacterWasingSpeed; }
    float myCharacterCleanSeatSpeed() const { return m_myCharacterCleanSeatSpeed; }
    float myCharacterTakeOutFoodSpeed() const { return m_myCharacterTakeOutFoodSpeed; }
    float myCharacterPaymentSpeed() const { return m_myCharacterPaymentSpeed; }
    float myCharacterServeSpeed() const { return m_myCharacterServeSpeed; }

    float pinkCatPercent() const { return m_pinkCatPercent; }
    /// The length of fever time, in seconds.
    float pinkCatCheeringTime() const { return m_pinkCatCheeringTime; }
    int tipPercent() const { return m_tipPercent; }
    int richCustomerPercnet() const { return m_richCustomerPercnet; }

    /// 0 before the restaurant is expanded, 1 after.
    int expensionCount() const { return m_expensionCount; }
    int chairCount() const { return m_chairCount; }
    int furnitureCount() const { return m_furnitureCount; }
    int waitingLineCount() const { return m_waitingLineCount; }
    int fanCustomerCount() const { return m_fanCustomerCount; }
    int counterTopCount() const { return m_counterTopCount; }
    int blackCatItemCount() const { return m_blackCatItemCount; }

    int foodMaterialInventoryCapacity() const { return m_foodMaterialInventoryCapacity; }
    int foodInventoryCapacity() const { return m_foodInventoryCapacity; }
    int drinkInventoryCapacity() const { return m_drinkInventoryCapacity; }
    int dessertInventoryCapacity() const { return m_dessertInventoryCapacity; }

protected:
    float m_myCharacterMoveSpeed = 0;
    float m_myCharacterWasingSpeed = 0;
    float m_myCharacterCleanSeatSpeed = 0;
    float m_myCharacterTakeOutFoodSpeed = 0;
    float m_myCharacterPaymentSpeed = 0;
    float m_myCharacterServeSpeed = 0;
    float m_pinkCatPercent = 0;
    float m_pinkCatCheeringTime = 0;
    int m_tipPercent = 0;
    int m_richCustomerPercnet = 0;
    int m_expensionCount = 0;
    int m_chairCount = 1;
    int m_furnitureCount = 0;
    int m_waitingLineCount = 0;
    int m_fanCustomerCount = 0;
    int m_counterTopCount = 1;
    int m_blackCatItemCount = 0;
    int m_foodMaterialInventoryCapacity = 0;
    int m_foodInventoryCapacity = 0;
    int m_drinkInventoryCapacity = 0;
    int m_dessertInventoryCapacity = 0;
};

}  // namespace solvarra

#pragma once

#include "framework/PopupBase.h"
#include "framework/UpdateManager.h"
#include "framework/kit/Pool.h"

namespace solvarra {

class FoodAddPopupItem;

/// Freshly cooked dishes fly into the stock one after another. It stops all taps meanwhile, and closes by itself.
class FoodAddPopup : public PopupBase, public IUpdateable {
public:
    using OnFinishedFoodAddCallback = Action;
    /// Gets the dish number.
    using OnFinishedAllAnimationCallback = Callback<int>;

    static constexpr float PAUSE_TIME = 0.1F;

    void Build(Node& root);
    void Show() override;
    void Close() override;
    void QN_OnUpdate() override;

    /// The callback runs when the last dish has arrived.
    void Init(int foodIndex, int count, OnFinishedAllAnimationCallback callback);
    /// Runs when the first dish has arrived.
    void SetOnFinishedFoodAddCallback(OnFinishedFoodAddCallback callback) {
        m_onFinishedFoodAddCallback = std::move(callback);
    }
    void PlayFoodAddAnimation();

private:
    void OnFinishedMoveAnimation();
    void OnFinishedAllAnimation();

    Node* m_backgroundBlock = nullptr;
    Node* m_backgroundGroupRT = nullptr;
    Pool<FoodAddPopupItem> m_itemList;
    float m_time = 0;
    float m_pauseTime = 0;
    /// The next dish to launch.
    int m_itemSeq = 0;
    int m_arrivedCount = 0;
    int m_foodIndex = 0;
    OnFinishedFoodAddCallback m_onFinishedFoodAddCallback;
    OnFinishedAllAnimationCallback m_onFinishedAllAnimationCallback;
};

}  // namespace solvarra

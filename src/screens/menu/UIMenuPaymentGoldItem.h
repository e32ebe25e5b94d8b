#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace solvarra {

class QNGoldAnimation;

/// A guest's coin going into the gold, with its sounds.
class UIMenuPaymentGoldItem : public Component {
public:
    using OnFinishedPaymentGoldCallback = Callback<int>;

    void Build(Node& root);

    /// The callback is given `index` when the coin has gone.
    void PlayPaymentGoldAnimation(int index, OnFinishedPaymentGoldCallback callback);

private:
    void Awake() override;

    QNGoldAnimation* m_coin = nullptr;
    OnFinishedPaymentGoldCallback m_onFinishedPaymentGoldCallback;
};

}  // namespace solvarra

/*
 * Lays out the shop window, with the card of free gold on the left and the setting switches on the
 * right. The two Build functions create the nodes and keep pointers to those that change. What the
 * card says and how it is coloured is left to ShopPopupItem::Init, which has to run before the
 * card is shown.
 */
#include "framework/PopupTemplate.h"
#include "framework/anim/QNSparkleAnimation.h"
#include "framework/kit/Badge.h"
#include "framework/kit/Flipbook.h"
#include "framework/kit/Kit.h"
#include "platform/Platform.h"
#include "popups/settings/SettingSwitch.h"
#include "popups/shop/ShopPopup.h"
#include "popups/shop/ShopPopupItem.h"

namespace solvarra {

static const PopupTemplate<ShopPopup> kTemplate;

void ShopPopup::Build(Node& root) {
    Node& panel = BuildWindow(root, {696, 600});
    // Ribbon hands back a part inside the ribbon, so its parent is taken to hang the badge on the
    // ribbon itself.
    Node& ribbon = *ui::Ribbon(panel, "UIMenu_Shop", ui::Tone::Pink).GetNode().Parent();
    m_btnGoldIcon = &Instantiate<Badge>(ribbon, "Badge", "Icon/IconGift", Vec2{210, 42});

    // The action is stored by the item and called at the end of a grant, which starts the
    // countdown here.
    m_itemFree =
        &Instantiate<ShopPopupItem>(panel, "BtnFreeGold", Action(this, &ShopPopup::OnFinishedPurchase_FreeGold));

    constexpr Vec2 kSwitchSize{278, 106};
    // This well spans 20 to 320 and the card -320 to 0, both 480 high and centred at -14, so they
    // stand level with 20 between them.
    Node& well = ui::Well(panel, "Switches", {170, -14}, {300, 480});
    ui::Icon(well, "Icon", "Icon/IconSettings", {0, 178}, 76);
    // A device that cannot vibrate gets no switch for it, and the other two stand in the middle of the room below
    // the icon.
    if (Platform::Instance().CanVibrate()) {
        SettingSwitch::Create(well, Setting::Sound, {0, 66}, kSwitchSize);
        SettingSwitch::Create(well, Setting::SoundEffect, {0, -54}, kSwitchSize);
        SettingSwitch::Create(well, Setting::Vibration, {0, -174}, kSwitchSize);
    } else {
        // The room runs from 140, the icon's foot, to -240, the well's; these two centre on -49,
        // close to its middle at -50.
        SettingSwitch::Create(well, Setting::Sound, {0, 16}, kSwitchSize);
        SettingSwitch::Create(well, Setting::SoundEffect, {0, -114}, kSwitchSize);
    }
}

void ShopPopupItem::Build(Node& root, OnFinishedPurchaseCallback callback) {
    m_onFinishedPurchaseCallback = std::move(callback);
    root.SetLocalPosition({-160, -14});
    root.SetSize({320, 480});
    // The whole card is the button, and its sprite is set later by the state it is in.
    m_box = &root.Add<Image>();
    ui::MakeButton(*m_box).SetOnClick({this, &ShopPopupItem::OnClickPurchase});

    ui::Picture(root, "Glow", "Effect/EffectGlow", {0, 50}, {270, 220});
    m_img01 = &ui::Icon(root, "Gold", "Popup/ShopPopupGold00", {0, 50}, 190);
    m_img02Ani = &ui::LoopingFlipbook(root, "Shine", "Effect/SparkleBigWhiteEffect", {70, 10}, 1, 0.1F);
    m_sparkleAni = &QNSparkleAnimation::Create(root, "Sparkle", {0, 70}, {200, 140});

    Node& amount = ui::Pill(root, "Amount", {0, -95}, {280, 68});
    // Shows the amount while the gift is ready and the countdown while it is not.
    m_name = &ui::Text(amount, "Name", {0, 2}, {252, 54}, ui::kHeading.Colored(Color::Rgb(230, 65, 160)));
    m_price = &ui::Text(root, "Price", {0, -174}, {284, 76}, ui::kOutlined);
    ui::Text(ui::Pill(root, "SaleBox", {-34, 180}, {220, 64}), "SaleText", {0, 2}, {196, 54}, ui::kBody.Size(32),
             "ShopPopup_FreeGold");
    ui::MakeButton(ui::Icon(root, "BtnInfo", "Icon/IconInfo", {116, 182}, 68))
        .SetOnClick({this, &ShopPopupItem::OnClickInfo});
}

}  // namespace solvarra

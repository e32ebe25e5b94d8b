/*
 * Moves cats that do not come to eat. A passer-by crosses in one straight line, while a market
 * visitor walks to an item, looks at it for a while, and then by chance goes on to another or
 * leaves. That loop runs through Stroll, OnFinishedWatchingAnimation and the two methods it picks
 * from. The callback stored at the start is kept through all rounds and runs when the cat has
 * left.
 */
#include "floor/customer/Customer.h"
#include "floor/customer/CustomerAlertBox.h"
#include "floor/customer/CustomerRoutes.h"
#include "framework/Messages.h"
#include "framework/anim/QNMoveAnimation.h"
#include "platform/Random.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

using namespace CustomerRoutes;

// A crossing of the street, and a look at an item, last this many seconds.
constexpr float kShortestStroll = 5;
constexpr float kLongestStroll = 10;

float RandomStrollTime() {
    return Random::Float(kShortestStroll, kLongestStroll);
}

/// Slower walkers take slower steps.
float StrollFrameTime(float strollTime) {
    // A stroll of 5 seconds gives 0.25 per frame, one of 10 seconds 0.35.
    return (strollTime - kShortestStroll) * 0.02F + 0.25F;
}

/// The street or, at a market with more stalls, one of the rows in front of them.
float RandomLane(eUIType uiType) {
    const float street = Random::Float(APPEAR_POSIIOTN_Y_MIN, APPEAR_POSITION_Y_WALK_AWAY);
    const int stalls = GameManager::Instance().GetShopKepperCount();
    if (uiType != eUIType::Solvarra || stalls < 2) return street;
    const int lane = Random::Int(0, stalls);
    if (lane == 0) return street;
    // Lanes 1 and 2 share the lower row, higher numbers the upper one. The random y keeps walkers
    // from all using one height.
    return lane <= 2 ? Random::Float(-130, -90) : Random::Float(210, 250);
}

struct StallItem {
    int shopkeeperSeq = 0;
    int slot = 0;

    Vec2 Position() const { return GameManager::GetShopkeeperItemPosition(shopkeeperSeq, slot); }
};

StallItem GetRandomShopKeeperSeq() {
    GameManager& game = GameManager::Instance();
    const int stalls = game.GetShopKepperCount();
    // The random number is an index among the present stalls; GetShopkeeperSeq turns it into the
    // stall's own number, which the routes need.
    const int seq = stalls > 0 ? game.GetShopkeeperSeq(Random::Int(0, stalls)) : 0;
    const ShopkeeperData* stall = game.GetShopkeeperData(seq);
    if (!stall) {
        Log::Error("Customer:: GetRandomShopKeeperSeq - shopkeeperData is null. shopkeeperSeq: {0}", seq);
        // Falls back to slot 0 of stall 0, so the visitor still gets a place to walk to.
        return {};
    }
    return {seq, Random::Int(0, stall->GetCurrentItemListCount())};
}

}  // namespace

void Customer::PlayMoveAnimation_WalkAway(OnFinishedWalkAwayCallback callback, eUIType uiType) {
    // This crossing does not go through Walk, so earlier routes, steps and timers have to be ended
    // here.
    StopWalking();
    m_onFinishedWalkAwayCallback = std::move(callback);
    m_directionType = RandomFacing();
    const float seconds = RandomStrollTime();
    PlaySpriteAnimation(eCharacterMoveType::Walk, StrollFrameTime(seconds));
    m_customerType = eCustomerType::WalkAway;

    const float x = RandomStreetEnd(m_directionType);
    const float y = RandomLane(uiType);
    // The time is fixed and the distance is not, so speed varies: from 500 to -500 in 5 seconds is
    // 200 units a second.
    m_moveAni->Init({x, y}, {-x, y}, seconds);
    m_moveAni->PlayAnimation({this, &Customer::OnFinishWalkAwayAnimation});
}

void Customer::Stroll(const Route& route, Step onArrived) {
    m_customerType = eCustomerType::WalkAway;
    DisableAlertBox();
    // The random time affects just the pace of the steps here. The speed over the ground is the
    // one that Walk takes from GameManager.
    Walk(route, onArrived, StrollFrameTime(RandomStrollTime()));
}

void Customer::PlayAppearCustomer_Watching(OnFinishedWalkAwayCallback callback) {
    m_onFinishedWalkAwayCallback = std::move(callback);
    m_directionType = RandomFacing();
    const float x = RandomStreetEnd(m_directionType);
    // Has to be set before the route is made, because the route starts from Position().
    GetNode().SetLocalPosition({x, RandomLane(eUIType::None)});
    const StallItem item = GetRandomShopKeeperSeq();
    Stroll(GetToPositionList_Watching(Position(), m_directionType, item.shopkeeperSeq, item.Position()),
           &Customer::OnFinishedWatchingAnimation);
}

void Customer::OnFinishedWatchingAnimation() {
    Stand(eDirectionType::Back, eCustomerType::Solvarra_Watching);
    ShowAlertBox().Init();
    m_alertBox->PlayAlertBoxAnimation_Watching();
    // Chosen before the pause but run after it, when the visitor has looked for 5 to 10 seconds.
    const Step next = Random::Int(0, 2) == 0 ? &Customer::PlayAppearCustomer_Watching_Next
                                             : &Customer::PlayAppearCustomer_Watching_WalkAway;
    m_timers.After(RandomStrollTime(), [this, next] {
        // Its bubble has long faded, and would flash up in another fade-out.
        HideAlertBox();
        (this->*next)();
    });
}

void Customer::PlayAppearCustomer_Watching_Next() {
    // The draw may return the item just looked at. The route then leads to the same spot, and the
    // visitor looks again.
    const Route route = GetToPositionList_Watching_Next(Position(), GetRandomShopKeeperSeq().Position());
    m_directionType = RandomFacing();
    Stroll(route, &Customer::OnFinishedWatchingAnimation);
}

void Customer::PlayAppearCustomer_Watching_WalkAway() {
    m_directionType = FacingFromTo(Position().x, 0);
    // Passing Left yields a positive x, the right end of the street, where the last leg of the
    // route goes.
    Stroll(LeavingMarket(Position(), RandomStreetEnd(eDirectionType::Left)), &Customer::OnFinishWalkAwayAnimation);
}

}  // namespace solvarra

/*
 * Decides what to buy at the market and what to lay on the countertop, from the figures and
 * pictures that show. Shop turns yesterday's servings into wanted amounts through Demand, and Buy
 * fills the baskets kind by kind out of one shared gold count. Cook holds no plan: each call reads
 * both slots, the pantry and the room for food afresh and takes the next step, so it can carry on
 * after a popup has come between.
 */
#include <algorithm>

#include "driver/Driver.h"
#include "driver/robot/Robot.h"
#include "driver/robot/Sight.h"

namespace solvarra {

using Sight::See;

namespace {

// Stands for "no limit": the demand before a first full day, and the room in the kitchen when no
// count shows.
constexpr int kPlenty = 999;
/// Long enough for goods to land in the basket, and for the gold counter to come to rest.
constexpr float kLandingSeconds = 1.5F;

struct Offer {
    const Node* slot;
    std::string_view picture;
    int price;
    int bought = 0;

    // Reads the label anew on each call, so a comparison before and after a tap shows whether the
    // purchase went through.
    int Left() const { return Sight::Number(See(slot, "Count")).value_or(0); }
};

/// What a pantry cell or a countertop slot holds.
struct Goods {
    std::string_view picture;
    bool rare = false;

    explicit Goods(const Node* holder)
        : picture(Sight::Picture(See(See(holder, "Picture"), "Image"))), rare(See(holder, "Glow")) {}
    // Rarity counts too, so a rare ingredient is not taken for more of its plain kind.
    bool operator==(const Goods&) const = default;
};

int CountOn(const Node* slot) {
    // A filled slot without a readable count holds one.
    return See(slot, "Picture") ? Sight::Number(See(slot, "Count")).value_or(1) : 0;
}

}  // namespace

// ---- The market

void Robot::Shop() {
    const Node* market = Screen("UISolvarra");
    const Node* menu = Screen("UIMenu");
    m_driver.Wait(kLandingSeconds);
    // The order of the tests matters: the day's one request is used up only once the way home can
    // be tapped, but then even if BtnItems takes no tap.
    if (CanTap(See(menu, "BtnGoHome")) && !std::exchange(m_today.askedForGift, true) && Tap(See(market, "BtnItems"))) {
        return;
    }

    const int before = Gold();
    // Buy counts this down by the prices paid, which spares waiting for the counter on screen
    // after each purchase.
    int gold = before;
    // Twice the dishes, since a dish is best made of two ingredients.
    Buy("FoodMaterial", "BtnFoodMaterial", 2 * Demand(Dish), gold);
    Buy("Drink", "BtnDrink", Demand(Drink), gold);
    Buy("Dessert", "BtnDessert", Demand(Dessert), gold);
    m_today.spentAtMarket += before - gold;
    // Leaves only after a round that bought nothing, and expects to be asked whether it is sure.
    if (gold == before && Tap(See(menu, "BtnGoHome"))) m_expectsQuestion = true;
}

int Robot::Demand(Course course) const {
    if (!m_hasSeenADay) return kPlenty;
    // Each course is stocked for at least as many guests as had a dish. With 40 dishes and 12
    // drinks served, the demand for drinks is 40 + 10 = 50; with 4 and 1 it is 4 + 2 = 6.
    const int served = std::max(m_yesterday.served[course], m_yesterday.served[Dish]);
    return served + std::max(2, served / 4);
}

void Robot::Buy(std::string_view kind, std::string_view basketButton, int wanted, int& gold) {
    // The guide shows no basket until the first two onions are in it.
    constexpr Sight::Filling kUnseenBasket{0, 1};
    const Sight::Filling basket =
        Sight::Fraction(See(See(Screen("UIMenu"), basketButton), "Count")).value_or(kUnseenBasket);

    std::vector<Offer> offers;
    for (const Node* stall : Sight::Children(See(Screen("UISolvarra"), "Stalls"))) {
        for (const Node* slot : Sight::Children(stall)) {
            const std::string_view picture = Goods(slot).picture;
            const std::optional<int> price = Sight::Number(See(slot, "Price"));
            if (price && picture.starts_with(kind)) offers.push_back({slot, picture, *price});
        }
    }

    // A basket at 3/20 with 10 wanted has room for 17 but lacks only 7, so 7 rounds follow. A
    // basket that already holds enough gives zero or less, and nothing is bought.
    for (int room = std::min(basket.Room(), wanted - basket.count); room > 0; --room) {
        // Evenly over the offers, since pairs of ingredients make the best dishes; and the dearer sell for more.
        std::erase_if(offers, [gold](const Offer& offer) { return offer.price > gold || offer.Left() == 0; });
        // Fewest bought first, then the highest price: offers at 30 and 20 are taken as 30, 20,
        // 30, 20.
        const auto best = std::ranges::min_element(
            offers, {}, [](const Offer& offer) { return std::pair(offer.bought, -offer.price); });
        if (best == offers.end()) return;
        const int left = best->Left();
        // If the count has not dropped, the purchase is taken as refused: neither gold nor
        // `bought` changes, and buying of this kind ends.
        if (!Tap(best->slot) || best->Left() == left) return;
        gold -= best->price;
        ++best->bought;
    }
}

// ---- The kitchen

void Robot::Cook() {
    const Node* kitchen = Screen("UICook");
    const Node* first = See(kitchen, "Slot0");
    const Node* second = See(kitchen, "Slot1");
    if (Popup("FoodAddPopup")) return;
    // From here on, an empty first slot means that the countertop is empty.
    if (CountOn(first) == 0 && CountOn(second) > 0) std::swap(first, second);
    const int firstCount = CountOn(first);
    const int secondCount = CountOn(second);
    const int room = Sight::Fraction(See(kitchen, "FoodCount")).value_or(Sight::Filling{0, kPlenty}).Room();

    // The dearest ingredients lie last.
    std::vector<Node*> cells = Sight::Children(See(See(kitchen, "Pantry"), "Content"));
    std::erase_if(cells, [](const Node* cell) { return Goods(cell).picture.empty(); });
    // Descending by picture name, so the front cell is the dearest; being stable, the sort keeps
    // equal pictures in pantry order.
    std::ranges::stable_sort(cells, std::greater(), [](const Node* cell) { return Goods(cell).picture; });
    const auto find = [&cells](auto fits) -> const Node* {
        const auto found = std::ranges::find_if(cells, [&](const Node* cell) { return fits(Goods(cell)); });
        return found == cells.end() ? nullptr : *found;
    };
    // Looks for the same goods as on the slot, and gives null when the pantry has run out of them.
    const auto moreOf = [&](const Node* slot) {
        return find([&](const Goods& goods) { return goods == Goods(slot); });
    };

    // With an empty countertop it lays the dearest ingredient if there is room for food, else
    // looks once a day for recipe rewards, else leaves.
    if (firstCount == 0) {
        if (room > 0 && !cells.empty()) {
            ScrollAndTap(cells.front());
        } else if (const Node* recipes = See(kitchen, "BtnKitchenRecipes");
                   See(recipes, "Reward") && !std::exchange(m_today.readRecipes, true)) {
            if (const Node* book = OpenPopup(recipes, "RecipeBookPopup")) {
                for (const char* tab : {"TabFood", "TabFoodMaterial", "TabDrink", "TabDessert"}) {
                    if (See(See(book, tab), "Badge") && Tap(See(book, tab))) CollectRewards(*book, "BtnReward");
                }
            }
        } else {
            Tap(See(kitchen, "BtnLeaveKitchen"));
        }
        return;
    }

    // On equal counts the first slot passes for the fuller one, and the second for the emptier.
    const Node* fuller = secondCount > firstCount ? second : first;
    const Node* emptier = fuller == first ? second : first;
    const Node* partner = find([&](const Goods& goods) { return goods.picture != Goods(first).picture; });
    if (CountOn(fuller) > room) {
        Tap(fuller);
    } else if (secondCount > 0 && firstCount != secondCount) {
        // Uneven slots are levelled before anything else is added. With 3 and 2, one more of the
        // second is looked for, and if none can be had, the fuller slot is tapped instead.
        if (!ScrollAndTap(moreOf(emptier))) Tap(fuller);
    } else if (secondCount == 0 && partner && !m_today.lacksSecondSlot) {
        // The partner was tapped but the second slot stayed empty, so for the rest of the day
        // dishes are made from one ingredient.
        m_today.lacksSecondSlot = ScrollAndTap(partner) && CountOn(second) == 0;
    } else if (firstCount < room && moreOf(first) && (secondCount == 0 || moreOf(second))) {
        // Adds to a pair only if the pantry has more of both. From 2 and 2 the first goes to 3,
        // and the next call levels the second.
        ScrollAndTap(moreOf(first));
    } else {
        Tap(See(kitchen, "BtnStartCooking"));
    }
}

}  // namespace solvarra

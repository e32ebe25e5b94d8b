#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace solvarra {

class Driver;
class Node;

/// A player that sees only the screen and plays by taps, at a human pace. It takes the game up wherever it finds it,
/// since it decides each move from what shows.
class Robot {
public:
    explicit Robot(Driver& driver) : m_driver(driver) {}

    /// Plays to the morning after the next report. False if it got stuck; `Whereabouts` then says where.
    bool PlayDay();
    std::string Whereabouts() const;
    /// Only a part of a day.
    void MakeMoves(int count);
    /// One tap of work on the floor: an order, else a plate, else a payment. False if there was none to make.
    bool Serve(bool takesPayments = true);

private:
    enum Course { Dish, Drink, Dessert, CourseCount };

    /// What it has done since the last report.
    struct Today {
        bool ranErrands = false;
        bool askedForGift = false;
        bool readRecipes = false;
        bool lacksSecondSlot = false;
        /// Upgrades that it was refused.
        std::set<std::string> refused;
        int spentAtMarket = 0;
        std::array<int, CourseCount> served{};
    };

    // Robot.cpp
    void Move();
    Node* Screen(std::string_view name) const;
    Node* Popup(std::string_view name) const;
    int Gold() const;
    bool IsIdleMorning();
    bool CanTap(const Node* node);
    bool Tap(const Node* node);
    /// Drags the list around the node until a tap reaches it, then taps.
    bool ScrollAndTap(const Node* node);
    /// Deals with the topmost popup that wants an answer, above `floor` if one is given. False if none does.
    bool AnswerPopups(const Node* floor = nullptr);
    bool Answer(Node& popup);
    void WorkOnFloor();

    // RobotErrands.cpp
    void RunErrands();
    /// Taps the button, and gives the popup once it can be used.
    Node* OpenPopup(const Node* button, std::string_view name);
    void ClosePopup(const Node& popup);
    /// Answers whatever opens above the popup, until that has closed or takes taps again.
    void Settle(const Node& popup);
    void CollectRewards(const Node& popup, std::string_view rewardButton);
    void TakeFreeGold();
    bool BuyCheapestUpgrade();

    // RobotShopping.cpp
    void Shop();
    void Buy(std::string_view kind, std::string_view basketButton, int wanted, int& gold);
    int Demand(Course course) const;
    void Cook();

    Driver& m_driver;
    Today m_today;
    Today m_yesterday;
    bool m_hasSeenADay = false;
    bool m_sawReport = false;
    /// It has pressed a button that asks whether it is sure. Any other question is answered with no.
    bool m_expectsQuestion = false;
};

}  // namespace solvarra

#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// Where the day stands: before opening, open, closing, and settled.
NAMED_ENUM(eGameStatusType, None, StnadBy, OpenRestaurant, FinishRestaurant, Report, Count);

/// The steps of the guided first day. Nothing is saved before `AllFinish`.
NAMED_ENUM(eTutorialType, None, StartGame, GoToSolvarra, PurchaseFoodMaterial, ReturnMyRestaurant, OnClickUICook,
           CookFood_InventoryClick, CookFood_StartCooking, CookFood_Result, CloseUICook, OpenRestaurant, CallCustomer,
           EnterCustomer, FoodOrder, StandByEatFood, CleanSeat, FoodPayment, FirstProcessComplete, ContinueBusiness,
           ContinueBusiness_CallCustomer, ContinueBusiness_FoodOrder, ContinueBusiness_CleanSeat,
           ContinueBusiness_FoodPayment, Report, NextDay, TutorialEnd, AllFinish, Count);

/// What the player's cat is doing, and the kinds of job that can wait for it.
NAMED_ENUM(eMyCharacterStatusType, None, GoToMyRestaurant, GoToSolvarra, StandBy, GoToCountertop, ServeFood, CleanPlate,
           GoToSink, WashingDishes, ReturnStartPos, GoToShopkeeper, GoToPayment, Paymenting);

/// The emotes of the cat's portrait.
NAMED_ENUM(eCharacterMessageType, None, Appear, Disappear, EarMovement, EyeBlink, FinishDayTime, HeartAppear,
           HeartDisappear, HeartTalking, OpenRestaurant, StandBy, SweatAppear, SweatDisappear, SweatStandBy,
           SweatTalking, Talking, WakeUp, Yawn, YayAppear, YayDisappear, Count);

NAMED_ENUM(eChickenType, None, Nomal, Blue, Brown, Green, Red, Count);

}  // namespace solvarra

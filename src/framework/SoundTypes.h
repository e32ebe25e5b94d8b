#pragma once

#include "engine/core/NamedEnum.h"

namespace solvarra {

/// The music. Each value names a clip in "Sound/BGM".
NAMED_ENUM(eBGMType, None = -1, Credits, FeverTime, GameMain, Report, RestaurantClose, RestaurantOpen, Shop, TodayNews,
           Count);

/// Each value names a clip in "Sound/Effect".
NAMED_ENUM(eSoundEffectType, None, AddDay, Alert, Bang, Bang02, BtnCall, Camera, CharacterAppear, ChestClose, ChestOpen,
           CleanSeat, CoinDrop, CookOpen, CookPerfect, CookSuccess, CustomerCall, CustomerClick, DoorClose, DoorOpen,
           DrumRoll, FinishDayTime, Gold, GoldCounter, ItemClick, ItemInventoryDown, ItemInventoryUp, ItemMinus,
           ItemMove, ItemPlus, OpenRestaurant, OrderFood, Pop, Popup_SizeDown, Popup_SizeUp, QuestComplete, QuestReward,
           ReportPopup, ReportPopup_Result, ReportPopup_Double, ReportPopup_Quadruple, ReportPopup_HighScore,
           RestaurantGradeUpgrade, RewardPopup, TakeOutFood, Talk, Tap, Thing, Title_CatMeow, Title_CatStep, TodayNews,
           TutorialClick, Twinkle, Twinkle01, Twinkle02, WakeUp, Walk, WashDish, Count);

}  // namespace solvarra

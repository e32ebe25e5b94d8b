// How the cat takes the floor's jobs, lets them wait, and goes from one to the next.

#include "character/JobTutorial.h"
#include "character/MyCharacter.h"
#include "character/routes/CatRoutes.h"
#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr float kPauseBetweenJobs = 0.1F;
constexpr eMessageReceiver kFloor = eMessageReceiver::UIMyRestaurant;

}  // namespace

std::optional<MyCharacter::Job> MyCharacter::ReadJob(eMyCharacterStatusType kind, std::string_view msgValue) {
    if (kind == eMyCharacterStatusType::ServeFood) {
        if (const auto fields = ReadFields<int, 3>(msgValue)) {
            const auto [seat, customerIndex, category] = *fields;
            return Job{kind, seat, customerIndex, static_cast<eFoodCategoryType>(category)};
        }
    } else if (kind == eMyCharacterStatusType::CleanPlate) {
        if (const auto fields = ReadFields<int, 2>(msgValue)) {
            const auto [seat, plateCount] = *fields;
            return Job{.kind = kind, .seat = seat, .plateCount = plateCount};
        }
    } else if (kind == eMyCharacterStatusType::GoToPayment) {
        if (const auto customerIndex = ReadField(msgValue)) return Job{.kind = kind, .customerIndex = *customerIndex};
    }
    return std::nullopt;
}

/// Lets the floor show that the job is taken. It hears so when a job has to wait, and again when it starts.
void MyCharacter::Announce(const Job& job) {
    if (job.kind == eMyCharacterStatusType::ServeFood) {
        Send(kFloor, eMessageType::UIMyRestaurant_CustomerWaitingFood, job.customerIndex);
        Send(kFloor, eMessageType::UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep, job.customerIndex);
    } else if (job.kind == eMyCharacterStatusType::CleanPlate) {
        Send(kFloor, eMessageType::UIMyRestaurant_StartCleanPlate, job.seat, job.plateCount);
    } else {
        Send(kFloor, eMessageType::UIMyRestaurant_ChangeCustomerAlertBox_StandByNextStep_Payment, job.customerIndex);
        Send(kFloor, eMessageType::UIMyRestaurant_CustomerWaitingPayment, job.customerIndex);
    }
}

void MyCharacter::RequestJob(eMyCharacterStatusType kind, std::string_view msgValue) {
    const std::optional<Job> job = ReadJob(kind, msgValue);
    if (!job) return;
    if (!HasRoute(*job)) {
        Log::Warning("MyCharacter:: OnMessage - no route. job: {0}, value: {1}", EnumName(kind), msgValue);
        return;
    }

    GameManager& game = GameManager::Instance();
    const int waitingCount = game.GetMyCharacterNextStatusTypeCount();
    if (waitingCount >= kMaxWaitingJobs) {
        Send(kFloor, eMessageType::UIMyRestaurant_ShowAlertBox_MyCharacterActionMax);
        return;
    }
    if (!Admit(*job)) return;

    if (waitingCount == 0 && m_statusType == eMyCharacterStatusType::StandBy) {
        StartJob(*job);
    } else {
        game.AddMyCharacterNextStatusType(kind, msgValue);
        Announce(*job);
    }
    if (kind == eMyCharacterStatusType::GoToPayment) job_tutorial::OnPaymentAdmitted();
}

/// A job that the cat could not walk to would keep it busy for good.
bool MyCharacter::HasRoute(const Job& job) const {
    if (job.kind == eMyCharacterStatusType::ServeFood) {
        return IsSeat(job.seat) && !cat_routes::GoToCountertop(cat_routes::kInitPos, job.category).points.empty();
    }
    // No route leads from a seat that has just been served to the same seat.
    if (job.kind == eMyCharacterStatusType::CleanPlate) {
        return IsSeat(job.seat) && !m_tempServeFoodSeatSeqList.contains(job.seat);
    }
    return true;
}

/// False if the same is running or waiting already.
bool MyCharacter::Admit(const Job& job) {
    if (job.kind == eMyCharacterStatusType::ServeFood) return m_tempServeFoodSeatSeqList.insert(job.seat).second;
    if (job.kind == eMyCharacterStatusType::CleanPlate) return m_tempCleanSeatSeqList.insert(job.seat).second;
    return !std::exchange(m_isPaymentAdmitted, true);
}

void MyCharacter::StartJob(const Job& job) {
    m_job = job;
    if (job.kind == eMyCharacterStatusType::ServeFood) {
        PlayMoveAnimation_GoToCountertop();
    } else if (job.kind == eMyCharacterStatusType::CleanPlate) {
        PlayMoveAnimation_GoToCleanSeat();
    } else {
        PlayMoveAnimation_GoToPayment();
    }
    // Only now, since the first leg goes by the job before to know where the cat stands.
    GameManager::Instance().SetPrevMyCharacterStatusType(job.kind);
    Announce(job);
    job_tutorial::OnJobStarted(job.kind);
}

void MyCharacter::PlayNextStepAnimation() {
    auto kind = eMyCharacterStatusType::None;
    std::string msgValue;
    GameManager::Instance().GetMyCharacterNextStatusType(kind, msgValue);
    if (const std::optional<Job> job = ReadJob(kind, msgValue)) {
        StartJob(*job);
        Send(kFloor, eMessageType::UIMyRestaurant_StopSupportClick);
    }
}

void MyCharacter::OnFinishedReturnInitPos() {
    StandBy(eDirectionType::Front);
    m_foodFront->SetActive(false);
    MoveToLayer(eCustomerPosType::FrontChair, eSiblingType::First);
    Send(kFloor, eMessageType::UIMyRestaurant_ShowAlertBox_CustomerWaitingPayment);
    if (GameManager::Instance().GetMyCharacterNextStatusTypeCount() > 0) {
        m_timers.After(kPauseBetweenJobs, [this] { PlayNextStepAnimation(); });
    }
}

}  // namespace solvarra

/*
 * Keeps one text, the save, under one key of the cloud store. The flag m_checkInitLoadData says
 * whether the store may be read: sign-in and each write lower it, and a successful synchronisation
 * raises it.
 */
#include "platform/Platform.h"
#include "platform/services/CloudStore.h"
#include "platform/services/Services.h"
#include "services/PluginManager.h"
#include "state/GameManager.h"

namespace solvarra {
namespace {

constexpr std::string_view kCloudKey = "SolvarraRestaurantSaveData";

}  // namespace

void PluginManager::Init_CloudServices() {
    m_checkInitLoadData = false;
    ICloudStore& cloud = GetServices().cloud;
    // The listeners go in before the first synchronisation, so that its end cannot be missed.
    cloud.SetListeners({
        .onUserChange = WarnOnError("PluginManager_CloudServices:: OnUserChange"),
        .onSynchronizeComplete = {this, &PluginManager::OnSynchronizeComplete},
    });
    cloud.Synchronize();
}

void PluginManager::OnSynchronizeComplete(bool success) {
    if (!success) {
        m_firstConnectLoadDataCallback.RunOnce(eCallBackType::LoadDataFail, {});
        return;
    }
    m_checkInitLoadData = true;
    // RunOnce uses the callback up, so later synchronisations do not answer it again.
    m_firstConnectLoadDataCallback.RunOnce(eCallBackType::Success, GetServices().cloud.Get(kCloudKey));
}

void PluginManager::SetFirstConnectLoadDataCallback(FirstConnectLoadDataCallback callback) {
    m_firstConnectLoadDataCallback = std::move(callback);
}

void PluginManager::LoadDataFromServer(OnFinishedLoadDataCallback callback) {
    ICloudStore& cloud = GetServices().cloud;
    if (!m_checkInitLoadData) {
        callback(eCallBackType::LoadDataFail, {});
        // The caller is told of the failure at once, and this synchronisation only gives a later
        // call the chance to succeed.
        cloud.Synchronize();
        return;
    }
    const std::string text = cloud.Get(kCloudKey);
    // The iPhone judges by this key's text, other platforms by whether the whole store is empty.
    const bool hasCopy = Platform::Instance().Kind() == PlatformKind::IPhone ? !text.empty() : !cloud.IsEmpty();
    callback(hasCopy ? eCallBackType::Success : eCallBackType::LoadDataNotExist, text);
}

void PluginManager::SaveDataAtServer() {
    if (!IsOnline()) return;
    m_checkInitLoadData = false;
    ICloudStore& cloud = GetServices().cloud;
    cloud.Set(kCloudKey, GameManager::Instance().GetSaveData());
    cloud.Synchronize();
}

}  // namespace solvarra

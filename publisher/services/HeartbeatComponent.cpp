/*
 * Sends heartbeat requests and reacts to their answers through the event pool. A failed heartbeat
 * leads to one verification request; if that fails too, the timer stops and the network tips form
 * opens. While the form's id is held, a later success or failed verification is announced as a
 * HeartbeatValidEventArgs. _isSecond tells the failure handler which of the two requests was sent
 * last, and _networkTipsFormId whether there is a form to inform.
 */
#include "publisher/services/HeartbeatComponent.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/WebRequestEventArgs.h"
#include "publisher/services/HeartbeatValidEventArgs.h"
#include "publisher/services/PublisherComponent.h"
#include "publisher/services/ServiceHelper.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/services/WebRequestExtension.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/UIExtension.h"

namespace KorvelGame {

void HeartbeatComponent::Reflect(dh::TypeBuilder<HeartbeatComponent>& t) {
    t.Field("_heartbeatCmd", &HeartbeatComponent::_heartbeatCmd)
        .Field("_helperTypeName", &HeartbeatComponent::_helperTypeName)
        .Field("_heartbeatHelper", &HeartbeatComponent::_heartbeatHelper)
        .Method("SendHeartbeat", &HeartbeatComponent::SendHeartbeat)
        .Method("StartHeartbeat", &HeartbeatComponent::StartHeartbeat);
}

void HeartbeatComponent::Awake() {
    HeartbeatHelperBase* helper = ServiceHelper::Create<HeartbeatHelperBase>(GetTransform(), _heartbeatHelper.Get(),
                                                                             _helperTypeName, HelperObjectName);
    _manager.SetHeartbeatHelper(helper);
}

void HeartbeatComponent::OnEnable() {
    // The subscriptions last until OnDestroy, not until the component is disabled, so enabling it
    // again must not subscribe twice; otherwise each answer would be handled twice.
    if (successSubscription != 0) return;
    dh::EventPool& events = GameEntry::Event();
    successSubscription = events.Subscribe<dh::WebRequestSuccessEventArgs>(
        [this](dh::Object*, const dh::WebRequestSuccessEventArgs& e) { OnWebRequestSuccess(e); });
    failureSubscription = events.Subscribe<dh::WebRequestFailureEventArgs>(
        [this](dh::Object*, const dh::WebRequestFailureEventArgs& e) { OnWebRequestFailure(e); });
}

void HeartbeatComponent::Update() { _manager.Update(dh::Time::deltaTime, dh::Time::unscaledDeltaTime); }

void HeartbeatComponent::OnDestroy() {
    dh::EventPool& events = GameEntry::Event();
    // The handlers capture this, so they have to leave the pool before the component is gone.
    events.Unsubscribe(successSubscription);
    events.Unsubscribe(failureSubscription);
    _manager.Shutdown();
}

// Looks the switch component up on each call, so a change of the switches takes effect at the next
// request. Without a switch component the switches count as off.
bool HeartbeatComponent::SwitchEnable() const {
    const SwitchComponent* switches = PublisherComponent<SwitchComponent>(this);
    return switches && switches->SwitchEnable();
}

void HeartbeatComponent::SendHeartbeat() {
    if (!SwitchEnable()) return;
    const BuildInfo* build = GameEntry::Build();
    if (!build) {
        dh::Log::Warning("HeartbeatComponent: 没有构建信息, 无法发送心跳");
        return;
    }
    // Set before sending, so that a failure of this request leads to the verification and not
    // straight to the form.
    _isSecond = false;
    // With the default command the address is SwUrl followed by "custom/infoEn?info=0". Passing
    // this as user data lets the handlers recognise their own answers.
    WebRequestExtension::SendWebRequest(build->SwUrl + _heartbeatCmd + "0", static_cast<dh::Object*>(this));
}

void HeartbeatComponent::HeartbeatVerify() {
    if (!SwitchEnable()) return;
    const BuildInfo* build = GameEntry::Build();
    if (!build) {
        dh::Log::Warning("HeartbeatComponent: 没有构建信息, 无法验证心跳");
        return;
    }
    _isSecond = true;
    WebRequestExtension::SendWebRequest(build->HeartbeatVerifyURL, static_cast<dh::Object*>(this));
}

void HeartbeatComponent::OnWebRequestSuccess(const dh::WebRequestSuccessEventArgs& e) {
    if (!dh::UserDataIs(e.userData, this)) return;
    // Without an open form a success needs no announcement. Once announced, the id goes back to
    // NoForm, so the next success stays quiet.
    if (_networkTipsFormId < 0) return;
    FireValid(true);
    _networkTipsFormId = NoForm;
}

void HeartbeatComponent::OnWebRequestFailure(const dh::WebRequestFailureEventArgs& e) {
    if (!dh::UserDataIs(e.userData, this)) return;
    if (!_isSecond) {
        dh::Log::Warning("HeartbeatComponent: 心跳失败, 验证网络: " + e.errorMessage);
        HeartbeatVerify();
        return;
    }
    dh::Log::Warning("HeartbeatComponent: 心跳验证失败: " + e.errorMessage);
    StopHeartbeat();
    // An open form is told about the renewed failure and its id is kept, so a second form is not
    // opened on top.
    if (_networkTipsFormId >= 0) {
        FireValid(false);
        return;
    }
    // If the form cannot be opened, the id stays NoForm and the next failed verification tries
    // again.
    _networkTipsFormId = UIExtension::OpenUIForm(UIFormId::NetworkTipsForm).value_or(NoForm);
}

void HeartbeatComponent::FireValid(bool valid) {
    auto e = dh::ReferencePool::Acquire<HeartbeatValidEventArgs>();
    e->Valid = valid;
    GameEntry::Event().Fire(this, std::move(e));
}

}  // namespace KorvelGame

#pragma once

#include "platform/core/Ref.h"
#include "publisher/forms/UGuiForm.h"

namespace KorvelGame {

// A menu form of the framework's own menu procedure: it only keeps that procedure.
class MenuForm : public UGuiForm {
public:
    dh::Object* ProcedureMenu() const { return m_ProcedureMenu.Get(); }

protected:
    void OnOpen(const dh::UserData& userData) override {
        UGuiForm::OnOpen(userData);
        m_ProcedureMenu = dh::UserDataObject(userData);
    }
    void OnClose(bool isShutdown, const dh::UserData& userData) override {
        m_ProcedureMenu.Reset();
        UGuiForm::OnClose(isShutdown, userData);
    }

private:
    dh::Ref<dh::Object> m_ProcedureMenu;
};

// The framework's settings form; it has no behaviour of its own.
class SettingForm : public UGuiForm {};

}  // namespace KorvelGame

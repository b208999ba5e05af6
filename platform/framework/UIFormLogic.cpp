/*
 * Lets a form close itself by passing its serial id to the manager.
 */
#include "platform/framework/UIFormLogic.h"

#include "platform/framework/Framework.h"
#include "platform/framework/UIFormManager.h"

namespace dh {

void UIFormLogic::Close() { Framework::UI().CloseUIForm(serialId); }

}  // namespace dh

/*
 * Passes one table name per loader to LocalizedDict, which does the loading.
 */
#include "client/l_string.h"

#include "foundation/localization/localized_dict.h"

void LString::Load_ZorvText() { LocalizedDict::Load("ZorvText"); }
void LString::Load_ScriptText() { LocalizedDict::Load("ScriptText"); }
void LString::Load_UIPrefabText() { LocalizedDict::Load("UIPrefabText"); }

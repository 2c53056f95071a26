/*
 * Gives code compile-time names for text keys, so a misspelt name fails to build, whereas a
 * misspelt literal would compile. The class has no state and needs no instance: the keys are
 * constants, and the loaders act on LocalizedDict. A key can be passed around before anything is
 * loaded, but finding its text depends on the table that holds it. Nothing here ties a key to a
 * loader, so the caller chooses which tables to load.
 */
#pragma once
// LString: the keys of the text tables, and the loaders that merge the three tables of the
// current language into the global text table (LocalizedDict).
//   LString::Load_ZorvText(); LString::Load_ScriptText(); LString::Load_UIPrefabText();
//   LocalizedDict::Localized(LString::Adnotready, {});
// The account-service keys are GAMECLIENT_ZRPASSLOGIN_... and UI_ZRPASSUI_...; the others are
// the keys that the UI templates give their text components.
class LString {
 public:
  // The value repeats the constant's name, with Adnotready as the one exception. Lookups see the
  // value, not the name, so changing a literal needs a matching change in the text table. The
  // constants are plain pointers: == between them compares addresses, so compare their text
  // through std::string or strcmp.
  static constexpr const char* ZorvAdDialog_Content_BtnReward_Text = "ZorvAdDialog_Content_BtnReward_Text";
  static constexpr const char* ZRPass_Login_Title = "ZRPass_Login_Title";
  static constexpr const char* ZRPass_Login_UserName_UserNameInit = "ZRPass_Login_UserName_UserNameInit";
  static constexpr const char* ZRPass_Login_Password_PasswordInit = "ZRPass_Login_Password_PasswordInit";
  static constexpr const char* ZRPass_Login_LoginButton_Text = "ZRPass_Login_LoginButton_Text";
  static constexpr const char* ZRPass_Login_QuickLoginButton_Text = "ZRPass_Login_QuickLoginButton_Text";
  // Ends without "_Text", unlike the button keys around it, so a key can't be derived from a
  // button's name by adding that suffix.
  static constexpr const char* ZRPass_Login_FindPasswordButton = "ZRPass_Login_FindPasswordButton";
  static constexpr const char* ZRPass_Login_RegisterButton_Text = "ZRPass_Login_RegisterButton_Text";
  static constexpr const char* ZRPass_Register_Title = "ZRPass_Register_Title";
  static constexpr const char* ZRPass_Register_UserName_UserNameInit = "ZRPass_Register_UserName_UserNameInit";
  static constexpr const char* ZRPass_Register_Password_PasswordInit = "ZRPass_Register_Password_PasswordInit";
  // Shares its last part with the Password key above; only the middle, "Check" against "Password",
  // tells the two apart.
  static constexpr const char* ZRPass_Register_Check_PasswordInit = "ZRPass_Register_Check_PasswordInit";
  static constexpr const char* ZRPass_Register_UserAgreement = "ZRPass_Register_UserAgreement";
  static constexpr const char* ZRPass_FindPassword_Tip = "ZRPass_FindPassword_Tip";
  // The list isn't sorted by prefix: this key stands among the ZRPass ones, and the other
  // QRCodeDialog key comes further down.
  static constexpr const char* QRCodeDialog_Pos_Tip = "QRCodeDialog_Pos_Tip";
  static constexpr const char* ZRPass_Register_RegisterButton_Text = "ZRPass_Register_RegisterButton_Text";
  static constexpr const char* ZRPass_Register_LoginButton_Text = "ZRPass_Register_LoginButton_Text";
  static constexpr const char* ZRPass_FindPassword_Title = "ZRPass_FindPassword_Title";
  static constexpr const char* ZRPass_BindCard_Title = "ZRPass_BindCard_Title";
  static constexpr const char* ZRPass_BindCard_Tip = "ZRPass_BindCard_Tip";
  static constexpr const char* ZRPass_BindCard_Name_NameInit = "ZRPass_BindCard_Name_NameInit";
  static constexpr const char* ZRPass_BindCard_ID_IDInit = "ZRPass_BindCard_ID_IDInit";
  static constexpr const char* ZRPass_BindCard_BindButton_Text = "ZRPass_BindCard_BindButton_Text";
  static constexpr const char* QRCodeDialog_Button_Close_Text = "QRCodeDialog_Button_Close_Text";
  static constexpr const char* ZRPass_About_Title = "ZRPass_About_Title";
  static constexpr const char* ZRPass_About_FeedBackButton_Text = "ZRPass_About_FeedBackButton_Text";
  static constexpr const char* ZRPass_About_TermsButton_Text = "ZRPass_About_TermsButton_Text";
  static constexpr const char* ZRPass_About_PrivacyButton_Text = "ZRPass_About_PrivacyButton_Text";
  static constexpr const char* ZRPass_About_Copyright = "ZRPass_About_Copyright";
  // In the upper-case families the first key has no number and the second ends in _1, so the
  // highest suffix is one less than the number of keys.
  static constexpr const char* GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK = "GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK";
  static constexpr const char* GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK_1 = "GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK_1";
  static constexpr const char* UI_ZRPASSUI_DOLOGIN = "UI_ZRPASSUI_DOLOGIN";
  static constexpr const char* UI_ZRPASSUI_DOLOGIN_1 = "UI_ZRPASSUI_DOLOGIN_1";
  // Four keys by that scheme: the bare one, then _1 to _3.
  static constexpr const char* UI_ZRPASSUI_DOREGISTER = "UI_ZRPASSUI_DOREGISTER";
  static constexpr const char* UI_ZRPASSUI_DOREGISTER_1 = "UI_ZRPASSUI_DOREGISTER_1";
  static constexpr const char* UI_ZRPASSUI_DOREGISTER_2 = "UI_ZRPASSUI_DOREGISTER_2";
  static constexpr const char* UI_ZRPASSUI_DOREGISTER_3 = "UI_ZRPASSUI_DOREGISTER_3";
  static constexpr const char* UI_ZRPASSUI_DOCHECK = "UI_ZRPASSUI_DOCHECK";
  // The value is eleven characters long against ten in the name. Trimming it, or typing the key by
  // hand without the blank, gives a different string.
  static constexpr const char* Adnotready = "Adnotready ";  // the key carries a trailing blank
  static constexpr const char* Dialog_Fail_node_Text_Fail = "Dialog_Fail_node_Text_Fail";
  static constexpr const char* Dialog_Fail_node_Text_best_Times = "Dialog_Fail_node_Text_best_Times";
  // This key and the next differ only after "Background_Text_", so compare the endings when
  // choosing between them.
  static constexpr const char* Dialog_Fail_node_Button_Background_Text_Back_to_Game = "Dialog_Fail_node_Button_Background_Text_Back_to_Game";
  static constexpr const char* Dialog_Fail_node_Button_Background_Text_New_Game = "Dialog_Fail_node_Button_Background_Text_New_Game";
  static constexpr const char* Dialog_guidance_bg_guidance_1_Text_guidance_1 = "Dialog_guidance_bg_guidance_1_Text_guidance_1";
  static constexpr const char* Dialog_guidance_bg_guidance_1_Text_guidance_2 = "Dialog_guidance_bg_guidance_1_Text_guidance_2";
  static constexpr const char* Dialog_guidance_bg_guidance_1_Text_guidance_3 = "Dialog_guidance_bg_guidance_1_Text_guidance_3";
  // The last number runs on across both guidance groups instead of restarting: 1 to 3 belong to
  // bg_guidance_1, 4 and 5 to bg_guidance_2.
  static constexpr const char* Dialog_guidance_bg_guidance_2_Text_guidance_4 = "Dialog_guidance_bg_guidance_2_Text_guidance_4";
  static constexpr const char* Dialog_guidance_bg_guidance_2_Text_guidance_5 = "Dialog_guidance_bg_guidance_2_Text_guidance_5";
  // The key contains both "Rate_us" and "Rate_Us"; the difference in case is part of the text and
  // must be kept when copying it.
  static constexpr const char* Dialog_Rate_us_node_Sprite_top_Text_Rate_Us = "Dialog_Rate_us_node_Sprite_top_Text_Rate_Us";
  static constexpr const char* Dialog_Rate_us_node_Button_Late_Text = "Dialog_Rate_us_node_Button_Late_Text";
  // Ends in "Text_Setting" like a key of Dialog_setting below, but belongs to Dialog_Rate_us; the
  // _1 key after it is a separate entry.
  static constexpr const char* Dialog_Rate_us_node_Sprite_middle_Text_Setting = "Dialog_Rate_us_node_Sprite_middle_Text_Setting";
  static constexpr const char* Dialog_Rate_us_node_Sprite_middle_Text_Setting_1 = "Dialog_Rate_us_node_Sprite_middle_Text_Setting_1";
  static constexpr const char* Dialog_Resurrection_node_Button_Resurrection_Text_Resurrection = "Dialog_Resurrection_node_Button_Resurrection_Text_Resurrection";
  static constexpr const char* Dialog_Resurrection_node_Button_NO_THANKS_Text_NO_THANKS = "Dialog_Resurrection_node_Button_NO_THANKS_Text_NO_THANKS";
  static constexpr const char* Dialog_setting_Sprite_top_Text_Setting = "Dialog_setting_Sprite_top_Text_Setting";
  // The doubled "Button_Button" is part of the key.
  static constexpr const char* Dialog_setting_Sprite_Button_Button_ok_Text_ok = "Dialog_setting_Sprite_Button_Button_ok_Text_ok";
  static constexpr const char* Dialog_setting_Sprite_middle_img_jinyin_Text_push = "Dialog_setting_Sprite_middle_img_jinyin_Text_push";
  static constexpr const char* Dialog_setting_Sprite_middle_img_laba_Text_Sound = "Dialog_setting_Sprite_middle_img_laba_Text_Sound";
  static constexpr const char* Dialog_Victory_node_Text_Victory = "Dialog_Victory_node_Text_Victory";
  static constexpr const char* MainGameBoard_BG_Button_Easy_Button_Right_Text = "MainGameBoard_BG_Button_Easy_Button_Right_Text";
  static constexpr const char* MainGameBoard_BG_Button_Normal_Button_Right_Text = "MainGameBoard_BG_Button_Normal_Button_Right_Text";
  // Hard and Expert have an extra "_True" that Easy and Normal lack, so these four keys can't be
  // built by putting a level name into one pattern.
  static constexpr const char* MainGameBoard_BG_Button_Hard_True_Button_Right_Text = "MainGameBoard_BG_Button_Hard_True_Button_Right_Text";
  static constexpr const char* MainGameBoard_BG_Button_Expert_True_Button_Right_Text = "MainGameBoard_BG_Button_Expert_True_Button_Right_Text";
  static constexpr const char* CommonTip_BackGround_Text = "CommonTip_BackGround_Text";

  // Each loader brings in its one table only; code that uses texts from all three must call all
  // three.
  static void Load_ZorvText();
  static void Load_ScriptText();
  static void Load_UIPrefabText();
};

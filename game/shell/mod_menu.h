#pragma once
// ModMenu: the menu and dialog stack of the start scene "Menu", and the program's entry point.
// When the scene starts it chooses the language (the stored "lang", else the device language
// when supported, else English), loads the three text tables, creates the client host and
// starts it; when the host is ready it opens the difficulty menu and asks the patch updater
// whether an update is due (at most once per three hours after a check that found nothing).
// Every screen and dialog reaches it as ZyUI::UIMod<ModMenu>::Ins(), and the layers below the
// game as ZyUI::UIMod<>::MenuStack().
//   ZyUI::UIMod<ModMenu>::Ins()->Overlay({"UI/Panel", "UI/DialogQuit"});
//   ModMenu::Ins()->ChangeLanguage(LanguageEnum::fr);   // stores it and re-texts the screens
// ModTip: the tip stack above it, on which the toast is spawned.
#include <cstdint>
#include <string>

#include "backend/update/i_update_listener.h"
#include "foundation/localization/language_enum.h"
#include "ui/stack/ui_mod.h"

class ModMenu : public ZyUI::UIMod<ModMenu>, public ZyPlugin::Update::IUpdateListener {
 public:
  // Seconds between update checks after one that found nothing to do.
  static constexpr int64_t UpdateInterval = 10800;

  // Unix seconds of the last check that found nothing to do; 0 until then. Kept across restarts.
  static inline int64_t passUpdateTime = 0;
  // 0 no patch, 1 a patch is being downloaded, 2 a patch is in and the app must restart.
  int hasPatch = 0;

  // The stored language name, ignoring case: only a LanguageEnum member name counts; anything
  // else (or nothing) is unkonwn.
  static ZyPlugin::Localization::LanguageEnum StoredLanguage();
  // The stored language, else the device language when supported, else English.
  static ZyPlugin::Localization::LanguageEnum ChooseLanguage();

  void CheckUpdateIfNeed();
  void ChangeLanguage(ZyPlugin::Localization::LanguageEnum language);

  // ---- IUpdateListener ----
  void OnPassUpdate() override;
  void OnFindMainUpdate(const std::string& info) override;
  void OnFindPatchUpdate(const std::string& info, float size) override;
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string&) override {}
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}
  void OnError(const std::string& error) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnDestroy() override;

 private:
  static void LoadTexts();
};

class ModTip : public ZyUI::UIMod<ModTip> {
 protected:
  void Awake() override;
};

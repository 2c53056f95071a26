#!/usr/bin/env python3
"""Consistency check of the text tables under resources/<lang>/.

Every language folder must hold the three tables with exactly the keys of the
English tables, as JSON objects of strings, with the same format placeholders
and the same number of "$$$" line breaks as English.

Usage: check_texts.py [RESOURCES_DIR]   (default: the repository's resources/)
Exit status 0 when clean, 1 when a problem was found.
"""

import json
import re
import sys
from pathlib import Path

LANGUAGES = ["zh", "zht", "en", "fr", "vi", "jp", "kr", "de",
             "ru", "pt", "es", "it", "th", "ar", "tr", "pl"]
REFERENCE = "en"
TABLES = ["ZorvText", "ScriptText", "UIPrefabText"]
# A text asset P may be stored under any of these; two at once is ambiguous.
EXTENSIONS = [".txt", ".json", ".bytes"]
NEWLINE = "$$$"

# The keys the code names; "Adnotready " keeps its trailing blank.
CODE_KEYS = [
    "ZorvAdDialog_Content_BtnReward_Text", "ZRPass_Login_Title",
    "ZRPass_Login_UserName_UserNameInit", "ZRPass_Login_Password_PasswordInit",
    "ZRPass_Login_LoginButton_Text", "ZRPass_Login_QuickLoginButton_Text",
    "ZRPass_Login_FindPasswordButton", "ZRPass_Login_RegisterButton_Text",
    "ZRPass_Register_Title", "ZRPass_Register_UserName_UserNameInit",
    "ZRPass_Register_Password_PasswordInit", "ZRPass_Register_Check_PasswordInit",
    "ZRPass_Register_UserAgreement", "ZRPass_FindPassword_Tip",
    "QRCodeDialog_Pos_Tip", "ZRPass_About_Title",
    "ZRPass_About_FeedBackButton_Text", "ZRPass_About_TermsButton_Text",
    "ZRPass_About_PrivacyButton_Text", "GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK",
    "GAMECLIENT_ZRPASSLOGIN_REQUESTCALLBACK_1", "UI_ZRPASSUI_DOLOGIN",
    "UI_ZRPASSUI_DOLOGIN_1", "UI_ZRPASSUI_DOREGISTER", "UI_ZRPASSUI_DOREGISTER_1",
    "UI_ZRPASSUI_DOREGISTER_2", "UI_ZRPASSUI_DOREGISTER_3", "UI_ZRPASSUI_DOCHECK",
    "Adnotready ",
    "Dialog_Fail_node_Text_Fail", "Dialog_Fail_node_Text_best_Times",
    "Dialog_Fail_node_Button_Background_Text_Back_to_Game",
    "Dialog_Fail_node_Button_Background_Text_New_Game",
    "Dialog_guidance_bg_guidance_1_Text_guidance_1",
    "Dialog_guidance_bg_guidance_1_Text_guidance_2",
    "Dialog_guidance_bg_guidance_1_Text_guidance_3",
    "Dialog_guidance_bg_guidance_2_Text_guidance_4",
    "Dialog_guidance_bg_guidance_2_Text_guidance_5",
    "Dialog_Rate_us_node_Sprite_top_Text_Rate_Us", "Dialog_Rate_us_node_Button_Late_Text",
    "Dialog_Rate_us_node_Sprite_middle_Text_Setting",
    "Dialog_Rate_us_node_Sprite_middle_Text_Setting_1",
    "Dialog_Resurrection_node_Button_Resurrection_Text_Resurrection",
    "Dialog_Resurrection_node_Button_NO_THANKS_Text_NO_THANKS",
    "Dialog_setting_Sprite_top_Text_Setting", "Dialog_setting_Sprite_Button_Button_ok_Text_ok",
    "Dialog_setting_Sprite_middle_img_jinyin_Text_push",
    "Dialog_setting_Sprite_middle_img_laba_Text_Sound",
    "Dialog_Victory_node_Text_Victory", "MainGameBoard_BG_Button_Easy_Button_Right_Text",
    "MainGameBoard_BG_Button_Normal_Button_Right_Text",
    "MainGameBoard_BG_Button_Hard_True_Button_Right_Text",
    "MainGameBoard_BG_Button_Expert_True_Button_Right_Text", "CommonTip_BackGround_Text",
]

# The settings dropdown names each language in its own script, the same in every table.
LANGUAGE_NAME_PREFIX = "Dialog_setting_Language_"

# Languages whose texts must be written in their own script (a copied English text is a fault).
SCRIPTS = {
    "zh": r"[\u4e00-\u9fff]", "zht": r"[\u4e00-\u9fff]",
    "jp": r"[\u3040-\u30ff\u4e00-\u9fff]", "kr": r"[\uac00-\ud7af]",
    "ru": r"[\u0400-\u04ff]", "ar": r"[\u0600-\u06ff]", "th": r"[\u0e00-\u0e7f]",
}
SCRIPT_EXEMPT_TEXTS = {"OK"}

# Simplified / traditional forms that differ; the wrong form in zh or zht is a fault.
HANZI_PAIRS = ("设設 户戶 录錄 这這 个個 们們 时時 间間 戏戲 说說 请請 击擊 开開 关關 网網 络絡"
               " 败敗 试試 频頻 备備 认認 证證 码碼 号號 账帳 册冊 隐隱 协協 议議 择擇 简簡 难難"
               " 胜勝 复復 评評 线線 载載 续續 动動 点點 数數 围圍 颗顆 语語 乐樂 扫掃 标標 记記"
               " 锁鎖 级級 获獲 应應 为為 与與 处處 还還 发發 进進 从從 结結 专專 断斷 态態 暂暫"
               " 钮鈕 机機 图圖 页頁 长長 让讓 块塊 将將 测測 显顯 赢贏 输輸 闭閉 视視 帮幫 导導"
               " 错錯 误誤 读讀 阅閱 实實 规規 国國 务務 护護 问問 题題 劳勞 练練 锻鍛 逻邏 辑輯"
               " 维維 组組 适適 龄齡 岁歲 内內").split()
SIMPLIFIED_ONLY = {p[0] for p in HANZI_PAIRS}
TRADITIONAL_ONLY = {p[1] for p in HANZI_PAIRS}

# Composite-format items: {index[,alignment][:format]}; doubled braces are literal.
FORMAT_TOKEN = re.compile(r"\{\{|\}\}|\{(\d+)(,-?\d+)?(:[^{}]*)?\}|[{}]")


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append(f"{where}: {message}")


def placeholders(text):
    """The sorted format items of a text, or None when its braces are malformed."""
    items = []
    for m in FORMAT_TOKEN.finditer(text):
        token = m.group(0)
        if token in ("{{", "}}"):
            continue
        if m.group(1) is None:
            return None
        items.append(token)
    return sorted(items)


def reject_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise ValueError(f"duplicate key {key!r}")
        seen[key] = value
    return seen


def load_table(folder, table, report):
    where = f"{folder.name}/{table}"
    found = [folder / (table + ext) for ext in EXTENSIONS if (folder / (table + ext)).is_file()]
    if not found:
        report.add(where, "missing")
        return None
    if len(found) > 1:
        report.add(where, "stored more than once: " + ", ".join(p.name for p in found))
    raw = found[0].read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        report.add(where, "starts with a byte-order mark")
        raw = raw[3:]
    try:
        data = json.loads(raw.decode("utf-8"), object_pairs_hook=reject_duplicates)
    except (UnicodeDecodeError, ValueError) as e:
        report.add(where, f"does not parse: {e}")
        return None
    if not isinstance(data, dict):
        report.add(where, "is not a JSON object")
        return None
    for key, value in data.items():
        if not isinstance(value, str):
            report.add(where, f"{key!r}: value is not a string")
    return {k: v for k, v in data.items() if isinstance(v, str)}


def check_text(where, key, text, reference, lang, report):
    if text == "":
        report.add(where, f"{key!r}: empty text")
        return
    if text != text.strip():
        report.add(where, f"{key!r}: leading or trailing white space")
    if any(c in text for c in "\r\n\t"):
        report.add(where, f"{key!r}: raw line break or tab (write line breaks as {NEWLINE})")
    mine = placeholders(text)
    if mine is None:
        report.add(where, f"{key!r}: stray brace (a literal brace is written doubled)")
    elif reference is not None and mine != placeholders(reference):
        report.add(where, f"{key!r}: placeholders {mine} differ from {REFERENCE} "
                          f"{placeholders(reference)}")
    if reference is not None and text.count(NEWLINE) != reference.count(NEWLINE):
        report.add(where, f"{key!r}: {text.count(NEWLINE)} line breaks, "
                          f"{REFERENCE} has {reference.count(NEWLINE)}")
    if key.startswith(LANGUAGE_NAME_PREFIX):
        if reference is not None and text != reference:
            report.add(where, f"{key!r}: language name differs from {REFERENCE} {reference!r}")
        return
    script = SCRIPTS.get(lang)
    if script and text not in SCRIPT_EXEMPT_TEXTS and not re.search(script, text):
        report.add(where, f"{key!r}: no character of the language's script: {text!r}")
    wrong = {"zh": TRADITIONAL_ONLY, "zht": SIMPLIFIED_ONLY}.get(lang, set())
    bad = sorted(set(text) & wrong)
    if bad:
        report.add(where, f"{key!r}: wrong Chinese form {''.join(bad)}")


def check_keys(lang, tables, report):
    seen = {}
    for table, entries in tables.items():
        for key in entries:
            if key in seen:
                report.add(f"{lang}/{table}", f"{key!r} also in {seen[key]}")
            seen[key] = table
            if key != key.strip() and key not in CODE_KEYS:
                report.add(f"{lang}/{table}", f"{key!r}: key has leading or trailing white space")
    return seen


def check_reference(tables, report):
    keys = check_keys(REFERENCE, tables, report)
    for key in CODE_KEYS:
        if key not in keys:
            report.add(REFERENCE, f"code key {key!r} missing")
    names = {k[len(LANGUAGE_NAME_PREFIX):] for k in keys if k.startswith(LANGUAGE_NAME_PREFIX)}
    if names != set(LANGUAGES):
        report.add(REFERENCE, f"language names for {sorted(names)}, expected {sorted(LANGUAGES)}")
    for table, entries in tables.items():
        for key, text in entries.items():
            check_text(f"{REFERENCE}/{table}", key, text, None, REFERENCE, report)


def check_language(lang, tables, reference, report):
    check_keys(lang, tables, report)
    for table, entries in tables.items():
        where = f"{lang}/{table}"
        ref = reference.get(table)
        if ref is None:
            continue
        for key in sorted(ref.keys() - entries.keys()):
            report.add(where, f"{key!r} missing")
        for key in sorted(entries.keys() - ref.keys()):
            report.add(where, f"{key!r} not in {REFERENCE}")
        for key, text in entries.items():
            check_text(where, key, text, ref.get(key), lang, report)


def load_language(root, lang, report):
    folder = root / lang
    if not folder.is_dir():
        report.add(lang, f"language folder {folder} missing")
        return {}
    tables = {}
    for table in TABLES:
        entries = load_table(folder, table, report)
        if entries is not None:
            tables[table] = entries
    return tables


def main(argv):
    default_root = Path(__file__).resolve().parents[2] / "resources"
    root = Path(argv[1]) if len(argv) > 1 else default_root
    report = Report()
    reference = load_language(root, REFERENCE, report)
    check_reference(reference, report)
    for lang in LANGUAGES:
        if lang != REFERENCE:
            check_language(lang, load_language(root, lang, report), reference, report)
    for problem in report.problems:
        print(problem)
    keys = sum(len(entries) for entries in reference.values())
    if report.problems:
        print(f"{len(report.problems)} problem(s) in the text tables under {root}")
        return 1
    print(f"text tables OK: {len(LANGUAGES)} languages x {len(TABLES)} tables, {keys} keys each")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

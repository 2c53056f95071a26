#include "foundation/localization/culture_info.h"

#include <vector>

namespace ZyPlugin::Localization {
namespace {

// Narrow and ordinary no-break spaces, the group separators of the space-grouping cultures.
constexpr const char* kNnbsp = "\u202F";
constexpr const char* kNbsp = "\u00A0";

CultureInfo Make(const char* name, const char* decimal, const char* group) {
  CultureInfo c;
  c.Name = name;
  c.NumberFormat.DecimalSeparator = decimal;
  c.NumberFormat.GroupSeparator = group;
  c.NumberFormat.NegativeSign = "-";
  c.NumberFormat.PositiveSign = "+";
  return c;
}

// ar-SA and th-TH keep Latin digits with "." like the platforms' default number formats,
// so numbers written by one culture still read in another's point-decimal form.
const std::vector<CultureInfo>& Table() {
  static const std::vector<CultureInfo> table = {
      Make("en-US", ".", ","), Make("zh-CN", ".", ","), Make("zh-TW", ".", ","),
      Make("fr-FR", ",", kNnbsp), Make("vi-VN", ",", "."), Make("ja-JP", ".", ","),
      Make("ko-KR", ".", ","), Make("de-DE", ",", "."), Make("ru-RU", ",", kNbsp),
      Make("pt-PT", ",", kNbsp), Make("es-ES", ",", "."), Make("it-IT", ",", "."),
      Make("th-TH", ".", ","), Make("ar-SA", ".", ","), Make("tr-TR", ",", "."),
      Make("pl-PL", ",", kNbsp),
  };
  return table;
}

CultureInfo& CurrentSlot() {
  static CultureInfo current = Table().front();
  return current;
}

}  // namespace

const CultureInfo& CultureInfo::EnUS() { return Table().front(); }

const CultureInfo* CultureInfo::Find(std::string_view name) {
  for (const CultureInfo& c : Table())
    if (c.Name == name) return &c;
  return nullptr;
}

const CultureInfo& CultureInfo::CurrentCulture() { return CurrentSlot(); }

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
  CurrentSlot() = culture;
  Data::Json::NumberCulture::SetCurrent(culture.NumberFormat);
}

}  // namespace ZyPlugin::Localization

#include "foundation/json/number_culture.h"

namespace ZyPlugin::Data::Json {
namespace {

NumberCulture& CurrentSlot() {
  static NumberCulture current;
  return current;
}

}  // namespace

const NumberCulture& NumberCulture::EnUS() {
  static const NumberCulture en_us;
  return en_us;
}

const NumberCulture& NumberCulture::Current() { return CurrentSlot(); }

void NumberCulture::SetCurrent(NumberCulture culture) { CurrentSlot() = std::move(culture); }

}  // namespace ZyPlugin::Data::Json

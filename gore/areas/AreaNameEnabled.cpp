/*
 * Exposes the area name and its on/off switch to reflection under their member names.
 */
#include "gore/areas/AreaNameEnabled.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void AreaNameEnabled::Reflect(RecordFields<AreaNameEnabled>& r) {
    r.Field("areaName", &AreaNameEnabled::areaName).Field("enabled", &AreaNameEnabled::enabled);
}

}  // namespace dh
